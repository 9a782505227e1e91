// The vapour-pressure root finder: a safeguarded Newton search inside the root's bracket for
// every form in the command forms, the dialogue's Newton iteration from 1000 K,
// and the plain bracketing search where neither can end.
#include "boiling_root.h"
#include "bisection.h"
#include "elementary.h"

#include <bit>
#include <cmath>
#include <cstdint>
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

// ln p, kept for the last p: the search and the answer's check that follows it take the same
// pressure's logarithm.
double ln_of_pressure(double p)
{
    static KeptValue kept = {1, 0};
    return kept_log(kept, p);
}

bool inside_tolerance(double residual)
{
    return -RESIDUAL_TOLERANCE < residual && residual < RESIDUAL_TOLERANCE;
}

BoilingResult result(double T, BoilingStatus status)
{
    return {T, 0, status, NewtonEnd::not_run, NOT_A_NUMBER, NOT_A_NUMBER, false};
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

// ---------------------------------------------------------------- the safeguarded search

// Order keys within this many of each other are a step too small to bracket the root by
// itself: the probe beyond it goes this far.
constexpr std::uint64_t PROBE_KEYS = 4;
// A Newton step of at most this many doubles (a relative step near 2e-10) has arrived: the
// step's own error, near its square, is below a double's spacing, and the correctly rounded
// curve closes the bracket from its target.
constexpr std::uint64_t ARRIVAL_KEYS = std::uint64_t{1} << 20;
// Past this many evaluations outside a bracket the search hands over to the doubling and
// halving of the plain bracket: far beyond any curve a table prints.
constexpr int MAX_OPEN_STEPS = 4096;

// A point of the curve: T, f(T) = ln p(T) - ln p and d ln p / dT.
struct Point {
    double T;
    double f;
    double slope;
    double shift;  // the curve's ln p is nearly a straight line in 1/(T + shift)
};

// The shift that makes ln p nearly a straight line in 1/(T + shift): T + C for antoine, the
// kelvin temperature for the others.
double curve_shift(const VapourEquation& e)
{
    if (e.form == EquationForm::antoine || e.form == EquationForm::antoine_ln) return e.coefficient[2];
    return e.celsius ? ZERO_CELSIUS : 0;
}

// The point at T; with estimate, from the estimate of ln p that the steps towards the root
// take where the correctly rounded values cost far more (dippr101's exponential).
Point point_at(const VapourEquation& e, double ln_p, double T, bool estimate = false)
{
    Point point{T, 0, 0, curve_shift(e)};
    point.f = (estimate ? ln_pressure_estimate(e, T, point.slope) : ln_pressure_with_slope(e, T, point.slope)) - ln_p;
    return point;
}

// The Newton step from a point, taken in u = 1/(T + shift), where ln p of a vapour-pressure
// curve is nearly a straight line (a line A + B/T in one step); not a number where it has
// none (a slope that is not above zero, a value that is not finite, a step past u = 0).
double newton_target(const Point& at)
{
    if (!(at.slope > 0) || !std::isfinite(at.f)) return NOT_A_NUMBER;
    double x = at.T + at.shift;
    double next = NOT_A_NUMBER;
    if (x > 0) {
        double q = 1 + at.f / (x * at.slope);
        if (!(q > 0)) return NOT_A_NUMBER;
        next = x / q - at.shift;
    } else {
        next = at.T - at.f / at.slope;
    }
    return std::isfinite(next) ? next : NOT_A_NUMBER;
}

// Whether the Newton step from the point moves it by ARRIVAL_KEYS doubles at most.
bool arrived(const Point& at)
{
    double target = newton_target(at);
    if (target != target) return false;
    std::uint64_t from = order_key(at.T);
    std::uint64_t key = order_key(target);
    return (key >= from ? key - from : from - key) <= ARRIVAL_KEYS;
}

// The search's state: the bracket as far as it is known (lo with f < 0, hi with f >= 0 or
// not a number), and the last point evaluated.
struct Search {
    bool have_lo;
    bool have_hi;
    Point lo;
    Point hi;
    Point last;
    int evaluations;
};

void take(Search& s, const Point& point)
{
    s.last = point;
    ++s.evaluations;
    if (point.f < 0) {
        s.lo = point;
        s.have_lo = true;
    } else {
        s.hi = point;
        s.have_hi = true;
    }
}

// The next T inside the bracket (lo, hi), as rtsafe takes it: the Newton step from the last
// point where it lands strictly inside and is at most half the step before the last one
// (counted in doubles), a probe a few doubles on where the step is too small to cross the
// root by itself, and the halfway double otherwise. steps holds the last two steps' sizes
// and is brought up to date.
double next_inside(const Search& s, std::uint64_t (&steps)[2])
{
    std::uint64_t lo_key = order_key(s.lo.T);
    std::uint64_t hi_key = order_key(s.hi.T);
    std::uint64_t width = hi_key - lo_key;
    double target = newton_target(s.last);
    if (target == target) {
        bool up = s.last.f < 0;
        std::uint64_t from = order_key(s.last.T);
        std::uint64_t key = order_key(target);
        if (up && key < from + PROBE_KEYS) key = from + PROBE_KEYS;
        if (!up && key + PROBE_KEYS > from) key = from - PROBE_KEYS;
        std::uint64_t step = up ? key - from : from - key;
        if (key > lo_key && key < hi_key && step <= steps[0] / 2) {
            steps[0] = steps[1];
            steps[1] = step;
            return from_order_key(key);
        }
    }
    steps[0] = steps[1];
    steps[1] = width / 2;
    return from_order_key(lo_key + width / 2);
}

// The root in the bracket, to the nearest double: the neighbour with the smaller |f| (the
// upper one where they tie).
//
// With arrive, the root need not be closed: a Newton step of a few doubles at most ends the
// search at its target, and the correctly rounded curve closes the bracket after.
double close_search(const VapourEquation& e, double ln_p, Search& s, bool estimate, bool arrive)
{
    std::uint64_t steps[2] = {~std::uint64_t{0}, ~std::uint64_t{0}};
    while (order_key(s.hi.T) - order_key(s.lo.T) > 1) {
        if (arrive && arrived(s.last)) return newton_target(s.last);
        take(s, point_at(e, ln_p, next_inside(s, steps), estimate));
    }
    return std::fabs(s.hi.f) <= std::fabs(s.lo.f) ? s.hi.T : s.lo.T;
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

// One step outside a bracket: the Newton step where it stays in the part (and no further
// than a thousand times from the last T), doubling or halving towards the root otherwise.
double next_outside(const Search& s, double low_end, double high_end)
{
    double T = s.last.T;
    bool up = s.last.f < 0;
    double target = newton_target(s.last);
    if (target == target && target > low_end && target < high_end && target < T * 1024 && target > T / 1024 &&
        target != T) {
        return target;
    }
    if (up) {
        double next = T * 2;
        if (next >= high_end) return halfway_between(T, high_end);
        return std::isfinite(next) ? next : std::numeric_limits<double>::max();
    }
    double next = T / 2;
    if (next <= low_end) return halfway_between(low_end, T);
    return next;
}

enum class SearchEnd { root, none, open };

// The end of a rising part on the root's side of the first point, as the plain bracket takes
// it: a start of the part inside the domain must lie below p (or be the root), and an end in
// a maximum at or above it. Where the first point lies below p, the part's start does too,
// and where it lies at or above p, so does the part's end: those are not evaluated (both are,
// where the first point's value is not a number). Sets what the end gives of the bracket;
// returns the search's end where it decides it.
std::optional<SearchEnd> take_ends(const VapourEquation& e, double ln_p, double low_end, double high_end,
                                   bool estimate, Search& s, double& root)
{
    if (low_end != 0 && !(s.last.f < 0)) {
        Point low = point_at(e, ln_p, low_end, estimate);
        ++s.evaluations;
        if (low.f == 0) {
            root = low_end;
            return SearchEnd::root;
        }
        if (!(low.f < 0)) return SearchEnd::none;
        s.lo = low;
        s.have_lo = true;
    }
    if (std::isfinite(high_end) && !(s.last.f >= 0)) {
        Point high = point_at(e, ln_p, high_end, estimate);
        ++s.evaluations;
        if (!(high.f >= 0)) return SearchEnd::none;
        s.hi = high;
        s.have_hi = true;
    }
    return std::nullopt;
}

// Steps outside the bracket until both its sides are known: root where a Newton step
// arrives first, none where the part's open end is reached, open past MAX_OPEN_STEPS.
std::optional<SearchEnd> find_bracket(const VapourEquation& e, double ln_p, double low_end, double high_end,
                                      bool estimate, Search& s, double& root)
{
    while (!(s.have_lo && s.have_hi)) {
        if (s.evaluations > MAX_OPEN_STEPS) return SearchEnd::open;
        if (arrived(s.last)) {
            root = newton_target(s.last);
            return SearchEnd::root;
        }
        double T = next_outside(s, low_end, high_end);
        // The part's open end itself is reached: no root towards it.
        if (!(T > low_end) || !(T < high_end) || T == s.last.T) return SearchEnd::none;
        take(s, point_at(e, ln_p, T, estimate));
        if (T == std::numeric_limits<double>::max() && !s.have_hi) return SearchEnd::none;
    }
    return std::nullopt;
}

// The safeguarded search on one rising part (low_end, high_end) from no higher than highest:
// the first point, the part's end on the root's side of it as the plain bracket takes it,
// then Newton steps inside what is known of the bracket, until a step arrives within
// ARRIVAL_KEYS doubles of the root: root is its target. open where the search gave up
// outside a bracket (the plain one decides then).
SearchEnd search_part(const VapourEquation& e, double ln_p, double low_end, double high_end, double highest,
                      double& root, int& evaluations, bool estimate)
{
    Search s{};
    take(s, point_at(e, ln_p, start_on(highest, low_end, high_end), estimate));
    std::optional<SearchEnd> end = take_ends(e, ln_p, low_end, high_end, estimate, s, root);
    if (!end) end = find_bracket(e, ln_p, low_end, high_end, estimate, s, root);
    if (!end) {
        root = close_search(e, ln_p, s, estimate, true);
        end = SearchEnd::root;
    }
    evaluations += s.evaluations;
    return *end;
}

// The root of the correctly rounded curve near `near`, the root of its estimate, on the
// rising part (low_end, high_end): the bracket found by steps of 1, 2, 4 ... doubles away
// from it, then closed as the search closes it. open where the steps reach the part's ends
// first (the plain bracket decides then).
SearchEnd refine_part(const VapourEquation& e, double ln_p, double low_end, double high_end, double near,
                      double& root, int& evaluations)
{
    Search s{};
    take(s, point_at(e, ln_p, near));
    bool up = s.last.f < 0;
    std::uint64_t from = order_key(near);
    for (std::uint64_t distance = 1; !(s.have_lo && s.have_hi); distance *= 2) {
        std::uint64_t key = up ? from + distance : from - distance;
        double T = from_order_key(key);
        if (distance > (std::uint64_t{1} << 40) || !(T > low_end) || !(T < high_end)) {
            evaluations += s.evaluations;
            return SearchEnd::open;
        }
        take(s, point_at(e, ln_p, T));
    }
    root = close_search(e, ln_p, s, false, false);
    evaluations += s.evaluations;
    return SearchEnd::root;
}

// ---------------------------------------------------------------- Newton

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

// ---------------------------------------------------------------- the parts and the answer

// What the search takes of an equation's curve: its rising parts and its highest start.
struct CurveFacts {
    RisingParts parts;
    double highest_start;
};

// The facts of the equation's curve: found again only where the equation differs from the
// last one asked about (the lines of one table share theirs).
const CurveFacts& curve_facts(const VapourEquation& e)
{
    static VapourEquation last{};
    static CurveFacts facts = {rising_parts(last), highest_start(last)};
    bool same = last.form == e.form && last.celsius == e.celsius;
    for (int i = 0; same && i < MAX_COEFFICIENTS; ++i) {
        same = std::bit_cast<std::uint64_t>(last.coefficient[i]) == std::bit_cast<std::uint64_t>(e.coefficient[i]);
    }
    if (!same) {
        last = e;
        facts = {rising_parts(e), highest_start(e)};
    }
    return facts;
}

const RisingParts& rising_parts_of_equation(const VapourEquation& e)
{
    return curve_facts(e).parts;
}

// The share of T that the rounding of the equation's terms may move it by, at most, for T
// to count as the boiling temperature.
constexpr double DETERMINED_SHARE = 1e-6;

// Whether the rounding of the equation's terms at T alone could move the root by more than
// a millionth of T (in kelvin). The rounding is at most a few of a double's relative errors
// of each term's magnitude and of ln p (bounded above): where the curve, a millionth of T
// above or below the root and still on its rising part, stays within it, the root could be
// there as well.
bool too_flat(const VapourEquation& e, double ln_p, double T)
{
    double spread = 4 * std::numeric_limits<double>::epsilon() * (ln_pressure_terms_bound(e, T) + std::fabs(ln_p));
    double kelvin = e.celsius ? T + ZERO_CELSIUS : T;
    double reach = DETERMINED_SHARE * std::fabs(kelvin);
    // Far from flat: the slope alone carries the curve past the rounding within a tenth of
    // the reach.
    double slope = 0;
    ln_pressure_estimate(e, T, slope);
    if (spread * 10 < reach * std::fabs(slope)) return false;
    // The root stays on its rising part: a side past the part's end does not count.
    double low = domain_lowest(e);
    double high = INFINITY;
    const RisingParts& parts = rising_parts_of_equation(e);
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
BoilingResult determined(const VapourEquation& e, double p, BoilingResult found)
{
    if (found.status == BoilingStatus::no_root || !too_flat(e, ln_of_pressure(p), found.temperature)) return found;
    found.temperature = NOT_A_NUMBER;
    found.status = BoilingStatus::no_root;
    found.too_flat = true;
    return found;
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
    double ln_p = ln_of_pressure(p);
    const RisingParts& parts = rising_parts_of_equation(e);
    for (int i = 0; i < parts.count; ++i) {
        Bounds bounds = find_bounds(e, ln_p, parts.low[i], parts.high[i]);
        if (bounds.found == BoundsFound::root_at_low) return result(bounds.lo, BoilingStatus::bracketed);
        if (bounds.found == BoundsFound::bracket) {
            return result(close_bracket(e, ln_p, bounds.lo, bounds.hi), BoilingStatus::bracketed);
        }
    }
    return no_root(e, parts);
}

BoilingResult search_boiling_temperature(const VapourEquation& e, double p)
{
    if (!usable(e, p)) return result(NOT_A_NUMBER, BoilingStatus::no_root);
    double ln_p = ln_of_pressure(p);
    const CurveFacts& facts = curve_facts(e);
    const RisingParts& parts = facts.parts;
    int evaluations = 0;
    for (int i = 0; i < parts.count; ++i) {
        double root = NOT_A_NUMBER;
        bool estimate = !estimate_is_exact(e);
        SearchEnd end =
            search_part(e, ln_p, parts.low[i], parts.high[i], facts.highest_start, root, evaluations, estimate);
        // The search ends where a Newton step arrives within a few doubles of the root (of the
        // estimate, where it led the way): the correctly rounded curve decides the root there.
        if (end == SearchEnd::root) end = refine_part(e, ln_p, parts.low[i], parts.high[i], root, root, evaluations);
        if (end == SearchEnd::open) {
            // Only a curve no table prints gets here: the plain bracket decides.
            BoilingResult plain = bracket_boiling_temperature(e, p);
            plain.newton_steps = evaluations;
            return plain;
        }
        if (end == SearchEnd::root) {
            BoilingResult found = result(root, BoilingStatus::bracketed);
            found.newton_steps = evaluations;
            return found;
        }
    }
    return no_root(e, parts);
}

BoilingResult solve_boiling_temperature(const VapourEquation& e, double p)
{
    return determined(e, p, search_boiling_temperature(e, p));
}

BoilingResult dialogue_boiling_temperature(const VapourEquation& e, double p)
{
    return determined(e, p, newton_boiling_temperature(e, p));
}

BoilingResult newton_boiling_temperature(const VapourEquation& e, double p)
{
    if (e.form != EquationForm::ln) return search_boiling_temperature(e, p);
    BoilingCoefficients c{p, e.coefficient[0], e.coefficient[1], e.coefficient[2]};
    double ln_p = ln_of_pressure(p);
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
            } else {
                return {next,         steps,        BoilingStatus::newton_converged, NewtonEnd::converged,
                        NOT_A_NUMBER, NOT_A_NUMBER, false};
            }
            break;
        }
        T = next;
    }
    BoilingResult bracketed = search_boiling_temperature(e, p);
    bracketed.newton_steps = steps;
    bracketed.newton_end = end;
    return bracketed;
}
