// The arithmetic of the composition conversions, in the order of evaluation that the
// results are kept to.
#include "composition.h"

#include <cmath>
#include <cstdio>

namespace {

// What the shares of a direction add up to: 1 for mole fractions, 100 for weight percent.
double direction_total(Direction direction)
{
    return direction == Direction::mole_to_wt ? 1.0 : 100.0;
}

}  // namespace

double* entered_shares(CompositionEntry& entry, Direction direction)
{
    return direction == Direction::mole_to_wt ? entry.mole_fractions : entry.wt_percents;
}

std::optional<int> first_weight_not_above_zero(const CompositionEntry& entry)
{
    for (int k = 0; k < entry.n; ++k) {
        if (!(entry.weights[k] > 0)) return k;
    }
    return std::nullopt;
}

bool last_share_negative(const CompositionEntry& entry, Direction direction)
{
    // A remainder that rounding alone made negative (100 - 99.7 - 0.3) warns nothing.
    const double* shares = direction == Direction::mole_to_wt ? entry.mole_fractions : entry.wt_percents;
    return shares[entry.n - 1] < -1e-9 * direction_total(direction);
}

bool compute_composition(CompositionEntry& entry, Direction direction)
{
    bool to_wt = direction == Direction::mole_to_wt;
    double* shares = entered_shares(entry, direction);
    double* results = to_wt ? entry.wt_percents : entry.mole_fractions;
    int last = entry.n - 1;

    double remainder = direction_total(direction);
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
    // The two symbol bytes and what snprintf writes after them, cut to the capacity.
    std::size_t symbol_bytes = capacity < 2 ? capacity : 2;
    for (std::size_t i = 0; i < symbol_bytes; ++i) out[i] = entry.symbols[k].bytes[i];
    if (capacity <= 2) return symbol_bytes;
    int n = direction == Direction::mole_to_wt
                ? std::snprintf(out + 2, capacity - 2, ": %.6f%%\n", entry.wt_percents[k])
                : std::snprintf(out + 2, capacity - 2, ": %.6f\n", entry.mole_fractions[k]);
    if (n < 0) return 2;
    // snprintf counts what it would have written; a line cut short keeps what it wrote,
    // without the terminating zero byte.
    std::size_t written = static_cast<std::size_t>(n) < capacity - 2 ? static_cast<std::size_t>(n) : capacity - 3;
    return 2 + written;
}
