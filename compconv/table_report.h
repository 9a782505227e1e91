// What compconv says about loading its element table, in the dialogue and the command form
// alike.
#pragma once

#include "element_table.h"

// Loads the table from the working directory, or from directory where one is given, and
// says on standard error why it could not be loaded, or warns about what was left out of
// it. Returns false where the program cannot go on.
bool load_and_report_table(ElementTable& table, const char* directory);
