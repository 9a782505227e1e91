// The formula grammar, read by recursive descent:
//
//   formula  := part { dot [count] part }
//   part     := group { group }
//   group    := ( symbol | open part close ) [count]
//   open     := "(" | "[" | "{"                 closed by ")", "]", "}" in kind
//   symbol   := capital [small letter]          found whole in the table
//   count    := digits [ "." digits ] [ fraction ] | fraction
//                                               above zero; no 0 before a digit (Si02)
//   digits   := ASCII digits, or subscript digits (H₂O), not both in one count
//   fraction := "½" | "¼" | "¾"                 added to the digits before it (1½ is 1.5)
//   dot      := [spaces] ( "*" | "×" | a middle dot ) [spaces]
//                                               · and its look-alikes (dot_length)
//
// The count of a group multiplies everything inside it; the count after a dot multiplies
// the part after it. An element's counts add up over the whole formula.
//
// A full stop is a decimal point, except where the count it stands in follows a symbol or
// a group and a molecule that crystals hold (H2O, NH3 ...: adduct_follows) comes after
// the count: O4.5H2O is then CuSO4 with 5 H2O as much as O 4.5, and is refused. So is a
// zero typed for the letter O where the O reading is the plain one: a part that is one
// element other than carbon with a count of two or three digits whose second is 0 (K20,
// Fe203, the H20 of CuSO4·5H20); a formula of several elements, or carbon's, means its
// counts (Fe80B20, C9H20). Readings that stand as written but may be meant otherwise are
// noted, not refused, and only where the reading is in doubt: a count of LARGE_COUNT or
// more in a formula of one element (Fe213); a bare pair of capitals that spells a symbol
// of the table in other case, alone or before O and a count (NI, CO, SIO2, CUO); and Co3
// right after a carbonate's usual metal in a formula without O (CaCo3: CaCO3).
#include "formula.h"

#include <cstring>

#include "console.h"

