// The arithmetic of the two composition conversions, mole fractions to weight percent and
// back: the remainder, the normalising sum and the results, per component or per element.
// Numbers only: nothing here meets the console; the dialogue that fills a CompositionEntry
// and prints its report is conversion_dialogue.h.
#pragma once

#include <optional>

#include "element_table.h"
#include "formula.h"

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
};

extern const Direction MOLE_TO_WT;  // menu choice 1
extern const Direction WT_TO_MOLE;  // menu choice 2

// The first entered element whose atomic weight is not above zero, where there is one:
// such a weight makes no conversion.
std::optional<int> first_weight_not_above_zero(const CompositionEntry& entry);

// True where a remainder is negative beyond rounding: below minus a billionth of the total.
bool share_negative(double share, const Direction& direction);

// True where the last share, the remainder, came out negative beyond rounding: below minus
// a billionth of the total. Call after compute_composition.
bool last_share_negative(const CompositionEntry& entry, const Direction& direction);

// The last share is the remainder up to the total, subtracting in entry order;
// then the normalising sum and every result. Returns false where the sum is zero or a
// result is not a finite number.
bool compute_composition(CompositionEntry& entry, const Direction& direction);

// The same where every share is given, the last one too (a row of a sheet without a
// balance): no remainder is taken.
bool compute_given_composition(CompositionEntry& entry, const Direction& direction);

// True where a given share lies outside 0 to the total.
bool share_out_of_range(double share, const Direction& direction);

// The result per element of the components' formulas, elements in the order they first
// appear (component by component, and within one as its formula has them).
struct ElementBasis {
    int n;
    ElementSymbol symbols[MAX_ELEMENTS];
    double weights[MAX_ELEMENTS];  // atomic weights
    // Amount of each element: Σ over the components, in entry order, of share · count with
    // mole fractions, (wt% / molar mass) · count with wt%.
    double amounts[MAX_ELEMENTS];
    double results[MAX_ELEMENTS];  // wt% of the elements, or their atomic fractions
    double sum;
};

// The elements of the formulas, in the order they first appear, with zero amounts; false
// where they are more than MAX_ELEMENTS.
bool start_element_basis(ElementBasis& basis, const Formula* formulas, int components);

// After compute_composition (or compute_given_composition) over the same components, whose
// weights are the formulas' molar masses: each element's amount, then the results as the
// components' are formed, with the element's weight and amount in place of the
// component's (wt%: ((100 · amount) · weight) / Σ amount · weight; atomic fraction:
// amount / Σ amount). Returns false where the sum is zero or a result is not finite.
bool compute_element_basis(ElementBasis& basis, const CompositionEntry& entry, const Formula* formulas,
                           const Direction& direction);
