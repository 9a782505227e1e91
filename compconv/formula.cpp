// The formula grammar, read by recursive descent:
//
//   formula  := part { dot [count] part }       dot is · (U+00B7, in any of the terminal's
//                                                character sets) or *
//   part     := group { group }
//   group    := ( symbol | "(" part ")" ) [count]
//   symbol   := capital [small letter]          found whole in the table
//   count    := digits [ "." digits ]           above zero
//
// The count of a group multiplies everything inside it; the count after a dot multiplies
// the part after it. An element's counts add up over the whole formula.
#include "formula.h"

#include "console.h"

namespace {

struct Parser {
    const char* text;
    std::size_t length;
    std::size_t at;
    const ElementTable* table;
    Formula* formula;
    FormulaResult result;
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

bool failed(const Parser& p)
{
    return p.result.fault != FormulaFault::none;
}

void fail(Parser& p, FormulaFault fault, std::size_t at, std::size_t length)
{
    if (failed(p)) return;
    p.result = FormulaResult{fault, at, length};
}

// The hydrate dot at the parser's position: its bytes, or 0 where there is none. The
// middle dot as the terminal's character set writes it: UTF-8 C2 B7, CP949 or EUC-KR A1 A4,
// a Latin code page's B7 (an argument on Windows); none of them is a byte of a formula.
std::size_t dot_length(const Parser& p)
{
    if (p.at >= p.length) return 0;
    char c = p.text[p.at];
    char next = p.at + 1 < p.length ? p.text[p.at + 1] : '\0';
    if (c == '*' || c == '\xB7') return 1;
    if ((c == '\xC2' && next == '\xB7') || (c == '\xA1' && next == '\xA4')) return 2;
    return 0;
}

// A count where one stands, else 1.
double read_count(Parser& p)
{
    std::size_t start = p.at;
    while (p.at < p.length && (is_digit(p.text[p.at]) || p.text[p.at] == '.')) ++p.at;
    std::size_t n = p.at - start;
    if (n == 0) return 1.0;
    if (n > MAX_COUNT_BYTES) {
        fail(p, FormulaFault::long_count, start, n);
        return 1.0;
    }
    double count = 0.0;
    bool digits_around = is_digit(p.text[start]) && is_digit(p.text[p.at - 1]);
    if (!digits_around || !parse_number(p.text + start, n, count)) {
        fail(p, FormulaFault::bad_count, start, n);
        return 1.0;
    }
    if (!(count > 0.0)) fail(p, FormulaFault::zero_count, start, n);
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

// The byte after the parenthesis that closes the one at open, or length where none does.
std::size_t closing_parenthesis(const Parser& p, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < p.length; ++i) {
        if (p.text[i] == '(') ++depth;
        if (p.text[i] == ')' && --depth == 0) return i;
    }
    return p.length;
}

// The count that follows a group ending before byte end, without taking it.
double count_after(Parser& p, std::size_t end)
{
    std::size_t saved = p.at;
    p.at = end;
    double count = read_count(p);
    p.at = saved;
    return count;
}

void read_part(Parser& p, double multiplier, std::size_t end);

// One group, its count included.
void read_group(Parser& p, double multiplier, std::size_t end)
{
    char c = p.text[p.at];
    if (c == '(') {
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
        read_count(p);
        return;
    }
    if (c == ')') {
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
    double count = read_count(p);
    if (!failed(p)) add_element(p, symbol, *weight, multiplier * count);
}

// Groups up to byte end, or to a hydrate dot.
void read_part(Parser& p, double multiplier, std::size_t end)
{
    if (p.at >= end || dot_length(p) > 0) {
        fail(p, FormulaFault::nothing, p.at, p.at < end ? dot_length(p) : 0);
        return;
    }
    while (!failed(p) && p.at < end && dot_length(p) == 0) read_group(p, multiplier, end);
}

}  // namespace

FormulaResult read_formula(const char* text, std::size_t length, const ElementTable& table, Formula& formula)
{
    formula.n = 0;
    formula.molar_mass = 0.0;
    Parser p{text, length, 0, &table, &formula, FormulaResult{FormulaFault::none, 0, 0}};

    if (std::optional<double> weight = find_symbol_text(table, text, length)) {
        add_element(p, ElementSymbol{{text[0], length == 2 ? text[1] : '\0'}}, *weight, 1.0);
    } else if (length > MAX_FORMULA_BYTES) {
        fail(p, FormulaFault::too_long, 0, length);
    } else {
        read_part(p, 1.0, length);
        while (!failed(p) && p.at < length) {
            // A dot, then an optional count for the part after it.
            std::size_t dot = dot_length(p);
            p.at += dot;
            double count = read_count(p);
            if (!failed(p)) read_part(p, count, length);
        }
    }
    if (failed(p)) return p.result;
    for (int e = 0; e < formula.n; ++e) formula.molar_mass = formula.molar_mass + formula.counts[e] * formula.weights[e];
    return p.result;
}
