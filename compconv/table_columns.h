// The columns an analysis table holds beside its components, and the words of its cells:
// a heading's unit (Rb (ppm), Cr [at%], Fe wt%, Ni_ppm), the total column, loss on
// ignition, total iron and the waters under names of their own, and the words that stand
// for an analysis below its detection limit.
#pragma once

#include <cstddef>

#include "console.h"

namespace compconv {
using namespace console;

// What a unit measures: a share of the mass, or of the amount of substance.
enum class UnitKind {
    none,
    mass,
    mole
};

// A column's unit: its kind and its scale, and what the column is written in once its
// values are converted to the other kind.
struct ColumnUnit {
    UnitKind kind;           // none where the heading has no unit
    int exponent;            // a value times 10^exponent is in wt% (mass) or a mole fraction
    const char* converted;   // the unit of the other kind at the same scale (ppm: mol ppm)
    int converted_exponent;  // a result (a mole fraction, or wt%) over 10^this is in it
};

// A heading as written: the component's text, and the unit's place in it.
struct Heading {
    Token component;        // the component (spaces before (T) or (+) taken out)
    bool unit;              // a unit is written
    bool unit_known;        // and it is one of those read
    ColumnUnit read;        // the unit read, where known
    std::size_t unit_from;  // the unit's bytes in the heading, without its brackets
    std::size_t unit_to;
};

// Splits a heading into its component and its unit: after a space, in parentheses or
// brackets or as a word, or after an underscore. (T), (t), (+) and (-) after a space are
// part of the name (Fe2O3 (T), H2O (+)). Units are read in any case, spaces inside them
// aside, µ as U+00B5 or U+03BC.
Heading split_heading(const Token& cell);

// A value in a column of the unit, in its kind's base (wt%, or a mole fraction); and a
// result of the other kind's base as the column writes it.
double to_base(double value, const ColumnUnit& unit);
double from_base(double result, const ColumnUnit& unit);

// The formula that a component's name stands for, read before any formula: total iron
// (FeOT, FeO*, ΣFeO, Fe2O3(T) ...) and the waters (H2O+, H2O-, H2O(+)). Null where the name
// is none of them.
const char* named_formula(const Token& name);

// True where the name is one of total iron's.
bool is_total_iron(const Token& name);

// True where a heading names the row's total (Total, Sum, Summe, Σ, 합계, any case) or
// loss on ignition (LOI).
bool is_total_heading(const Token& component);
bool is_loi_heading(const Token& component);

// True where a cell says the analysis found nothing: below the detection limit (<0.01,
// b.d.l., bdl) or not determined (n.d., nd, - and — alone); below_limit tells which.
bool is_nothing_found(const char* text, std::size_t length, bool& below_limit);

// The units read, as a message lists them.
extern const char READ_UNITS[];

}  // namespace compconv
