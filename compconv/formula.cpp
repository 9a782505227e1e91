// The formula grammar, read by recursive descent:
//
//   formula  := part { dot [count] part }
//   part     := group { group }
//   group    := ( symbol | open part close ) [count]
//   open     := "(" | "[" | "{"                 closed by ")", "]", "}" in kind
//   symbol   := capital [small letter]          found whole in the table
//   count    := digits [ "." digits ]           above zero; no 0 before a digit (Si02)
//   dot      := "*" | a middle dot              · and its look-alikes (dot_length)
//
// The count of a group multiplies everything inside it; the count after a dot multiplies
// the part after it. An element's counts add up over the whole formula.
//
// A full stop is a decimal point, except where the count it stands in follows a symbol or
// a group and a molecule that crystals hold (H2O, NH3 ...: adduct_follows) comes after
// the count: O4.5H2O is then CuSO4 with 5 H2O as much as O 4.5, and is refused. Two
// readings that stand as written but may not be meant are noted, not refused: a count of
// LARGE_COUNT or more (Fe203), and two capitals that spell a symbol of the table in other
// case (NI, CO).
#include "formula.h"

#include <cstring>

#include "console.h"

namespace {

// ---------------------------------------------------------------- the reader

struct Parser {
    const char* text;
    std::size_t length;
    std::size_t at;
    const ElementTable* table;
    Formula* formula;
    FormulaResult result;
    bool looking_ahead;  // a count read to learn a group's multiplier: it notes nothing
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

bool starts_with(const Parser& p, std::size_t at, const char* bytes)
{
    std::size_t n = std::strlen(bytes);
    return at + n <= p.length && std::memcmp(p.text + at, bytes, n) == 0;
}

// The hydrate dot at byte at: its bytes, or 0 where there is none. The middle dot and the
// characters that look like it, in UTF-8: · U+00B7, ⋅ U+22C5 (what a manual page's \(md
// shows), ∙ U+2219, • U+2022, and the middle dots of Korean and Japanese input methods,
// ㆍ U+318D, ・ U+30FB, ･ U+FF65; in CP949 and EUC-KR, where two of them exist (A1 A4,
// A4 FD); and a Latin code page's B7 (an argument on Windows). The bytes come as the
// terminal's set or a file has them, and a file may be in a set other than the locale's,
// so each spelling is taken in every locale: none of them is a byte of a formula.
std::size_t dot_length(const Parser& p, std::size_t at)
{
    if (at >= p.length) return 0;
    const char* three[] = {"\xE2\x8B\x85", "\xE2\x88\x99", "\xE2\x80\xA2", "\xE3\x86\x8D", "\xE3\x83\xBB",
                           "\xEF\xBD\xA5"};
    const char* two[] = {"\xC2\xB7", "\xA1\xA4", "\xA4\xFD"};
    char c = p.text[at];
    if (c == '*' || (c == '\xB7')) return 1;
    if (static_cast<unsigned char>(c) < 0x80) return 0;
    for (const char* dot : three) {
        if (starts_with(p, at, dot)) return 3;
    }
    for (const char* dot : two) {
        if (starts_with(p, at, dot)) return 2;
    }
    return 0;
}

std::size_t dot_length(const Parser& p)
{
    return dot_length(p, p.at);
}

// The bytes of a molecule that crystals hold as an adduct, starting at byte at and whole
// there (H2O, not the start of H2O2 or H2O3); 0 where none starts.
std::size_t adduct_length(const Parser& p, std::size_t at)
{
    // H2O2 before H2O, of which it is the longer.
    const char* adducts[] = {"H2O2", "H2O", "D2O", "NH3", "HCl", "CH3OH", "C2H5OH"};
    for (const char* adduct : adducts) {
        std::size_t n = std::strlen(adduct);
        if (!starts_with(p, at, adduct)) continue;
        if (at + n < p.length && (is_digit(p.text[at + n]) || is_small(p.text[at + n]))) continue;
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
double read_count(Parser& p, bool of_group)
{
    std::size_t start = p.at;
    std::size_t stop = p.length;  // the full stop in the count, where it has one
    while (p.at < p.length && (is_digit(p.text[p.at]) || p.text[p.at] == '.')) {
        if (p.text[p.at] == '.' && stop == p.length) stop = p.at;
        ++p.at;
    }
    std::size_t n = p.at - start;
    if (n == 0) return 1.0;
    if (n > MAX_COUNT_BYTES) {
        fail(p, FormulaFault::long_count, start, n);
        return 1.0;
    }
    if (p.text[start] == '0' && n > 1 && is_digit(p.text[start + 1])) {
        fail(p, FormulaFault::leading_zero, start, n);
        return 1.0;
    }
    double count = 0.0;
    bool digits_around = is_digit(p.text[start]) && is_digit(p.text[p.at - 1]);
    if (!digits_around || !parse_number(p.text + start, n, count)) {
        fail(p, FormulaFault::bad_count, start, n);
        return 1.0;
    }
    if (!(count > 0.0)) {
        fail(p, FormulaFault::zero_count, start, n);
        return count;
    }
    // 4.5 before H2O: CuSO4·5H2O as much as O4.5; 0.5 before it is no count and a dot.
    if (of_group && stop < p.at && p.text[start] != '0' && adduct_follows(p, p.at)) {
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

// Two capitals, the second a symbol of one letter, that spell a symbol of the table in
// other case (N I: Ni): noted at the first.
void note_capitals(Parser& p, std::size_t start, std::size_t end)
{
    std::size_t second = start + 1;
    if (second >= end || !is_capital(p.text[second])) return;
    if (second + 1 < end && is_small(p.text[second + 1])) return;
    ElementSymbol other{{p.text[start], ascii_lower_case(p.text[second])}};
    if (find_whole_symbol(*p.table, other)) note(p, FormulaNoteKind::capitals, start, 2);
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
    if (p.at - start == 1) note_capitals(p, start, end);
    double count = read_count(p, true);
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

// ---------------------------------------------------------------- the formula as meant

// True where the count at byte at follows a symbol or a group, where the letter O fits.
bool after_group(const Token& token, std::size_t at)
{
    return at > 0 && (is_capital(token.bytes[at - 1]) || is_small(token.bytes[at - 1]) ||
                      is_closing(token.bytes[at - 1]));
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

const FormulaNote* large_count_note(const FormulaResult& result)
{
    for (int i = 0; i < result.notes.n; ++i) {
        if (result.notes.note[i].kind == FormulaNoteKind::large_count) return &result.notes.note[i];
    }
    return nullptr;
}

}  // namespace

FormulaResult read_formula(const char* text, std::size_t length, const ElementTable& table, Formula& formula)
{
    formula.n = 0;
    formula.molar_mass = 0.0;
    Parser p{text, length, 0, &table, &formula, FormulaResult{FormulaFault::none, 0, 0, FormulaNotes{}}, false};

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
            double count = read_count(p, false);
            if (!failed(p)) read_part(p, count, length);
        }
    }
    if (failed(p)) return p.result;
    for (int e = 0; e < formula.n; ++e) formula.molar_mass = formula.molar_mass + formula.counts[e] * formula.weights[e];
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
        if (result.fault == FormulaFault::leading_zero && after_group(meant, result.at)) {
            meant.bytes[result.at] = 'O';
            changed = true;
            continue;
        }
        if (result.fault != FormulaFault::none) return false;
        const FormulaNote* large = large_count_note(result);
        if (large == nullptr) return changed;
        if (!after_group(meant, large->at) || !zeros_to_letter_o(meant, large->at, large->length)) return false;
        changed = true;
    }
    return false;
}

// ---------------------------------------------------------------- what is said of it

void print_formula_notes(const ElementTable& table, const Token& token, const FormulaResult& result,
                         const char* where, long line)
{
    if (result.fault != FormulaFault::none || result.notes.n == 0) return;
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    if (line > 0) {
        console_error("%s%ld번째 줄: 적힌 대로 읽었습니다: %s\n", where, line, shown);
    } else {
        console_error("%s적힌 대로 읽었습니다: %s\n", where, shown);
    }
    for (int i = 0; i < result.notes.n; ++i) {
        const FormulaNote& n = result.notes.note[i];
        int at = character_number(token, n.at);
        Token meant;
        if (n.kind == FormulaNoteKind::capitals) {
            char first = token.bytes[n.at];
            char second = token.bytes[n.at + 1];
            char small = ascii_lower_case(second);
            meant = token;
            meant.bytes[n.at + 1] = small;
            describe_token(meant, shown);
            console_error("%d번째 글자부터 %c, %c 두 원소로 읽었습니다.\n"
                          "원소 하나(%c%c)를 뜻했다면 이렇게 적으세요: %s\n",
                          at, first, second, first, small, shown);
        } else {
            static_assert(LARGE_COUNT == 100.0, "the note names the limit");
            console_error("%d번째 글자: 개수가 100 이상입니다.\n", at);
            if (formula_with_letter_o(table, token, meant)) {
                describe_token(meant, shown);
                console_error("글자 O를 숫자 0으로 적었다면 이렇게 적으세요: %s\n", shown);
            } else {
                console_error("개수가 틀렸다면 고쳐 적으세요.\n");
            }
        }
    }
}

void print_meant_formula(const ElementTable& table, const Token& token, const FormulaResult& result)
{
    char shown[TOKEN_SHOWN_SIZE];
    Token meant;
    if (result.fault == FormulaFault::leading_zero) {
        bool letter_o = formula_with_letter_o(table, token, meant);
        if (letter_o) {
            describe_token(meant, shown);
            console_error("글자 O를 숫자 0으로 적었다면 이렇게 적으세요: %s\n", shown);
        }
        // A count of zeros before a point (Ni00.8) was likely a decimal count: say that too.
        std::size_t end = result.at;
        while (end < token.length && end < TOKEN_KEPT_BYTES && token.bytes[end] == '0') ++end;
        bool decimal = end < token.length && end < TOKEN_KEPT_BYTES && token.bytes[end] == '.';
        if (!letter_o || decimal) console_error("개수 앞의 0을 빼고 적으세요(소수는 0.8처럼).\n");
        return;
    }
    // The full stop: the fault's own, or the first in the count.
    std::size_t stop = result.at;
    while (stop < token.length && stop < TOKEN_KEPT_BYTES && token.bytes[stop] != '.') ++stop;
    if (formula_with_star(table, token, stop, meant)) {
        describe_token(meant, shown);
        console_error("수화물이면 마침표 대신 · 또는 *를 적으세요: %s\n", shown);
    } else {
        console_error("수화물이면 마침표 대신 · 또는 *를 적으세요(예: CuSO4·5H2O).\n");
    }
}

int character_number(const Token& token, std::size_t at)
{
    int n = 1;
    for (std::size_t i = 0; i < at && i < TOKEN_KEPT_BYTES; ++i) {
        if ((static_cast<unsigned char>(token.bytes[i]) & 0xC0) != 0x80) ++n;
    }
    return n;
}
