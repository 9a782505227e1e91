// The dialogue of one composition conversion: the count, each element's symbol and share,
// the last symbol, then the report. The arithmetic is composition.h.
#pragma once

#include "composition.h"
#include "console.h"
#include "element_table.h"

// One whole conversion dialogue on the answers that input gives, and its report, with a
// warning on standard error where the last share came out negative. Returns false where
// the input ends or fails.
bool run_conversion(InputReader& input, const ElementTable& table, Direction direction);

bool mole_to_wt_percent(InputReader& input, const ElementTable& table);
bool wt_percent_to_mole(InputReader& input, const ElementTable& table);
