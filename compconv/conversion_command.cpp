// The command form of compconv:
//   compconv [--table DIR] [--full] --to-wt SYMBOL SHARE ... SYMBOL
//   compconv [--table DIR] [--full] --to-mole -
// The tokens are those of the dialogue: every element but the last with its share, the last
// alone, its share the remainder. The answer is one line of tab-separated fields, symbol
// and value for each element; with -, one such line for each line of standard input that
// is not blank, or nan where a line gives no result, with the reason on standard error.
// Stricter than the dialogue, since nobody is there to see a guess: a symbol is its whole
// token, and a remainder below zero is a failure.
#include "conversion_command.h"

#include <cstdio>
#include <cstring>

#include "composition.h"
#include "console.h"
#include "conversion_menu.h"
#include "element_table.h"
#include "table_report.h"

namespace {

// What the command says in one direction.
struct CommandTexts {
    const char* share_is;      // the share as a subject: "몰분율이"
    const char* example;       // one composition, as typed
    const char* not_convertible;
    const char* negative_last;  // followed by the last element's symbol
};

constexpr CommandTexts MOLE_TO_WT_TEXTS = {
    "몰분율이",
    "Fe 0.7 Cr 0.2 Ni",
    "몰분율과 원자량을 곱한 값의 합이 0이거나 너무 커서 계산할 수 없습니다.",
    "몰분율의 합이 1을 넘습니다. 마지막 원소 기호:",
};

constexpr CommandTexts WT_TO_MOLE_TEXTS = {
    "wt%가",
    "Fe 70 Cr 20 Ni",
    "wt%를 원자량으로 나눈 값의 합이 0이거나 너무 커서 계산할 수 없습니다.",
    "wt%의 합이 100을 넘습니다. 마지막 원소 기호:",
};

const CommandTexts& texts_of(const Direction& direction)
{
    return direction.to_weight_percent ? MOLE_TO_WT_TEXTS : WT_TO_MOLE_TEXTS;
}

// ---------------------------------------------------------------- one composition

enum class Fault {
    none,
    unknown_symbol,         // element `element`'s token is no symbol of the table
    share_not_a_number,     // element `element`'s share is no number
    last_with_share,        // the tokens end with a share, not with the last symbol
    too_many,               // more than MAX_ELEMENTS elements
    weight_not_above_zero,  // element `element`'s atomic weight
    not_convertible,        // a sum of zero, or a result that is not finite
    negative_last,          // the remainder is below zero beyond rounding
};

// A composition as its tokens come, one at a time, and what became of it.
struct Composition {
    const ElementTable* table;
    const Direction* direction;
    CompositionEntry entry;
    int tokens = 0;
    Fault fault = Fault::none;
    int element = 0;  // the element a fault is about, from 0
    Token token;      // the token a fault is about, where it has one
    // The tokens of the symbols, as typed, for the answer line.
    Token symbols[MAX_ELEMENTS];
};

void start_composition(Composition& c, const ElementTable& table, const Direction& direction)
{
    c.table = &table;
    c.direction = &direction;
    c.entry.n = 0;
    c.tokens = 0;
    c.fault = Fault::none;
    c.element = 0;
    c.token.length = 0;
}

void fail(Composition& c, Fault fault, int element)
{
    if (c.fault != Fault::none) return;
    c.fault = fault;
    c.element = element;
}

// True where the next token is a symbol: tokens alternate, a symbol first.
bool wants_symbol(const Composition& c)
{
    return c.tokens % 2 == 0;
}

// A symbol, matched whole and exactly: one byte, or two that hold no zero byte.
void add_symbol(Composition& c, const Token& token)
{
    int k = c.tokens / 2;
    ++c.tokens;
    if (k >= MAX_ELEMENTS) {
        fail(c, Fault::too_many, k);
        return;
    }
    if (c.fault != Fault::none) return;
    c.entry.n = k + 1;
    ElementSymbol symbol = make_element_symbol(token);
    bool whole = token.length == 1 || (token.length == 2 && token.bytes[1] != '\0');
    std::optional<double> weight = whole ? find_atomic_weight(*c.table, symbol) : std::nullopt;
    if (!weight) {
        c.token = token;
        fail(c, Fault::unknown_symbol, k);
        return;
    }
    c.entry.symbols[k] = symbol;
    c.entry.weights[k] = *weight;
    c.symbols[k] = token;
}

// The share after element k's symbol: its value, where it was a number.
void add_share(Composition& c, std::optional<double> share, const Token* shown)
{
    int k = c.tokens / 2;
    ++c.tokens;
    if (c.fault != Fault::none || k >= MAX_ELEMENTS) return;
    if (!share) {
        if (shown != nullptr) c.token = *shown;
        fail(c, Fault::share_not_a_number, k);
        return;
    }
    (c.entry.*c.direction->entered)[k] = *share;
}

// After the last token: the remainder, the sum and the results, where no fault came first.
void finish_composition(Composition& c)
{
    if (c.fault != Fault::none) return;
    if (c.tokens % 2 == 0) {
        fail(c, Fault::last_with_share, c.entry.n - 1);
        return;
    }
    if (std::optional<int> k = first_weight_not_above_zero(c.entry)) {
        fail(c, Fault::weight_not_above_zero, *k);
        return;
    }
    if (!compute_composition(c.entry, *c.direction)) {
        fail(c, Fault::not_convertible, 0);
        return;
    }
    if (last_share_negative(c.entry, *c.direction)) fail(c, Fault::negative_last, c.entry.n - 1);
}

// The answer line: symbol and value of every element, tab-separated.
void write_answer(const Composition& c, bool full)
{
    const double* results = c.entry.*c.direction->converted;
    for (int k = 0; k < c.entry.n; ++k) {
        if (k > 0) console_bytes("\t", 1);
        console_bytes(c.symbols[k].bytes, c.symbols[k].length);
        char value[VALUE_TEXT_SIZE];
        std::size_t n = format_value(results[k], full, value);
        console_bytes("\t", 1);
        console_bytes(value, n);
    }
    console_bytes("\n", 1);
}

// Says why a composition gave no result, after where (the program's name, and the line).
void report_fault(const Composition& c, const char* where)
{
    const CommandTexts& texts = texts_of(*c.direction);
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(c.token, shown);
    switch (c.fault) {
    case Fault::none:
        return;
    case Fault::unknown_symbol: {
        console_error("%sfile1.txt에 없는 원소 기호입니다: %s\n", where, shown);
        ElementSymbol typed = make_element_symbol(c.token);
        std::optional<ElementSymbol> other_case =
            c.token.length <= 2 ? find_symbol_in_other_case(*c.table, typed) : std::nullopt;
        if (other_case) {
            describe_token(symbol_token(*other_case), shown);
            console_error("원소 기호는 대소문자를 구별합니다. file1.txt에 있는 원소 기호: %s\n", shown);
        }
        return;
    }
    case Fault::share_not_a_number:
        if (c.token.length > 0) {
            console_error("%s%d번째 원소의 %s 숫자가 아닙니다(소수점은 '.'): %s\n", where, c.element + 1,
                          texts.share_is, shown);
        } else {
            console_error("%s%d번째 원소의 %s 숫자가 아닙니다(소수점은 '.').\n", where, c.element + 1,
                          texts.share_is);
        }
        return;
    case Fault::last_with_share:
        console_error("%s마지막 원소는 원소 기호만 적습니다(예: %s).\n", where, texts.example);
        return;
    case Fault::too_many:
        console_error("%s원소는 %d개까지 변환할 수 있습니다.\n", where, MAX_ELEMENTS);
        return;
    case Fault::weight_not_above_zero:
        describe_token(c.symbols[c.element], shown);
        console_error("%s원자량이 0 이하라 변환할 수 없습니다. 원소 기호: %s, 원자량: %g\n", where, shown,
                      c.entry.weights[c.element]);
        return;
    case Fault::not_convertible:
        console_error("%s%s\n", where, texts.not_convertible);
        return;
    case Fault::negative_last:
        describe_token(c.symbols[c.element], shown);
        console_error("%s%s %s\n", where, texts.negative_last, shown);
        return;
    }
}

// ---------------------------------------------------------------- lines of standard input

// Converts the composition on the current line, up to its end. Returns true where it
// gave a result.
bool answer_line(InputReader& input, Composition& c, long number, bool full)
{
    while (!line_ended(input)) {
        if (wants_symbol(c)) {
            Token token;
            read_token(input, token);
            add_symbol(c, token);
        } else {
            double share = 0.0;
            bool read = read_number(input, share) == ReadStatus::ok;
            skip_token(input);  // what is left of a token that is no number
            add_share(c, read ? std::optional<double>(share) : std::nullopt, nullptr);
        }
    }
    finish_composition(c);
    if (c.fault != Fault::none) {
        console_bytes("nan\n", 4);
        char where[64];
        std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", number);
        report_fault(c, where);
        return false;
    }
    write_answer(c, full);
    return true;
}

int answer_lines(InputReader& input, const ElementTable& table, const Direction& direction, bool full)
{
    Composition c;
    int status = 0;
    long number = 1;
    for (bool more = input_left(input); more; more = next_line(input), ++number) {
        if (line_ended(input)) continue;  // a blank line
        start_composition(c, table, direction);
        if (!answer_line(input, c, number, full)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("compconv", number) : status;
}

// ---------------------------------------------------------------- the arguments

// Tokens of a composition on the command line that are kept: enough to reach the first
// element too many (its symbol is the last of them).
constexpr int KEPT_TOKENS = 2 * MAX_ELEMENTS + 1;

struct CommandLine {
    const char* table_directory = nullptr;
    const Direction* direction = nullptr;
    bool full = false;
    bool lines = false;  // "-" among the composition's tokens
    int tokens = 0;      // the composition's tokens
    int composition[KEPT_TOKENS];  // the argument indices of the first of them
};

// Converts the composition that the arguments give.
int answer_arguments(char** argv, const ElementTable& table, const CommandLine& line)
{
    Composition c;
    start_composition(c, table, *line.direction);
    for (int t = 0; t < line.tokens && t < KEPT_TOKENS; ++t) {
        const char* argument = argv[line.composition[t]];
        Token token = argument_token(argument);
        if (wants_symbol(c)) {
            add_symbol(c, token);
        } else {
            double share = 0.0;
            bool read = parse_number(argument, std::strlen(argument), share);
            add_share(c, read ? std::optional<double>(share) : std::nullopt, &token);
        }
    }
    finish_composition(c);
    if (c.fault == Fault::none) {
        write_answer(c, line.full);
        return 0;
    }
    report_fault(c, "compconv: ");
    // A token that is not of its kind makes a wrong command line; the rest are conversions
    // that the table and the shares do not allow.
    return c.fault == Fault::share_not_a_number || c.fault == Fault::last_with_share ? 2 : 1;
}

// Reads the options; returns the status of a wrong command line where one was found.
std::optional<int> read_command_line(int argc, char** argv, CommandLine& line)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--table") == 0) {
            if (i + 1 >= argc) {
                console_error("compconv: --table 뒤에 file1.txt와 file2.txt가 있는 폴더를 적으세요.\n");
                return 2;
            }
            line.table_directory = argv[++i];
        } else if (std::strcmp(argument, "--full") == 0) {
            line.full = true;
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
            ++line.tokens;
        }
    }
    if (line.direction == nullptr) {
        if (line.tokens > 0) return refuse_argument("compconv", argv[line.composition[0]]);
        if (line.full) {
            console_error("compconv: --full은 --to-wt나 --to-mole과 함께 씁니다.\n");
            return 2;
        }
        return std::nullopt;  // --table alone: the dialogue
    }
    const CommandTexts& texts = texts_of(*line.direction);
    if (line.lines && line.tokens > 1) {
        console_error("compconv: '-'를 쓰면 조성은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"
                      "원소 인자는 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (line.tokens == 0) {
        console_error("compconv: 변환할 원소가 없습니다. 원소 기호와 값을 번갈아 적고 마지막\n"
                      "원소는 원소 기호만 적으세요(예: compconv %s %s).\n",
                      line.direction == &MOLE_TO_WT ? "--to-wt" : "--to-mole", texts.example);
        return 2;
    }
    return std::nullopt;
}

}  // namespace

int conversion_command(int argc, char** argv, InputReader& input)
{
    CommandLine line;
    if (std::optional<int> wrong = read_command_line(argc, argv, line)) return *wrong;
    if (line.direction == nullptr) return conversion_menu(input, line.table_directory);

    ElementTable table;
    if (!load_and_report_table(table, line.table_directory)) return 1;
    if (line.lines) return answer_lines(input, table, *line.direction, line.full);
    return answer_arguments(argv, table, line);
}
