// Bisection to the nearest double: the one search that narrows a change of sign down to two
// neighbouring doubles, for the root finder's bracket and the equations' turning points alike.
#pragma once

#include <bit>
#include <cstdint>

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
template <typename Below>
Neighbours bisect_to_neighbours(double lo, double hi, Below below)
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
