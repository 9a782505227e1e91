// The arithmetic of the composition conversions, in the order of evaluation that the tests
// pin bit for bit.
#include "composition.h"

#include <cmath>

const Direction MOLE_TO_WT = {
    1.0,
    &CompositionEntry::mole_fractions,
    &CompositionEntry::wt_percents,
    true,
};

const Direction WT_TO_MOLE = {
    100.0,
    &CompositionEntry::wt_percents,
    &CompositionEntry::mole_fractions,
    false,
};

std::optional<int> first_weight_not_above_zero(const CompositionEntry& entry)
{
    for (int k = 0; k < entry.n; ++k) {
        if (!(entry.weights[k] > 0)) return k;
    }
    return std::nullopt;
}

bool share_negative(double share, const Direction& direction)
{
    // A remainder that rounding alone made negative (100 - 99.7 - 0.3) warns nothing.
    return share < -1e-9 * direction.total;
}

bool last_share_negative(const CompositionEntry& entry, const Direction& direction)
{
    return share_negative((entry.*direction.entered)[entry.n - 1], direction);
}

namespace {

// The normalising sum and every result over shares as they stand.
bool convert_shares(CompositionEntry& entry, const Direction& direction)
{
    const double* shares = entry.*direction.entered;
    double* results = entry.*direction.converted;
    const double* weights = entry.weights;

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

}  // namespace

bool compute_composition(CompositionEntry& entry, const Direction& direction)
{
    double* shares = entry.*direction.entered;
    int last = entry.n - 1;
    double remainder = direction.total;
    for (int k = 0; k < last; ++k) remainder = remainder - shares[k];
    shares[last] = remainder;
    return convert_shares(entry, direction);
}

bool compute_given_composition(CompositionEntry& entry, const Direction& direction)
{
    return convert_shares(entry, direction);
}

bool share_out_of_range(double share, const Direction& direction)
{
    return !(share >= 0.0 && share <= direction.total);
}

bool start_element_basis(ElementBasis& basis, const Formula* formulas, int components)
{
    basis.n = 0;
    for (int k = 0; k < components; ++k) {
        const Formula& f = formulas[k];
        for (int e = 0; e < f.n; ++e) {
            bool seen = false;
            for (int b = 0; b < basis.n && !seen; ++b) seen = same_symbol(basis.symbols[b], f.symbols[e]);
            if (seen) continue;
            if (basis.n == MAX_ELEMENTS) return false;
            basis.symbols[basis.n] = f.symbols[e];
            basis.weights[basis.n] = f.weights[e];
            ++basis.n;
        }
    }
    return true;
}

bool compute_element_basis(ElementBasis& basis, const CompositionEntry& entry, const Formula* formulas,
                           const Direction& direction)
{
    for (int b = 0; b < basis.n; ++b) basis.amounts[b] = 0.0;
    const double* shares = entry.*direction.entered;
    for (int k = 0; k < entry.n; ++k) {
        const Formula& f = formulas[k];
        double moles = direction.to_weight_percent ? shares[k] : shares[k] / entry.weights[k];
        for (int e = 0; e < f.n; ++e) {
            int b = 0;
            while (!same_symbol(basis.symbols[b], f.symbols[e])) ++b;
            basis.amounts[b] = basis.amounts[b] + moles * f.counts[e];
        }
    }
    basis.sum = 0.0;
    for (int b = 0; b < basis.n; ++b) {
        basis.sum = basis.sum + (direction.to_weight_percent ? basis.amounts[b] * basis.weights[b] : basis.amounts[b]);
    }
    bool finite = basis.sum != 0.0 && std::isfinite(basis.sum);
    for (int b = 0; b < basis.n; ++b) {
        basis.results[b] = direction.to_weight_percent ? ((100.0 * basis.amounts[b]) * basis.weights[b]) / basis.sum
                                                       : basis.amounts[b] / basis.sum;
        finite = finite && std::isfinite(basis.results[b]);
    }
    return finite;
}
