// What compconv says about loading its element table, in the dialogue and the command form
// alike.
#pragma once

#include "element_table.h"

namespace compconv {

// Where the table comes from: the files in the working directory, in directory where one
// is given, or the table built into the program.
struct TableChoice {
    const char* directory;
    bool standard;
};

// Loads the table from the working directory, or from directory where one is given, and
// says on standard error why it could not be loaded, or warns about what was left out of
// it or read in part, the first line of each message after prefix (the command form's
// "compconv: ", the dialogue's ""). Returns false where the program cannot go on.
bool load_and_report_table(ElementTable& table, const char* directory, const char* prefix = "");

// The same for the table chosen; the built-in one always loads.
bool load_chosen_table(ElementTable& table, const TableChoice& choice, const char* prefix = "");

}  // namespace compconv
