// The vapour-pressure root finder: the safeguarded Newton search on a rising part of the
// curve for every form and both faces, and the dialogue's Newton iteration from 1000 K.
#include "boiling_root.h"
#include "bisection.h"
#include "elementary.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace boilcalc {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr Sample NO_SAMPLE = {NOT_A_NUMBER, NOT_A_NUMBER, false};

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
    return {T, 0, status, NewtonEnd::not_run, NOT_A_NUMBER, NOT_A_NUMBER, false};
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

// ---------------------------------------------------------------- the search on a rising part

// f(T) = ln p(T) - ln p and its slope: from the estimate where its sign is beyond the
// estimate's doubt, from the correctly rounded curve otherwise. A search's samples close in on
// the root: once one is in doubt, the next ones are taken from the correct curve at once.
struct Sampler {
    const VapourEquation& e;
    double ln_p;
    bool in_doubt;
    KeptExp kept;

    Sample operator()(double T)
    {
        double slope;
        if (!in_doubt) {
            double doubt;
            double f = ln_pressure_estimate(e, T, slope, doubt) - ln_p;
            if (doubt == 0 || std::fabs(f) > doubt) return {f, slope, doubt == 0};
            in_doubt = true;
        }
        double f = ln_pressure_with_slope(e, T, slope, kept) - ln_p;
        return {f, slope, true};
    }
};

// The correctly rounded curve's sample where the one at hand is an estimate.
Sample exact_sample(const VapourEquation& e, double ln_p, double T, const Sample& at)
{
    if (at.exact) return at;
    double slope;
    double f = ln_pressure_with_slope(e, T, slope) - ln_p;
    return {f, slope, true};
}

// The shift that makes ln p nearly a straight line in 1/(T + shift): T + C for antoine, the
// kelvin temperature for the others.
double curve_shift(const VapourEquation& e)
{
    if (e.form == EquationForm::antoine || e.form == EquationForm::antoine_ln) return e.coefficient[2];
    return e.celsius ? ZERO_CELSIUS : 0;
}

// The highest temperature the search starts at: 1000 (in the equation's scale), and for the
// dippr101 form no higher than where D·T^E would carry the curve's rise: above it a Newton
// step shortens T by a factor near e^(1/E) only, and a vapour-pressure curve has its roots
// below it. That is half the temperature where the other terms have their maximum (T = B/C,
// with B and C below zero), as on a part that ends in one, and, for a rising D·T^E, where
// its slope E·D·T^(E-1) is as steep as that of B/T (T^(E+1) = -B/(E·D)), within an estimate.
double highest_start(const VapourEquation& e)
{
    const double* c = e.coefficient;
    double highest = START_TEMPERATURE;
    if (e.form != EquationForm::dippr101 || !(c[1] < 0)) return highest;
    if (c[2] < 0 && c[1] / c[2] / 2 < highest) highest = c[1] / c[2] / 2;
    if (c[3] > 0 && c[4] > 0) {
        double as_steep = estimated_exp(estimated_log(-c[1] / (c[4] * c[3])) / (c[4] + 1));
        if (as_steep > 0 && as_steep < highest) highest = as_steep;
    }
    return highest;
}

// Where the search starts on a rising part: the highest start, or a point inside the part
// where the highest start is not, or lies in the upper half of a part that ends in a maximum
// (where the curve flattens and a Newton step goes far).
double start_on(double highest, double low_end, double high_end)
{
    double start = highest;
    if (std::isfinite(high_end) && start > high_end / 2 && high_end / 2 > low_end) return high_end / 2;
    if (start > low_end && start < high_end) return start;
    if (std::isfinite(high_end)) return halfway_between(low_end > 0 ? low_end : high_end / 4, high_end);
    return low_end > 0 ? low_end * 2 : start;
}

// Whether a root on rising part i is where p rises: beyond doubt inside a part that has no
// turning point of the slope's sign for an end, decided by rises_at otherwise.
bool on_rising_part(const CurveFacts& c, int i, double T)
{
    bool turning_end = c.parts.low[i] > domain_lowest(c.equation) || std::isfinite(c.parts.high[i]);
    return !turning_end || c.equation.form == EquationForm::ln || rises_at(c.equation, T);
}

