// compconv as a command for scripts: one composition as arguments, one a line on standard
// input, or a spreadsheet's table; the converted shares alone on standard output.
#pragma once

#include <optional>

#include "composition.h"
#include "console.h"
#include "table_report.h"

// Tokens of a composition on the command line that are kept: enough to reach the first
// component too many (its formula is the last of them).
constexpr int KEPT_TOKENS = 2 * MAX_ELEMENTS + 1;

// The command line as read.
struct CommandLine {
    TableChoice table = {nullptr, false};
    bool table_given = false;
    const Direction* direction = nullptr;  // none: the dialogue
    bool full = false;
    bool elements = false;  // --elements: the result per element
    bool sheet = false;     // --sheet: a table on standard input
    bool lines = false;     // "-" among the composition's tokens
    int tokens = 0;         // the composition's tokens
    int composition[KEPT_TOKENS];  // the argument indices of the first of them
};

// Reads the arguments (at least one, none of them -h, --help or --version). Returns the
// status of a wrong command line, after its message, where it is one.
std::optional<int> read_command_line(int argc, char** argv, CommandLine& line);

// Runs the conversion that the command line gives (its direction set), with input as
// standard input: of the arguments, of the lines of input with -, or of the table on input
// with --sheet. Returns the exit status: 0 where every composition was converted, 1 where
// one was not (or the table or the input could not be read), 2 for a wrong command line.
int conversion_command(char** argv, const CommandLine& line, InputReader& input);
