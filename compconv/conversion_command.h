// compconv as a command for scripts: one composition as arguments, or one a line on
// standard input; the converted shares alone on standard output.
#pragma once

#include "console.h"

// Runs compconv on its arguments (at least one, none of them -h, --help or --version), with
// input as its standard input: a conversion where --to-wt or --to-mole is given (from the
// lines of input with -), else the dialogue on input (with --table alone).
// Returns the exit status: 0 where every composition was converted, 1 where one was not
// (or the table or the input could not be read), 2 for a wrong command line.
int conversion_command(int argc, char** argv, InputReader& input);
