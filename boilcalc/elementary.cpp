// The elementary functions of boilcalc's arithmetic, correctly rounded: each gives the double
// nearest to the exact value, with nothing but +, -, *, / on doubles and integer arithmetic, so
// that no C library and no instruction set can change a result.
//
// Method. A fast path finds the result as an unevaluated sum hi + lo of two doubles (double-double
// arithmetic: exact sums and products by Knuth's two-sum and Dekker's splitting) with a relative
// error below 2^-100 (the largest seen over 3 * 10^5 inputs: 2^-103), far inside the bound
// `fast_error` of 2^-80 that the rounding test assumes. Where hi + lo - err and hi + lo + err
// round to the same double, that double is the answer: all but about one input in 10^7. Otherwise
// the exact value lies too near the midpoint between two doubles, and a slow path computes it
// again in fixed point, 256 bits after the binary point (`Fixed`), with an absolute error below
// 2^-240 (relative 2^-185, as |log x| > 2^-54), and rounds that. The worst cases known from
// exhaustive searches lie some 2^-60 ulp (2^-113 relative) from a midpoint, so the slow path's
// rounding is always the right one. The only exact results, log 1 = 0 and exp 0 = 1, are taken first.
//
//   log: x = 2^e m, m in [sqrt(1/2), sqrt(2)); log x = e log 2 + 2 atanh t with t = (m-1)/(m+1),
//        |t| < 0.172, and atanh t = t + t^3/3 + t^5/5 + ...
//   exp: k = the integer nearest to x / log 2, r = x - k log 2 (|r| < 0.35);
//        exp x = 2^k exp r, and exp r = 1 + r + r^2/2! + ...
//
// Compiled without contraction (cmake/floating_point.cmake): each operation rounds as written,
// on every target.
#include "elementary.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// ---- Double-double arithmetic: a value hi + lo with |lo| at most half an ulp of hi.

struct Pair {
    double hi;
    double lo;
};

Pair fast_two_sum(double a, double b)  // |a| >= |b|, or a == 0
{
    double s = a + b;
    return {s, b - (s - a)};
}

Pair two_sum(double a, double b)
{
    double s = a + b;
    double b_part = s - a;
    return {s, (a - (s - b_part)) + (b - b_part)};
}

Pair split(double a)  // into two halves of 26 bits each; |a| < 2^995
{
    double c = 134217729.0 * a;  // 2^27 + 1
    double hi = c - (c - a);
    return {hi, a - hi};
}

Pair two_product(double a, double b)
{
    double p = a * b;
    Pair x = split(a);
    Pair y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Pair add(Pair a, Pair b)
{
    Pair s = two_sum(a.hi, b.hi);
    Pair t = two_sum(a.lo, b.lo);
    s = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(s.hi, s.lo + t.lo);
}

Pair multiply(Pair a, Pair b)
{
    Pair p = two_product(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Pair divide(Pair a, double n)
{
    double q = a.hi / n;
    Pair p = two_product(q, n);
    return fast_two_sum(q, (((a.hi - p.hi) - p.lo) + a.lo) / n);
}

// log 2 in three parts: the first has 42 bits, so that its product with an exponent is exact.
constexpr double log2_high = 0x1.62e42fefa3800p-1;
constexpr double log2_middle = 0x1.ef35793c76730p-45;
constexpr double log2_low = 0x1.f97b57a079a19p-103;

// The relative error that the rounding test allows the fast path.
constexpr double fast_error = 0x1p-80;

// The double nearest to hi + lo, where the exact value is within `fast_error` of it (relative),
// or NaN where that interval holds a midpoint, and the slow path must decide.
double rounded_or_nan(Pair y)
{
    double err = (y.hi < 0 ? -y.hi : y.hi) * fast_error;
    double below = y.hi + (y.lo - err);
    double above = y.hi + (y.lo + err);
    return below == above ? below : std::numeric_limits<double>::quiet_NaN();
}

double power_of_two(int k)  // 2^k for -1022 <= k <= 1023
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52);
}

// ---- Fixed point: 320 bits in ten 32-bit limbs (limb[0] the lowest), 256 of them after the
// binary point. Values are at most a few thousand; the routines truncate.

constexpr int limbs = 10;
constexpr int fraction_bits = 256;

struct Fixed {
    std::uint32_t limb[limbs];
};

Fixed fixed_one()
{
    Fixed r{};
    r.limb[fraction_bits / 32] = 1;
    return r;
}

// |v|, for |v| in [2^-200, 2^63).
Fixed fixed_from(double v)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(v) & ~(std::uint64_t{1} << 63);
    std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int shift = static_cast<int>(bits >> 52) - 1023 - 52 + fraction_bits;  // of the lowest bit
    Fixed r{};
    for (int i = 0; i < 53; ++i) {
        if ((mantissa >> i) & 1) r.limb[(shift + i) / 32] |= std::uint32_t{1} << ((shift + i) % 32);
    }
    return r;
}