namespace compconv {
using namespace console;

namespace {

// ---------------------------------------------------------------- the reader

struct Parser {
    const char* text;
    std::size_t length;
    std::size_t at;
    const ElementTable* table;
    Formula* formula;
    FormulaResult result;
    bool looking_ahead;      // a count read to learn a group's multiplier: it notes nothing
    ElementSymbol previous;  // the symbol of the group before in the part, where it was one
};

bool is_capital(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool is_small(char c)
{
    return c >= 'a' && c <= 'z';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_opening(char c)
{
    return c == '(' || c == '[' || c == '{';
}

bool is_closing(char c)
{
    return c == ')' || c == ']' || c == '}';
}

char closing_of(char open)
{
    return open == '(' ? ')' : open == '[' ? ']' : '}';
}

bool failed(const Parser& p)
{
    return p.result.fault != FormulaFault::none;
}

void fail(Parser& p, FormulaFault fault, std::size_t at, std::size_t length)
{
    if (failed(p)) return;
    p.result.fault = fault;
    p.result.at = at;
    p.result.length = length;
}

void note(Parser& p, FormulaNoteKind kind, std::size_t at, std::size_t length)
{
    FormulaNotes& notes = p.result.notes;
    if (p.looking_ahead || notes.n == MAX_FORMULA_NOTES) return;
    if (kind == FormulaNoteKind::large_count) {
        for (int i = 0; i < notes.n; ++i) {
            if (notes.note[i].kind == kind) return;
        }
    }
    notes.note[notes.n++] = FormulaNote{kind, at, length};
}

// The hydrate dot at byte at, without spaces: its bytes, or 0 where there is none.
std::size_t dot_glyph_length(const Parser& p, std::size_t at)
{
    return hydrate_dot_length(p.text, p.length, at);
}

// The dot with the spaces around it (MgSO4 · 7H2O, as papers print it): its bytes from at,
// or 0 where no dot follows the spaces.
std::size_t dot_length(const Parser& p, std::size_t at)
{
    std::size_t i = at;
    while (i < p.length && p.text[i] == ' ') ++i;
    std::size_t glyph = dot_glyph_length(p, i);
    if (glyph == 0) return 0;
    i += glyph;
    while (i < p.length && p.text[i] == ' ') ++i;
    return i - at;
}

std::size_t dot_length(const Parser& p)
{
    return dot_length(p, p.at);
}

// The subscript digit (₀ to ₉, E2 82 80 to 89) at byte at, as its ASCII digit; 0 where none.
char subscript_digit(const Parser& p, std::size_t at)
{
    if (at + 3 > p.length || p.text[at] != '\xE2' || p.text[at + 1] != '\x82') return 0;
    unsigned char last = static_cast<unsigned char>(p.text[at + 2]);
    return last >= 0x80 && last <= 0x89 ? static_cast<char>('0' + (last - 0x80)) : '\0';
}

// The quarters of the fraction glyph at byte at (¼ ½ ¾, C2 BC to BE); 0 where none.
int fraction_quarters(const Parser& p, std::size_t at)
{
    if (at + 2 > p.length || p.text[at] != '\xC2') return 0;
    unsigned char last = static_cast<unsigned char>(p.text[at + 1]);
    return last == 0xBC ? 1 : last == 0xBD ? 2 : last == 0xBE ? 3 : 0;
}

// The bytes at at that spell adduct, its digits ASCII or subscript; 0 where they do not.
std::size_t spelled_length(const Parser& p, std::size_t at, const char* adduct)
{
    std::size_t i = at;
    for (const char* a = adduct; *a != '\0'; ++a) {
        if (i < p.length && p.text[i] == *a) {
            ++i;
        } else if (is_digit(*a) && subscript_digit(p, i) == *a) {
            i += 3;
        } else {
            return 0;
        }
    }
    return i - at;
}

// The bytes of a molecule that crystals hold as an adduct, starting at byte at and whole
// there (H2O, not the start of H2O2 or H2O3); 0 where none starts. H20 is water with a zero
// typed for its O, which is refused after the dot too.
std::size_t adduct_length(const Parser& p, std::size_t at)
{
    // H2O2 before H2O, of which it is the longer.
    const char* adducts[] = {"H2O2", "H2O", "H20", "D2O", "NH3", "HCl", "CH3OH", "C2H5OH"};
    for (const char* adduct : adducts) {
        std::size_t n = spelled_length(p, at, adduct);
        if (n == 0) continue;
        std::size_t end = at + n;
        if (end < p.length && (is_digit(p.text[end]) || is_small(p.text[end]) || subscript_digit(p, end) != 0))
            continue;
        return n;
    }
    return 0;
}

// True where an adduct starts at byte at and its part ends after it: alone (5H2O) or in
// parentheses of one kind with an optional count (5(H2O)), then the end, a dot, a full
// stop or a closing parenthesis.
bool adduct_follows(const Parser& p, std::size_t at)
{
    std::size_t end = at;
    if (at < p.length && is_opening(p.text[at])) {
        std::size_t n = adduct_length(p, at + 1);
        std::size_t close = at + 1 + n;
        if (n == 0 || close >= p.length || p.text[close] != closing_of(p.text[at])) return false;
        end = close + 1;
        while (end < p.length && is_digit(p.text[end])) ++end;
    } else {
        std::size_t n = adduct_length(p, at);
        if (n == 0) return false;
        end = at + n;
    }
    return end >= p.length || p.text[end] == '.' || is_closing(p.text[end]) || dot_length(p, end) > 0;
}

// A count where one stands, else 1. A group's count (after a symbol or a group, not after
// a dot) is refused where its full stop may be a hydrate's dot.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
double read_count(Parser& p, bool of_group)
{
    std::size_t start = p.at;
    std::size_t stop = p.length;        // the full stop in the count, where it has one
    char digits[MAX_COUNT_BYTES] = {};  // the count's characters, subscripts as ASCII digits
    std::size_t n_digits = 0;
    bool ascii = false;
    bool subscript = false;
    while (p.at < p.length) {
        char c = p.text[p.at];
        char d = subscript_digit(p, p.at);
        if (d != 0) {
            subscript = true;
            p.at += 3;
        } else if (is_digit(c) || c == '.') {
            d = c;
            ascii = ascii || c != '.';
            if (c == '.' && stop == p.length) stop = p.at;
            ++p.at;
        } else {
            break;
        }
        if (n_digits < MAX_COUNT_BYTES) digits[n_digits] = d;
        ++n_digits;
    }
    int quarters = fraction_quarters(p, p.at);
    if (quarters > 0) p.at += 2;
    std::size_t n = p.at - start;
    if (n == 0) return 1.0;
    if (n_digits > MAX_COUNT_BYTES) {
        fail(p, FormulaFault::long_count, start, n);
        return 1.0;
    }
    if (n_digits > 1 && digits[0] == '0' && is_digit(digits[1])) {
        fail(p, FormulaFault::leading_zero, start, n);
        return 1.0;
    }
    double count = 0.0;
    if (n_digits > 0) {
        // 2., .5, 1.2.3, ₁2 and 1.5½ are no counts.
        bool digits_around = digits[0] != '.' && digits[n_digits - 1] != '.';
        bool one_kind = !(ascii && subscript) && !(quarters > 0 && stop < p.at);
        if (!digits_around || !one_kind || !parse_number(digits, n_digits, count)) {
            fail(p, FormulaFault::bad_count, start, n);
            return 1.0;
        }
    }
    count = count + 0.25 * quarters;
    if (!(count > 0.0)) {
        fail(p, FormulaFault::zero_count, start, n);
        return count;
    }
    // 4.5 before H2O: CuSO4·5H2O as much as O4.5; 0.5 before it is no count and a dot.
    if (of_group && stop < p.at && digits[0] != '0' && adduct_follows(p, p.at)) {
        fail(p, FormulaFault::ambiguous_stop, stop, 1);
        return count;
    }
    if (count >= LARGE_COUNT) note(p, FormulaNoteKind::large_count, start, n);
    return count;
}

void add_element(Parser& p, ElementSymbol symbol, double weight, double count)
{
    Formula& f = *p.formula;
    for (int e = 0; e < f.n; ++e) {
        if (same_symbol(f.symbols[e], symbol)) {
            f.counts[e] = f.counts[e] + count;
            return;
        }
    }
    if (f.n == MAX_FORMULA_ELEMENTS) {
        fail(p, FormulaFault::too_many, 0, p.length);
        return;
    }
    f.symbols[f.n] = symbol;
    f.weights[f.n] = weight;
    f.counts[f.n] = count;
    ++f.n;
}

// The byte of the parenthesis that closes the one at open, or length where none of its
// kind does: (Fe] is as unclosed as (Fe.
std::size_t closing_parenthesis(const Parser& p, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < p.length; ++i) {
        if (is_opening(p.text[i])) ++depth;
        if (is_closing(p.text[i]) && --depth == 0) return p.text[i] == closing_of(p.text[open]) ? i : p.length;
    }
    return p.length;
}

// The count that follows a group ending before byte end, without taking it.
double count_after(Parser& p, std::size_t end)
{
    std::size_t saved = p.at;
    p.at = end;
    p.looking_ahead = true;
    double count = read_count(p, true);
    p.looking_ahead = false;
    p.at = saved;
    return count;
}

// A bare pair of capitals that spells a symbol of the table in other case, alone or before
// O and an optional count (NI, CU, SIO2, CUO: Ni, Cu, an oxide in capitals): noted at 0.
// Any other formula is read as written without a note (CO2, CaCO3, KSCN).
void note_capitals(Parser& p)
{
    const char* t = p.text;
    if (p.length < 2 || !is_capital(t[0]) || !is_capital(t[1])) return;
    std::size_t i = 2;
    if (i < p.length) {
        if (t[i] != 'O') return;
        for (++i; i < p.length && is_digit(t[i]);) ++i;
        if (i != p.length) return;
    }
    if (find_whole_symbol(*p.table, ElementSymbol{{t[0], ascii_lower_case(t[1])}})) {
        note(p, FormulaNoteKind::capitals, 0, 2);
    }
}

// True where symbol is a metal whose carbonate is common (CaCO3, Na2CO3), so that Co3 after
// it was likely CO3.
bool carbonate_metal(ElementSymbol symbol)
{
    const char* metals[] = {"Li", "Na", "K", "Rb", "Cs", "Mg", "Ca", "Sr", "Ba"};
    for (const char* metal : metals) {
        if (symbol.bytes[0] == metal[0] && symbol.bytes[1] == metal[1]) return true;
    }
    return false;
}

// The symbol at start..end with its count to count_end: Co3 right after a carbonate's
// metal is noted (CaCo3); whether the formula holds O is known only at its end.
void note_cobalt(Parser& p, ElementSymbol symbol, std::size_t start, std::size_t count_end)
{
    bool cobalt_three =
        symbol.bytes[0] == 'C' && symbol.bytes[1] == 'o' && count_end == start + 3 && p.text[start + 2] == '3';
    if (cobalt_three && carbonate_metal(p.previous)) note(p, FormulaNoteKind::cobalt, start, 3);
}

// Drops the notes of a kind.
void drop_notes(FormulaNotes& notes, FormulaNoteKind kind)
{
    int kept = 0;
    for (int i = 0; i < notes.n; ++i) {
        if (notes.note[i].kind != kind) notes.note[kept++] = notes.note[i];
    }
    notes.n = kept;
}

// A part of one element other than carbon with a count of two or three ASCII digits whose
// second is 0 (K20, Fe203, P205, H20): the zero was the letter O. Refused at the zero.
void refuse_zero_for_o(Parser& p, std::size_t start, std::size_t end)
{
    const char* t = p.text;
    std::size_t i = start;
    if (i >= end || !is_capital(t[i])) return;
    ++i;
    if (i < end && is_small(t[i])) ++i;
    if (i - start == 1 && t[start] == 'C') return;
    std::size_t digits = end - i;
    for (std::size_t d = i; d < end; ++d) {
        if (!is_digit(t[d])) return;
    }
    if ((digits == 2 || digits == 3) && t[i] != '0' && t[i + 1] == '0') {
        fail(p, FormulaFault::zero_for_o, i + 1, 1);
    }
}

void read_part(Parser& p, double multiplier, std::size_t end);

// One group, its count included.
void read_group(Parser& p, double multiplier, std::size_t end)
{
    char c = p.text[p.at];
    if (is_opening(c)) {
        std::size_t open = p.at;
        std::size_t close = closing_parenthesis(p, open);
        if (close >= end) {
            fail(p, FormulaFault::unclosed, open, 1);
            return;
        }
        double count = count_after(p, close + 1);
        if (failed(p)) return;
        p.at = open + 1;
        if (p.at == close) {
            fail(p, FormulaFault::nothing, open, 2);
            return;
        }
        read_part(p, multiplier * count, close);
        if (failed(p)) return;
        p.at = close + 1;
        read_count(p, true);
        p.previous = ElementSymbol{};
        return;
    }
    if (is_closing(c)) {
        fail(p, FormulaFault::unopened, p.at, 1);
        return;
    }
    if (!is_capital(c)) {
        fail(p, is_small(c) ? FormulaFault::small_letter : FormulaFault::unexpected, p.at, 1);
        return;
    }
    std::size_t start = p.at++;
    if (p.at < end && is_small(p.text[p.at])) ++p.at;
    ElementSymbol symbol{{p.text[start], p.at - start == 2 ? p.text[start + 1] : '\0'}};
    std::optional<double> weight = find_whole_symbol(*p.table, symbol);
    if (!weight) {
        fail(p, FormulaFault::unknown_symbol, start, p.at - start);
        return;
    }
    double count = read_count(p, true);
    if (failed(p)) return;
    note_cobalt(p, symbol, start, p.at);
    p.previous = symbol;
    add_element(p, symbol, *weight, multiplier * count);
}

// Groups up to byte end, or to a hydrate dot.
void read_part(Parser& p, double multiplier, std::size_t end)
{
    if (p.at >= end || dot_length(p) > 0) {
        fail(p, FormulaFault::nothing, p.at, p.at < end ? dot_length(p) : 0);
        return;
    }
    p.previous = ElementSymbol{};
    while (!failed(p) && p.at < end && dot_length(p) == 0) read_group(p, multiplier, end);
}

// ---------------------------------------------------------------- the formula as meant

// True where the count at byte at follows a symbol or a group, where the letter O fits.
bool after_group(const Token& token, std::size_t at)
{
    return at > 0 &&
           (is_capital(token.bytes[at - 1]) || is_small(token.bytes[at - 1]) || is_closing(token.bytes[at - 1]));
}

// In a count at byte at of length bytes, the letter O for each zero alone between two
// other digits (203: 2O3). False where there is none.
bool zeros_to_letter_o(Token& token, std::size_t at, std::size_t length)
{
    bool replaced = false;
    for (std::size_t i = at + 1; i + 1 < at + length; ++i) {
        char before = token.bytes[i - 1];
        char after = token.bytes[i + 1];
        if (token.bytes[i] == '0' && is_digit(before) && before != '0' && is_digit(after) && after != '0') {
            token.bytes[i] = 'O';
            replaced = true;
        }
    }
    return replaced;
}

// Where zeros were typed for O once (Si02Al203), the zeros of the formula's other counts
// of three digits or more too, where the formula still reads (SiO2Al2O3).
void letter_o_in_large_counts(const ElementTable& table, Token& meant)
{
    Token tried = meant;
    bool replaced = false;
    for (std::size_t i = 0; i < tried.length && i < TOKEN_KEPT_BYTES;) {
        std::size_t end = i;
        while (end < tried.length && end < TOKEN_KEPT_BYTES && is_digit(tried.bytes[end])) ++end;
        if (end - i >= 3 && after_group(tried, i) && zeros_to_letter_o(tried, i, end - i)) replaced = true;
        i = end > i ? end : i + 1;
    }
    Formula formula;
    if (replaced && read_formula(tried.bytes, tried.length, table, formula).fault == FormulaFault::none) meant = tried;
}

const FormulaNote* large_count_note(const FormulaResult& result)
{
    for (int i = 0; i < result.notes.n; ++i) {
        if (result.notes.note[i].kind == FormulaNoteKind::large_count) return &result.notes.note[i];
    }
    return nullptr;
}

}  // namespace

std::size_t hydrate_dot_length(const char* text, std::size_t length, std::size_t at)
{
    if (at >= length) return 0;
    const char* three[] = {"\xE2\x8B\x85", "\xE2\x88\x99", "\xE2\x80\xA2",
                           "\xE3\x86\x8D", "\xE3\x83\xBB", "\xEF\xBD\xA5"};
    // And the multiplication sign ×, U+00D7 and CP949's A1 BF.
    const char* two[] = {"\xC2\xB7", "\xA1\xA4", "\xA4\xFD", "\xC3\x97", "\xA1\xBF"};
    char c = text[at];
    if (c == '*' || c == '\xB7') return 1;
    if (static_cast<unsigned char>(c) < 0x80) return 0;
    for (const char* dot : three) {
        if (at + 3 <= length && std::memcmp(text + at, dot, 3) == 0) return 3;
    }
    for (const char* dot : two) {
        if (at + 2 <= length && std::memcmp(text + at, dot, 2) == 0) return 2;
    }
    return 0;
}

bool starts_with_hydrate_dot(const Token& token)
{
    std::size_t kept = token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES;
    return hydrate_dot_length(token.bytes, kept, 0) > 0;
}

bool ends_with_hydrate_dot(const Token& token)
{
    if (token.length > TOKEN_KEPT_BYTES) return false;
    for (std::size_t n = 1; n <= 3 && n <= token.length; ++n) {
        if (hydrate_dot_length(token.bytes, token.length, token.length - n) == n) return true;
    }
    return false;
}

FormulaResult read_formula(const char* text, std::size_t length, const ElementTable& table, Formula& formula)
{
    formula.n = 0;
    formula.molar_mass = 0.0;
    Parser p{text,  length,         0, &table, &formula, FormulaResult{FormulaFault::none, 0, 0, FormulaNotes{}},
             false, ElementSymbol{}};

    if (std::optional<double> weight = find_symbol_text(table, text, length)) {
        add_element(p, ElementSymbol{{text[0], length == 2 ? text[1] : '\0'}}, *weight, 1.0);
    } else if (length > MAX_FORMULA_BYTES) {
        fail(p, FormulaFault::too_long, 0, length);
    } else {
        note_capitals(p);
        std::size_t part = p.at;
        read_part(p, 1.0, length);
        if (!failed(p)) refuse_zero_for_o(p, part, p.at);
        while (!failed(p) && p.at < length) {
            // A dot, then an optional count for the part after it.
            std::size_t dot = dot_length(p);
            p.at += dot;
            double count = read_count(p, false);
            part = p.at;
            if (!failed(p)) read_part(p, count, length);
            if (!failed(p)) refuse_zero_for_o(p, part, p.at);
        }
    }
    if (failed(p)) return p.result;
    // What is noted only in a formula of one element, and only without O.
    if (formula.n > 1) drop_notes(p.result.notes, FormulaNoteKind::large_count);
    for (int e = 0; e < formula.n; ++e) {
        if (formula.symbols[e].bytes[0] == 'O' && formula.symbols[e].bytes[1] == '\0') {
            drop_notes(p.result.notes, FormulaNoteKind::cobalt);
        }
    }
    for (int e = 0; e < formula.n; ++e)
        formula.molar_mass = formula.molar_mass + formula.counts[e] * formula.weights[e];
    return p.result;
}

bool formula_with_star(const ElementTable& table, const Token& token, std::size_t stop, Token& meant)
{
    if (token.length > TOKEN_KEPT_BYTES || stop >= token.length || token.bytes[stop] != '.') return false;
    meant = token;
    meant.bytes[stop] = '*';
    Formula formula;
    return read_formula(meant.bytes, meant.length, table, formula).fault == FormulaFault::none;
}

bool formula_with_letter_o(const ElementTable& table, const Token& token, Token& meant)
{
    if (token.length > TOKEN_KEPT_BYTES) return false;
    meant = token;
    bool changed = false;
    // Each round takes the first zero of a count that the reading meets; a formula has
    // fewer counts than bytes.
    for (std::size_t round = 0; round < MAX_FORMULA_BYTES; ++round) {
        Formula formula;
        FormulaResult result = read_formula(meant.bytes, meant.length, table, formula);
        bool zero = result.at < meant.length && meant.bytes[result.at] == '0';
        if (zero && ((result.fault == FormulaFault::leading_zero && after_group(meant, result.at)) ||
                     result.fault == FormulaFault::zero_for_o)) {
            meant.bytes[result.at] = 'O';
            changed = true;
            continue;
        }
        if (result.fault != FormulaFault::none) return false;
        const FormulaNote* large = large_count_note(result);
        if (large == nullptr) {
            if (changed) letter_o_in_large_counts(table, meant);
            return changed;
        }
        if (!after_group(meant, large->at) || !zeros_to_letter_o(meant, large->at, large->length)) return false;
        changed = true;
    }
    return false;
}

}  // namespace compconv
