// The elementary functions of boilcalc's arithmetic, correctly rounded: each gives the double
// nearest to the exact value, with nothing but +, -, *, / on doubles and integer arithmetic, so
// that no C library and no instruction set can change a result.
//
// Method. A fast path finds the result as an unevaluated sum hi + lo of two doubles (double-double
// arithmetic: exact sums and products by Knuth's two-sum and Dekker's splitting) with a relative
// error below 2^-85 (the terms that it sums in plain doubles bound it; the largest seen over
// 3 * 10^5 inputs: 2^-85.5 for log, 2^-88.8 for exp), inside the bound `fast_error` of 2^-78 that
// the rounding test assumes. Where hi + lo - err and hi + lo + err round to the same double, that
// double is the answer: all but about one input in 10^7. Otherwise the exact value lies too near
// the midpoint between two doubles, and a slow path computes it again in fixed point, 256 bits
// after the binary point (`Fixed`), with an absolute error below 2^-240 (relative 2^-185, as
// |log x| > 2^-54), and rounds that. The worst cases known from
// exhaustive searches lie some 2^-60 ulp (2^-113 relative) from a midpoint, so the slow path's
// rounding is always the right one. The only exact results, log 1 = 0 and exp 0 = 1, are taken first.
//
//   log: x = 2^e m, m in [sqrt(1/2), sqrt(2)); log x = e log 2 - log c + log(m c) with c from a
//        table (`log_steps`) such that m c = 1 + u, |u| < 2^-7; log(1 + u) = 2 atanh t with
//        t = u / (2 + u), and atanh t = t + t^3/3 + t^5/5 + ... The slow path takes c = 1.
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

constexpr Pair add(Pair a, Pair b)
{
    Pair s = two_sum(a.hi, b.hi);
    Pair t = two_sum(a.lo, b.lo);
    s = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(s.hi, s.lo + t.lo);
}

