// The words of a formula and a composition, in the command form and the sheet: every
// fault, note and suggestion that the formula reader and the composition builder find is
// said from here.
#include "conversion_faults.h"

#include <cstdio>
#include <cstring>

#include "conversion_texts.h"

namespace compconv {
using namespace console;

namespace {

// ---------------------------------------------------------------- a formula

// The character, from 1, that byte at of a token begins: UTF-8 continuation bytes do not
// count. Messages name a place in a formula by it.
int character_number(const Token& token, std::size_t at)
{
    // n starts at 1 so that byte 0 is character 1, and each byte before at that is not a UTF-8
    // continuation byte (10xxxxxx) starts one more character. For "Fe·2" with at 4, the bytes F,
    // e, 0xC2 and 0xB7 give 1+3, so the count is the 4th character. Only kept bytes are counted.
    int n = 1;
    for (std::size_t i = 0; i < at && i < TOKEN_KEPT_BYTES; ++i) {
        if ((static_cast<unsigned char>(token.bytes[i]) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// The line after a fault of a full stop or a zero (bad_count, ambiguous_stop,
// leading_zero): what to type where a hydrate or the letter O was meant.
void print_meant_formula(const ElementTable& table, const Token& token, const FormulaResult& result)
{
    char shown[TOKEN_SHOWN_SIZE];
    Token meant;
    // Both zero faults first try a rewrite of the formula with the letter O in place of the zero,
    // and show it where formula_with_letter_o finds one.
    if (result.fault == FormulaFault::leading_zero || result.fault == FormulaFault::zero_for_o) {
        bool letter_o = formula_with_letter_o(table, token, meant);
        if (letter_o) {
            describe_token(meant, shown);
            console_error("글자 O를 숫자 0으로 적었다면 이렇게 적으세요: %s\n", shown);
        }
        if (result.fault == FormulaFault::zero_for_o) {
            // The general hint appears only where no rewrite was shown.
            if (!letter_o) console_error("글자 O를 뜻했다면 0을 O로, 개수라면 맞는 개수로 고쳐 적으세요.\n");
            return;
        }
        // A count of zeros before a point (Ni00.8) was likely a decimal count: say that too.
        std::size_t end = result.at;
        while (end < token.length && end < TOKEN_KEPT_BYTES && token.bytes[end] == '0') ++end;
        // The run of zeros from result.at is followed by a point. For "Ni00.8" with at on the
        // first zero, end stops at byte 4, which is '.', so the advice to drop the zeros is
        // printed even after a letter-O rewrite.
        bool decimal = end < token.length && end < TOKEN_KEPT_BYTES && token.bytes[end] == '.';
        // Where a rewrite was shown and no point follows the zeros, the rewrite stands alone.
        if (!letter_o || decimal) console_error("개수 앞의 0을 빼고 적으세요(소수는 0.8처럼).\n");
        return;
    }
    // The full stop: the fault's own, or the first in the count.
    std::size_t stop = result.at;
    while (stop < token.length && stop < TOKEN_KEPT_BYTES && token.bytes[stop] != '.') ++stop;
    // stop is the first '.' from result.at, or the token's end where there is none.
    // formula_with_star tries the hydrate mark at that place. Where the rewrite fails, a fixed
    // example is shown instead.
    if (formula_with_star(table, token, stop, meant)) {
        describe_token(meant, shown);
        console_error("수화물이면 마침표 대신 · 또는 *를 적으세요: %s\n", shown);
    } else {
        console_error("수화물이면 마침표 대신 · 또는 *를 적으세요(예: CuSO4·5H2O).\n");
    }
}

// Why a formula could not be read, on the line after the one that names it.
void report_formula_fault(const ElementTable& table, const Token& token, const FormulaResult& result, const char* where)
{
    // An empty token returns before describe_token, so no empty value line is printed.
    if (token.length == 0) {
        // Only an argument can be empty: a line's tokens and a header's cells never are.
        console_error("%s빈 인자가 있습니다. 빈 인자를 빼거나 성분의 화학식을 적으세요.\n", where);
        return;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    console_error("%s화학식을 읽을 수 없습니다: %s\n", where, shown);
    // The character number is found once, for the cases that name a place. too_long and too_many
    // do not use it.
    int at = character_number(token, result.at);
    switch (result.fault) {
    // Only the line that names the formula is printed.
    case FormulaFault::none: return;
    case FormulaFault::unknown_symbol: {
        Token symbol;
        symbol.length = result.length;
        // The unknown symbol's bytes, result.length of them from result.at, are copied into a
        // token of their own so that the message shows only the symbol.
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
    case FormulaFault::zero_for_o:
        console_error("%d번째 글자의 0은 숫자가 아니라 글자 O로 보입니다.\n", at);
        print_meant_formula(table, token, result);
        return;
    case FormulaFault::long_count:
        // The limit is cast to int to match %d.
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

// A share that is no number, or out of range: named by its component's number, or by its
// sheet column's number and the component that heads it. Where the column's line would
// pass 80 columns, the component goes on the value's line instead.
void report_share_fault(const FaultReport& r, const ConversionTexts& texts, const char* where, int first_column,
                        const Token* columns, char mark)
{
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(r.token, shown);
    // 1e400 is a number, beyond any total: out of range, not "no number".
    std::size_t kept = r.token.length < TOKEN_KEPT_BYTES ? r.token.length : TOKEN_KEPT_BYTES;
    bool range = r.fault == Fault::share_out_of_range ||
                 (kept == r.token.length && number_size(r.token.bytes, kept) == NumberSize::too_large);
    // In a sheet, the column is first_column plus the component's index, so first_column 3 and
    // element 2 give column 5. In the command form, element 2 is component 3.
    int number = first_column > 0 ? first_column + r.element : r.element + 1;
    char column[TOKEN_SHOWN_SIZE] = "";
    if (first_column > 0 && columns != nullptr) describe_token(columns[r.element], column);
    // This line is built only to measure its width. Its range wording decides the layout for both
    // kinds of share fault.
    char line[256];
    std::snprintf(line, sizeof line, "%s%d번째 칸(%s)의 %s 0에서 %s 사이가 아닙니다:", where, number, column,
                  texts.share_is, texts.total);
    bool apart = display_width(line) > 80;
    // The command form names the component's number. An empty share gets no indented value line.
    if (first_column == 0) {
        if (range) {
            console_error("%s%d번째 성분의 %s 0에서 %s 사이가 아닙니다:\n  %s\n", where, number, texts.share_is,
                          texts.total, shown);
        } else if (r.token.length > 0) {
            console_error("%s%d번째 성분의 %s 숫자가 아닙니다:\n  %s\n", where, number, texts.share_is, shown);
        } else {
            console_error("%s%d번째 성분의 %s 숫자가 아닙니다.\n", where, number, texts.share_is);
        }
    } else if (apart) {
        if (range) {
            console_error("%s%d번째 칸의 %s 0에서 %s 사이가 아닙니다:\n  %s 칸: %s\n", where, number, texts.share_is,
                          texts.total, column, shown);
        } else {
            console_error("%s%d번째 칸의 %s 숫자가 아닙니다:\n  %s 칸: %s\n", where, number, texts.share_is, column,
                          shown);
        }
    } else if (range) {
        console_error("%s%d번째 칸(%s)의 %s 0에서 %s 사이가 아닙니다:\n  %s\n", where, number, column, texts.share_is,
                      texts.total, shown);
    } else {
        console_error("%s%d번째 칸(%s)의 %s 숫자가 아닙니다:\n  %s\n", where, number, column, texts.share_is, shown);
    }
    // The closing hint follows the kind of fault: the allowed range, or the decimal mark that the
    // input uses.
    if (range) {
        console_error("0에서 %s 사이의 값을 적으세요.\n", texts.total);
    } else {
        console_error("값은 숫자로 적으세요(소수점은 '%c').\n", mark);
    }
}

// The remainder below zero: its component, and the sum of the shares typed. Where the
// name would make the line pass 80 columns, it goes on the sum's line.
void report_negative_last(const FaultReport& r, const ConversionTexts& texts, const char* where)
{
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(r.token, shown);
    char sum[VALUE_TEXT_SIZE];
    // The sum is written to the finest place the shares were typed to.
    write_share_sum(r.sum, r.sum_decimals, sum);
    char first_line[256];
    std::snprintf(first_line, sizeof first_line, "%s나머지 성분 %s의 %s 음수입니다.", where, shown, texts.share_is);
    // Where the line that names the component fits in 80 columns, the sum goes on its own indented
    // line. Otherwise the name moves down beside the sum, in parentheses.
    if (display_width(first_line) <= 80) {
        console_error("%s\n  입력한 %s: %s\n", first_line, texts.share_sum_name, sum);
    } else {
        console_error("%s나머지 성분의 %s 음수입니다:\n  %s (입력한 %s: %s)\n", where, texts.share_is, shown,
                      texts.share_sum_name, sum);
    }
    console_error("%s %s을 넘지 않게 값을 고치세요.\n", texts.share_sum_is, texts.total);
}

}  // namespace

void report_formula_notes(const ElementTable& table, const Token& token, const FormulaResult& result, const char* where,
                          long line)
{
    // Notes are printed only for a formula that read without fault.
    if (result.fault != FormulaFault::none || result.notes.n == 0) return;
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    // A positive line names the line of standard input; 0 or below leaves it out.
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
        } else if (n.kind == FormulaNoteKind::cobalt) {
            meant = token;
            // A cobalt note's byte after the C is 'o'. Setting it to 'O' turns "Co3" into "CO3".
            meant.bytes[n.at + 1] = 'O';
            describe_token(meant, shown);
            console_error("%d번째 글자부터 Co3을 코발트(Co) 3개로 읽었습니다.\n"
                          "탄산염(CO3)을 뜻했다면 이렇게 적으세요: %s\n",
                          at, shown);
        } else {
            // Any note kind other than the two above is taken as a count of at least LARGE_COUNT.
            // The assert keeps the "100" in the message equal to that constant.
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

void set_fault(FaultReport& report, Fault fault, int element)
{
    // The first fault wins. Later calls leave both the fault and its element as they were.
    if (report.fault != Fault::none) return;
    report.fault = fault;
    report.element = element;
}

bool take_weight_fault(FaultReport& report, const CompositionVerdict& verdict)
{
    // A negative weight_fault means the verdict has no weight fault. The symbol and weight are
    // copied even where an earlier fault keeps its place, and true is still returned.
    if (verdict.weight_fault < 0) return false;
    report.symbol = verdict.symbol;
    report.weight = verdict.weight;
    set_fault(report, Fault::weight_not_above_zero, verdict.weight_fault);
    return true;
}

void write_share_sum(double sum, int decimals, char (&out)[VALUE_TEXT_SIZE])
{
    // decimals is clamped to 0 to 17 for %.*f.
    decimals = decimals < 0 ? 0 : decimals > 17 ? 17 : decimals;
    int n = std::snprintf(out, sizeof out, "%.*f", decimals, sum);
    // Where the fixed-point text fails or does not fit in out, the sum is written again by
    // format_value, and the text ends at the length it returns.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof out) out[format_value(sum, true, out)] = '\0';
}

void report_fault(const FaultReport& r, const ElementTable& table, const Direction& direction, const char* where,
                  int first_column, const Token* columns, char mark)
{
    // The direction picks the words for a share and for the total used below.
    const ConversionTexts& texts = direction_texts(direction);
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(r.token, shown);
    switch (r.fault) {
    case Fault::none: return;
    case Fault::unknown_symbol: {
        console_error("%s%s에 없는 원소 기호입니다: %s\n", where, table_name(table), shown);
        // Where the symbol exists in another letter case, that spelling is suggested. Otherwise
        // the table advice depends on whether the table is built in: a built-in table names only
        // --table, any other names --table and --standard.
        std::optional<ElementSymbol> other_case = find_symbol_in_other_case(table, make_element_symbol(r.token));
        if (other_case) {
            describe_token(symbol_token(*other_case), shown);
            console_error("원소 기호는 대소문자를 구별합니다. %s에 있는 대로 적으세요: %s\n", table_name(table), shown);
        } else if (table.built_in) {
            console_error("원소 기호를 고치거나 --table로 다른 원소 표를 고르세요.\n");
        } else {
            console_error("원소 기호를 고치거나 --table, --standard로 다른 원소 표를 고르세요.\n");
        }
        return;
    }
    case Fault::formula: report_formula_fault(table, r.token, r.formula, where); return;
    case Fault::share_not_a_number:
    case Fault::share_out_of_range: report_share_fault(r, texts, where, first_column, columns, mark); return;
    case Fault::same_component:
        console_error("%s같은 성분을 두 번 적었습니다: %s\n성분마다 한 번만 적고, 값은 하나로 합쳐 적으세요.\n", where,
                      shown);
        return;
    case Fault::sum_off: {
        char sum[VALUE_TEXT_SIZE];
        write_share_sum(r.sum, r.sum_decimals, sum);
        // Each kind's sentence whole, as the documents quote it.
        if (to_weight_percent(direction)) {
            console_error("%s몰분율의 합이 %s입니다.\n", where, sum);
        } else {
            console_error("%swt%%의 합이 %s입니다.\n", where, sum);
        }
        console_error("%s이 되게 고치거나, 마지막 성분을 값 없이 적으세요(그 값은 나머지).\n%s", texts.total,
                      NORMALIZE_HINT);
        return;
    }
    // Both shared format strings take where, then the limit.
    case Fault::too_many: console_error(TOO_MANY_COMPONENTS, where, MAX_COMPONENTS); return;
    case Fault::too_many_elements: console_error(TOO_MANY_ELEMENTS, where, MAX_ELEMENTS); return;
    case Fault::weight_not_above_zero:
        // shown is reused for the element's symbol rather than the component's token.
        describe_token(symbol_token(r.symbol), shown);
        console_error("%s%s", where, WEIGHT_NOT_ABOVE_ZERO);
        console_error(WEIGHT_NOT_ABOVE_ZERO_DETAIL, shown, r.weight);
        console_error("%s", WEIGHT_NOT_ABOVE_ZERO_HINT);
        return;
    case Fault::not_convertible:
        console_error("%s%s\n값이 모두 0이 아닌지, 원소 표의 원자량이 맞는지 확인하고 다시 실행하세요.\n", where,
                      texts.not_convertible);
        return;
    case Fault::negative_last: report_negative_last(r, texts, where); return;
    case Fault::iron_twice: {
        char other[TOKEN_SHOWN_SIZE];
        describe_token(r.other, other);
        console_error("%s전체 철과 산화철을 함께 적으면 철을 두 번 셉니다:\n  %s, %s\n"
                      "둘 가운데 하나만 적고 다시 실행하세요.\n",
                      where, shown, other);
        return;
    }
    case Fault::loi_with_mole_fractions:
        console_error("%sLOI(강열감량)는 wt%% 조성에만 적을 수 있습니다.\nwt%% 조성을 --to-mole로 변환하세요.\n",
                      where);
        return;
    case Fault::two_remainders:
        console_error("%s나머지인 성분이 둘 이상입니다. bal은 한 성분에만 적고,\n"
                      "다른 성분에는 모두 값을 적으세요.\n",
                      where);
        return;
    }
}

void report_record_fault(const SheetRecord& record, const char* where)
{
    switch (record.fault) {
    case RecordFault::none: return;
    case RecordFault::unclosed_quote: console_error("%s큰따옴표로 연 칸을 큰따옴표로 닫으세요.\n", where); return;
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

}  // namespace compconv
