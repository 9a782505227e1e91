// The command form of compconv:
//   compconv [--table DIR | --standard] [--full] [--elements] --to-wt COMPONENT SHARE ... COMPONENT
//   compconv [--table DIR | --standard] [--full] [--elements] --to-mole -
//   compconv [--table DIR | --standard] [--full] [--elements] --to-mole --sheet
// The tokens are those of the dialogue: every component but the last with its share, the
// last alone, its share the remainder. A component is a chemical formula over the table's
// symbols (formula.h), a lone symbol the simplest one. The answer is one line of
// tab-separated fields, component (or element) and value; with -, one such line for each
// line of standard input, a blank line for a blank one, or nan where a line gives no
// result, with the reason on standard error; with --sheet, a table of the same shape.
// Stricter than the dialogue, since nobody is there to see a guess: a symbol is its whole
// token, every share lies between 0 and the total, and a remainder below zero is a failure.
#include "conversion_command.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "composition.h"
#include "console.h"
#include "conversion_texts.h"
#include "element_table.h"
#include "formula.h"
#include "sheet.h"
#include "table_report.h"

namespace {

const ConversionTexts& texts_of(const Direction& direction)
{
    return direction.to_weight_percent ? MOLE_TO_WT_TEXTS : WT_TO_MOLE_TEXTS;
}

// ---------------------------------------------------------------- what goes wrong, and its words

// The limits, as a composition and a sheet's header both meet them: after where, with MAX_ELEMENTS.
constexpr char TOO_MANY_COMPONENTS[] = "%s성분은 %d개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n";
constexpr char TOO_MANY_ELEMENTS[] = "%s원소가 %d가지보다 많습니다. --elements 없이 실행하세요.\n";

enum class Fault {
    none,
    unknown_symbol,         // component `element`'s token of one or two bytes is no symbol of the table
    formula,                // component `element`'s token is no formula: `formula_fault` says why
    share_not_a_number,     // component `element`'s share is no number
    share_out_of_range,     // component `element`'s share lies outside 0 to the total
    last_with_share,        // the tokens end with a share, not with the last component
    too_many,               // more than MAX_ELEMENTS components
    too_many_elements,      // more than MAX_ELEMENTS elements with --elements
    weight_not_above_zero,  // an atomic weight in component `element`
    not_convertible,        // a sum of zero, or a result that is not finite
    negative_last,          // the remainder is below zero beyond rounding
};

struct FaultReport {
    Fault fault = Fault::none;
    int element = 0;          // the component a fault is about, from 0
    Token token;              // the token a fault is about, where it has one
    FormulaResult formula{};  // Fault::formula: where and why
    ElementSymbol symbol{};   // Fault::weight_not_above_zero: the element
    double weight = 0.0;      // and its weight
};

void set_fault(FaultReport& report, Fault fault, int element)
{
    if (report.fault != Fault::none) return;
    report.fault = fault;
    report.element = element;
}

// The character, from 1, that byte `at` of a text begins: UTF-8 continuation bytes do not
// count.
int character_number(const Token& token, std::size_t at)
{
    int n = 1;
    for (std::size_t i = 0; i < at && i < TOKEN_KEPT_BYTES; ++i) {
        if ((static_cast<unsigned char>(token.bytes[i]) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Why a formula could not be read, on the line after the one that names it.
void report_formula_fault(const ElementTable& table, const Token& token, const FormulaResult& result,
                          const char* where)
{
    if (token.length == 0) {
        // Only an argument can be empty: a line's tokens and a header's cells never are.
        console_error("%s빈 인자가 있습니다. 빈 인자를 빼거나 성분의 화학식을 적으세요.\n", where);
        return;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    console_error("%s화학식을 읽을 수 없습니다: %s\n", where, shown);
    int at = character_number(token, result.at);
    switch (result.fault) {
    case FormulaFault::none:
        return;
    case FormulaFault::unknown_symbol: {
        Token symbol;
        symbol.length = result.length;
        std::memcpy(symbol.bytes, token.bytes + result.at, result.length);
        describe_token(symbol, shown);
        console_error("%d번째 글자: %s에 없는 원소 기호입니다: %s\n"
                      "원소 표에 있는 원소 기호로 고쳐 적으세요.\n",
                      at, table_name(table), shown);
        return;
    }
    case FormulaFault::small_letter:
        console_error("%d번째 글자: 원소 기호는 대문자로 시작합니다. 원소 이름이 아니라\n"
                      "대문자로 시작하는 원소 기호를 적으세요(예: C, Fe, SiO2).\n",
                      at);
        return;
    case FormulaFault::unexpected:
        console_error("%d번째 글자: 화학식에는 원소 기호, 개수, 괄호와 수화물의 · 또는 *만\n"
                      "적으세요(예: CuSO4·5H2O).\n",
                      at);
        return;
    case FormulaFault::unclosed:
        console_error("%d번째 글자의 여는 괄호에 짝이 되는 닫는 괄호를 적으세요.\n", at);
        return;
    case FormulaFault::unopened:
        console_error("%d번째 글자의 닫는 괄호에 짝이 되는 여는 괄호를 적으세요.\n", at);
        return;
    case FormulaFault::nothing:
        console_error("%d번째 글자: 괄호 안과 수화물의 · 또는 * 뒤에는 원소를 적으세요.\n", at);
        return;
    case FormulaFault::zero_count:
        console_error("%d번째 글자: 개수가 0입니다. 0보다 큰 개수를 적으세요.\n", at);
        return;
    case FormulaFault::bad_count:
        console_error("%d번째 글자: 개수가 숫자가 아닙니다. 2나 0.5처럼 적으세요.\n", at);
        print_meant_formula(table, token, result);
        return;
    case FormulaFault::ambiguous_stop:
        console_error("%d번째 글자: 마침표가 수화물의 점인지 소수점인지 알 수 없습니다.\n", at);
        print_meant_formula(table, token, result);
        return;
    case FormulaFault::leading_zero:
        console_error("%d번째 글자: 개수는 0으로 시작하지 않습니다.\n", at);
        print_meant_formula(table, token, result);
        return;
    case FormulaFault::long_count:
        console_error("%d번째 글자: 개수가 너무 깁니다. 소수점을 포함해 %d자 안으로 적으세요.\n", at,
                      static_cast<int>(MAX_COUNT_BYTES));
        return;
    case FormulaFault::too_long:
        console_error("화학식이 너무 깁니다. 영문 %d자 안으로 적으세요.\n", static_cast<int>(MAX_FORMULA_BYTES));
        return;
    case FormulaFault::too_many:
        console_error("원소가 너무 많습니다. 한 화학식에는 %d가지까지 적으세요.\n", MAX_FORMULA_ELEMENTS);
        return;
    }
}

// Says why a composition gave no result, after where (the program's name, and the line).
// A share is named by its component's number, or in a sheet (first_column from 1) by its
// column's.
void report_fault(const FaultReport& r, const ElementTable& table, const Direction& direction, const char* where,
                  int first_column = 0)
{
    const ConversionTexts& texts = texts_of(direction);
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(r.token, shown);
    int number = first_column > 0 ? first_column + r.element : r.element + 1;
    const char* place = first_column > 0 ? "칸" : "성분";
    switch (r.fault) {
    case Fault::none:
        return;
    case Fault::unknown_symbol: {
        console_error("%s%s에 없는 원소 기호입니다: %s\n", where, table_name(table), shown);
        std::optional<ElementSymbol> other_case = find_symbol_in_other_case(table, make_element_symbol(r.token));
        if (other_case) {
            describe_token(symbol_token(*other_case), shown);
            console_error("원소 기호는 대소문자를 구별합니다. %s에 있는 대로 적으세요: %s\n", table_name(table),
                          shown);
        } else if (table.built_in) {
            console_error("원소 기호를 고치거나 --table로 다른 원소 표를 고르세요.\n");
        } else {
            console_error("원소 기호를 고치거나 --table, --standard로 다른 원소 표를 고르세요.\n");
        }
        return;
    }
    case Fault::formula:
        report_formula_fault(table, r.token, r.formula, where);
        return;
    case Fault::share_not_a_number:
        if (r.token.length > 0) {
            console_error("%s%d번째 %s의 %s 숫자가 아닙니다:\n  %s\n", where, number, place, texts.share_is, shown);
        } else {
            console_error("%s%d번째 %s의 %s 숫자가 아닙니다.\n", where, number, place, texts.share_is);
        }
        console_error("값은 숫자로 적으세요(소수점은 '.').\n");
        return;
    case Fault::share_out_of_range:
        console_error("%s%d번째 %s의 %s 0에서 %s 사이가 아닙니다:\n  %s\n", where, number, place, texts.share_is,
                      texts.total, shown);
        console_error("0에서 %s 사이의 값을 적으세요.\n", texts.total);
        return;
    case Fault::last_with_share:
        console_error("%s마지막 성분은 값 없이 적으세요(예: %s).\n", where, texts.example);
        return;
    case Fault::too_many:
        console_error(TOO_MANY_COMPONENTS, where, MAX_ELEMENTS);
        return;
    case Fault::too_many_elements:
        console_error(TOO_MANY_ELEMENTS, where, MAX_ELEMENTS);
        return;
    case Fault::weight_not_above_zero:
        describe_token(symbol_token(r.symbol), shown);
        console_error("%s%s", where, WEIGHT_NOT_ABOVE_ZERO);
        console_error(WEIGHT_NOT_ABOVE_ZERO_DETAIL, shown, r.weight);
        console_error("%s", WEIGHT_NOT_ABOVE_ZERO_HINT);
        return;
    case Fault::not_convertible:
        console_error("%s%s\n값과 원소 표의 원자량을 확인하고 다시 실행하세요.\n", where, texts.not_convertible);
        return;
    case Fault::negative_last:
        console_error("%s나머지 성분의 %s 음수입니다:\n  %s\n%s %s을 넘지 않게 값을 고치세요.\n", where, texts.share_is,
                      shown, texts.share_sum_is, texts.total);
        return;
    }
}

// ---------------------------------------------------------------- one composition

// A composition as its tokens come, one at a time, and what became of it.
struct Composition {
    const ElementTable* table;
    const Direction* direction;
    bool elements;  // the result per element
    CompositionEntry entry;
    Formula formulas[MAX_ELEMENTS];
    ElementBasis basis;
    int components;    // components begun, counted up to MAX_ELEMENTS + 1
    bool wants_share;  // the next token is a share
    FaultReport report;
    // The tokens of the components, as typed, for the answer line.
    Token names[MAX_ELEMENTS];
};

void start_composition(Composition& c, const ElementTable& table, const Direction& direction, bool elements)
{
    c.table = &table;
    c.direction = &direction;
    c.elements = elements;
    c.entry.n = 0;
    c.components = 0;
    c.wants_share = false;
    c.report.fault = Fault::none;
    c.report.token.length = 0;
}

bool failed(const Composition& c)
{
    return c.report.fault != Fault::none;
}

// Reads a component's formula into formulas[k] and its molar mass into the entry: false,
// with the fault, where it is none.
bool read_component(const ElementTable& table, const Token& token, Formula& formula, FaultReport& report, int k,
                    const char* where, long line)
{
    FormulaResult result = read_formula(token.bytes, token.length, table, formula);
    print_formula_notes(table, token, result, where, line);
    if (result.fault == FormulaFault::none) return true;
    report.token = token;
    report.formula = result;
    // A token of one or two bytes that is no symbol was meant as one: say so, with the case
    // hint. A count that is wrong (O0) is the formula's fault.
    bool as_symbol = token.length <= 2 && (result.fault == FormulaFault::unknown_symbol ||
                                           result.fault == FormulaFault::small_letter ||
                                           result.fault == FormulaFault::unexpected);
    set_fault(report, as_symbol ? Fault::unknown_symbol : Fault::formula, k);
    return false;
}

// The first element of a formula whose atomic weight is not above zero, as the fault.
bool weights_above_zero(const Formula& formula, FaultReport& report, int k)
{
    for (int e = 0; e < formula.n; ++e) {
        if (!(formula.weights[e] > 0)) {
            report.symbol = formula.symbols[e];
            report.weight = formula.weights[e];
            set_fault(report, Fault::weight_not_above_zero, k);
            return false;
        }
    }
    return true;
}

void add_component(Composition& c, const Token& token, long line)
{
    int k = c.components;
    c.wants_share = true;
    if (c.components <= MAX_ELEMENTS) ++c.components;
    if (k >= MAX_ELEMENTS) {
        set_fault(c.report, Fault::too_many, k);
        return;
    }
    if (failed(c)) return;
    c.entry.n = k + 1;
    if (!read_component(*c.table, token, c.formulas[k], c.report, k, "compconv: ", line)) return;
    c.entry.symbols[k] = make_element_symbol(token);
    c.entry.weights[k] = c.formulas[k].molar_mass;
    c.names[k] = token;
}

// The share after component k: its value where it was a number, and the token as shown.
void add_share(Composition& c, std::optional<double> share, const Token& shown)
{
    int k = c.components - 1;
    c.wants_share = false;
    if (failed(c) || k >= MAX_ELEMENTS) return;
    if (!share || share_out_of_range(*share, *c.direction)) {
        c.report.token = shown;
        set_fault(c.report, share ? Fault::share_out_of_range : Fault::share_not_a_number, k);
        return;
    }
    (c.entry.*c.direction->entered)[k] = *share;
}

// The results per element, where they are asked for, after the components'.
void convert_elements(Composition& c)
{
    if (!c.elements || failed(c)) return;
    if (!start_element_basis(c.basis, c.formulas, c.entry.n)) {
        set_fault(c.report, Fault::too_many_elements, 0);
    } else if (!compute_element_basis(c.basis, c.entry, c.formulas, *c.direction)) {
        set_fault(c.report, Fault::not_convertible, 0);
    }
}

// After the last token: the remainder, the sum and the results, where no fault came first.
void finish_composition(Composition& c)
{
    if (failed(c)) return;
    if (!c.wants_share) {
        set_fault(c.report, Fault::last_with_share, c.entry.n - 1);
        return;
    }
    for (int k = 0; k < c.entry.n; ++k) {
        if (!weights_above_zero(c.formulas[k], c.report, k)) return;
    }
    if (!compute_composition(c.entry, *c.direction)) {
        set_fault(c.report, Fault::not_convertible, 0);
        return;
    }
    if (last_share_negative(c.entry, *c.direction)) {
        c.report.token = c.names[c.entry.n - 1];
        set_fault(c.report, Fault::negative_last, c.entry.n - 1);
        return;
    }
    convert_elements(c);
}

void write_field(const char* bytes, std::size_t length, double value, bool full)
{
    console_bytes(bytes, length);
    char text[VALUE_TEXT_SIZE];
    std::size_t n = format_value(value, full, text);
    console_bytes("\t", 1);
    console_bytes(text, n);
}

// The answer line: name and value of every component, or of every element, tab-separated.
void write_answer(const Composition& c, bool full)
{
    if (c.elements) {
        for (int b = 0; b < c.basis.n; ++b) {
            if (b > 0) console_bytes("\t", 1);
            Token symbol = symbol_token(c.basis.symbols[b]);
            write_field(symbol.bytes, symbol.length, c.basis.results[b], full);
        }
    } else {
        const double* results = c.entry.*c.direction->converted;
        for (int k = 0; k < c.entry.n; ++k) {
            if (k > 0) console_bytes("\t", 1);
            write_field(c.names[k].bytes, c.names[k].length, results[k], full);
        }
    }
    console_bytes("\n", 1);
}

// ---------------------------------------------------------------- lines of standard input

// Converts the composition on the current line, up to its end. Returns true where it
// gave a result.
bool answer_line(InputReader& input, Composition& c, long number, bool full)
{
    while (!line_ended(input)) {
        Token token;
        if (failed(c)) {
            // Nothing more can come of the line: its tokens are only counted through.
            skip_token(input);
            c.wants_share = !c.wants_share;
        } else if (!c.wants_share) {
            read_token(input, token);
            add_component(c, token, number);
        } else {
            peek_token(input, token);  // what a message shows where it is no number
            double share = 0.0;
            bool read = read_number(input, share) == ReadStatus::ok;
            skip_token(input);  // what is left of a token that is no number
            add_share(c, read ? std::optional<double>(share) : std::nullopt, token);
        }
    }
    finish_composition(c);
    if (failed(c)) {
        console_bytes("nan\n", 4);
        char where[64];
        std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", number);
        report_fault(c.report, *c.table, *c.direction, where);
        return false;
    }
    write_answer(c, full);
    return true;
}

int answer_lines(InputReader& input, const ElementTable& table, const CommandLine& line)
{
    Composition c;
    int status = 0;
    long number = 1;
    for (bool more = input_left(input); more; more = next_line(input), ++number) {
        if (line_ended(input)) {
            console_bytes("\n", 1);  // a blank line, answered in its place
            continue;
        }
        start_composition(c, table, *line.direction, line.elements);
        if (!answer_line(input, c, number, line.full)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("compconv", number) : status;
}

// ---------------------------------------------------------------- the arguments

// Converts the composition that the arguments give.
int answer_arguments(char** argv, const ElementTable& table, const CommandLine& line)
{
    Composition c;
    start_composition(c, table, *line.direction, line.elements);
    for (int t = 0; t < line.tokens && t < KEPT_TOKENS; ++t) {
        const char* argument = argv[line.composition[t]];
        Token token = argument_token(argument);
        if (!c.wants_share) {
            add_component(c, token, 0);
        } else {
            double share = 0.0;
            bool read = parse_number(argument, std::strlen(argument), share);
            add_share(c, read ? std::optional<double>(share) : std::nullopt, token);
        }
    }
    finish_composition(c);
    if (!failed(c)) {
        write_answer(c, line.full);
        return 0;
    }
    report_fault(c.report, table, *line.direction, "compconv: ");
    // A token that is not of its kind, or one too many, makes a wrong command line; the
    // rest are conversions that the table and the shares do not allow.
    Fault f = c.report.fault;
    return f == Fault::share_not_a_number || f == Fault::last_with_share || f == Fault::too_many ||
                   f == Fault::too_many_elements
               ? 2
               : 1;
}

// ---------------------------------------------------------------- a spreadsheet's table

// The header as read: which cells are components, and their formulas.
struct SheetHeader {
    bool names;  // the first column holds the rows' names
    int cells;   // cells of a row
    int components;
    Formula formulas[MAX_ELEMENTS];
    Token texts[MAX_ELEMENTS];  // the components as written
    ElementBasis basis;         // with --elements: the elements, in the order they appear
};

Token cell_token(const SheetCell& cell)
{
    Token token;
    token.length = cell.length;
    std::memcpy(token.bytes, cell.bytes, cell.length < SHEET_CELL_BYTES ? cell.length : SHEET_CELL_BYTES);
    return token;
}

bool same_text(const Token& a, const Token& b)
{
    return a.length == b.length && a.length <= TOKEN_KEPT_BYTES && std::memcmp(a.bytes, b.bytes, a.length) == 0;
}

// Why a record could not be read as one.
void report_record_fault(const SheetRecord& record, const char* where)
{
    switch (record.fault) {
    case RecordFault::none:
        return;
    case RecordFault::unclosed_quote:
        console_error("%s큰따옴표로 연 칸을 큰따옴표로 닫으세요.\n", where);
        return;
    case RecordFault::after_quote:
        console_error("%s닫는 큰따옴표 바로 뒤에는 쉼표나 탭을 적으세요.\n"
                      "칸 안의 큰따옴표는 두 번 적으세요(\"\").\n",
                      where);
        return;
    case RecordFault::first_too_long:
        // The limit is in bytes: a Hangul syllable takes three of them in UTF-8.
        console_error("%s첫 칸이 너무 깁니다.\n영문 %d자, 한글 %d자 안으로 줄이세요.\n", where,
                      static_cast<int>(SHEET_FIRST_CELL_BYTES), static_cast<int>(SHEET_FIRST_CELL_BYTES / 3));
        return;
    }
}

// Reads the header; false, after its message, where it names no component, one twice, or
// something that is no formula.
bool read_header(const SheetRecord& record, const ElementTable& table, bool elements, SheetHeader& header)
{
    const char* where = "compconv: 1번째 줄: ";
    if (record.fault != RecordFault::none) {
        report_record_fault(record, where);
        return false;
    }
    header.cells = record.cells;
    header.components = 0;
    Formula scratch;
    header.names = record.cell[0].length == 0 ||
                   read_formula(record.cell[0].bytes, record.cell[0].length, table, scratch).fault !=
                       FormulaFault::none;
    if (record.cells > MAX_ELEMENTS + (header.names ? 1 : 0)) {
        console_error(TOO_MANY_COMPONENTS, where, MAX_ELEMENTS);
        return false;
    }
    for (int i = header.names ? 1 : 0; i < record.cells; ++i) {
        int k = header.components++;
        header.texts[k] = cell_token(record.cell[i]);
        if (header.texts[k].length == 0) {
            console_error("%s%d번째 칸의 머리글이 비어 있습니다. 성분을 적으세요.\n", where, i + 1);
            return false;
        }
        FaultReport report;
        if (!read_component(table, header.texts[k], header.formulas[k], report, k, where, 0)) {
            report_fault(report, table, MOLE_TO_WT, where);
            return false;
        }
        for (int j = 0; j < k; ++j) {
            if (same_text(header.texts[j], header.texts[k])) {
                char shown[TOKEN_SHOWN_SIZE];
                describe_token(header.texts[k], shown);
                console_error("%s머리글에 같은 성분이 두 번 있습니다: %s\n성분마다 열을 하나만 두세요.\n", where,
                              shown);
                return false;
            }
        }
    }
    if (header.components == 0) {
        console_error("%s머리글에 성분이 없습니다. 성분의 화학식을 칸마다 적으세요.\n", where);
        return false;
    }
    if (elements && !start_element_basis(header.basis, header.formulas, header.components)) {
        console_error(TOO_MANY_ELEMENTS, where, MAX_ELEMENTS);
        return false;
    }
    return true;
}

void write_header(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, bool elements)
{
    if (sheet.byte_order_mark) console_bytes("\xEF\xBB\xBF", 3);
    bool first = true;
    if (header.names) {
        console_bytes(record.first, record.first_length);
        first = false;
    }
    if (elements) {
        for (int b = 0; b < header.basis.n; ++b) {
            if (!first) write_separator(sheet);
            first = false;
            Token symbol = symbol_token(header.basis.symbols[b]);
            write_cell(sheet, symbol.bytes, symbol.length, false);
        }
    } else {
        for (int i = header.names ? 1 : 0; i < record.cells; ++i) {
            if (!first) write_separator(sheet);
            first = false;
            write_cell(sheet, record.cell[i].bytes, record.cell[i].length, record.cell[i].quoted);
        }
    }
    write_line_end(record);
}

// True where a cell names the balance: bal in any case, with an optional final dot.
bool is_balance(const SheetCell& cell)
{
    std::size_t n = cell.length;
    if (n == 4 && cell.bytes[3] == '.') n = 3;
    if (n != 3) return false;
    const char* word = "bal";
    for (std::size_t i = 0; i < 3; ++i) {
        char c = cell.bytes[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// One row's conversion, and what went wrong with it.
struct SheetRow {
    CompositionEntry entry;
    FaultReport report;
    int balance;  // the component that is the balance, or -1
    bool wrong_cells;
    bool two_balances;
    bool sum_off;
    double sum;   // the shares' sum, where it is off
};

// Reads a row's shares and converts them. False where it gives no result.
bool convert_row(const SheetRecord& record, SheetHeader& header, const Direction& direction, SheetRow& row)
{
    row.report = FaultReport{};
    row.report.token.length = 0;
    row.balance = -1;
    row.wrong_cells = record.cells != header.cells;
    row.two_balances = false;
    row.sum_off = false;
    if (record.fault != RecordFault::none || row.wrong_cells) return false;
    CompositionEntry& entry = row.entry;
    entry.n = header.components;
    double* shares = entry.*direction.entered;
    int first = header.names ? 1 : 0;
    for (int k = 0; k < header.components; ++k) {
        const SheetCell& cell = record.cell[first + k];
        entry.symbols[k] = make_element_symbol(header.texts[k]);
        entry.weights[k] = header.formulas[k].molar_mass;
        shares[k] = 0.0;
        if (cell.length == 0) continue;
        if (is_balance(cell)) {
            if (row.balance >= 0) {
                row.two_balances = true;
                return false;
            }
            row.balance = k;
            continue;
        }
        double share = 0.0;
        bool read = cell.length <= SHEET_CELL_BYTES && parse_number(cell.bytes, cell.length, share);
        if (!read || share_out_of_range(share, direction)) {
            row.report.token = cell_token(cell);
            set_fault(row.report, read ? Fault::share_out_of_range : Fault::share_not_a_number, k);
            return false;
        }
        shares[k] = share;
    }
    for (int k = 0; k < header.components; ++k) {
        if (!weights_above_zero(header.formulas[k], row.report, k)) return false;
    }
    // The balance is the remainder up to the total, subtracting in column order.
    double sum = 0.0;
    for (int k = 0; k < header.components; ++k) sum = sum + shares[k];
    if (row.balance >= 0) {
        double remainder = direction.total;
        for (int k = 0; k < header.components; ++k) {
            if (k != row.balance) remainder = remainder - shares[k];
        }
        shares[row.balance] = remainder;
        if (share_negative(remainder, direction)) {
            row.report.token = header.texts[row.balance];
            set_fault(row.report, Fault::negative_last, row.balance);
            return false;
        }
    } else if (!(std::fabs(sum - direction.total) <= 1e-9)) {
        row.sum_off = true;
        row.sum = sum;
        return false;
    }
    if (!compute_given_composition(entry, direction)) {
        set_fault(row.report, Fault::not_convertible, 0);
        return false;
    }
    if (header.basis.n > 0 &&
        !compute_element_basis(header.basis, entry, header.formulas, direction)) {
        set_fault(row.report, Fault::not_convertible, 0);
        return false;
    }
    return true;
}

void report_row(const SheetRecord& record, const SheetHeader& header, const SheetRow& row, const ElementTable& table,
                const Direction& direction)
{
    char where[64];
    std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", record.line);
    const ConversionTexts& texts = texts_of(direction);
    if (record.fault != RecordFault::none) {
        report_record_fault(record, where);
    } else if (row.wrong_cells) {
        if (record.cells > MAX_SHEET_CELLS) {
            console_error("%s칸이 %d개보다 많습니다. 머리글처럼 %d칸을 적으세요.\n", where, MAX_SHEET_CELLS,
                          header.cells);
        } else {
            console_error("%s칸이 %d개입니다. 머리글처럼 %d칸을 적으세요.\n", where, record.cells, header.cells);
        }
    } else if (row.two_balances) {
        console_error("%sbal은 나머지인 성분 한 칸에만 적으세요.\n", where);
    } else if (row.sum_off) {
        char sum[VALUE_TEXT_SIZE];
        sum[format_value(row.sum, true, sum)] = '\0';
        console_error("%s%s %s입니다.\n%s이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n", where,
                      texts.share_sum_is, sum, texts.total);
    } else {
        report_fault(row.report, table, direction, where, header.names ? 2 : 1);
    }
}

void write_row(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, const SheetRow* row,
               const Direction& direction, bool full)
{
    bool first = true;
    if (header.names) {
        // A record that could not be split keeps no name: its first cell may run on.
        if (record.fault == RecordFault::none) console_bytes(record.first, record.first_length);
        first = false;
    }
    int values = header.basis.n > 0 ? header.basis.n : header.components;
    for (int v = 0; v < values; ++v) {
        if (!first) write_separator(sheet);
        first = false;
        if (row == nullptr) continue;
        double value = header.basis.n > 0 ? header.basis.results[v] : (row->entry.*direction.converted)[v];
        char text[VALUE_TEXT_SIZE];
        console_bytes(text, format_value(value, full, text));
    }
    write_line_end(record);
}

int answer_sheet(InputReader& input, const ElementTable& table, const CommandLine& line)
{
    Sheet sheet;
    start_sheet(sheet, input);
    SheetRecord record;
    SheetHeader header;
    if (!read_record(sheet, record)) {
        if (input_failed(input)) return report_unreadable_lines("compconv", 1);
        console_error("compconv: 표준 입력에 표가 없습니다. 첫 줄에 성분의 화학식을 칸마다 적은\n"
                      "머리글을 두고, 줄마다 시료 하나를 적으세요.\n");
        return 1;
    }
    header.basis.n = 0;
    if (!read_header(record, table, line.elements, header)) return 1;
    write_header(sheet, record, header, line.elements);
    int status = 0;
    SheetRow row;
    while (read_record(sheet, record)) {
        if (blank_record(record)) {
            write_line_end(record);
            continue;
        }
        if (convert_row(record, header, *line.direction, row)) {
            write_row(sheet, record, header, &row, *line.direction, line.full);
        } else {
            write_row(sheet, record, header, nullptr, *line.direction, line.full);
            report_row(record, header, row, table, *line.direction);
            status = 1;
        }
    }
    return input_failed(input) ? report_unreadable_lines("compconv", sheet.next_line) : status;
}

// ---------------------------------------------------------------- the command line

// Says that an option goes with a direction; returns 2.
int refuse_without_direction(const char* option)
{
    if (std::strcmp(option, "--full") == 0) {
        console_error("compconv: --full은 --to-wt나 --to-mole과 함께 적으세요.\n");
    } else {
        console_error("compconv: 이 옵션은 --to-wt나 --to-mole과 함께 적으세요: %s\n", option);
    }
    return 2;
}

}  // namespace

std::optional<int> read_command_line(int argc, char** argv, CommandLine& line)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--table") == 0) {
            // The folder is the next argument, and no option stands in its place.
            if (i + 1 >= argc || is_option(argv[i + 1])) {
                console_error("compconv: --table 뒤에 file1.txt와 file2.txt가 있는 폴더를 적으세요.\n");
                return 2;
            }
            if (argv[i + 1][0] == '\0') {
                console_error("compconv: --table 뒤의 폴더 이름이 비어 있습니다. file1.txt와 file2.txt가\n"
                              "있는 폴더를 적으세요(작업 폴더는 --table 없이).\n");
                return 2;
            }
            line.table.directory = argv[++i];
            line.table_given = true;
        } else if (std::strcmp(argument, "--standard") == 0) {
            line.table.standard = true;
        } else if (std::strcmp(argument, "--full") == 0) {
            line.full = true;
        } else if (std::strcmp(argument, "--elements") == 0) {
            line.elements = true;
        } else if (std::strcmp(argument, "--sheet") == 0) {
            line.sheet = true;
        } else if (std::strcmp(argument, "--to-wt") == 0 || std::strcmp(argument, "--to-mole") == 0) {
            const Direction* chosen = std::strcmp(argument, "--to-wt") == 0 ? &MOLE_TO_WT : &WT_TO_MOLE;
            if (line.direction != nullptr && line.direction != chosen) {
                console_error("compconv: --to-wt와 --to-mole 가운데 하나만 적으세요.\n");
                return 2;
            }
            line.direction = chosen;
        } else if (is_option(argument)) {
            return refuse_argument("compconv", argument);
        } else {
            if (line.tokens < KEPT_TOKENS) line.composition[line.tokens] = i;
            if (std::strcmp(argument, "-") == 0) line.lines = true;
            if (line.tokens < KEPT_TOKENS + 1) ++line.tokens;
        }
    }
    if (line.table_given && line.table.standard) {
        console_error("compconv: --table과 --standard 가운데 하나만 적으세요.\n");
        return 2;
    }
    if (line.direction == nullptr) {
        if (line.tokens > 0) {
            // A composition without --to-wt or --to-mole: the direction is what is missing.
            console_error("compconv: 변환 방향이 없습니다. 조성 앞에 --to-wt나 --to-mole을 적으세요\n"
                          "(예: compconv --to-wt %s).\n",
                          MOLE_TO_WT_TEXTS.example);
            return 2;
        }
        if (line.full) return refuse_without_direction("--full");
        if (line.elements) return refuse_without_direction("--elements");
        if (line.sheet) return refuse_without_direction("--sheet");
        return std::nullopt;  // the dialogue
    }
    const ConversionTexts& texts = texts_of(*line.direction);
    const char* direction_option = line.direction == &MOLE_TO_WT ? "--to-wt" : "--to-mole";
    if (line.sheet && line.tokens > 0) {
        console_error("compconv: --sheet를 쓰면 표는 표준 입력에서 읽습니다. 조성 인자는 빼고\n"
                      "다시 실행하세요.\n");
        return 2;
    }
    if (line.lines && line.tokens > 1) {
        console_error("compconv: '-'를 쓰면 조성은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"
                      "조성 인자는 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (line.tokens == 0 && !line.sheet) {
        console_error("compconv: 변환할 조성이 없습니다. 성분과 값을 번갈아 적고 마지막\n"
                      "성분은 값 없이 적으세요(예: compconv %s %s).\n",
                      direction_option, texts.example);
        return 2;
    }
    return std::nullopt;
}

int conversion_command(char** argv, const CommandLine& line, InputReader& input)
{
    ElementTable table;
    if (!load_chosen_table(table, line.table)) return 1;
    if (line.sheet) return answer_sheet(input, table, line);
    if (line.lines) return answer_lines(input, table, line);
    return answer_arguments(argv, table, line);
}
