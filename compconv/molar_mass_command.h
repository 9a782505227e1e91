// compconv --mass: each formula's molar mass, from the arguments or one a line of standard
// input, as "formula TAB g/mol" lines.
#pragma once

#include "command_line.h"
#include "console.h"
#include "element_table.h"

namespace compconv {
using namespace console;

// Writes the molar mass of every formula that the command line gives (or, with -, of the
// formula on each line of input: a blank line for a blank one), nan where a formula gives
// none, with the reason on standard error. Returns 0 where every formula gave one, else 1.
int answer_molar_masses(char** argv, const ElementTable& table, const CommandLine& line, InputReader& input);

}  // namespace compconv
