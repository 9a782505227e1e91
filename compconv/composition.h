// The arithmetic of the two composition conversions, mole fractions to weight percent and
// back: the remainder, the normalising sum, the results and the report lines. Nothing here
// meets the console; the dialogue that fills a CompositionEntry is conversion_dialogue.h.
#pragma once

#include <cstddef>
#include <optional>

#include "element_table.h"

// The working record of one conversion, in entry order.
struct CompositionEntry {
    int n;
    ElementSymbol symbols[MAX_ELEMENTS];
    double mole_fractions[MAX_ELEMENTS];  // input of mole_to_wt, result of wt_to_mole
    double weights[MAX_ELEMENTS];         // atomic weight of each entered element
    double wt_percents[MAX_ELEMENTS];     // input of wt_to_mole, result of mole_to_wt
    double sum;
};

// One direction of conversion, chosen once when a conversion starts: what it reads, and
// what it computes and prints.
struct Direction {
    double total;                                         // what the entered shares add up to
    double (CompositionEntry::*entered)[MAX_ELEMENTS];    // the shares read, in entry order
    double (CompositionEntry::*converted)[MAX_ELEMENTS];  // the results
    // The sum term is share · weight and the result is in percent (mole fractions to wt%);
    // else the term is share / weight and the result a fraction.
    bool to_weight_percent;
    const char* unit;  // after a result in its report line
};

extern const Direction MOLE_TO_WT;  // menu choice 1
extern const Direction WT_TO_MOLE;  // menu choice 2

// The first entered element whose atomic weight is not above zero, where there is one:
// such a weight makes no conversion.
std::optional<int> first_weight_not_above_zero(const CompositionEntry& entry);

// True where the last share, the remainder, came out negative beyond rounding: below minus
// a billionth of the total. Call after compute_composition.
bool last_share_negative(const CompositionEntry& entry, const Direction& direction);

// The last share is the remainder up to the total, subtracting in entry order;
// then the normalising sum and every result. Returns false where the sum is zero or a
// result is not a finite number.
bool compute_composition(CompositionEntry& entry, const Direction& direction);

// One report line: the symbol's two bytes as stored, ": ", the result with six
// decimals (0.000000 for a value that rounds to zero, whatever its sign), and "%" for
// weight percent. Writes at most capacity bytes and returns the
// number written: the whole line where it fits (400 bytes always do).
std::size_t format_report_line(const CompositionEntry& entry, const Direction& direction, int k, char* out,
                               std::size_t capacity);
