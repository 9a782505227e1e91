// The arithmetic of the two composition conversions, mole fractions to weight percent and
// back: the remainder, the normalising sum, the results and the report lines. Nothing here
// meets the console; the dialogue that fills a CompositionEntry is conversion_dialogue.h.
#pragma once

#include <cstddef>
#include <optional>

#include "element_table.h"

enum class Direction {
    mole_to_wt,  // menu choice 1
    wt_to_mole,  // menu choice 2
};

// The working record of one conversion, in entry order.
struct CompositionEntry {
    int n;
    ElementSymbol symbols[MAX_ELEMENTS];
    double mole_fractions[MAX_ELEMENTS];  // input of mole_to_wt, result of wt_to_mole
    double weights[MAX_ELEMENTS];         // atomic weight of each entered element
    double wt_percents[MAX_ELEMENTS];     // input of wt_to_mole, result of mole_to_wt
    double sum;
};

// The shares that a direction reads (mole fractions or weight percent), in entry order.
double* entered_shares(CompositionEntry& entry, Direction direction);

// The first entered element whose atomic weight is not above zero, where there is one:
// such a weight makes no conversion.
std::optional<int> first_weight_not_above_zero(const CompositionEntry& entry);

// True where the last share, the remainder, came out negative beyond rounding: below minus
// a billionth of the total. Call after compute_composition.
bool last_share_negative(const CompositionEntry& entry, Direction direction);

// The last share is the remainder up to the total, subtracting in entry order;
// then the normalising sum and every result. Returns false where the sum is zero or a
// result is not a finite number.
bool compute_composition(CompositionEntry& entry, Direction direction);

// One report line: the symbol's two bytes as stored, ": ", the result with six
// decimals, and "%" for weight percent. Writes at most capacity bytes and returns the
// number written: the whole line where it fits (400 bytes always do).
std::size_t format_report_line(const CompositionEntry& entry, Direction direction, int k, char* out,
                               std::size_t capacity);
