// compconv as a command for scripts: one composition as arguments, one a line on standard
// input, or a spreadsheet's table; the converted shares alone on standard output.
#pragma once

#include "command_line.h"
#include "console.h"

namespace compconv {
using namespace console;

// Runs the conversion that the command line gives (its direction set, or --mass), with
// input as standard input: of the arguments, of the lines of input with -, or of the table
// on input with --sheet; or writes the formulas' molar masses. Returns the exit status: 0 where every composition was converted, 1 where
// one was not (or the table or the input could not be read), 2 for a wrong command line.
int conversion_command(char** argv, const CommandLine& line, InputReader& input);

}  // namespace compconv