constexpr Pair multiply(Pair a, Pair b)
{
    Pair p = two_product(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// 1 / n in double-double, evaluated where the program is compiled.
constexpr Pair reciprocal(double n)
{
    double q = 1 / n;
    Pair p = two_product(q, n);
    return fast_two_sum(q, ((1 - p.hi) - p.lo) / n);
}

struct InverseFactorials {
    Pair of[23];
};

// 1 / n! for n = 0 to 22, each within 2^-100 of its value (relative).
constexpr InverseFactorials make_inverse_factorials()
{
    InverseFactorials f{};
    f.of[0] = {1, 0};
    for (int n = 1; n < 23; ++n) f.of[n] = multiply(f.of[n - 1], reciprocal(n));
    return f;
}

constexpr InverseFactorials inverse_factorials_table = make_inverse_factorials();
constexpr const Pair* inverse_factorials = inverse_factorials_table.of;
constexpr Pair third = reciprocal(3);

// log 2 in three parts: the first has 42 bits, so that its product with an exponent is exact.
constexpr double log2_high = 0x1.62e42fefa3800p-1;
constexpr double log2_middle = 0x1.ef35793c76730p-45;
constexpr double log2_low = 0x1.f97b57a079a19p-103;

// The relative error that the rounding test allows the fast path.
constexpr double fast_error = 0x1p-78;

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

// For i = floor(128 m), 90 <= i <= 181: c near 1 / m (256 / (2i+1) rounded, 1 where m is
// within 2^-7 of 1), and -log c in two parts, computed once with Python's decimal at 60 digits.
struct LogStep {
    double c;
    double minus_log_hi;
    double minus_log_lo;
};

constexpr LogStep log_steps[92] = {
    {0x1.6a13cd1537290p+0, -0x1.630030b3aac48p-2, -0x1.ee0c6728fffccp-56},  // 90
    {0x1.661ec6a5122f9p+0, -0x1.57bf753c8d1fbp-2, 0x1.2908d15f88b63p-57},  // 91
    {0x1.623fa77016240p+0, -0x1.4c9e09e172c3dp-2, 0x1.123615b147a5fp-58},  // 92
    {0x1.5e75bb8d015e7p+0, -0x1.419b423d5e8c6p-2, -0x1.5b7648704e721p-58},  // 93
    {0x1.5ac056b015ac0p+0, -0x1.36b6776be1116p-2, 0x1.324f0e8838590p-58},  // 94
    {0x1.571ed3c506b3ap+0, -0x1.2bef07cdc9355p-2, 0x1.22dad7fd86088p-56},  // 95
    {0x1.5390948f40febp+0, -0x1.214456d0eb8d5p-2, 0x1.50a2dca28b3edp-58},  // 96
    {0x1.5015015015015p+0, -0x1.16b5ccbacfb73p-2, -0x1.56fbd28b40935p-56},  // 97
    {0x1.4cab88725af6ep+0, -0x1.0c42d676162e2p-2, 0x1.5a74e18a8bb85p-56},  // 98
    {0x1.49539e3b2d067p+0, -0x1.01eae5626c691p-2, -0x1.d9f5bd0b5b348p-57},  // 99
    {0x1.460cbc7f5cf9ap+0, -0x1.ef5ade4dcffe5p-3, -0x1.7754d2238f75fp-58},  // 100
    {0x1.42d6625d51f87p+0, -0x1.db13db0d48941p-3, 0x1.8af715b0349a4p-57},  // 101
    {0x1.3fb013fb013fbp+0, -0x1.c6ffbc6f00f71p-3, 0x1.ae58b2c57a4a5p-57},  // 102
    {0x1.3c995a47babe7p+0, -0x1.b31d8575bce3bp-3, 0x1.0d4eace1aa537p-59},  // 103
    {0x1.3991c2c187f63p+0, -0x1.9f6c407089663p-3, 0x1.52979a7e86605p-57},  // 104
    {0x1.3698df3de0748p+0, -0x1.8beafeb38fe8fp-3, 0x1.54aae92cd0b87p-59},  // 105
    {0x1.33ae45b57bcb2p+0, -0x1.7898d85444c74p-3, -0x1.be3dbaf3ec804p-60},  // 106
    {0x1.30d190130d190p+0, -0x1.6574ebe8c1339p-3, -0x1.c5961e173bc82p-57},  // 107
    {0x1.2e025c04b8097p+0, -0x1.527e5e4a1b58dp-3, 0x1.b8d4b411cadffp-60},  // 108
    {0x1.2b404ad012b40p+0, -0x1.3fb45a59928cap-3, 0x1.d87e6a354d057p-57},  // 109
    {0x1.288b01288b013p+0, -0x1.2d1610c86813dp-3, -0x1.d997036941a6dp-60},  // 110
    {0x1.25e22708092f1p+0, -0x1.1aa2b7e23f729p-3, -0x1.6e44389934420p-57},  // 111
    {0x1.23456789abcdfp+0, -0x1.08598b59e3a07p-3, 0x1.fd7009902bf32p-57},  // 112
    {0x1.20b470c67c0d9p+0, -0x1.ec739830a1126p-4, -0x1.eea033743f95bp-58},  // 113
    {0x1.1e2ef3b3fb874p+0, -0x1.c885801bc4b20p-4, 0x1.5c734aa6598fcp-58},  // 114
    {0x1.1bb4a4046ed29p+0, -0x1.a4e7640b1bc38p-4, 0x1.9b5ca203e4259p-58},  // 115
    {0x1.19453808ca29cp+0, -0x1.8197e2f40e3f0p-4, 0x1.230690020895fp-59},  // 116
    {0x1.16e0689427379p+0, -0x1.5e95a4d9791cdp-4, 0x1.4c78ba3a3baf6p-58},  // 117
    {0x1.1485f0e0acd3bp+0, -0x1.3bdf5a7d1ee5ep-4, -0x1.f52eda76b68acp-60},  // 118
    {0x1.12358e75d3033p+0, -0x1.1973bd1465561p-4, 0x1.7aac1b3d35680p-58},  // 119
    {0x1.0fef010fef011p+0, -0x1.eea31c006b87cp-5, 0x1.7c9f9276f6cd8p-60},  // 120
    {0x1.0db20a88f4696p+0, -0x1.aaef2d0fb1108p-5, -0x1.68d4eed0b82aep-59},  // 121
    {0x1.0b7e6ec259dc8p+0, -0x1.67c94f2d4bb65p-5, -0x1.0413e6505e5f9p-59},  // 122
    {0x1.0953f39010954p+0, -0x1.252f32f8d1840p-5, -0x1.ae021b67a9ba8p-61},  // 123
    {0x1.073260a47f7c6p+0, -0x1.c63d2ec14aad7p-6, -0x1.8fe7acbca131dp-63},  // 124
    {0x1.05197f7d73404p+0, -0x1.432a925980cbcp-6, 0x1.8cdaf39004193p-60},  // 125
    {0x1.03091b51f5e1ap+0, -0x1.82448a388a283p-7, -0x1.04b16137f0970p-62},  // 126
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},  // 127
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},  // 128
    {0x1.fa11caa01fa12p-1, 0x1.7dc475f810a69p-7, 0x1.74944bc161072p-61},  // 129
    {0x1.f6310aca0dbb5p-1, 0x1.3cea44346a584p-6, -0x1.865ad48159d00p-61},  // 130
    {0x1.f25f644230ab5p-1, 0x1.b9fc027af919ap-6, -0x1.90ae69229dc86p-60},  // 131
    {0x1.ee9c7f8458e02p-1, 0x1.1b0d98923d97fp-5, -0x1.74d7444dd6241p-59},  // 132
    {0x1.eae807aba01ebp-1, 0x1.58a5bafc8e4d3p-5, -0x1.cab8569c56e40p-64},  // 133
    {0x1.e741aa59750e4p-1, 0x1.95c830ec8e3f2p-5, 0x1.eb41d00a417e9p-60},  // 134
    {0x1.e3a9179dc1a73p-1, 0x1.d276b8adb0b56p-5, 0x1.078f14c95ff53p-59},  // 135
    {0x1.e01e01e01e01ep-1, 0x1.075983598e471p-4, 0x1.006d2999e22dcp-58},  // 136
    {0x1.dca01dca01dcap-1, 0x1.253f62f0a1417p-4, 0x1.1f6d34e01d981p-61},  // 137
    {0x1.d92f2231e7f8ap-1, 0x1.42edcbea646eep-4, -0x1.511583653349bp-58},  // 138
    {0x1.d5cac807572b2p-1, 0x1.60658a93750c4p-4, -0x1.f108b1d8436d3p-59},  // 139
    {0x1.d272ca3fc5b1ap-1, 0x1.7da766d7b12d0p-4, 0x1.a2240644d7da2p-59},  // 140
    {0x1.cf26e5c44bfc6p-1, 0x1.9ab42462033aep-4, -0x1.a099e1c184e8ep-59},  // 141
    {0x1.cbe6d9601cbe7p-1, 0x1.b78c82bb0eda0p-4, -0x1.3ef0e61f9b03cp-58},  // 142
    {0x1.c8b265afb8a42p-1, 0x1.d4313d66cb35dp-4, 0x1.b90dd951d90fap-58},  // 143
    {0x1.c5894d10d4986p-1, 0x1.f0a30c01162a4p-4, 0x1.8be64b8b7759bp-59},  // 144
    {0x1.c26b5392ea01cp-1, 0x1.0671512ca596fp-3, -0x1.2f39b81479b67p-58},  // 145
    {0x1.bf583ee868d8bp-1, 0x1.14785846742acp-3, 0x1.94409f1d3f83ap-60},  // 146
    {0x1.bc4fd65883e7bp-1, 0x1.2266f190a5acdp-3, -0x1.dab840e7f6177p-57},  // 147
    {0x1.b951e2b18ff23p-1, 0x1.303d718e47fd5p-3, -0x1.b5ae71f658247p-57},  // 148
    {0x1.b65e2e3beee05p-1, 0x1.3dfc2b0ecc62ap-3, 0x1.ba62b8c13f7f4p-57},  // 149
    {0x1.b37484ad806cep-1, 0x1.4ba36f39a55e5p-3, -0x1.f767e433c98aap-57},  // 150
    {0x1.b094b31d922a4p-1, 0x1.59338d9982085p-3, 0x1.8d16eaaba9419p-57},  // 151
    {0x1.adbe87f94905ep-1, 0x1.66acd4272ad51p-3, -0x1.9201c9c3d5165p-59},  // 152
    {0x1.aaf1d2f87ebfdp-1, 0x1.740f8f54037a3p-3, 0x1.6d9bf9d57b326p-58},  // 153
    {0x1.a82e65130e159p-1, 0x1.815c0a14357e9p-3, 0x1.141b7f8c5fa9ep-58},  // 154
    {0x1.a574107688a4ap-1, 0x1.8e928de886d41p-3, 0x1.2589eb96a6240p-59},  // 155
    {0x1.a2c2a87c51ca0p-1, 0x1.9bb362e7dfb85p-3, -0x1.51439c1ff83e7p-58},  // 156
    {0x1.a01a01a01a01ap-1, 0x1.a8becfc882f19p-3, -0x1.a8c37918c39ebp-58},  // 157
    {0x1.9d79f176b682dp-1, 0x1.b5b519e8fb5a6p-3, -0x1.d5d8023e61e5fp-57},  // 158
    {0x1.9ae24ea5510dap-1, 0x1.c2968558c18c2p-3, 0x1.6108e3ae024acp-60},  // 159
    {0x1.9852f0d8ec0ffp-1, 0x1.cf6354e09c5ddp-3, 0x1.339a07d55b696p-57},  // 160
    {0x1.95cbb0be377aep-1, 0x1.dc1bca0abec7bp-3, 0x1.c698a33316dfbp-58},  // 161
    {0x1.934c67f9b2ce6p-1, 0x1.e8c0252aa5a60p-3, -0x1.dc074737f9135p-60},  // 162
    {0x1.90d4f120190d5p-1, 0x1.f550a564b7b37p-3, -0x1.13a09202fe73dp-57},  // 163
    {0x1.8e6527af1373fp-1, 0x1.00e6c45ad501dp-2, -0x1.3b9568ff6feadp-57},  // 164
    {0x1.8bfce8062ff3ap-1, 0x1.071b85fcd590dp-2, 0x1.08b83fcbdef40p-57},  // 165
    {0x1.899c0f601899cp-1, 0x1.0d46b579ab74bp-2, 0x1.21f640e1e5ec9p-56},  // 166
    {0x1.87427bcc092b9p-1, 0x1.136870293a8b0p-2, 0x1.86cc531dba494p-57},  // 167
    {0x1.84f00c2780614p-1, 0x1.1980d2dd4236fp-2, -0x1.02c2e4f1b2eb9p-56},  // 168
    {0x1.82a4a0182a4a0p-1, 0x1.1f8ff9e48a2f3p-2, -0x1.93fbf3418960dp-57},  // 169
    {0x1.8060180601806p-1, 0x1.2596010df763ap-2, -0x1.9eed8ae0ebd3cp-59},  // 170
    {0x1.7e225515a4f1dp-1, 0x1.2b9303ab89d25p-2, -0x1.85ad7f614ab51p-58},  // 171
    {0x1.7beb3922e017cp-1, 0x1.31871c9544185p-2, -0x1.ea3598981366fp-57},  // 172
    {0x1.79baa6bb6398bp-1, 0x1.3772662bfd85cp-2, 0x1.02a7589fba088p-57},  // 173
    {0x1.77908119ac60dp-1, 0x1.3d54fa5c1f710p-2, 0x1.53668e578d9cdp-58},  // 174
    {0x1.756cac201756dp-1, 0x1.432ef2a04e813p-2, -0x1.83262e2b59206p-57},  // 175
    {0x1.734f0c541fe8dp-1, 0x1.49006804009d0p-2, -0x1.bff0d07c5df6dp-59},  // 176
    {0x1.713786d9c7c09p-1, 0x1.4ec9732600269p-2, -0x1.1aa87d977dc5ep-56},  // 177
    {0x1.6f26016f26017p-1, 0x1.548a2c3add263p-2, -0x1.58ce7bf1846eep-56},  // 178
    {0x1.6d1a62681c861p-1, 0x1.5a42ab0f4cfe2p-2, -0x1.c6bcb7dee9a3dp-56},  // 179
    {0x1.6b1490aa31a3dp-1, 0x1.5ff3070a793d4p-2, -0x1.063077d7e37b7p-56},  // 180
    {0x1.691473a88d0c0p-1, 0x1.659b57303e1f2p-2, 0x1.db0af8efb83c7p-62},  // 181
};

