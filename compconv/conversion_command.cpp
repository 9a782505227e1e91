// The command form of compconv:
//   compconv [--table DIR | --standard] [--full] [--elements] --to-wt COMPONENT SHARE ... COMPONENT
//   compconv [--table DIR | --standard] [--full] [--elements] --to-mole -
//   compconv [--table DIR | --standard] [--full] [--elements] --to-mole --sheet
//   compconv [--table DIR | --standard] [--full] --mass (FORMULA ... | -)
// The tokens are those of the dialogue: every component but the last with its share, the
// last alone, its share the remainder; or every component with its share, where the shares
// add up to the total (or, with --normalize, whatever they add up to). A component comes
// once. A component is a chemical formula over the table's
// symbols (formula.h), a lone symbol the simplest one. The answer is one line of
// tab-separated fields, component (or element) and value; with -, one such line for each
// line of standard input, a blank line for a blank one, or nan where a line gives no
// result, with the reason on standard error; with --sheet, a table of the same shape.
// Stricter than the dialogue, since nobody is there to see a guess: a symbol is its whole
// token, every share lies between 0 and the total, and a remainder below zero is a failure.
#include "conversion_command.h"

#include <cstdio>
#include <cstring>

#include "composition_builder.h"
#include "console.h"
#include "conversion_faults.h"
#include "element_table.h"
#include "molar_mass_command.h"
#include "conversion_texts.h"
#include "sheet_conversion.h"
#include "table_report.h"

namespace compconv {
using namespace console;

namespace {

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
        // LOI in its place, with no value: it is left out of the conversion.
        const double* results = c.entry.results;
        for (int k = 0; k <= c.entry.n; ++k) {
            if (k == c.loi_at) {
                if (k > 0) console_bytes("\t", 1);
                console_bytes(c.loi_name.bytes, c.loi_name.length);
                console_bytes("\t", 1);
            }
            if (k == c.entry.n) break;
            if (k > 0 || c.loi_at == 0) console_bytes("\t", 1);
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
            read_component_token(input, token);
            add_component(c, token, number);
        } else {
            peek_token(input, token);  // what a message shows where it is no number
            if (token.length < TOKEN_KEPT_BYTES && is_balance_word(token.bytes, token.length)) {
                skip_token(input);
                add_balance(c);
                continue;
            }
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

// Once, after an answer: LOI was left out of it.
void note_loi(const Composition& c, bool& noted)
{
    if (c.loi_at < 0 || noted) return;
    console_error("%s", LOI_LEFT_OUT);
    noted = true;
}

int answer_lines(InputReader& input, const ElementTable& table, const CommandLine& line)
{
    Composition c;
    int status = 0;
    long number = 1;
    answer_in_input_form(input, true);
    bool loi_noted = false;
    for (bool more = input_left(input); more; more = next_line(input), ++number) {
        if (line_ended(input)) {
            console_bytes("\n", 1);  // a blank line, answered in its place
            continue;
        }
        start_composition(c, table, *line.direction, line.elements, line.normalize);
        if (!answer_line(input, c, number, line.full)) {
            status = 1;
        } else {
            note_loi(c, loi_noted);
        }
    }
    return input_failed(input) ? report_unreadable_lines("compconv", number) : status;
}

// ---------------------------------------------------------------- the arguments

// Converts the composition that the arguments give.
int answer_arguments(char** argv, const ElementTable& table, const CommandLine& line)
{
    Composition c;
    start_composition(c, table, *line.direction, line.elements, line.normalize);
    int tokens = line.tokens < KEPT_TOKENS ? line.tokens : KEPT_TOKENS;
    int components = 0;
    for (int t = 0; t < tokens; ++t) {
        const char* argument = argv[line.composition[t]];
        Token token = argument_token(argument);
        if (!c.wants_share) {
            // No formula is a number: a number here is a second value, a wrong command line.
            double value = 0.0;
            if (parse_number(argument, std::strlen(argument), value)) {
                char shown[TOKEN_SHOWN_SIZE];
                describe_token(token, shown);
                console_error("%s%d번째 성분 자리에 값이 왔습니다: %s\n"
                              "성분과 값을 번갈아 적고, 값은 성분마다 하나만 적으세요.\n",
                              "compconv: ", components + 1, shown);
                return 2;
            }
            ++components;
            t = join_arguments(argv, line, t, tokens, token);
            add_component(c, token, 0);
        } else if (is_balance_word(argument, std::strlen(argument))) {
            add_balance(c);
        } else {
            double share = 0.0;
            bool read = parse_number(argument, std::strlen(argument), share);
            add_share(c, read ? std::optional<double>(share) : std::nullopt, token);
        }
    }
    finish_composition(c);
    if (!failed(c)) {
        write_answer(c, line.full);
        bool loi_noted = false;
        note_loi(c, loi_noted);
        return 0;
    }
    report_fault(c.report, table, *line.direction, "compconv: ");
    // A token that is not of its kind, or one too many, makes a wrong command line; the
    // rest are conversions that the table and the shares do not allow.
    Fault f = c.report.fault;
    return f == Fault::share_not_a_number || f == Fault::same_component || f == Fault::too_many ||
                   f == Fault::too_many_elements || f == Fault::two_remainders
               ? 2
               : 1;
}

}  // namespace

int conversion_command(char** argv, const CommandLine& line, InputReader& input)
{
    ElementTable table;
    if (!load_chosen_table(table, line.table, "compconv: ")) return 1;
    if (line.mass) return answer_molar_masses(argv, table, line, input);
    if (line.sheet)
        return answer_sheet(input, table, *line.direction, line.elements, line.full, line.normalize, line.first_column);
    if (line.lines) return answer_lines(input, table, line);
    return answer_arguments(argv, table, line);
}

}  // namespace compconv
