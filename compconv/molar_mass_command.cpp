// The molar masses of formulas, as the composition's components read them.
#include "molar_mass_command.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "composition_builder.h"
#include "conversion_faults.h"
#include "conversion_texts.h"
#include "formula.h"

namespace compconv {
using namespace console;

namespace {

// A formula's molar mass on its line of output, or nan with the reason after where (which
// names the line, if any). Returns true where it gave one. The notes on how the formula was
// read name the line themselves.
bool answer_formula(const ElementTable& table, const Token& token, const char* where, long line, bool full)
{
    Formula formula;
    FaultReport report;
    if (!read_component(table, token, formula, report, 0, "compconv: ", line)) {
        console_bytes("nan\n", 4);
        report_fault(report, table, MOLE_TO_WT, where);
        return false;
    }
    for (int e = 0; e < formula.n; ++e) {
        if (formula.weights[e] > 0) continue;
        console_bytes("nan\n", 4);
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(symbol_token(formula.symbols[e]), shown);
        console_error("%s원자량이 0 이하인 원소가 있어 몰질량을 구할 수 없습니다.\n", where);
        console_error(WEIGHT_NOT_ABOVE_ZERO_DETAIL, shown, formula.weights[e]);
        console_error("%s", WEIGHT_NOT_ABOVE_ZERO_HINT);
        return false;
    }
    if (!std::isfinite(formula.molar_mass)) {
        console_bytes("nan\n", 4);
        console_error("%s몰질량이 너무 커서 구할 수 없습니다. 원소 표의 원자량을 확인하세요.\n", where);
        return false;
    }
    console_bytes(token.bytes, token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES);
    char text[VALUE_TEXT_SIZE];
    std::size_t n = format_value(formula.molar_mass, full, text);
    text[n++] = '\n';
    console_bytes("\t", 1);
    console_bytes(text, n);
    return true;
}

// One formula a line; a blank line for a blank one.
int answer_lines(InputReader& input, const ElementTable& table, bool full)
{
    int status = 0;
    long number = 1;
    answer_in_input_form(input, true);
    for (bool more = input_left(input); more; more = next_line(input), ++number) {
        if (line_ended(input)) {
            console_bytes("\n", 1);
            continue;
        }
        Token token;
        read_component_token(input, token);
        char where[64];
        std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", number);
        if (!line_ended(input)) {
            console_bytes("nan\n", 4);
            console_error("%s한 줄에 화학식을 하나만 적으세요.\n", where);
            status = 1;
            continue;
        }
        if (!answer_formula(table, token, where, number, full)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("compconv", number) : status;
}

}  // namespace

int answer_molar_masses(char** argv, const ElementTable& table, const CommandLine& line, InputReader& input)
{
    if (line.lines) return answer_lines(input, table, line.full);
    int status = 0;
    int tokens = line.tokens < KEPT_TOKENS ? line.tokens : KEPT_TOKENS;
    for (int t = 0; t < tokens; ++t) {
        Token token = argument_token(argv[line.composition[t]]);
        t = join_arguments(argv, line, t, tokens, token);
        if (!answer_formula(table, token, "compconv: ", 0, line.full)) status = 1;
    }
    return status;
}

}  // namespace compconv
