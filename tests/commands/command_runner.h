// The command forms run in the test's own process, as each program's main runs them: an
// argument vector, standard input from a pipe (or a file, or a folder) and descriptors 1 and
// 2 captured, the console reset between runs. One process runs a whole table, so a row costs
// what the program's work costs, not a process start. What only a process shows (main's own
// options, the exit status, the console's end, a write that fails and ends the program)
// stays with the session tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console.h"
#include "test_texts.h"

using namespace console;

enum class InputKind {
    pipe,
    file,
    folder,  // a folder: it opens, and every read of it fails
};

struct CommandRun {
    std::string out;  // all of standard output
    std::string err;  // all of standard error
    int status = -1;  // what the command form returned, as main returns it
};

enum class Program {
    boilcalc,
    compconv
};
constexpr Program BOILCALC = Program::boilcalc;
constexpr Program COMPCONV = Program::compconv;

struct CommandOptions {
    std::string directory;               // the working directory of the run; empty: the test's own
    std::vector<std::string> arguments;  // the program's arguments, without its name
    // Where not empty, more standard input in a second write, a pause after the first, once
    // the program has read the first and waits.
    std::string input_later;
};

// Runs the program's command form on the options' arguments, with input as standard input
// of the kind given.
CommandRun run_in_process(Program program, const std::string& input, InputKind kind,
                          const CommandOptions& options = {});

// True where a folder can stand as standard input (not on Windows, which opens no folder as
// a descriptor).
bool folder_input_possible();

// What the program's main does with a command line that is no --help or --version: defined
// by the binary of that program (boilcalc_entry.cpp, compconv_entry.cpp), which links that
// program's library alone. argv[0] is the program's name.
int command_entry(Program program, int argc, char** argv, InputReader& input);

// The program that this binary runs, as its entry file says.
Program tested_program();

// The rows of a table of both programs (each row's `compconv` says which) that this
// binary's program answers: a table of both is compiled into both binaries.
template <typename Row> std::vector<Row> rows_of_tested_program(std::vector<Row> rows)
{
    std::vector<Row> kept;
    for (Row& row : rows) {
        if (row.compconv == (tested_program() == Program::compconv)) kept.push_back(std::move(row));
    }
    return kept;
}
