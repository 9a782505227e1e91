// A spreadsheet's table converted as a table, over sheet.h's reader: the header names the
// components (a first column of names where its first cell is no formula), each row is a
// sample, an empty cell is 0 and bal the remainder. A header cell may carry a unit after a
// space (Cr (wt%), Ni [wt%], Fe wt%), which is written back with it; a semicolon sheet's
// numbers have decimal commas, read and written. A row adds up within its typed rounding.
// A first column of whole numbers under a one-letter symbol, beside shares that are not
// whole, is sample numbers or a component: the sheet is refused, at the first row that
// shows it, until an option says which. The table comes back in the same shape,
// the shares converted (or the elements' with --elements), a row that gives no result with
// empty values and its reason on standard error.
#pragma once

#include "composition.h"
#include "console.h"
#include "element_table.h"

// What the first column holds: told by the header (names where its first cell is no
// formula), or by --names or --no-names.
enum class FirstColumn { judged, names, component };

// Converts the table on input. Returns 0 where every row was converted, 1 where one was
// not, or where the table or the input could not be read, or its first column could be
// sample numbers as well as a component's shares.
// With normalize, a row without bal is taken by its proportions whatever its sum.
int answer_sheet(InputReader& input, const ElementTable& table, const Direction& direction, bool elements,
                 bool full, bool normalize = false, FirstColumn first_column = FirstColumn::judged);
