// compconv's options and the composition's place among its arguments.
#pragma once

#include <optional>

#include "composition.h"
#include "console.h"
#include "sheet_conversion.h"
#include "table_report.h"

namespace compconv {
using namespace console;

// Tokens of a composition on the command line that are kept: enough to reach the first
// component too many (its formula is the last of them).
constexpr int KEPT_TOKENS = 2 * MAX_COMPONENTS + 1;

// Formulas that --mass takes as arguments; more go one a line on standard input.
constexpr int MAX_MASS_ARGUMENTS = 2 * MAX_COMPONENTS;

// The command line as read.
struct CommandLine {
    TableChoice table = {nullptr, false};
    bool table_given = false;
    const Direction* direction = nullptr;  // none: the dialogue
    bool full = false;
    bool elements = false;   // --elements: the result per element
    bool sheet = false;      // --sheet: a table on standard input
    bool normalize = false;  // --normalize: shares that do not add up, taken by their proportions
    bool mass = false;       // --mass: each formula's molar mass, no conversion
    // --names, --no-names: the sheet's first column holds names, or is a component.
    FirstColumn first_column = FirstColumn::judged;
    const char* first_column_option = nullptr;  // as given
    bool lines = false;                         // "-" among the composition's tokens
    int tokens = 0;                             // the composition's tokens
    int composition[KEPT_TOKENS];               // the argument indices of the first of them
    OptionsSeen options;                        // each option at most once
};

// Reads the arguments (at least one, none of them -h, --help or --version). Returns the
// status of a wrong command line, after its message, where it is one.
std::optional<int> read_command_line(int argc, char** argv, CommandLine& line);

}  // namespace compconv
