// The conversion dialogues.
#include "conversion_dialogue.h"

#include <cstdio>

#include "conversion_faults.h"
#include "conversion_texts.h"

namespace compconv {
using namespace console;

namespace {

constexpr char RULE[] = "-----------------------------------------\n";

// What the dialogue says in one direction: the prompt for element k's symbol and share,
// and its messages.
struct DialogueTexts {
    const char* pair_prompt;
    const char* share_unreadable;
    const char* check_inputs;  // after the sentence that the sum cannot be used
    const char* negative_last;
    const char* negative_share;
    const char* remainder_note;  // the remainder, then the share typed after the last symbol
    const ConversionTexts* common;
};

constexpr DialogueTexts MOLE_TO_WT_DIALOGUE = {
    "%d번째 원소의 이름, 몰분율 : ",
    "몰분율은 원소 기호 뒤에 빈칸을 두고 숫자만 입력하세요(소수점은 '.', 예: Fe 0.5).\n",
    "입력한 몰분율과 원소 표의 원자량을 확인하고 다시 변환하세요.\n",
    "경고: 입력한 몰분율의 합이 1을 넘어 마지막 원소의 몰분율이 음수입니다.\n"
    "입력한 값을 확인하고 다시 변환하세요.\n",
    "경고: %d번째 원소의 몰분율이 음수입니다. 입력한 값을 확인하고 다시 변환하세요.\n",
    "알림: 마지막 원소의 몰분율은 나머지 값입니다: %s\n"
    "마지막 원소 기호 뒤에 입력한 값은 쓰지 않았습니다: %s\n",
    &MOLE_TO_WT_TEXTS,
};

constexpr DialogueTexts WT_TO_MOLE_DIALOGUE = {
    "%d번째 원소의 이름, wt%% : ",
    "wt%는 원소 기호 뒤에 빈칸을 두고 숫자만 입력하세요(소수점은 '.', 예: Al 30).\n",
    "입력한 wt%와 원소 표의 원자량을 확인하고 다시 변환하세요.\n",
    "경고: 입력한 wt%의 합이 100을 넘어 마지막 원소의 wt%가 음수입니다.\n"
    "입력한 값을 확인하고 다시 변환하세요.\n",
    "경고: %d번째 원소의 wt%%가 음수입니다. 입력한 값을 확인하고 다시 변환하세요.\n",
    "알림: 마지막 원소의 wt%%는 나머지 값입니다: %s\n"
    "마지막 원소 기호 뒤에 입력한 값은 쓰지 않았습니다: %s\n",
    &WT_TO_MOLE_TEXTS,
};

const DialogueTexts& texts_of(const Direction& direction)
{
    return to_weight_percent(direction) ? MOLE_TO_WT_DIALOGUE : WT_TO_MOLE_DIALOGUE;
}

// What follows a result in its report line: "%" for weight percent.
const char* unit_of(const Direction& direction)
{
    return to_weight_percent(direction) ? "%" : "";
}

// Asks for element k (from 0) again, from its symbol on.
void ask_again(int k)
{
    console_printf("%d번째 원소를 원소 기호(Fe, C 등)부터 다시 입력하세요.\n", k + 1);
}

// Says that a typed symbol is not in the table, with the table's symbol where only the
// case of its letters differs.
void report_unknown_symbol(const ElementTable& table, const Token& token, int k)
{
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    console_printf("%s에 없는 원소 기호입니다: %s\n", table_name(table), shown);
    std::optional<ElementSymbol> other_case = find_symbol_in_other_case(table, make_element_symbol(token));
    if (other_case) {
        describe_token(symbol_token(*other_case), shown);
        console_printf("원소 기호는 대소문자를 구별합니다. %s에 있는 대로 적으세요: %s\n", table_name(table), shown);
    }
    ask_again(k);
}

// A token longer than a symbol counts by its first two bytes (Carbon is Ca): the user is
// told before the report, in case a name was meant.
void report_symbol_read_from_name(const Token& token, ElementSymbol symbol)
{
    char typed[TOKEN_SHOWN_SIZE];
    char read[TOKEN_SHOWN_SIZE];
    describe_token(token, typed);
    describe_token(symbol_token(symbol), read);
    console_error("알림: 앞부분을 원소 기호로 읽었습니다: %s → %s\n"
                  "원하던 원소가 아니면 이 변환을 마친 뒤 원소 기호만 입력해 다시 변환하세요.\n",
                  typed, read);
    // A second capital makes a formula (SiO2, CaO), which the dialogue does not read.
    std::size_t kept = token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES;
    for (std::size_t k = 1; k < kept; ++k) {
        if (token.bytes[k] >= 'A' && token.bytes[k] <= 'Z') {
            console_error("화학식은 대화가 아니라 명령 형식에서 읽습니다\n"
                          "(예: compconv --standard --to-wt SiO2 0.7 CaO).\n");
            break;
        }
    }
}

// Reads one symbol that the table knows into entry.symbols[k] and its weight into
// entry.weights[k]. Returns the read's status; ok with found false where the symbol is
// unknown (the rest of the line is then dropped, after a message).
ReadStatus read_known_symbol(InputReader& input, const ElementTable& table, CompositionEntry& entry, int k, bool& found)
{
    Token token;
    ReadStatus status = read_token(input, token);
    if (status != ReadStatus::ok) return status;
    ElementSymbol symbol = make_element_symbol(token);
    // Two bytes that end inside a character (a Hangul syllable in UTF-8) are no symbol: they
    // would match another syllable that begins with the same bytes.
    std::optional<double> weight = cuts_a_character(token, 2) ? std::nullopt : find_atomic_weight(table, symbol);
    found = weight.has_value();
    if (!found) {
        report_unknown_symbol(table, token, k);
        discard_pending_input(input);
        return status;
    }
    if (token.length > 2) report_symbol_read_from_name(token, symbol);
    entry.symbols[k] = symbol;
    entry.weights[k] = *weight;
    return status;
}

// Reads the element count, asking again until it is a whole number from 1 to MAX_COMPONENTS.
bool read_element_count(InputReader& input, int& n)
{
    for (;;) {
        console_text("\n원소의 개수 : ");
        discard_pending_input(input);
        ReadStatus status = read_int(input, n);
        if (input_over(status)) return false;
        if (status == ReadStatus::ok && n >= 1 && n <= MAX_COMPONENTS) return true;
        console_printf("원소의 개수는 1에서 %d 사이의 정수로 입력하세요.\n", MAX_COMPONENTS);
        discard_pending_input(input);
    }
}

}  // namespace

std::size_t format_report_line(const CompositionEntry& entry, const Direction& direction, int k, char* out,
                               std::size_t capacity)
{
    // The two symbol bytes and what snprintf writes after them, cut to the capacity.
    std::size_t symbol_bytes = capacity < 2 ? capacity : 2;
    for (std::size_t i = 0; i < symbol_bytes; ++i) out[i] = entry.symbols[k].bytes[i];
    if (capacity <= 2) return symbol_bytes;
    char value[VALUE_TEXT_SIZE];
    std::size_t value_length = format_value(entry.results[k], false, value);
    int n =
        std::snprintf(out + 2, capacity - 2, ": %.*s%s\n", static_cast<int>(value_length), value, unit_of(direction));
    if (n < 0) return 2;
    // snprintf counts what it would have written; a line cut short keeps what it wrote,
    // without the terminating zero byte.
    std::size_t written = static_cast<std::size_t>(n) < capacity - 2 ? static_cast<std::size_t>(n) : capacity - 3;
    return 2 + written;
}

ConversionEnd run_conversion(InputReader& input, const ElementTable& table, const Direction& direction)
{
    const DialogueTexts& texts = texts_of(direction);
    CompositionEntry entry;
    entry.typed = NOTHING_TYPED;
    entry.remainder_as_it_comes = true;
    if (!read_element_count(input, entry.n)) return ConversionEnd::input_over;

    double* shares = entry.shares;
    for (int k = 0; k < entry.n - 1;) {
        console_printf(texts.pair_prompt, k + 1);
        bool found = false;
        if (input_over(read_known_symbol(input, table, entry, k, found))) return ConversionEnd::input_over;
        if (!found) continue;
        Token typed;  // the share as typed, for the rounding it carries
        peek_token(input, typed);
        ReadStatus status = read_number(input, shares[k]);
        if (input_over(status)) return ConversionEnd::input_over;
        if (status == ReadStatus::invalid) {
            console_text(texts.share_unreadable);
            ask_again(k);
            discard_pending_input(input);
            continue;
        }
        note_typed_share(entry.typed, typed.bytes, typed.length);
        ++k;
    }
    for (bool found = false; !found;) {
        console_printf("%d번째 원소의 이름 : ", entry.n);
        if (input_over(read_known_symbol(input, table, entry, entry.n - 1, found))) return ConversionEnd::input_over;
    }
    // A number typed after the last symbol is not its share: the remainder is.
    Token typed_last_share;
    typed_last_share.length = 0;
    if (!line_ended(input)) {
        Token next;
        peek_token(input, next);
        double ignored = 0.0;
        if (parse_number(next.bytes, next.length, ignored)) typed_last_share = next;
    }

    CompositionVerdict verdict = convert_composition(entry, direction, entry.n - 1);
    if (verdict.weight_fault >= 0) {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(symbol_token(verdict.symbol), shown);
        console_printf("\n%s", WEIGHT_NOT_ABOVE_ZERO);
        console_printf(WEIGHT_NOT_ABOVE_ZERO_DETAIL, shown, verdict.weight);
        console_text(WEIGHT_NOT_ABOVE_ZERO_HINT);
        return ConversionEnd::refused;
    }
    if (!verdict.convertible) {
        console_printf("\n%s\n", texts.common->not_convertible);
        console_text(texts.check_inputs);
        return ConversionEnd::refused;
    }
    console_text("\n");
    console_text(RULE);
    for (int k = 0; k < entry.n; ++k) {
        char line[400];
        console_bytes(line, format_report_line(entry, direction, k, line, sizeof line));
    }
    console_text(RULE);
    for (int k = 0; k < entry.n - 1; ++k) {
        if (shares[k] < 0.0) console_error(texts.negative_share, k + 1);
    }
    if (verdict.remainder_negative) console_error("%s", texts.negative_last);
    if (typed_last_share.length > 0) {
        char remainder[VALUE_TEXT_SIZE];
        remainder[format_value(shares[entry.n - 1], false, remainder)] = '\0';
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(typed_last_share, shown);
        console_error(texts.remainder_note, remainder, shown);
    }
    return ConversionEnd::reported;
}

ConversionEnd mole_to_wt_percent(InputReader& input, const ElementTable& table)
{
    return run_conversion(input, table, MOLE_TO_WT);
}

ConversionEnd wt_percent_to_mole(InputReader& input, const ElementTable& table)
{
    return run_conversion(input, table, WT_TO_MOLE);
}

}  // namespace compconv
