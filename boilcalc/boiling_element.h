// boilcalc's faces over the built-in metal table:
//   boilcalc [options] --element SYMBOL P           the temperature at which its vapour pressure is P
//   boilcalc [options] --element SYMBOL -           one for each line, a pressure a line
//   boilcalc [options] --element SYMBOL --curve FROM TO N
//   boilcalc [options] --element SYMBOL --at T      its vapour pressure at T (also --at - and --at-curve)
//   boilcalc --list-elements [--full] [--header]    the table as it is built in
#pragma once

#include "boiling_options.h"
#include "console.h"

namespace boilcalc {
using namespace console;

// The command line's --element: the answers, and the status to exit with.
int answer_element(CommandLine& command, InputReader& input);

// --list-elements: the table, a line per element and line.
int answer_element_list(const CommandLine& command);

}  // namespace boilcalc