// The root on rising part i of the curve, to the nearest double (the neighbour with the
// smaller |f| of the correctly rounded curve, the upper one where they tie); not a number
// where the part has none. The search's bracket is the part, its open end the largest double;
// the part's end on the root's side of the first point is evaluated first where it lies inside
// the domain: a part that starts above p, or ends in a maximum below it, has no root. An end
// the search closed on without evaluating it is evaluated last.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
double root_on_part(const CurveFacts& c, double ln_p, int i, int& evaluations)
{
    const VapourEquation& e = c.equation;
    double low = c.parts.low[i];
    double high = c.parts.high[i];
    Sampler f{e, ln_p, false, {NOT_A_NUMBER, NOT_A_NUMBER}};
    double start = start_on(c.highest_start, low, high);
    BracketEnd first{start, f(start), true};
    ++evaluations;
    bool below = first.at.value < 0;
    BracketEnd lo = below ? first : BracketEnd{low, NO_SAMPLE, false};
    BracketEnd hi =
        below ? BracketEnd{std::isfinite(high) ? high : std::numeric_limits<double>::max(), NO_SAMPLE, false} : first;
    if (below && std::isfinite(high)) {
        hi = {high, f(high), true};
        ++evaluations;
        if (!(hi.at.value >= 0)) return NOT_A_NUMBER;
    } else if (!below && low != 0) {
        lo = {low, f(low), true};
        ++evaluations;
        if (lo.at.value == 0) return low;
        if (!(lo.at.value < 0)) return NOT_A_NUMBER;
    }
    NewtonSearch s = newton_to_neighbours(lo, hi, below, c.shift, std::ref(f));
    evaluations += s.evaluations;
    if (s.hi.evaluated && s.hi.at.value == 0) return on_rising_part(c, i, s.hi.x) ? s.hi.x : NOT_A_NUMBER;
    for (BracketEnd* end : {&s.lo, &s.hi}) {
        if (end->evaluated && end->at.exact) continue;
        end->at = exact_sample(e, ln_p, end->x, end->evaluated ? end->at : NO_SAMPLE);
        ++evaluations;
    }
    if (s.lo.at.value == 0) return s.lo.x;
    if (!(s.lo.at.value < 0) || !(s.hi.at.value >= 0)) return NOT_A_NUMBER;
    double root = std::fabs(s.hi.at.value) <= std::fabs(s.lo.at.value) ? s.hi.x : s.lo.x;
    return on_rising_part(c, i, root) ? root : NOT_A_NUMBER;
}

// The search on every rising part in turn, without the test of a curve too flat.
BoilingResult search_boiling_temperature(const CurveFacts& c, double ln_p)
{
    int evaluations = 0;
    for (int i = 0; i < c.parts.count; ++i) {
        double root = root_on_part(c, ln_p, i, evaluations);
        if (root == root) {
            BoilingResult found = result(root, BoilingStatus::bracketed);
            found.newton_steps = evaluations;
            return found;
        }
    }
    BoilingResult none = no_root(c.equation, c.parts);
    none.newton_steps = evaluations;
    return none;
}

// ---------------------------------------------------------------- the answer

// The share of T that the rounding of the equation's terms may move it by, at most, for T
// to count as the boiling temperature.
constexpr double DETERMINED_SHARE = 1e-6;

// Whether the rounding of the equation's terms at T alone could move the root by more than
// a millionth of T (in kelvin). The rounding is at most a few of a double's relative errors
// of each term's magnitude and of ln p (bounded above): where the curve, a millionth of T
// above or below the root and still on its rising part, stays within it, the root could be
// there as well.
bool too_flat(const CurveFacts& c, double ln_p, double T)
{
    const VapourEquation& e = c.equation;
    double spread = 4 * std::numeric_limits<double>::epsilon() * (ln_pressure_terms_bound(e, T) + std::fabs(ln_p));
    double kelvin = e.celsius ? T + ZERO_CELSIUS : T;
    double reach = DETERMINED_SHARE * std::fabs(kelvin);
    // Far from flat: the slope alone carries the curve past the rounding within a tenth of
    // the reach.
    double slope = 0;
    double doubt = 0;
    ln_pressure_estimate(e, T, slope, doubt);
    if (spread * 10 < reach * std::fabs(slope)) return false;
    // The root stays on its rising part: a side past the part's end does not count.
    double low = domain_lowest(e);
    double high = INFINITY;
    const RisingParts& parts = c.parts;
    for (int i = 0; i < parts.count; ++i) {
        if (parts.low[i] <= T && T <= parts.high[i]) {
            low = parts.low[i];
            high = parts.high[i];
        }
    }
    double above = T + reach;
    double below = T - reach;
    if (above < high && !(residual_at(e, ln_p, above) > spread)) return true;
    return below > low && !(residual_at(e, ln_p, below) < -spread);
}

