// Double-double arithmetic: a value hi + lo of two doubles with |lo| at most half an ulp of
// hi, from exact sums (Knuth's two-sum) and exact products (Dekker's splitting). Each
// operation must round on its own, as written: whatever includes this is compiled without
// contraction (cmake/floating_point.cmake).
#pragma once

namespace console {

namespace double_double {

struct Pair {
    double hi;
    double lo;
};

constexpr Pair fast_two_sum(double a, double b)  // |a| >= |b|, or a == 0
{
    double s = a + b;
    return {s, b - (s - a)};
}

constexpr Pair two_sum(double a, double b)
{
    double s = a + b;
    double b_part = s - a;
    return {s, (a - (s - b_part)) + (b - b_part)};
}

constexpr Pair split(double a)  // into two halves of 26 bits each; |a| < 2^995
{
    double c = 134217729.0 * a;  // 2^27 + 1
    double hi = c - (c - a);
    return {hi, a - hi};
}

constexpr Pair two_product(double a, double b)
{
    double p = a * b;
    Pair x = split(a);
    Pair y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace double_double

}  // namespace console
