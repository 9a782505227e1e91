// The entry routine and main loop of compconv.
#pragma once

#include "console.h"
#include "table_report.h"

namespace compconv {
using namespace console;

// Loads the element table (from the working directory, or from table_directory where it
// is given), prints the banner, and runs the conversions chosen at the
// menu until choice 3, on the answers that input gives. Returns the exit status: 0 after
// choice 3 or where the input ends at the menu, 1 where the table cannot be loaded, the
// input cannot be read at the menu, or the input ends in a conversion.
int conversion_menu(InputReader& input, const char* table_directory);

// The same with the table chosen: from a folder, or the one built into the program.
int conversion_menu(InputReader& input, const TableChoice& table_choice);

// The same with the table in the working directory.
int conversion_menu(InputReader& input);

}  // namespace compconv