// The result as an answer: a root where the curve is too flat to determine it is none.
BoilingResult determined(const CurveFacts& c, double ln_p, BoilingResult found)
{
    if (found.status == BoilingStatus::no_root || !too_flat(c, ln_p, found.temperature)) return found;
    found.temperature = NOT_A_NUMBER;
    found.status = BoilingStatus::no_root;
    found.too_flat = true;
    return found;
}

// ---------------------------------------------------------------- the dialogue's Newton

// True where f changes sign within the tolerance's reach of T: between T - δ and T + δ,
// δ = 2·RESIDUAL_TOLERANCE/|slope|, and at least the neighbouring doubles.
bool crosses_near(const VapourEquation& e, double ln_p, double T)
{
    double reach = 2 * RESIDUAL_TOLERANCE / std::fabs(ln_pressure_slope(e, T));
    double below = std::fmin(T - reach, next_down(T));
    double above = std::fmax(T + reach, next_up(T));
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

// Half a unit of the sixth decimal, the dialogue's last printed digit.
constexpr double HALF_SIXTH_DECIMAL = 0.5e-6;

// Whether the converged estimate T lies within half a unit of the sixth decimal of the
// search's root. The root lies within the tolerance's reach of T (crosses_near): where that
// is short enough, the search is not needed.
bool near_root(const CurveFacts& curve, double ln_p, double T)
{
    if (2 * RESIDUAL_TOLERANCE / std::fabs(ln_pressure_slope(curve.equation, T)) <= HALF_SIXTH_DECIMAL) return true;
    BoilingResult found = search_boiling_temperature(curve, ln_p);
    return found.status != BoilingStatus::no_root && std::fabs(found.temperature - T) <= HALF_SIXTH_DECIMAL;
}

// The dialogue's Newton iteration on the ln form, and the search where it cannot end at the
// root.
BoilingResult newton_boiling_temperature(const CurveFacts& curve, double ln_p, double p)
{
    const VapourEquation& e = curve.equation;
    BoilingCoefficients c{p, e.coefficient[0], e.coefficient[1], e.coefficient[2]};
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
            } else if (!(ln_pressure_slope(e, next) > 0)) {
                // Where the curve falls through p, or has its turning point there, the root
                // is no boiling temperature: the rising part decides.
                end = NewtonEnd::falling;
            } else if (!near_root(curve, ln_p, next)) {
                end = NewtonEnd::off_root;
            } else {
                return {next,         steps, BoilingStatus::newton_converged, NewtonEnd::converged, NOT_A_NUMBER,
                        NOT_A_NUMBER, false};
            }
            break;
        }
        T = next;
    }
    BoilingResult bracketed = usable(e, p) ? search_boiling_temperature(curve, ln_p) : no_root(e, RisingParts{});
    bracketed.newton_steps = steps;
    bracketed.newton_end = end;
    return bracketed;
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

CurveFacts curve_facts(const VapourEquation& e)
{
    return {e, rising_parts(e), highest_start(e), curve_shift(e)};
}

BoilingResult solve_boiling_temperature(const CurveFacts& curve, double p)
{
    if (!usable(curve.equation, p)) return result(NOT_A_NUMBER, BoilingStatus::no_root);
    double ln_p = correct_log(p);
    return determined(curve, ln_p, search_boiling_temperature(curve, ln_p));
}

BoilingResult solve_boiling_temperature(const VapourEquation& e, double p)
{
    return solve_boiling_temperature(curve_facts(e), p);
}

BoilingResult dialogue_boiling_temperature(const VapourEquation& e, double p)
{
    CurveFacts curve = curve_facts(e);
    if (e.form != EquationForm::ln) return solve_boiling_temperature(curve, p);
    double ln_p = correct_log(p);
    BoilingResult found = newton_boiling_temperature(curve, ln_p, p);
    return determined(curve, ln_p, found);
}

}  // namespace boilcalc
