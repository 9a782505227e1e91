// The elementary functions of boilcalc's arithmetic, correctly rounded: each gives the double
// nearest to the exact value, with nothing but +, -, *, / on doubles and integer arithmetic, so
// that no C library and no instruction set can change a result.
//
// Method. A fast path finds the result as an unevaluated sum hi + lo of two doubles (double-double
// arithmetic: exact sums and products by Knuth's two-sum and Dekker's splitting) within a relative
// error that the terms it sums in plain doubles bound: below 2^-70.8 for log (the largest seen over
// 3 * 10^7 inputs: 2^-72.2), below 2^-80.3 for exp. The rounding test allows four times the bound
// or more: 2^-68 for log (`log_fast_error`) and 2^-78 for exp (`fast_error`):
// where hi + lo - err and hi + lo + err round to the same double, that double is the answer, for
// all but about one input in 2 * 10^4 for log and in 10^7 for exp. Otherwise the exact value lies too
// near the midpoint between two doubles, and a slow path computes it again in fixed point, 256 bits
// after the binary point (`Fixed`), with an absolute error below 2^-240 (relative 2^-185, as
// |log x| > 2^-54), and rounds that. The worst cases known from
// exhaustive searches lie some 2^-60 ulp (2^-113 relative) from a midpoint, so the slow path's
// rounding is always the right one. The only exact results, log 1 = 0 and exp 0 = 1, are taken first.
//
//   log: x = 2^e z, z in [0x1.69cp-1, 0x1.69cp+0); log x = e log 2 - log c + log(1 + u) with c from
//        a table of 512 steps (`log_steps`) such that z c = 1 + u exactly, |u| < 2^-9.4, and
//        log(1 + u) = u - u^2/2 + u^3/3 - ... (the error is argued at `fast_log`). The slow path
//        takes x = 2^e m, m in [sqrt(1/2), sqrt(2)), log m = 2 atanh t with t = (m - 1) / (m + 1),
//        and atanh t = t + t^3/3 + t^5/5 + ...
//   exp: n = the integer nearest to x / (log 2 / 256) = 256 m + j, r = x - n log 2 / 256
//        (|r| < 2^-9.52); exp x = 2^m 2^(j/256) exp r with 2^(j/256) from a table of 256 steps
//        (`exp_steps`) and exp r = 1 + r + r^2/2! + ... to r^7 (the error is argued at
//        `fast_exp`). The slow path takes k = the integer nearest to x / log 2, r = x - k log 2
//        (|r| < 0.35), exp x = 2^k exp r, and the whole series.
//
// Compiled without contraction (cmake/floating_point.cmake): each operation rounds as written,
// on every target.
#include "elementary.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "double_double.h"

