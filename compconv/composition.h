// The arithmetic of the two composition conversions, mole fractions to weight percent and
// back: the remainder, the normalising sum and the results, per component or per element.
// Numbers only: nothing here meets the console; the dialogue that fills a CompositionEntry
// and prints its report is conversion_dialogue.h.
#pragma once

#include <cstddef>
#include <optional>

#include "element_table.h"
#include "formula.h"

namespace compconv {

// Components of one composition, in the dialogue, on a command line, a line or a sheet's row.
constexpr int MAX_COMPONENTS = 100;

// The rounding that typed shares carry: how many were typed, and the decimal place of the
// finest digit among them (2 for 99.98, 0 for 99, -2 for 1e2, 6 for 1.5e-5's 0.000015).
// A sheet's row also keeps them by its columns' scale (wt% beside ppm): each scale's shares
// are rounded at the finest place among them, so a trace's fine digits do not narrow what
// the majors' sum may miss by.
constexpr int TYPED_SCALES = 10;  // a unit's value times 10^-0 ... 10^-9

struct TypedRounding {
    int shares;
    int decimals;
    bool by_scale = false;                // the shares below were kept
    int scale_shares[TYPED_SCALES] = {};  // by the unit's exponent, negated
    int scale_decimals[TYPED_SCALES] = {};
};

// No share typed yet.
constexpr TypedRounding NOTHING_TYPED = {0, 0};

// One more typed share, as its text came ('.' or ',' as the decimal mark).
void note_typed_share(TypedRounding& typed, const char* text, std::size_t length);

// The working record of one conversion, in entry order.
struct CompositionEntry {
    int n;
    ElementSymbol symbols[MAX_COMPONENTS];
    double weights[MAX_COMPONENTS];  // atomic weight (or a formula's molar mass) of each component
    double shares[MAX_COMPONENTS];   // the shares entered, in the direction's entered kind
    double results[MAX_COMPONENTS];  // the shares converted
    double sum;                      // the normalising sum
    TypedRounding typed;             // how the shares were typed: what their sum may miss by
    bool remainder_as_it_comes;      // the dialogue's: a remainder just below zero is kept
};

// What a share is: a mole fraction (of 1) or a weight percent (of 100).
enum class ShareKind {
    mole_fraction,
    wt_percent
};

// One direction of conversion, chosen once when a conversion starts: what it reads, and
// what it computes and prints.
struct Direction {
    ShareKind entered;    // the shares read
    ShareKind converted;  // the results: the other kind
    double total;         // what the entered shares add up to
};

extern const Direction MOLE_TO_WT;  // menu choice 1
extern const Direction WT_TO_MOLE;  // menu choice 2

// True where the results are weight percent: the sum term is share · weight and the
// result in percent; else the term is share / weight and the result a fraction.
bool to_weight_percent(const Direction& direction);

// True where a given share lies outside 0 to the total.
bool share_out_of_range(double share, const Direction& direction);

// A composition whose shares are all given, none of them the remainder (a sheet's row
// without bal).
constexpr int NO_REMAINDER = -1;

// What the rules found in a composition. Each is told on its own, since the faces differ
// in which of them refuses the composition (the dialogue only warns of a negative
// remainder) and in the order they tell them.
struct CompositionVerdict {
    int weight_fault;         // the first component with a weight not above zero, or -1
    ElementSymbol symbol;     // the element whose atomic weight that is
    double weight;            // and the weight
    bool remainder_negative;  // the remainder is below zero beyond rounding
    bool sum_off;             // without a remainder: the shares' sum is not the total
    double given_sum;         // the given shares' sum in entry order, where there is no remainder
    bool convertible;         // the normalising sum is not zero and every result is finite
};

// The one conversion of a composition, for every face. First the weights: each
// component's, or with formulas (one a component) each element's of them, must be above
// zero, else nothing is computed. Then the component at index remainder (NO_REMAINDER
// for none) takes what is left of the total, subtracting the others in entry order; with
// none, the shares must add up to the total. The sum test, the same for both, allows what
// the typed shares' rounding makes of the sum (sum_allowance); a remainder below zero
// within it is 0, except in the dialogue (remainder_as_it_comes). Last the normalising sum and every result, in the
// order of evaluation that the tests pin bit for bit:
// wt%ᵢ = ((100 · xᵢ) · Mᵢ) / Σ xⱼ · Mⱼ, and xᵢ = (wᵢ / Mᵢ) / Σ wⱼ / Mⱼ.
CompositionVerdict convert_composition(CompositionEntry& entry, const Direction& direction, int remainder,
                                       const Formula* formulas = nullptr);

// How far a sum of shares may miss the total and still be taken for it: half a unit in the
// finest typed decimal place once for each typed share, never more than 1e-4 of the total,
// never less than what double arithmetic makes of the sum.
double sum_allowance(const TypedRounding& typed, const Direction& direction);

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

// After convert_composition over the same components, whose
// weights are the formulas' molar masses: each element's amount, then the results as the
// components' are formed, with the element's weight and amount in place of the
// component's (wt%: ((100 · amount) · weight) / Σ amount · weight; atomic fraction:
// amount / Σ amount). Returns false where the sum is zero or a result is not finite.
bool compute_element_basis(ElementBasis& basis, const CompositionEntry& entry, const Formula* formulas,
                           const Direction& direction);

}  // namespace compconv
