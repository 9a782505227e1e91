// The composition conversions.
#include "composition.h"

#include <cmath>
#include <cstdio>

#include "console.h"

namespace {

// What the two directions do differently.
struct DirectionTexts {
    const char* pair_prompt;
    const char* share_unreadable;
    double total;
};

DirectionTexts texts_for(Direction direction)
{
    if (direction == Direction::mole_to_wt) {
        return {"%d번째 원소의 이름, 몰분율 : ",
                "몰분율은 숫자로 입력하세요 (소수점은 '.'). 이 원소를 다시 입력하세요.\n", 1.0};
    }
    return {"%d번째 원소의 이름, wt%% : ",
            "wt% 는 숫자로 입력하세요 (소수점은 '.'). 이 원소를 다시 입력하세요.\n", 100.0};
}

constexpr char RULE[] = "-----------------------------------------\n";

// Reads one symbol that the table knows into entry.symbols[k] and its weight into
// entry.weights[k]. Returns false at the end of input; true with found false where the
// symbol is unknown (the rest of the line is then dropped, after a message).
bool read_known_symbol(const ElementTable& table, CompositionEntry& entry, int k, bool& found)
{
    InputReader& input = standard_input();
    Token token;
    if (read_token(input, token) != ReadStatus::ok) return false;
    ElementSymbol symbol = make_element_symbol(token);
    std::optional<double> weight = find_atomic_weight(table, symbol);
    found = weight.has_value();
    if (!found) {
        char shown[16];
        describe_symbol(symbol, shown, sizeof shown);
        console_printf("원소 %s 는 file1.txt 에 없습니다. 이 원소를 다시 입력하세요.\n", shown);
        discard_pending_input(input);
        return true;
    }
    entry.symbols[k] = symbol;
    entry.weights[k] = *weight;
    return true;
}

// Reads the element count, asking again until it is a whole number from 1 to MAX_ELEMENTS.
bool read_element_count(int& n)
{
    InputReader& input = standard_input();
    for (;;) {
        console_text("\n원소의 개수 : ");
        discard_pending_input(input);
        ReadStatus status = read_int(input, n);
        if (status == ReadStatus::end) return false;
        if (status == ReadStatus::ok && n >= 1 && n <= MAX_ELEMENTS) return true;
        console_printf("원소의 개수는 1 에서 %d 사이의 정수로 입력하세요.\n", MAX_ELEMENTS);
        discard_pending_input(input);
    }
}

}  // namespace

bool compute_composition(CompositionEntry& entry, Direction direction)
{
    bool to_wt = direction == Direction::mole_to_wt;
    double* shares = to_wt ? entry.mole_fractions : entry.wt_percents;
    double* results = to_wt ? entry.wt_percents : entry.mole_fractions;
    int last = entry.n - 1;

    double remainder = texts_for(direction).total;
    for (int k = 0; k < last; ++k) remainder = remainder - shares[k];
    shares[last] = remainder;

    entry.sum = 0.0;
    for (int k = 0; k < entry.n; ++k) {
        entry.sum = entry.sum + (to_wt ? shares[k] * entry.weights[k] : shares[k] / entry.weights[k]);
    }
    bool finite = entry.sum != 0.0 && std::isfinite(entry.sum);
    for (int k = 0; k < entry.n; ++k) {
        results[k] = to_wt ? ((100.0 * shares[k]) * entry.weights[k]) / entry.sum
                           : (shares[k] / entry.weights[k]) / entry.sum;
        finite = finite && std::isfinite(results[k]);
    }
    return finite;
}

std::size_t format_report_line(const CompositionEntry& entry, Direction direction, int k, char* out,
                               std::size_t capacity)
{
    out[0] = entry.symbols[k].bytes[0];
    out[1] = entry.symbols[k].bytes[1];
    int n = direction == Direction::mole_to_wt
                ? std::snprintf(out + 2, capacity - 2, ": %.6f%%\n", entry.wt_percents[k])
                : std::snprintf(out + 2, capacity - 2, ": %.6f\n", entry.mole_fractions[k]);
    return 2 + static_cast<std::size_t>(n);
}

bool run_conversion(const ElementTable& table, Direction direction)
{
    CompositionEntry entry;
    if (!read_element_count(entry.n)) return false;

    InputReader& input = standard_input();
    double* shares = direction == Direction::mole_to_wt ? entry.mole_fractions : entry.wt_percents;
    for (int k = 0; k < entry.n - 1;) {
        console_printf(texts_for(direction).pair_prompt, k + 1);
        bool found = false;
        if (!read_known_symbol(table, entry, k, found)) return false;
        if (!found) continue;
        ReadStatus status = read_number(input, shares[k]);
        if (status == ReadStatus::end) return false;
        if (status == ReadStatus::invalid) {
            console_text(texts_for(direction).share_unreadable);
            discard_pending_input(input);
            continue;
        }
        ++k;
    }
    for (bool found = false; !found;) {
        console_printf("%d번째 원소의 이름 : ", entry.n);
        if (!read_known_symbol(table, entry, entry.n - 1, found)) return false;
    }

    if (!compute_composition(entry, direction)) {
        console_text("\n원자량과 몫으로 만든 합이 0 이거나 결과가 유한한 수가 아니어서 변환할 수 "
                     "없습니다.\n");
        return true;
    }
    console_text("\n");
    console_text(RULE);
    for (int k = 0; k < entry.n; ++k) {
        char line[400];
        console_bytes(line, format_report_line(entry, direction, k, line, sizeof line));
    }
    console_text(RULE);
    return true;
}

bool mole_to_wt_percent(const ElementTable& table)
{
    return run_conversion(table, Direction::mole_to_wt);
}

bool wt_percent_to_mole(const ElementTable& table)
{
    return run_conversion(table, Direction::wt_to_mole);
}
