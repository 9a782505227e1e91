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

// a * b exactly, where b has at most 26 significant bits.
constexpr Pair two_product_short(double a, double b)
{
    double p = a * b;
    Pair x = split(a);
    return {p, (x.hi * b - p) + x.lo * b};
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

// log 2 in three parts (within 2^-144 of it): the first two have 42 bits, so that their
// products with an exponent (below 2^11) are exact.
constexpr double log2_high = 0x1.62e42fefa3800p-1;
constexpr double log2_middle = 0x1.ef35793c76800p-45;
constexpr double log2_low = -0x1.9ff0342542fc3p-90;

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

// For i = floor(128 m), 90 <= i <= 181: c near 1 / m (256 / (2i+1) to 20 bits, 1 where m is
// within 2^-7 of 1), and -log c in two parts, computed once with Python's decimal at 60 digits.
struct LogStep {
    double c;
    double minus_log_hi;
    double minus_log_lo;
};

constexpr LogStep log_steps[92] = {
    {0x1.6a13c00000000p+0, -0x1.63000bb3aa197p-2, -0x1.da092b9908d60p-57},  // 90
    {0x1.661ec00000000p+0, -0x1.57bf623c8cf29p-2, 0x1.0950440b31e96p-57},  // 91
    {0x1.623fa00000000p+0, -0x1.4c9df4617289fp-2, -0x1.bb3eb76832c12p-56},  // 92
    {0x1.5e75c00000000p+0, -0x1.419b4f3d5e775p-2, -0x1.0dd206e29a1b4p-57},  // 93
    {0x1.5ac0600000000p+0, -0x1.36b692ebe0b2ep-2, -0x1.b3d88d866e120p-56},  // 94
    {0x1.571ee00000000p+0, -0x1.2bef2c4dc88ebp-2, -0x1.f889b0997d5f7p-58},  // 95
    {0x1.5390a00000000p+0, -0x1.21447950eaf88p-2, 0x1.0352d7ae0a4d5p-56},  // 96
    {0x1.5015000000000p+0, -0x1.16b5c8bacfb53p-2, -0x1.66fb7d35eafe0p-56},  // 97
    {0x1.4cab800000000p+0, -0x1.0c42bc7615d9bp-2, -0x1.14be4f242d641p-58},  // 98
    {0x1.4953a00000000p+0, -0x1.01eaeae26c654p-2, -0x1.dcfbbc5b020adp-56},  // 99
    {0x1.460cc00000000p+0, -0x1.ef5af44dcfe02p-3, 0x1.088f7331ff106p-58},  // 100
    {0x1.42d6600000000p+0, -0x1.db13cc0d4885fp-3, -0x1.aa090a9f8a6f8p-58},  // 101
    {0x1.3fb0200000000p+0, -0x1.c700096eff848p-3, 0x1.8c06412b92c3bp-57},  // 102
    {0x1.3c99600000000p+0, -0x1.b31daa75bc8e4p-3, 0x1.6311b6e3fa070p-57},  // 103
    {0x1.3991c00000000p+0, -0x1.9f6c2e7089520p-3, -0x1.35833605b33cfp-59},  // 104
    {0x1.3698e00000000p+0, -0x1.8beb03b38fe73p-3, -0x1.55aadebeecd25p-58},  // 105
    {0x1.33ae400000000p+0, -0x1.7898b254446cfp-3, -0x1.ef008965a8b9cp-58},  // 106
    {0x1.30d1a00000000p+0, -0x1.657556e8be681p-3, 0x1.a17633e4d3c0ep-60},  // 107
    {0x1.2e02600000000p+0, -0x1.527e794a1b2b4p-3, 0x1.700f5827a3b85p-61},  // 108
    {0x1.2b40400000000p+0, -0x1.3fb4105991368p-3, 0x1.da8e0cee44290p-57},  // 109
    {0x1.288b000000000p+0, -0x1.2d1608c8680fap-3, 0x1.499b947b05eb5p-58},  // 110
    {0x1.25e2200000000p+0, -0x1.1aa286e23edc9p-3, 0x1.c953defb83259p-59},  // 111
    {0x1.2345600000000p+0, -0x1.08595659e2f0ep-3, 0x1.de31e33e99cf7p-57},  // 112
    {0x1.20b4800000000p+0, -0x1.ec7470309b600p-4, 0x1.891e9a1afee90p-59},  // 113
    {0x1.1e2f000000000p+0, -0x1.c886301bc0ea3p-4, -0x1.aa7b5fcb201d0p-58},  // 114
    {0x1.1bb4a00000000p+0, -0x1.a4e72a0b1b5a6p-4, 0x1.5b9c2559e6280p-58},  // 115
    {0x1.1945400000000p+0, -0x1.819856f40c9a8p-4, -0x1.c1e34a7b6e3bdp-60},  // 116
    {0x1.16e0600000000p+0, -0x1.5e9526d9772c9p-4, -0x1.f0fc1bb6be604p-58},  // 117
    {0x1.1486000000000p+0, -0x1.3be03a7d18c64p-4, -0x1.972cc16490a87p-59},  // 118
    {0x1.1235800000000p+0, -0x1.1972e5145fa47p-4, 0x1.8ef9377de8fa5p-59},  // 119
    {0x1.0fef000000000p+0, -0x1.eea2fc006b77cp-5, 0x1.3e5273e628117p-59},  // 120
    {0x1.0db2000000000p+0, -0x1.aaeded0faacfcp-5, -0x1.79a90f5fb5f96p-61},  // 121
    {0x1.0b7e600000000p+0, -0x1.67c78b2d3f3d4p-5, -0x1.cd719cdd6d5f6p-60},  // 122
    {0x1.0954000000000p+0, -0x1.2530b2f8c883fp-5, 0x1.827f79c8158b5p-59},  // 123
    {0x1.0732600000000p+0, -0x1.c63d06c14aa2ap-6, 0x1.ce0457bdc1ca0p-60},  // 124
    {0x1.0519800000000p+0, -0x1.432ab25980c41p-6, 0x1.8cda48e559ae8p-60},  // 125
    {0x1.0309200000000p+0, -0x1.8246da3884d1ap-7, -0x1.0cefebc602541p-62},  // 126
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},  // 127
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},  // 128
    {0x1.fa11c00000000p-1, 0x1.7dc725f817e07p-7, -0x1.09e69d9e68958p-62},  // 129
    {0x1.f631000000000p-1, 0x1.3ceba4346e1f5p-6, -0x1.fdb0a6e85a96dp-63},  // 130
    {0x1.f25f600000000p-1, 0x1.b9fc8e7af9b2ap-6, -0x1.0769577978678p-64},  // 131
    {0x1.ee9c800000000p-1, 0x1.1b0d90923d990p-5, -0x1.e9ae9df101997p-60},  // 132
    {0x1.eae8000000000p-1, 0x1.58a63afc8f4d5p-5, -0x1.cdab1808380c7p-59},  // 133
    {0x1.e741a00000000p-1, 0x1.95c8deec9017cp-5, 0x1.f74d9e8bf5178p-59},  // 134
    {0x1.e3a9200000000p-1, 0x1.d2762aadb1f03p-5, 0x1.1a9843dc48820p-61},  // 135
    {0x1.e01e000000000p-1, 0x1.075993598e4f1p-4, 0x1.80dcfdde71063p-59},  // 136
    {0x1.dca0200000000p-1, 0x1.253f4ff0a14cbp-4, 0x1.e3eb6b06b05acp-58},  // 137
    {0x1.d92f200000000p-1, 0x1.42eddeea647a5p-4, -0x1.111347cfdbf75p-58},  // 138
    {0x1.d5cac00000000p-1, 0x1.6065d09375a56p-4, -0x1.3814b1955e043p-58},  // 139
    {0x1.d272c00000000p-1, 0x1.7da7c0d7b229fp-4, -0x1.ee00aed9aaf1ep-58},  // 140
    {0x1.cf26e00000000p-1, 0x1.9ab45762038c1p-4, 0x1.6fde3d5fa4c62p-58},  // 141
    {0x1.cbe6e00000000p-1, 0x1.b78c47bb0f46ep-4, -0x1.df33c1098cc90p-58},  // 142
    {0x1.c8b2600000000p-1, 0x1.d4317066cb872p-4, -0x1.0d8df0db7f6b9p-59},  // 143
    {0x1.c589400000000p-1, 0x1.f0a3820117dd8p-4, 0x1.8809fd269f597p-58},  // 144
    {0x1.c26b600000000p-1, 0x1.067118aca65e6p-3, 0x1.a7784b4549c33p-57},  // 145
    {0x1.bf58400000000p-1, 0x1.14785346742c5p-3, 0x1.a287ea38fd595p-57},  // 146
    {0x1.bc4fe00000000p-1, 0x1.2266c510a6288p-3, -0x1.0b2afe9b6cbd6p-57},  // 147
    {0x1.b951e00000000p-1, 0x1.303d7e0e4806fp-3, 0x1.f4a83228ab024p-58},  // 148
    {0x1.b65e200000000p-1, 0x1.3dfc6d8ecd770p-3, 0x1.5f0d1aa9eb433p-60},  // 149
    {0x1.b374800000000p-1, 0x1.4ba38539a57c9p-3, 0x1.68a5f921a8633p-57},  // 150
    {0x1.b094c00000000p-1, 0x1.5933509982f0fp-3, -0x1.6821434623d2dp-58},  // 151
    {0x1.adbe800000000p-1, 0x1.66acfa272b2f5p-3, -0x1.0871ff8a9824dp-58},  // 152
    {0x1.aaf1e00000000p-1, 0x1.740f50d4046e7p-3, 0x1.2c80c5e577466p-60},  // 153
    {0x1.a82e600000000p-1, 0x1.815c229435a43p-3, 0x1.6883974419ebcp-59},  // 154
    {0x1.a574200000000p-1, 0x1.8e92426888385p-3, -0x1.633795560ae24p-59},  // 155
    {0x1.a2c2a00000000p-1, 0x1.9bb38c67e023ep-3, -0x1.a844bd993cb5ep-57},  // 156
    {0x1.a01a000000000p-1, 0x1.a8bed7c882f59p-3, -0x1.e8c223c36d496p-58},  // 157
    {0x1.9d7a000000000p-1, 0x1.b5b4d1e8fc9e4p-3, 0x1.b841fdce6e99bp-57},  // 158
    {0x1.9ae2400000000p-1, 0x1.c296ce58c2d92p-3, -0x1.71e45b275fcbfp-57},  // 159
    {0x1.9853000000000p-1, 0x1.cf6308e09dc6cp-3, 0x1.215e728fee9b9p-57},  // 160
    {0x1.95cbc00000000p-1, 0x1.dc1b7d0ac03a6p-3, 0x1.80f9dfffa3e92p-57},  // 161
    {0x1.934c600000000p-1, 0x1.e8c04daaa60c8p-3, 0x1.49ab2cf492927p-58},  // 162
    {0x1.90d5000000000p-1, 0x1.f5505964b91c7p-3, 0x1.a23d8b794be69p-61},  // 163
    {0x1.8e65200000000p-1, 0x1.00e6d81ad5329p-2, -0x1.968a5367382b8p-58},  // 164
    {0x1.8bfce00000000p-1, 0x1.071b9abcd5c6ap-2, 0x1.e91550429e5d6p-57},  // 165
    {0x1.899c000000000p-1, 0x1.0d46dd79ac3cbp-2, 0x1.06872c81fe847p-57},  // 166
    {0x1.8742800000000p-1, 0x1.136865293a9a2p-2, 0x1.7b5f3ae440c63p-56},  // 167
    {0x1.84f0000000000p-1, 0x1.1980f2dd42b6fp-2, 0x1.9de7c5bcf7bf3p-56},  // 168
    {0x1.82a4a00000000p-1, 0x1.1f8ffa248a2f3p-2, -0x1.49fdf99b6f5b1p-56},  // 169
    {0x1.8060200000000p-1, 0x1.2595ebcdf79c1p-2, 0x1.df82a2faa28aep-59},  // 170
    {0x1.7e22600000000p-1, 0x1.2b92e66b8a3d4p-2, -0x1.09edb6c587d89p-56},  // 171
    {0x1.7beb400000000p-1, 0x1.31870a1544431p-2, 0x1.eac43989be05ap-56},  // 172
    {0x1.79baa00000000p-1, 0x1.3772786bfdaf5p-2, 0x1.25cd53567ab8cp-58},  // 173
    {0x1.7790800000000p-1, 0x1.3d54fd5c1f722p-2, -0x1.e326386a1c849p-56},  // 174
    {0x1.756ca00000000p-1, 0x1.432f13e04f0b7p-2, -0x1.51a743975b375p-57},  // 175
    {0x1.734f000000000p-1, 0x1.49008a04012d9p-2, -0x1.9e62c96a3acadp-57},  // 176
    {0x1.7137800000000p-1, 0x1.4ec986260053cp-2, -0x1.4284c441a92c5p-56},  // 177
    {0x1.6f26000000000p-1, 0x1.548a303add283p-2, -0x1.819c4d385db31p-57},  // 178
    {0x1.6d1a600000000p-1, 0x1.5a42b1cf4d03dp-2, -0x1.0ebb1dcee79cdp-56},  // 179
    {0x1.6b14a00000000p-1, 0x1.5ff2dbca7a271p-2, -0x1.7f575394d49e3p-58},  // 180
    {0x1.6914800000000p-1, 0x1.659b34303eb85p-2, -0x1.f97322c13255ap-56},  // 181
};

Pair fast_log(Reduced r)
{
    // m c = 1 + u exactly, |u| < 2^-7; log m = log(1 + u) - log c.
    const LogStep& step = log_steps[static_cast<int>(r.m * 128) - 90];
    Pair mc = two_product_short(r.m, step.c);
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
    double third_hi = s.hi / 3;
    Pair three_thirds = two_product_short(third_hi, 3);
    Pair v = fast_two_sum(third_hi, ((((s.hi - three_thirds.hi) - three_thirds.lo) + s.lo) / 3) + tail);
    // t (1 + v), where t v is below 2^-17 t
    Pair tv = multiply(t, v);
    Pair half_log = fast_two_sum(t.hi, tv.hi);
    half_log = fast_two_sum(half_log.hi, half_log.lo + (t.lo + tv.lo));
    Pair mantissa_log = add(Pair{2 * half_log.hi, 2 * half_log.lo}, Pair{step.minus_log_hi, step.minus_log_lo});
    if (r.e == 0) return mantissa_log;
    double e = r.e;
    Pair exponent_log = fast_two_sum(e * log2_high, e * log2_middle + e * log2_low);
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
    r = add(r, Pair{-(kd * log2_middle), 0});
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
