// The arithmetic of the composition conversions, in the order of evaluation that the tests
// pin bit for bit.
#include "composition.h"

#include <cmath>
#include <cstdio>

const Direction MOLE_TO_WT = {
    1.0,
    &CompositionEntry::mole_fractions,
    &CompositionEntry::wt_percents,
    true,
    "%",
};

const Direction WT_TO_MOLE = {
    100.0,
    &CompositionEntry::wt_percents,
    &CompositionEntry::mole_fractions,
    false,
    "",
};

std::optional<int> first_weight_not_above_zero(const CompositionEntry& entry)
{
    for (int k = 0; k < entry.n; ++k) {
        if (!(entry.weights[k] > 0)) return k;
    }
    return std::nullopt;
}

bool last_share_negative(const CompositionEntry& entry, const Direction& direction)
{
    // A remainder that rounding alone made negative (100 - 99.7 - 0.3) warns nothing.
    return (entry.*direction.entered)[entry.n - 1] < -1e-9 * direction.total;
}

bool compute_composition(CompositionEntry& entry, const Direction& direction)
{
    double* shares = entry.*direction.entered;
    double* results = entry.*direction.converted;
    const double* weights = entry.weights;
    int last = entry.n - 1;

    double remainder = direction.total;
    for (int k = 0; k < last; ++k) remainder = remainder - shares[k];
    shares[last] = remainder;

    // wt%ᵢ = ((100 · xᵢ) · Mᵢ) / Σ xⱼ · Mⱼ, and xᵢ = (wᵢ / Mᵢ) / Σ wⱼ / Mⱼ, each in this order.
    entry.sum = 0.0;
    for (int k = 0; k < entry.n; ++k) {
        entry.sum = entry.sum + (direction.to_weight_percent ? shares[k] * weights[k] : shares[k] / weights[k]);
    }
    bool finite = entry.sum != 0.0 && std::isfinite(entry.sum);
    for (int k = 0; k < entry.n; ++k) {
        results[k] = direction.to_weight_percent ? ((100.0 * shares[k]) * weights[k]) / entry.sum
                                                 : (shares[k] / weights[k]) / entry.sum;
        finite = finite && std::isfinite(results[k]);
    }
    return finite;
}

std::size_t format_report_line(const CompositionEntry& entry, const Direction& direction, int k, char* out,
                               std::size_t capacity)
{
    // The two symbol bytes and what snprintf writes after them, cut to the capacity.
    std::size_t symbol_bytes = capacity < 2 ? capacity : 2;
    for (std::size_t i = 0; i < symbol_bytes; ++i) out[i] = entry.symbols[k].bytes[i];
    if (capacity <= 2) return symbol_bytes;
    char value[VALUE_TEXT_SIZE];
    std::size_t value_length = format_value((entry.*direction.converted)[k], false, value);
    int n = std::snprintf(out + 2, capacity - 2, ": %.*s%s\n", static_cast<int>(value_length), value, direction.unit);
    if (n < 0) return 2;
    // snprintf counts what it would have written; a line cut short keeps what it wrote,
    // without the terminating zero byte.
    std::size_t written = static_cast<std::size_t>(n) < capacity - 2 ? static_cast<std::size_t>(n) : capacity - 3;
    return 2 + written;
}
