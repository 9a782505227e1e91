// boilcalc as a command for scripts: the four numbers as arguments, or a line of them per
// temperature on standard input; the answers alone on standard output.
#pragma once

#include "console.h"

namespace boilcalc {
using namespace console;

// Runs the command form on the program's arguments (at least one, none of them -h, --help
// or --version), with input as its standard input for the lines form. Returns the exit
// status: 0 where every temperature was found, 1 where one was not (or the input could not
// be read), 2 for a wrong command line.
int boiling_command(int argc, char** argv, InputReader& input);

}  // namespace boilcalc
