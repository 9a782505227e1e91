// The vapour-pressure root finder: Newton from 1000 K for the design's form, with a
// bracketing search on the rising part of the curve where the iteration cannot reach a root
// and for every other form.
#include "boiling_root.h"
#include "bisection.h"
#include "elementary.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// f(T) = ln p(T) - ln p: for the ln form in the order the Newton step evaluates it.
double residual_at(const VapourEquation& e, double ln_p, double T)
{
    return ln_pressure(e, T) - ln_p;
}

bool inside_tolerance(double residual)
{
    return -RESIDUAL_TOLERANCE < residual && residual < RESIDUAL_TOLERANCE;
}

BoilingResult result(double T, BoilingStatus status)
{
    return {T, 0, status, NewtonEnd::not_run, NOT_A_NUMBER, NOT_A_NUMBER};
}

// ---------------------------------------------------------------- the bracket

enum class BoundsFound {
    bracket,      // lo < hi with f(lo) < 0 <= f(hi)
    root_at_low,  // f is zero where the rising part starts: lo is the root
    none,         // the rising part does not reach p, or starts above it
};

struct Bounds {
    BoundsFound found;
    double lo;
    double hi;
};

constexpr Bounds NO_BOUNDS = {BoundsFound::none, 0, 0};

// The lower bound of the root on a rising part that starts at low_end: lo with f(lo) < 0
// (found is bracket, hi not yet set), or the root itself at low_end. Where the rising part
// starts inside the domain, the curve has its minimum there (or, for antoine, its pole).
Bounds lower_bound(const VapourEquation& e, double ln_p, double low_end, double high_end)
{
    if (low_end != 0) {
        double f = residual_at(e, ln_p, low_end);
        if (f == 0) return {BoundsFound::root_at_low, low_end, low_end};
        if (!(f < 0)) return NO_BOUNDS;
        return {BoundsFound::bracket, low_end, 0};
    }
    double lo = std::isfinite(high_end) ? high_end / 2 : 1.0;
    while (lo > 0 && !(residual_at(e, ln_p, lo) < 0)) lo /= 2;
    if (!(lo > 0)) return NO_BOUNDS;
    return {BoundsFound::bracket, lo, 0};
}

// The upper bound of the root above lo on a rising part that ends at high_end: hi with
// f(hi) >= 0, or nothing where the part does not reach p. Where the rising part ends, the
// curve has its maximum there.
std::optional<double> upper_bound(const VapourEquation& e, double ln_p, double lo, double high_end)
{
    if (std::isfinite(high_end)) {
        if (!(residual_at(e, ln_p, high_end) >= 0)) return std::nullopt;
        return high_end;
    }
    double hi = lo > 0 ? lo * 2 : 1.0;
    while (std::isfinite(hi) && !(residual_at(e, ln_p, hi) >= 0)) hi *= 2;
    if (std::isfinite(hi)) return hi;
    // Past the last finite doubling, the largest double is the last bound to try.
    hi = std::numeric_limits<double>::max();
    if (!(residual_at(e, ln_p, hi) >= 0)) return std::nullopt;
    return hi;
}

// Bounds of the root on one rising part of the curve, (low_end, high_end), where f grows
// with T.
Bounds find_bounds(const VapourEquation& e, double ln_p, double low_end, double high_end)
{
    Bounds bounds = lower_bound(e, ln_p, low_end, high_end);
    if (bounds.found != BoundsFound::bracket) return bounds;
    std::optional<double> hi = upper_bound(e, ln_p, bounds.lo, high_end);
    if (!hi) return NO_BOUNDS;
    bounds.hi = *hi;
    return bounds;
}

// The root between the bounds, to the nearest double.
//
// Invariant: the root lies between lo and hi, with f(lo) < 0 <= f(hi) and lo < hi. The
// bisection narrows them to two neighbouring doubles with the same signs of f, and the one
// with the smaller |f| is the result (the upper one where they tie).
double close_bracket(const VapourEquation& e, double ln_p, double lo, double hi)
{
    Neighbours last = bisect_to_neighbours(lo, hi, [&](double T) { return residual_at(e, ln_p, T) < 0; });
    double f_lo = std::fabs(residual_at(e, ln_p, last.lo));
    double f_hi = std::fabs(residual_at(e, ln_p, last.hi));
    return f_hi <= f_lo ? last.hi : last.lo;
}

