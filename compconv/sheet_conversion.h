// A spreadsheet's table converted as a table, over sheet.h's reader: the header names the
// components (a first column of names where its first cell is no formula), each row is a
// sample, an empty cell is 0 and bal the remainder. The table comes back in the same shape,
// the shares converted (or the elements' with --elements), a row that gives no result with
// empty values and its reason on standard error.
#pragma once

#include "composition.h"
#include "console.h"
#include "element_table.h"

// Converts the table on input; with normalize, a row without bal is taken by its
// proportions whatever its sum. Returns 0 where every row was converted, 1 where one was
// not, or where the table or the input could not be read.
int answer_sheet(InputReader& input, const ElementTable& table, const Direction& direction, bool elements,
                 bool full, bool normalize = false);
