// Chemical formulas over the element table's symbols, as the command form reads a
// component: SiO2, Ca3(PO4)2, CuSO4·5H2O, KAl(SO4)2*12H2O, Ni0.8Cr0.2.
#pragma once

#include <cstddef>

#include "element_table.h"

// Distinct elements one formula may hold.
constexpr int MAX_FORMULA_ELEMENTS = 32;
// Bytes of the longest formula read.
constexpr std::size_t MAX_FORMULA_BYTES = TOKEN_KEPT_BYTES;
// Bytes of the longest count (12.5, 0.8).
constexpr std::size_t MAX_COUNT_BYTES = 12;

// A component's elements in the order they first appear, each with its count in the
// whole formula (Ca3(PO4)2: Ca 3, P 2, O 8), and its molar mass.
struct Formula {
    int n;
    ElementSymbol symbols[MAX_FORMULA_ELEMENTS];
    double weights[MAX_FORMULA_ELEMENTS];  // atomic weight of each element, from the table
    double counts[MAX_FORMULA_ELEMENTS];
    // Σ counts[e] · weights[e], summed from 0 in the order of the elements.
    double molar_mass;
};

enum class FormulaFault {
    none,
    unknown_symbol,  // a symbol that the table does not hold whole
    small_letter,    // a letter where a symbol must start, and it is no capital
    unexpected,      // a byte that is no symbol, count, parenthesis or hydrate dot
    unclosed,        // an opening parenthesis without its closing one
    unopened,        // a closing parenthesis without its opening one
    nothing,         // nothing where an element or group was wanted: (), a dot at the end
    zero_count,      // a count of zero
    bad_count,       // a count that is no number (2., 1.2.3)
    long_count,      // a count longer than MAX_COUNT_BYTES
    too_long,        // more than MAX_FORMULA_BYTES bytes
    too_many,        // more than MAX_FORMULA_ELEMENTS distinct elements
};

struct FormulaResult {
    FormulaFault fault;
    std::size_t at;      // the byte of the text where the fault lies, from 0
    std::size_t length;  // its bytes (a symbol's one or two, a count's)
};

// Reads text (length bytes) as a formula. A text that the table holds whole (Fe, or a code
// of the table's own that is no Latin symbol) is that one element, before any formula is
// read. On a fault, formula is left unusable.
FormulaResult read_formula(const char* text, std::size_t length, const ElementTable& table, Formula& formula);