// The result where no rising part reaches p: with the highest maximum that a rising part
// ends in, if any.
BoilingResult no_root(const VapourEquation& e, const RisingParts& parts)
{
    BoilingResult none = result(NOT_A_NUMBER, BoilingStatus::no_root);
    for (int i = 0; i < parts.count; ++i) {
        if (!std::isfinite(parts.high[i])) continue;
        double peak = ln_pressure(e, parts.high[i]);
        if (std::isfinite(peak) && !(peak <= none.peak_ln_pressure)) {
            none.peak_temperature = parts.high[i];
            none.peak_ln_pressure = peak;
        }
    }
    return none;
}

bool usable(const VapourEquation& e, double p)
{
    if (!(p > 0) || !std::isfinite(p)) return false;
    for (double c : e.coefficient) {
        if (!std::isfinite(c)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- Newton

// True where f changes sign within the tolerance's reach of T: between T - δ and T + δ,
// δ = 2·RESIDUAL_TOLERANCE/|slope|, and at least the neighbouring doubles.
bool crosses_near(const VapourEquation& e, double ln_p, double T)
{
    double reach = 2 * RESIDUAL_TOLERANCE / std::fabs(ln_pressure_slope(e, T));
    double below = std::fmin(T - reach, std::nextafter(T, -INFINITY));
    double above = std::fmax(T + reach, std::nextafter(T, INFINITY));
    if (!(below > domain_lowest(e)) || !std::isfinite(above)) return false;
    double f_below = residual_at(e, ln_p, below);
    double f_above = residual_at(e, ln_p, above);
    return (f_below <= 0 && f_above >= 0) || (f_below >= 0 && f_above <= 0);
}

// The Newton step with ln p already taken: the same double, without a logarithm per step.
double newton_step(double T, double ln_p, double& residual, const BoilingCoefficients& c)
{
    double q = -c.A / T;
    double r = (c.B * correct_log(T) + q) + c.C;
    residual = r - ln_p;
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

}  // namespace

double boiling_newton_step(double T, double& residual, const BoilingCoefficients& c)
{
    return newton_step(T, correct_log(c.p), residual, c);
}

VapourEquation ln_equation(const BoilingCoefficients& c)
{
    VapourEquation e;
    e.coefficient[0] = c.A;
    e.coefficient[1] = c.B;
    e.coefficient[2] = c.C;
    return e;
}

BoilingResult bracket_boiling_temperature(const VapourEquation& e, double p)
{
    if (!usable(e, p)) return result(NOT_A_NUMBER, BoilingStatus::no_root);
    double ln_p = correct_log(p);
    RisingParts parts = rising_parts(e);
    for (int i = 0; i < parts.count; ++i) {
        Bounds bounds = find_bounds(e, ln_p, parts.low[i], parts.high[i]);
        if (bounds.found == BoundsFound::root_at_low) return result(bounds.lo, BoilingStatus::bracketed);
        if (bounds.found == BoundsFound::bracket) {
            return result(close_bracket(e, ln_p, bounds.lo, bounds.hi), BoilingStatus::bracketed);
        }
    }
    return no_root(e, parts);
}

BoilingResult solve_boiling_temperature(const VapourEquation& e, double p)
{
    if (e.form != EquationForm::ln) return bracket_boiling_temperature(e, p);

    BoilingCoefficients c{p, e.coefficient[0], e.coefficient[1], e.coefficient[2]};
    double ln_p = correct_log(p);
    NewtonEnd end = NewtonEnd::step_limit;
    int steps = 0;
    double T = START_TEMPERATURE;
    while (steps < MAX_NEWTON_STEPS) {
        ++steps;
        double residual;
        double next = newton_step(T, ln_p, residual, c);
        // Past this point the iteration cannot end: the logarithm of an estimate at or
        // below zero, or any value that is not finite, never meets the tolerance.
        if (!std::isfinite(residual) || !std::isfinite(next)) {
            end = NewtonEnd::not_finite;
            break;
        }
        if (!(next > 0)) {
            end = NewtonEnd::left_domain;
            break;
        }
        if (inside_tolerance(residual)) {
            // The step beyond a flat stretch can jump far from the root it started at, and a
            // curve that only creeps towards p meets the tolerance without crossing it: the
            // estimate returned must itself solve the equation, with a root within reach.
            if (!inside_tolerance(residual_at(e, ln_p, next))) {
                end = NewtonEnd::left_root;
            } else if (!crosses_near(e, ln_p, next)) {
                end = NewtonEnd::no_crossing;
            } else {
                return {next, steps, BoilingStatus::newton_converged, NewtonEnd::converged, NOT_A_NUMBER,
                        NOT_A_NUMBER};
            }
            break;
        }
        T = next;
    }
    BoilingResult bracketed = bracket_boiling_temperature(e, p);
    bracketed.newton_steps = steps;
    bracketed.newton_end = end;
    return bracketed;
}