bool is_zero(const Fixed& a)
{
    for (std::uint32_t l : a.limb) {
        if (l != 0) return false;
    }
    return true;
}

bool less(const Fixed& a, const Fixed& b)
{
    for (int i = limbs - 1; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
    }
    return false;
}

Fixed plus(const Fixed& a, const Fixed& b)
{
    Fixed r{};
    std::uint64_t carry = 0;
    for (int i = 0; i < limbs; ++i) {
        carry += std::uint64_t{a.limb[i]} + b.limb[i];
        r.limb[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    return r;
}

Fixed minus(const Fixed& a, const Fixed& b)  // a >= b
{
    Fixed r{};
    std::uint64_t borrow = 0;
    for (int i = 0; i < limbs; ++i) {
        std::uint64_t d = std::uint64_t{a.limb[i]} - b.limb[i] - borrow;
        r.limb[i] = static_cast<std::uint32_t>(d);
        borrow = (d >> 63) & 1;
    }
    return r;
}

Fixed difference(const Fixed& a, const Fixed& b, bool& negative)  // |a - b|, and whether a < b
{
    negative = less(a, b);
    return negative ? minus(b, a) : minus(a, b);
}

Fixed times(const Fixed& a, const Fixed& b)
{
    std::uint64_t product[2 * limbs + 1] = {};
    for (int i = 0; i < limbs; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < limbs; ++j) {
            carry += std::uint64_t{a.limb[i]} * b.limb[j] + product[i + j];
            product[i + j] = carry & 0xffffffffu;
            carry >>= 32;
        }
        product[i + limbs] += carry;
    }
    Fixed r{};
    for (int i = 0; i < limbs; ++i) r.limb[i] = static_cast<std::uint32_t>(product[i + fraction_bits / 32]);
    return r;
}

Fixed times(const Fixed& a, std::uint32_t n)
{
    Fixed r{};
    std::uint64_t carry = 0;
    for (int i = 0; i < limbs; ++i) {
        carry += std::uint64_t{a.limb[i]} * n;
        r.limb[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    return r;
}

Fixed divided(const Fixed& a, std::uint32_t n)
{
    Fixed r{};
    std::uint64_t rest = 0;
    for (int i = limbs - 1; i >= 0; --i) {
        rest = (rest << 32) | a.limb[i];
        r.limb[i] = static_cast<std::uint32_t>(rest / n);
        rest %= n;
    }
    return r;
}

Fixed doubled(const Fixed& a)
{
    return plus(a, a);
}

// a / b for a < b < 2^62, by long division, one bit of the quotient at a time.
Fixed divided(Fixed a, const Fixed& b)
{
    Fixed q{};
    for (int bit = fraction_bits - 1; bit >= 0; --bit) {
        a = doubled(a);
        if (!less(a, b)) {
            a = minus(a, b);
            q.limb[bit / 32] |= std::uint32_t{1} << (bit % 32);
        }
    }
    return q;
}

bool bit_of(const Fixed& a, int i)
{
    return (a.limb[i / 32] >> (i % 32)) & 1;
}

// The double nearest to a * 2^k (a > 0), subnormal, zero or infinite where it must be.
double rounded(const Fixed& a, int k)
{
    int top = limbs * 32 - 1;
    while (!bit_of(a, top)) --top;
    int exponent = top - fraction_bits + k;  // a * 2^k lies in [2^exponent, 2^(exponent+1))
    if (exponent > 1023) return std::numeric_limits<double>::infinity();
    int precision = exponent >= -1022 ? 53 : exponent + 1075;  // the bits a double has there
    int lowest = top + 1 - precision;                          // the lowest bit kept
    std::uint64_t kept = 0;
    for (int i = top; i >= lowest && i >= 0; --i) kept = (kept << 1) | (bit_of(a, i) ? 1 : 0);
    bool half = lowest >= 1 && lowest - 1 <= top && bit_of(a, lowest - 1);
    bool beyond = false;
    for (int i = (lowest - 2 < top ? lowest - 2 : top); i >= 0 && !beyond; --i) beyond = bit_of(a, i);
    if (half && (beyond || (kept & 1))) ++kept;
    // For a normal result kept holds the leading bit, and a carry out of the mantissa moves
    // into the exponent, up to infinity's pattern; for a subnormal one kept counts 2^-1074.
    std::uint64_t bits = exponent >= -1022 ? (static_cast<std::uint64_t>(exponent + 1022) << 52) + kept : kept;
    return std::bit_cast<double>(bits);
}

// 256 bits of log 2 after the point.
Fixed fixed_log2()
{
    return Fixed{{0x8baafa2b, 0x8a0d175b, 0x7298b62d, 0x40f34326, 0x03f2f6af, 0xc9e3b398, 0xd1cf79ab, 0xb17217f7,
                  0, 0}};
}

// ---- The logarithm. x > 0, finite, x != 1: x = 2^e m with m in [sqrt(1/2), sqrt(2)).

struct Reduced {
    int e;
    double m;
};

Reduced reduce_for_log(double x)
{
    int e = 0;
    if (x < 0x1p-1022) {  // subnormal: scale it into the normal range, exactly
        x *= 0x1p64;
        e = -64;
    }
    std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
    e += static_cast<int>(bits >> 52) - 1023;
    double m = std::bit_cast<double>((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52));
    if (m > 1.4142135623730951) {
        m *= 0.5;
        ++e;
    }
    return {e, m};
}

Pair fast_log(Reduced r)
{
    double num = r.m - 1.0;  // exact
    Pair den = two_sum(r.m, 1.0);
    double t_hi = num / den.hi;
    Pair p = two_product(t_hi, den.hi);
    Pair t = fast_two_sum(t_hi, (((num - p.hi) - p.lo) - t_hi * den.lo) / den.hi);
    Pair s = multiply(t, t);  // s < 0.0295
    // sum over j of s^j / (2j+1): from j = 20 down to 10 in doubles (each term below 2^-55,
    // so their rounding errors stay below 2^-105), then in double-double.
    double tail = 0;
    for (int j = 20; j >= 10; --j) tail = tail * s.hi + 1.0 / (2 * j + 1);
    Pair sum = {tail, 0};
    for (int j = 9; j >= 0; --j) sum = add(multiply(sum, s), divide(Pair{1, 0}, 2 * j + 1));
    Pair atanh = multiply(t, sum);
    Pair mantissa_log = {2 * atanh.hi, 2 * atanh.lo};
    double e = r.e;
    Pair exponent_log = add(Pair{e * log2_high, 0}, two_product(e, log2_middle));
    exponent_log = fast_two_sum(exponent_log.hi, exponent_log.lo + e * log2_low);
    return add(exponent_log, mantissa_log);
}

// |log x| in fixed point, and whether log x < 0.
Fixed slow_log_magnitude(Reduced r, bool& negative)
{
    Fixed one = fixed_one();
    Fixed m = fixed_from(r.m);
    bool below_one = false;
    Fixed t = divided(difference(m, one, below_one), plus(m, one));
    Fixed s = times(t, t);
    Fixed atanh = t;
    Fixed power = t;
    for (std::uint32_t j = 1; !is_zero(power); ++j) {
        power = times(power, s);
        atanh = plus(atanh, divided(power, 2 * j + 1));
    }
    Fixed mantissa_log = doubled(atanh);  // negative where m < 1
    Fixed exponent_log = times(fixed_log2(), static_cast<std::uint32_t>(r.e < 0 ? -r.e : r.e));
    if ((r.e < 0) == below_one || r.e == 0) {
        negative = below_one;
        return plus(exponent_log, mantissa_log);
    }
    Fixed magnitude = difference(exponent_log, mantissa_log, negative);
    if (r.e < 0) negative = !negative;
    return magnitude;
}

double slow_log(Reduced r)
{
    bool negative = false;
    double v = rounded(slow_log_magnitude(r, negative), 0);
    return negative ? -v : v;
}

// ---- The exponential. |x| in (2^-54, 746), so that 2^k exp r may be subnormal but not zero.

int nearest_multiple_of_log2(double x)
{
    double k = x * 0x1.71547652b82fep+0;  // 1 / log 2
    return static_cast<int>(k < 0 ? k - 0.5 : k + 0.5);
}

Pair fast_exp_reduced(double x, int k)  // exp(x - k log 2)
{
    double kd = k;
    Pair r = two_sum(x, -(kd * log2_high));
    Pair middle = two_product(kd, log2_middle);
    r = add(r, Pair{-middle.hi, -middle.lo});
    r = fast_two_sum(r.hi, r.lo - kd * log2_low);
    // 1 + r/1 (1 + r/2 (1 + r/3 (... (1 + r/22)))): the inner levels, whose part of the
    // result is below r^13/13! < 2^-52, in doubles, the outer thirteen in double-double.
    double inner = 1;
    for (int n = 22; n >= 14; --n) inner = 1.0 + r.hi * inner / n;
    Pair sum = {inner, 0};
    for (int n = 13; n >= 1; --n) sum = add(Pair{1, 0}, divide(multiply(r, sum), n));
    return sum;
}

Fixed slow_exp_reduced(double x, int k)  // exp(x - k log 2)
{
    Fixed r{};
    bool negative = false;
    Fixed multiple = times(fixed_log2(), static_cast<std::uint32_t>(k < 0 ? -k : k));
    if ((k < 0) == (x < 0) || k == 0) {
        r = difference(fixed_from(x), multiple, negative);
        if (x < 0) negative = !negative;
    } else {
        r = plus(fixed_from(x), multiple);  // not reached: k has the sign of x
        negative = x < 0;
    }
    Fixed sum = fixed_one();
    Fixed term = fixed_one();
    for (std::uint32_t n = 1; !is_zero(term); ++n) {
        term = divided(times(term, r), n);
        sum = negative && (n % 2 == 1) ? minus(sum, term) : plus(sum, term);
    }
    return sum;
}

double slow_exp(double x, int k)
{
    return rounded(slow_exp_reduced(x, k), k);
}

}  // namespace

double correct_log(double x)
{
    if (!(x > 0) || x == std::numeric_limits<double>::infinity()) {
        if (x == 0) return -std::numeric_limits<double>::infinity();
        return x < 0 ? std::numeric_limits<double>::quiet_NaN() : x;  // NaN stays NaN, +inf stays +inf
    }
    if (x == 1) return 0;
    Reduced r = reduce_for_log(x);
    double y = rounded_or_nan(fast_log(r));
    return y == y ? y : slow_log(r);
}

double correct_exp(double x)
{
    if (x != x) return x;
    if (x > 710) return std::numeric_limits<double>::infinity();
    if (x < -746) return 0;
    if ((x < 0 ? -x : x) <= 0x1p-54) return 1;  // 1 + x rounds to 1
    int k = nearest_multiple_of_log2(x);
    if (k >= -1021) {
        double y = rounded_or_nan(fast_exp_reduced(x, k));
        if (y == y) {
            // 2^k y is y's exact scaling for every normal result; 2^1024 in two steps.
            if (k > 1023) return y * 2 * power_of_two(k - 1);
            return y * power_of_two(k);
        }
    }
    return slow_exp(x, k);  // also every result that may be subnormal
}

double correct_log_exact(double x)
{
    if (!(x > 0) || x == std::numeric_limits<double>::infinity() || x == 1) return correct_log(x);
    return slow_log(reduce_for_log(x));
}

double correct_exp_exact(double x)
{
    if (x != x || x > 710 || x < -746 || (x < 0 ? -x : x) <= 0x1p-54) return correct_exp(x);
    return slow_exp(x, nearest_multiple_of_log2(x));
}