Pair fast_log(Reduced r)
{
    // m c = 1 + u exactly, |u| < 2^-7; log m = log(1 + u) - log c.
    const LogStep& step = log_steps[static_cast<int>(r.m * 128) - 90];
    Pair mc = two_product(r.m, step.c);
    Pair u = fast_two_sum(mc.hi - 1.0, mc.lo);  // mc.hi - 1 is exact
    // log(1 + u) = 2 atanh t with t = u / (2 + u), |t| < 2^-8: 2t (1 + s/3 + s^2/5 + ...), s = t^2.
    Pair den = fast_two_sum(2.0, u.hi);
    den.lo += u.lo;
    double t_hi = u.hi / den.hi;
    Pair p = two_product(t_hi, den.hi);
    Pair t = fast_two_sum(t_hi, (((u.hi - p.hi) - p.lo) + u.lo - t_hi * den.lo) / den.hi);
    Pair s = two_product(t.hi, t.hi);
    s.lo += 2 * t.hi * t.lo;
    // s/3 in double-double; s^2/5 + s^3/7 + ... (below 2^-36) in doubles
    double tail = s.hi * s.hi * (1.0 / 5 + s.hi * (1.0 / 7 + s.hi * (1.0 / 9 + s.hi * (1.0 / 11))));
    Pair v = multiply(s, third);
    v = fast_two_sum(v.hi, v.lo + tail);
    Pair half_log = add(t, multiply(t, v));
    Pair mantissa_log = add(Pair{2 * half_log.hi, 2 * half_log.lo}, Pair{step.minus_log_hi, step.minus_log_lo});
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
    // The sum of r^n / n! by Horner's rule: the terms from n = 10 on (below 2^-37) in doubles,
    // the rest in double-double.
    double tail = 0;
    for (int n = 22; n >= 10; --n) tail = tail * r.hi + inverse_factorials[n].hi;
    Pair sum = {tail, 0};
    for (int n = 9; n >= 0; --n) sum = add(multiply(sum, r), inverse_factorials[n]);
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
