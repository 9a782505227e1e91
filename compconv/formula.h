// Chemical formulas over the element table's symbols, as the command form reads a
// component: SiO2, Ca3(PO4)2, K4[Fe(CN)6], CuSO4·5H2O, KAl(SO4)2*12H2O, Ni0.8Cr0.2.
// The reader says nothing: it returns what it found (a fault, notes, the formula as
// likely meant), and conversion_faults.cpp puts that into words.
#pragma once

#include <cstddef>

#include "element_table.h"

namespace compconv {
using namespace console;

// Distinct elements one formula may hold.
constexpr int MAX_FORMULA_ELEMENTS = 32;
// Bytes of the longest formula read.
constexpr std::size_t MAX_FORMULA_BYTES = TOKEN_KEPT_BYTES;
// Bytes of the longest count (12.5, 0.8).
constexpr std::size_t MAX_COUNT_BYTES = 12;
// A count from which on a note asks whether it was meant (Fe203 for Fe2O3).
constexpr double LARGE_COUNT = 100.0;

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
    unclosed,        // an opening parenthesis without its closing one (of its own kind)
    unopened,        // a closing parenthesis without its opening one
    nothing,         // nothing where an element or group was wanted: (), a dot at the end
    zero_count,      // a count of zero
    bad_count,       // a count that is no number (2., 1.2.3): always one with a full stop
    long_count,      // a count longer than MAX_COUNT_BYTES
    too_long,        // more than MAX_FORMULA_BYTES bytes
    too_many,        // more than MAX_FORMULA_ELEMENTS distinct elements
    // A full stop between a count's digits where a molecule that crystals hold follows
    // the count (CuSO4.5H2O): a hydrate's dot as well as a decimal point. `at` is the stop.
    ambiguous_stop,
    leading_zero,  // a count that starts with 0 and a digit (Si02): the letter O typed as 0
    // One element other than carbon with a count of two or three digits whose second is 0
    // (K20, Fe203, the H20 of CuSO4·5H20): the letter O typed as 0. `at` is the zero.
    zero_for_o,
};

// What a formula that reads may not say as it was meant.
enum class FormulaNoteKind {
    large_count,  // a count of LARGE_COUNT or more in a formula of one element (Fe213): the first alone
    capitals,     // a bare pair of capitals read as two symbols that spell one in other case (NI: Ni)
    cobalt,       // Co3 after a carbonate's metal in a formula without O (CaCo3: CaCO3)
};

struct FormulaNote {
    FormulaNoteKind kind;
    std::size_t at;      // the byte where the count, the first capital or Co3 begins
    std::size_t length;  // the count's bytes, 2, or 3
};

// The notes of one formula, in the order of the text; a formula with more keeps the first.
constexpr int MAX_FORMULA_NOTES = 4;
struct FormulaNotes {
    int n;
    FormulaNote note[MAX_FORMULA_NOTES];
};

struct FormulaResult {
    FormulaFault fault;
    std::size_t at;      // the byte of the text where the fault lies, from 0
    std::size_t length;  // its bytes (a symbol's one or two, a count's)
    FormulaNotes notes;  // where the formula reads: what it may not say as meant
};

// Reads text (length bytes) as a formula. A text that the table holds whole (Fe, or a code
// of the table's own that is no Latin symbol) is that one element, before any formula is
// read. On a fault, formula is left unusable.
FormulaResult read_formula(const char* text, std::size_t length, const ElementTable& table, Formula& formula);

// The formula as it was likely meant, where a reading was refused or noted, in the bytes
// of the text with a few replaced (so in the set they came in): for a full stop that
// stands for a hydrate's dot, the stop as *; for a count of the leading_zero or zero_for_o
// fault or the large_count note, the letter O for each zero that stands where O fits (Si02: SiO2,
// Fe203: Fe2O3). False where no such formula reads without that fault or note.
bool formula_with_star(const ElementTable& table, const Token& token, std::size_t stop, Token& meant);
bool formula_with_letter_o(const ElementTable& table, const Token& token, Token& meant);

// The hydrate dot at byte at of text: its bytes, or 0 where there is none. The middle dot and the
// characters that look like it, in UTF-8: · U+00B7, ⋅ U+22C5 (what a manual page's \(md
// shows), ∙ U+2219, • U+2022, and the middle dots of Korean and Japanese input methods,
// ㆍ U+318D, ・ U+30FB, ･ U+FF65; in CP949 and EUC-KR, where two of them exist (A1 A4,
// A4 FD); and a Latin code page's B7 (an argument on Windows). The bytes come as the
// terminal's set or a file has them, and a file may be in a set other than the locale's,
// so each spelling is taken in every locale: none of them is a byte of a formula. And the
// multiplication sign × as papers print it, U+00D7 and CP949's A1 BF.
std::size_t hydrate_dot_length(const char* text, std::size_t length, std::size_t at);

// A hydrate's dot at the start of a token (or alone), or at its end: a component typed
// apart (MgSO4 · 7H2O, unquoted) is joined to its neighbours into one at such a dot.
bool starts_with_hydrate_dot(const Token& token);
bool ends_with_hydrate_dot(const Token& token);

}  // namespace compconv
