// The arithmetic of the composition conversions, in the order of evaluation that the tests
// pin bit for bit.
#include "composition.h"

#include <cfloat>
#include <cmath>

namespace compconv {

// Converts a composition's shares between mole fractions and weight percent, and optionally
// re-expresses the result per element. Each Direction names the kind of share given, the kind
// produced, and the total the given shares should reach: 1 for mole fractions, 100 for weight
// percent. convert_composition first rejects any weight not above zero. It then either fills the
// remainder component or checks the sum against sum_allowance, which is built from what
// note_typed_share recorded while the shares were read. Finally convert_shares normalises.
// start_element_basis must run on the same formulas, and return true, before
// compute_element_basis.
const Direction MOLE_TO_WT = {ShareKind::mole_fraction, ShareKind::wt_percent, 1.0};
const Direction WT_TO_MOLE = {ShareKind::wt_percent, ShareKind::mole_fraction, 100.0};

bool to_weight_percent(const Direction& direction)
{
    return direction.converted == ShareKind::wt_percent;
}

bool share_out_of_range(double share, const Direction& direction)
{
    // Written as a negated range test so that a NaN share also counts as out of range.
    return !(share >= 0.0 && share <= direction.total);
}

// Powers of ten that a double holds exactly.
constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int LARGEST_EXACT_POWER = 22;

// Records the finest decimal place seen across the typed shares. For example, "0.25e-1" has 2
// decimals and a negative exponent of 1, so its place is 3. The place is clamped to ±22 so that
// half_unit_at can index EXACT_POWERS_OF_TEN.
void note_typed_share(TypedRounding& typed, const char* text, std::size_t length)
{
    // Digits after the decimal mark, less the exponent: the place of the last digit.
    int decimals = 0;
    long exponent = 0;
    bool after_mark = false;
    std::size_t i = 0;
    for (; i < length && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.' || text[i] == ',') after_mark = true;
        if (after_mark && text[i] >= '0' && text[i] <= '9' && decimals < LARGEST_EXACT_POWER) ++decimals;
    }
    // i stops at the 'e' or at the end of the text; the loop below skips the 'e' and any sign,
    // reading digits only.
    bool negative = i + 1 < length && text[i + 1] == '-';
    for (++i; i < length; ++i) {
        if (text[i] >= '0' && text[i] <= '9' && exponent < 1000) exponent = 10 * exponent + (text[i] - '0');
    }
    long place = decimals + (negative ? exponent : -exponent);
    if (place > LARGEST_EXACT_POWER) place = LARGEST_EXACT_POWER;
    if (place < -LARGEST_EXACT_POWER) place = -LARGEST_EXACT_POWER;
    if (typed.shares == 0 || place > typed.decimals) typed.decimals = static_cast<int>(place);
    ++typed.shares;
}

namespace {

double half_unit_at(int decimals)
{
    // Half a unit in the recorded place: decimals 2 gives 0.005, and decimals -1 gives 5.
    return decimals >= 0 ? 0.5 / EXACT_POWERS_OF_TEN[decimals] : 0.5 * EXACT_POWERS_OF_TEN[-decimals];
}

}  // namespace

double sum_allowance(const TypedRounding& typed, const Direction& direction)
{
    // Each typed share may be off by half a unit in its last place. Three wt% shares typed to one
    // decimal give 0.15, which the cap below reduces to 1e-4 × 100 = 0.01.
    double rounding = half_unit_at(typed.decimals) * typed.shares;
    if (typed.by_scale) {
        rounding = 0.0;
        // When shares were typed on different scales, each scale contributes its own half-unit
        // times its own share count.
        for (int s = 0; s < TYPED_SCALES; ++s) {
            if (typed.scale_shares[s] == 0) continue;
            rounding = rounding + half_unit_at(typed.scale_decimals[s]) * typed.scale_shares[s];
        }
    }
    // What the subtractions alone make of shares that add up exactly (100 - 99.7 - 0.3).
    double arithmetic = (typed.shares + 1) * DBL_EPSILON * direction.total;
    double most = 1e-4 * direction.total;
    if (rounding < arithmetic) rounding = arithmetic;
    return rounding < most ? rounding : most;
}

namespace {

// The first component whose weight, or the weight of an element of its formula, is not
// above zero: as the verdict's fault.
bool weights_above_zero(const CompositionEntry& entry, const Formula* formulas, CompositionVerdict& verdict)
{
    // With formulas, every element weight of every component is checked; without them, only each
    // component's own weight. A NaN weight also fails the weight > 0 test.
    for (int k = 0; k < entry.n; ++k) {
        int elements = formulas != nullptr ? formulas[k].n : 1;
        for (int e = 0; e < elements; ++e) {
            double weight = formulas != nullptr ? formulas[k].weights[e] : entry.weights[k];
            if (weight > 0) continue;
            verdict.weight_fault = k;
            verdict.symbol = formulas != nullptr ? formulas[k].symbols[e] : entry.symbols[k];
            verdict.weight = weight;
            return false;
        }
    }
    return true;
}

// The normalising sum and every result over shares as they stand.
bool convert_shares(CompositionEntry& entry, const Direction& direction)
{
    const double* shares = entry.shares;
    double* results = entry.results;
    const double* weights = entry.weights;
    bool to_wt = to_weight_percent(direction);
    entry.sum = 0.0;
    for (int k = 0; k < entry.n; ++k) {
        // The normaliser: Σ share·weight toward weight percent, or Σ share/weight toward mole
        // fractions.
        entry.sum = entry.sum + (to_wt ? shares[k] * weights[k] : shares[k] / weights[k]);
    }
    bool finite = entry.sum != 0.0 && std::isfinite(entry.sum);
    for (int k = 0; k < entry.n; ++k) {
        // Multiplying by 100 before the weight and dividing last keeps the order the tests pin.
        // Mole results stay fractions summing to 1.
        results[k] = to_wt ? ((100.0 * shares[k]) * weights[k]) / entry.sum : (shares[k] / weights[k]) / entry.sum;
        finite = finite && std::isfinite(results[k]);
    }
    return finite;
}

}  // namespace

CompositionVerdict convert_composition(CompositionEntry& entry, const Direction& direction, int remainder,
                                       const Formula* formulas)
{
    CompositionVerdict verdict{-1, {}, 0.0, false, false, 0.0, false};
    if (!weights_above_zero(entry, formulas, verdict)) return verdict;
    double* shares = entry.shares;
    // The remainder takes whatever the other shares leave of the total. A slightly negative value
    // within the allowance, such as 100 - 99.7 - 0.3, becomes 0 unless remainder_as_it_comes is
    // set.
    if (remainder != NO_REMAINDER) {
        double left = direction.total;
        for (int k = 0; k < entry.n; ++k) {
            if (k != remainder) left = left - shares[k];
        }
        double allowance = sum_allowance(entry.typed, direction);
        verdict.remainder_negative = left < -allowance;
        if (left < 0.0 && !verdict.remainder_negative && !entry.remainder_as_it_comes) left = 0.0;
        shares[remainder] = left;
    } else {
        double sum = 0.0;
        for (int k = 0; k < entry.n; ++k) sum = sum + shares[k];
        verdict.given_sum = sum;
        // The negated test also flags a NaN sum as off.
        verdict.sum_off = !(std::fabs(sum - direction.total) <= sum_allowance(entry.typed, direction));
    }
    verdict.convertible = convert_shares(entry, direction);
    return verdict;
}

// Each distinct symbol is kept once, with the weight of its first occurrence. At MAX_ELEMENTS the
// function returns false, leaving the basis partly filled.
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
    const double* shares = entry.shares;
    bool to_wt = to_weight_percent(direction);
    for (int k = 0; k < entry.n; ++k) {
        const Formula& f = formulas[k];
        // Toward weight percent the shares are already moles; otherwise a weight share divided by
        // the component weight gives moles.
        double moles = to_wt ? shares[k] : shares[k] / entry.weights[k];
        for (int e = 0; e < f.n; ++e) {
            int b = 0;
            while (!same_symbol(basis.symbols[b], f.symbols[e])) ++b;
            basis.amounts[b] = basis.amounts[b] + moles * f.counts[e];
        }
    }
    basis.sum = 0.0;
    for (int b = 0; b < basis.n; ++b) {
        basis.sum = basis.sum + (to_wt ? basis.amounts[b] * basis.weights[b] : basis.amounts[b]);
    }
    bool finite = basis.sum != 0.0 && std::isfinite(basis.sum);
    for (int b = 0; b < basis.n; ++b) {
        basis.results[b] =
            to_wt ? ((100.0 * basis.amounts[b]) * basis.weights[b]) / basis.sum : basis.amounts[b] / basis.sum;
        finite = finite && std::isfinite(basis.results[b]);
    }
    return finite;
}

}  // namespace compconv