namespace boilcalc {
using namespace console;

namespace {

// ---- Double-double arithmetic: a value hi + lo with |lo| at most half an ulp of hi.

using double_double::fast_two_sum;
using double_double::Pair;
using double_double::split;
using double_double::two_product;
using double_double::two_sum;

// log 2 in three parts (within 2^-144 of it): the first two have 42 bits, so that their
// products with an exponent (below 2^11) are exact.
constexpr double log2_high = 0x1.62e42fefa3800p-1;
constexpr double log2_middle = 0x1.ef35793c76800p-45;
constexpr double log2_low = -0x1.9ff0342542fc3p-90;

// The relative error that the rounding test allows the fast path of exp, and of log.
constexpr double fast_error = 0x1p-78;
constexpr double log_fast_error = 0x1p-68;

// The double nearest to hi + lo, where the exact value is within `fast_error` of it (relative),
// or NaN where that interval holds a midpoint, and the slow path must decide.
double rounded_or_nan(Pair y, double error)
{
    double err = (y.hi < 0 ? -y.hi : y.hi) * error;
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
    return Fixed{
        {0x8baafa2b, 0x8a0d175b, 0x7298b62d, 0x40f34326, 0x03f2f6af, 0xc9e3b398, 0xd1cf79ab, 0xb17217f7, 0, 0}};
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

// The fast path's reduction. With n = the bits of x and t = n - log_offset, the top bits of t
// give e (t >> 52), the table's index i (the next 9 bits), and z = x / 2^e in
// [0x1.69c0p-1, 0x1.69c0p+0): z's bits are n less e in the exponent field. Step i holds z in
// a range of width 2^-10 (2^-9 above 1); 1 lies in the middle of step 300. Each step gives
// c near 1 / z with 10 significant bits (c = 1 in steps 299 and 300, where log z is small), so
// that u = z c - 1 is a double exactly (|u| < 2^-9.41 < 2^-9, and z c has its bits from 2^0 down
// to 2^-62), and -log c in two parts: the first a multiple of 2^-42, so that e log2_high plus it
// is exact, the second within 2^-97 of the rest; written by make_log_table.py.
constexpr std::uint64_t log_offset = 0x3fe69c0000000000;

struct LogStep {
    double c;
    double minus_log_hi;
    double minus_log_lo;
};

constexpr LogStep log_steps[512] = {
#include "elementary_log_table.inc"
};

// x = 2^e z with z's step of the table, and u = z c - 1, exact.
struct StepReduced {
    int e;
    const LogStep* step;
    double u;
};

StepReduced reduce_by_step(double x)
{
    std::uint64_t n = std::bit_cast<std::uint64_t>(x);
    int e = 0;
    if (x < 0x1p-1022) {  // subnormal: scale it into the normal range, exactly
        n = std::bit_cast<std::uint64_t>(x * 0x1p64);
        e = -64;
    }
    std::uint64_t t = n - log_offset;
    e += static_cast<int>(static_cast<std::int64_t>(t) >> 52);
    const LogStep& step = log_steps[(t >> 43) & 511];
    double z = std::bit_cast<double>(n - (t & (std::uint64_t{0xfff} << 52)));
    // u = z c - 1 exactly: z_hi c is exact (26 + 10 bits) and near 1, and so is z_lo c.
    double z_hi = std::bit_cast<double>(std::bit_cast<std::uint64_t>(z) & ~((std::uint64_t{1} << 27) - 1));
    return {e, &step, (z_hi * step.c - 1) + (z - z_hi) * step.c};
}

// log(1 + u) = u - u^2/2 + u^3 q(u), q(u) = 1/3 - u/4 + ... + u^6/9 (the rest is below
// |u|^10/10 < 2^-97 |u|). u^2 is split exactly (p + p_lo); the term u^3 q, below 2^-20.4 |u|, is
// summed in plain doubles with a relative error below 6 * 2^-53 (q and u q: two roundings
// each, p q one, the dropped p_lo q one, its sum with p_lo / 2 one), that is 2^-71.2 |u| at most
// (2^-50.4 |u|^3 / 3 with |u| < 2^-9.41). Every other step is exact or errs by 2^-104 of the result.
// Relative to the result: where c = 1 and e = 0 the result is within 2^-9.4 of u; in the other
// steps |u| < 1.003 |log z| (the script checks this and the bound step by step), and with
// e != 0, |log x| > 0.34. So the error stays below 2^-70.8 of the result; the rounding test
// allows `log_fast_error`, more than four times that.
Pair fast_log(double x)
{
    StepReduced reduced = reduce_by_step(x);
    const LogStep& step = *reduced.step;
    double u = reduced.u;
    int e = reduced.e;
    Pair su = split(u);
    double p = u * u;
    double p_lo = ((su.hi * su.hi - p) + 2 * su.hi * su.lo) + su.lo * su.lo;
    double q =
        1.0 / 3 + u * (-1.0 / 4 + u * (1.0 / 5 + u * (-1.0 / 6 + u * (1.0 / 7 + u * (-1.0 / 8 + u * (1.0 / 9))))));
    Pair s = fast_two_sum(u, -0.5 * p);
    Pair log1p = fast_two_sum(s.hi, s.lo + (p * (u * q) - 0.5 * p_lo));
    double de = e;
    Pair sum = two_sum(de * log2_high + step.minus_log_hi, log1p.hi);
    return {sum.hi, sum.lo + (log1p.lo + (step.minus_log_lo + (de * log2_middle + de * log2_low)))};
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

// The fast path's reduction: n = the integer nearest to x / (log 2 / 256) (a rounding of the
// product may give its neighbour), x = n log 2 / 256 + r with |r| < 2^-9.52, and n = 256 m + j
// with 0 <= j < 256, so that exp x = 2^m 2^(j/256) exp r. |n| < 2^18.1, and log 2 / 256 is
// in three parts, the first two of 34 bits, so that n times each of them is exact.
constexpr int exp_steps_bits = 8;
constexpr double exp_steps_per_log2 = 0x1.71547652b82fep+8;  // 256 / log 2
constexpr double log2_step_high = 0x1.62e42fef80000p-9;
constexpr double log2_step_middle = 0x1.1cf79abc80000p-44;
constexpr double log2_step_low = 0x1.e3b39803f2f6bp-80;  // the three within 2^-136 of log 2 / 256

int nearest_exp_step(double x)
{
    double n = x * exp_steps_per_log2;
    return static_cast<int>(n < 0 ? n - 0.5 : n + 0.5);
}

// 2^(j/256) as hi + lo, within 2^-106 of it (relative); written by make_exp_table.py.
struct ExpStep {
    double hi;
    double lo;
};

constexpr ExpStep exp_steps[1 << exp_steps_bits] = {
#include "elementary_exp_table.inc"
};

// exp(x) / 2^m for n = nearest_exp_step(x) = 256 m + j: 2^(j/256) (1 + e), e = exp r - 1 =
// r + r^2/2 + r^3 q(r), q(r) = 1/6 + r/24 + ... + r^4/5040 (the rest below 2^-91.4).
//
// The error, relative to the result (at least 2^(-1/512)): r = r_hi + r_lo is exact but for
// 2^-110; the term r^3 q, below 2^-31.1, is summed in plain doubles from r_hi alone, within 8
// roundings of it (q within two, r_hi^3 times q three, r_hi for r three), 2^-81.1 at most; r^2 /
// 2 is exact but for 2^-120, and the smaller parts of e are summed first, so that e's sum
// errs by one rounding of r^3 q, 2^-84.1. In the product with 2^(j/256) the parts below
// 2^-51 are summed first and the rest in two roundings of at most 2^-30.1 (2^-82.1), and
// 2^(j/256)'s lo times r^3 q, dropped, is below 2^-84.1. In all below 2^-80.3; the rounding
// test allows `fast_error`, more than four times that.
Pair fast_exp(double x, int n)
{
    double nd = n;
    // x - n log2_step_high is exact: both have x's sign, and within a factor 2 of each other.
    Pair r = two_sum(x - nd * log2_step_high, -(nd * log2_step_middle));
    r = two_sum(r.hi, r.lo - nd * log2_step_low);
    Pair square = two_product(r.hi, r.hi);
    double q = 1.0 / 6 + r.hi * (1.0 / 24 + r.hi * (1.0 / 120 + r.hi * (1.0 / 720 + r.hi * (1.0 / 5040))));
    Pair e = fast_two_sum(r.hi, 0.5 * square.hi);
    double e_lo = (square.hi * r.hi) * q + (e.lo + (r.lo + (0.5 * square.lo + r.hi * r.lo)));
    const ExpStep& step = exp_steps[n & ((1 << exp_steps_bits) - 1)];
    Pair p = two_product(step.hi, e.hi);
    Pair s = fast_two_sum(step.hi, p.hi);
    return {s.hi, step.hi * e_lo + (s.lo + (p.lo + (step.lo + step.lo * e.hi)))};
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
    double y = rounded_or_nan(fast_log(x), log_fast_error);
    return y == y ? y : slow_log(reduce_for_log(x));
}

double correct_exp(double x)
{
    if (x != x) return x;
    if (x > 710) return std::numeric_limits<double>::infinity();
    if (x < -746) return 0;
    if ((x < 0 ? -x : x) <= 0x1p-54) return 1;  // 1 + x rounds to 1
    int n = nearest_exp_step(x);
    int m = n >> exp_steps_bits;  // the floor of n / 256
    if (m >= -1021) {
        double y = rounded_or_nan(fast_exp(x, n), fast_error);
        if (y == y) {
            // 2^m y is y's exact scaling for every normal result; 2^1024 in two steps.
            if (m > 1023) return y * 2 * power_of_two(m - 1);
            return y * power_of_two(m);
        }
    }
    return slow_exp(x, nearest_multiple_of_log2(x));  // also every result that may be subnormal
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

// In plain doubles from the fast path's step: log(1 + u) to u^6 (the rest below 2^-59 |u|),
// its sum with e log 2 - log c in one rounding.
double estimated_log(double x)
{
    if (!(x > 0) || x == std::numeric_limits<double>::infinity()) return correct_log(x);
    StepReduced reduced = reduce_by_step(x);
    double u = reduced.u;
    double log1p = u + (u * u) * (-0.5 + u * (1.0 / 3 + u * (-0.25 + u * (0.2 + u * (-1.0 / 6)))));
    double de = reduced.e;
    return (de * log2_high + reduced.step->minus_log_hi) + (log1p + (reduced.step->minus_log_lo + de * log2_middle));
}

// In plain doubles from the fast path's step: exp r - 1 to r^5 (the rest below 2^-66), times
// 2^(j/256) in one rounding; |x| < 700 keeps 2^m normal, and the rest is the correct one.
double estimated_exp(double x)
{
    if (!(x > -700 && x < 700)) return correct_exp(x);
    int n = nearest_exp_step(x);
    double nd = n;
    double r = (x - nd * log2_step_high) - nd * log2_step_middle;
    double p = r * (1 + r * (0.5 + r * (1.0 / 6 + r * (1.0 / 24 + r * (1.0 / 120)))));
    const ExpStep& step = exp_steps[n & ((1 << exp_steps_bits) - 1)];
    return (step.hi + (step.hi * p + step.lo)) * power_of_two(n >> exp_steps_bits);
}

}  // namespace boilcalc
