// The vapour-pressure root finder: Newton from 1000 K, with a bracketing search where
// the iteration cannot reach a root.
#include "boiling_root.h"
#include "elementary.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// f(T), in the order the Newton step evaluates it.
double residual_at(double T, const BoilingCoefficients& c)
{
    double q = -c.A / T;
    double r = (c.B * correct_log(T) + q) + c.C;
    return r - correct_log(c.p);
}

bool inside_tolerance(double residual)
{
    return -RESIDUAL_TOLERANCE < residual && residual < RESIDUAL_TOLERANCE;
}

bool usable(double x)
{
    return std::isfinite(x);
}

BoilingResult no_root()
{
    return {std::numeric_limits<double>::quiet_NaN(), 0, BoilingStatus::no_root};
}

// The root that the bracketing search closed in on.
BoilingResult bracketed_root(double T)
{
    return {T, 0, BoilingStatus::bracketed};
}

}  // namespace

double boiling_newton_step(double T, double& residual, const BoilingCoefficients& c)
{
    residual = residual_at(T, c);
    // The slope is A/T² + B/(T·ln 10), not the derivative A/T² + B/T: the B term is divided
    // by ln 10. How far each step goes, and so which inputs converge and in how many steps,
    // depends on this slope, and the tests pin these results bit for bit: with the derivative,
    // p = 1, A = 6000, B = -3, C = 30 would fall below zero at its second estimate instead of
    // reaching 539.057815 after 18 steps.
    double u = (c.A / T) / T;
    double v = (c.B / std::numbers::ln10) / T;
    double s = v + u;
    return T - residual / s;
}

// The root on the rising part of the curve, where A + B·T > 0 and f grows with T.
//
// Invariant, once both bounds are found: the root lies between lo and hi, with
// f(lo) < 0 <= f(hi) and 0 < lo < hi. Each step halves the bit patterns between them
// (positive doubles are ordered as their patterns), so the search ends with two
// neighbouring doubles after at most 64 steps, and the one with the smaller |f| is the
// result.
BoilingResult bracket_boiling_temperature(const BoilingCoefficients& c)
{
    if (!(c.p > 0) || !usable(c.p) || !usable(c.A) || !usable(c.B) || !usable(c.C)) return no_root();

    // The curve rises with T where A + B·T > 0: the interval (low_end, high_end).
    constexpr double INF = std::numeric_limits<double>::infinity();
    double low_end = 0.0;
    double high_end = INF;
    if (c.B > 0) {
        if (c.A < 0) low_end = -c.A / c.B;
    } else if (c.B == 0) {
        if (!(c.A > 0)) return no_root();
    } else {
        if (!(c.A > 0)) return no_root();
        high_end = -c.A / c.B;
    }
    if (!(high_end > low_end)) return no_root();

    // A lower bound lo with f(lo) < 0. Where the rising part starts above zero, the
    // curve has its minimum there.
    double lo;
    if (low_end > 0) {
        double f = residual_at(low_end, c);
        if (f == 0) return bracketed_root(low_end);
        if (!(f < 0)) return no_root();
        lo = low_end;
    } else {
        lo = std::isfinite(high_end) ? high_end / 2 : 1.0;
        while (lo > 0 && !(residual_at(lo, c) < 0)) lo /= 2;
        if (!(lo > 0)) return no_root();
    }

    // An upper bound hi with f(hi) >= 0. Where the rising part ends, the curve has its
    // maximum there.
    double hi;
    if (std::isfinite(high_end)) {
        hi = high_end;
        if (!(residual_at(hi, c) >= 0)) return no_root();
    } else {
        hi = lo * 2;
        while (std::isfinite(hi) && !(residual_at(hi, c) >= 0)) hi *= 2;
        // Past the last finite doubling, the largest double is the last bound to try.
        if (!std::isfinite(hi)) {
            hi = std::numeric_limits<double>::max();
            if (!(residual_at(hi, c) >= 0)) return no_root();
        }
    }

    // From here the invariant holds.
    auto lo_bits = std::bit_cast<std::uint64_t>(lo);
    auto hi_bits = std::bit_cast<std::uint64_t>(hi);
    while (hi_bits - lo_bits > 1) {
        std::uint64_t mid_bits = lo_bits + (hi_bits - lo_bits) / 2;
        if (residual_at(std::bit_cast<double>(mid_bits), c) < 0) {
            lo_bits = mid_bits;
        } else {
            hi_bits = mid_bits;
        }
    }
    lo = std::bit_cast<double>(lo_bits);
    hi = std::bit_cast<double>(hi_bits);
    return bracketed_root(std::fabs(residual_at(hi, c)) <= std::fabs(residual_at(lo, c)) ? hi : lo);
}

BoilingResult find_boiling_temperature(const BoilingCoefficients& c)
{
    double T = START_TEMPERATURE;
    for (int steps = 1; steps <= MAX_NEWTON_STEPS; ++steps) {
        double residual;
        double next = boiling_newton_step(T, residual, c);
        // Past this point the iteration cannot end: the logarithm of an estimate at or
        // below zero, or any value that is not finite, never meets the tolerance.
        if (!std::isfinite(residual) || !std::isfinite(next) || !(next > 0)) break;
        if (inside_tolerance(residual)) {
            // The step beyond a flat stretch can jump far from the root it started at: the
            // estimate returned must itself solve the equation, or the run has not converged.
            if (inside_tolerance(residual_at(next, c))) return {next, steps, BoilingStatus::newton_converged};
            break;
        }
        T = next;
    }
    return bracket_boiling_temperature(c);
}

double solve_boiling_temperature(const BoilingCoefficients& c)
{
    return find_boiling_temperature(c).temperature;
}
