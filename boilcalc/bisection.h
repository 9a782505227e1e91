// The searches to the nearest double: bisection of a test of doubles, and the safeguarded
// Newton search that every root of boilcalc goes through (each form's boiling temperature, in
// both faces, and the turning points of the equations' slopes), down to two neighbouring
// doubles.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace boilcalc {

// Doubles in the order of their values as unsigned whole numbers: positive ones are ordered
// as their patterns already, negative ones the other way round. -0 and +0 are neighbours.
constexpr std::uint64_t SIGN_BIT = std::uint64_t{1} << 63;

inline std::uint64_t order_key(double x)
{
    auto bits = std::bit_cast<std::uint64_t>(x);
    return (bits & SIGN_BIT) ? ~bits : bits | SIGN_BIT;
}

inline double from_order_key(std::uint64_t key)
{
    return std::bit_cast<double>((key & SIGN_BIT) ? key & ~SIGN_BIT : ~key);
}

// The next double above x and the one below it, for any x but NaN: +inf above the largest,
// -0 and +0 as neighbours.
inline double next_up(double x)
{
    return from_order_key(order_key(x) + 1);
}

inline double next_down(double x)
{
    return from_order_key(order_key(x) - 1);
}

// The double halfway between lo and hi (lo <= hi), counted in the order of the doubles, not
// in their values: halfway between 1e-300 and 1 is near 1e-150.
inline double halfway_between(double lo, double hi)
{
    std::uint64_t lo_key = order_key(lo);
    return from_order_key(lo_key + (order_key(hi) - lo_key) / 2);
}

// Two doubles, hi the next one above lo.
struct Neighbours {
    double lo;
    double hi;
};

// Where `below` (a test of one double) turns from true to false between lo and hi, to the
// nearest double: the neighbours at which it holds and no longer holds.
//
// Invariant: lo < hi, below(lo) holds and below(hi) does not; the ends are taken as given and
// never tested themselves. Each step tests the double halfway between them and keeps the half
// where the change lies, so the search ends after at most 64 steps.
template <typename Below> Neighbours bisect_to_neighbours(double lo, double hi, Below below)
{
    std::uint64_t lo_key = order_key(lo);
    std::uint64_t hi_key = order_key(hi);
    while (hi_key - lo_key > 1) {
        std::uint64_t mid_key = lo_key + (hi_key - lo_key) / 2;
        if (below(from_order_key(mid_key))) {
            lo_key = mid_key;
        } else {
            hi_key = mid_key;
        }
    }
    return {from_order_key(lo_key), from_order_key(hi_key)};
}

// ---------------------------------------------------------------- the safeguarded Newton search

// A function's value and slope at one double, as the search's callable gives them. exact says
// whether value is the correctly rounded function's own double (an estimate otherwise, whose
// sign is beyond doubt).
struct Sample {
    double value;
    double slope;
    bool exact;
};

// One end of the search's bracket: where it is, and the sample there (not evaluated: the end
// as given, its sample not a number).
struct BracketEnd {
    double x;
    Sample at;
    bool evaluated;
};

struct NewtonSearch {
    BracketEnd lo;
    BracketEnd hi;  // the next double above lo.x
    int evaluations;
};

// The farthest a step that is no Newton step goes from the last double evaluated: ten
// binades, so that an end not yet evaluated (the largest double, say) is approached by
// factors of 1024 rather than tested.
constexpr std::uint64_t FARTHEST_KEYS = std::uint64_t{10} << 52;

// The Newton step from x with the sample s, taken in u = 1/(x + shift) where x + shift > 0
// (a vapour-pressure curve is nearly a straight line in it: a line A + B/T in one step) and
// in x itself elsewhere (a shift that is not a number); not a number where it has none (a
// slope not above zero, a slope or a value not finite, a step past u = 0).
inline double newton_target(double x, const Sample& s, double shift)
{
    if (!(s.slope > 0) || !std::isfinite(s.slope) || !std::isfinite(s.value)) return NAN;
    double moved = x + shift;
    double next = NAN;
    if (moved > 0) {
        double q = 1 + s.value / (moved * s.slope);
        if (!(q > 0)) return NAN;
        next = moved / q - shift;
    } else {
        next = x - s.value / s.slope;
    }
    return std::isfinite(next) ? next : NAN;
}

// Where f, rising through zero, changes sign between the ends lo and hi, to the nearest
// double: the neighbours at which f < 0 and f >= 0 (or is not a number), with f's samples
// there; where f is zero at a double, that one and the one below it, not evaluated. f(x) gives a Sample. An end is given evaluated (the caller's first point, or an end
// of the domain it checked) or as it is; the first step goes from lo where from_lo holds, from
// hi otherwise.
//
// Invariant: lo < hi, f(lo) < 0 and not f(hi) < 0, for an end not evaluated as given: the
// search never evaluates an end. Each step evaluates one double strictly between them and
// keeps the side where the change lies, so the bracket loses a double at least with every
// step and the search ends at two neighbours. The double is the Newton step from the last one
// evaluated (and one double beyond, so that a step onto the root crosses it) where it lands strictly inside and is at most
// half as long as the step before the last one, in doubles, as rtsafe takes it; otherwise the
// halfway double, in the order of the doubles, but no further from the last one evaluated than
// twice the last step (and two doubles) or FARTHEST_KEYS: after a short step the root is near.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
template <typename F> NewtonSearch newton_to_neighbours(BracketEnd lo, BracketEnd hi, bool from_lo, double shift, F f)
{
    NewtonSearch s{lo, hi, 0};
    BracketEnd last = from_lo ? lo : hi;
    std::uint64_t steps[2] = {~std::uint64_t{0}, ~std::uint64_t{0}};
    while (order_key(s.hi.x) - order_key(s.lo.x) > 1) {
        std::uint64_t lo_key = order_key(s.lo.x);
        std::uint64_t hi_key = order_key(s.hi.x);
        std::uint64_t from = order_key(last.x);
        std::uint64_t key = 0;
        std::uint64_t step = 0;
        bool newton = false;
        double target = last.evaluated ? newton_target(last.x, last.at, shift) : NAN;
        if (target == target) {
            bool up = last.at.value < 0;
            key = order_key(target);
            // A step that the rounding of x + shift has lost points back or nowhere: it would
            // creep one double at a time (a root near x = 0 with a large shift has 2^62 doubles
            // before it). Such a step is not taken, and the halving goes on growing.
            bool lost = up ? key + 1 < from : key > from + 1;
            if (up) key = (key > from ? key : from) + 1;
            if (!up) key = (key < from ? key : from) - 1;
            step = up ? key - from : from - key;
            newton = !lost && key > lo_key && key < hi_key && step <= steps[0] / 2;
        }
        if (!newton) {
            key = lo_key + (hi_key - lo_key) / 2;
            std::uint64_t farthest = steps[1] < FARTHEST_KEYS / 2 ? 2 * steps[1] + 2 : FARTHEST_KEYS;
            if (key > from && key - from > farthest) key = from + farthest;
            if (key < from && from - key > farthest) key = from - farthest;
            step = key > from ? key - from : from - key;
        }
        steps[0] = steps[1];
        steps[1] = step;
        double x = from_order_key(key);
        Sample at = f(x);
        ++s.evaluations;
        last = {x, at, true};
        if (at.value < 0) {
            s.lo = last;
        } else {
            s.hi = last;
        }
        // f is zero at x: the change is there.
        if (at.value == 0) s.lo = {next_down(x), {NAN, NAN, false}, false};
    }
    return s;
}

}  // namespace boilcalc
