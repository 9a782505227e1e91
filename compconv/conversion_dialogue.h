// The dialogue of one composition conversion: the count, each element's symbol and share,
// the last symbol, then the report. The arithmetic is composition.h.
#pragma once

#include <cstddef>

#include "composition.h"
#include "console.h"
#include "element_table.h"

namespace compconv {
using namespace console;

// How a conversion ended.
enum class ConversionEnd {
    reported,    // the report was printed
    refused,     // a message said why no report can be made (a weight, a sum of zero)
    input_over,  // the input ended or failed inside the conversion
};

// One whole conversion dialogue on the answers that input gives, and its report, with a
// warning on standard error where the last share came out negative.
ConversionEnd run_conversion(InputReader& input, const ElementTable& table, const Direction& direction);

// The two conversions that the menu offers: run_conversion in each direction.
ConversionEnd mole_to_wt_percent(InputReader& input, const ElementTable& table);
ConversionEnd wt_percent_to_mole(InputReader& input, const ElementTable& table);

// One report line: the symbol's two bytes as stored, ": ", the result with six
// decimals (0.000000 for a value that rounds to zero, whatever its sign), and "%" for
// weight percent. Writes at most capacity bytes and returns the
// number written: the whole line where it fits (400 bytes always do).
std::size_t format_report_line(const CompositionEntry& entry, const Direction& direction, int k, char* out,
                               std::size_t capacity);

}  // namespace compconv
