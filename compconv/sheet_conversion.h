// A spreadsheet's table converted as a table, over sheet.h's reader: the header names the
// components (a first column of names where its first cell is no formula), each row is a
// sample, an empty cell is 0 and bal the remainder. A heading may carry a unit (Cr (wt%),
// Rb [ppm], Fe at%, Ni_ppm, table_columns.h): its column is scaled to the direction's base
// before the conversion and written in the other kind's unit at its scale. An analysis
// table's own columns are read: a total, checked and written back; LOI, in the row's sum
// and out of the conversion; total iron and the waters; cells below the detection limit;
// columns of words beside the names. The decimal mark is a semicolon sheet's comma, or told
// by the first cell that shows it. A row adds up within its typed rounding. A first column
// under a symbol may be sample numbers: counting up over its first rows, it is the reading
// under which those rows add up; else a whole number there beside a share that is not whole
// refuses the sheet until an option says which. The table comes back in the same shape,
// the shares converted (or the elements' with --elements), a row that gives no result with
// empty values and its reason on standard error.
#pragma once

#include "composition.h"
#include "console.h"
#include "element_table.h"

namespace compconv {
using namespace console;

// What the first column holds: told by the header (names where its first cell is no
// formula), or by --names or --no-names.
enum class FirstColumn {
    judged,
    names,
    component
};

// Converts the table on input. Returns 0 where every row was converted, 1 where one was
// not, or where the table or the input could not be read, or its first column could be
// sample numbers as well as a component's shares.
// With normalize, a row without bal is taken by its proportions whatever its sum.
int answer_sheet(InputReader& input, const ElementTable& table, const Direction& direction, bool elements, bool full,
                 bool normalize = false, FirstColumn first_column = FirstColumn::judged);

}  // namespace compconv
