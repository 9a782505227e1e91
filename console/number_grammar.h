// The conversion half of the "%lf" grammar: the digits, point and exponent that a scan of
// the input collected, made into a correctly rounded double. No reader is behind it, so
// that its cases are plain data.
#pragma once

#include <cstddef>
#include <optional>

namespace console {

// Significant digits kept of a decimal number. Correct rounding to a double needs at
// most 768; the digits after those only matter as "something nonzero follows", which
// one extra digit records.
constexpr std::size_t KEPT_DIGITS = 800;
// Where the point's position and the typed exponent stop counting: far beyond any input
// that can be held or typed, and small enough that their sum never overflows.
constexpr long long POSITION_SATURATION = 100'000'000'000'000'000LL;

// A decimal number as a scan collects it, one character at a time.
struct DecimalNumber {
    bool negative = false;
    char digits[KEPT_DIGITS];  // significant digits, leading zeros dropped
    std::size_t count = 0;
    bool more_nonzero = false;  // a nonzero digit beyond the kept ones
    long long point = 0;        // value = 0.digits × 10^(point + exponent)
    bool exponent_negative = false;
    long long exponent = 0;  // the typed exponent's magnitude, saturated
};

// Adds one digit character ('0' to '9'), before the point or after it (fraction).
void add_digit(DecimalNumber& number, char digit, bool fraction);

// Adds one digit character to the exponent, which stops at POSITION_SATURATION.
void add_exponent_digit(DecimalNumber& number, char digit);

// Significant digits whose whole number a double holds exactly (below 10^15 < 2^53), the
// powers of ten it holds exactly (10^22 at most), and the largest power of ten that is the
// exact sum of two doubles as a product of two of those.
constexpr std::size_t EXACT_DIGITS = 15;
constexpr int EXACT_POWERS = 23;
constexpr int SUMMED_POWER = 2 * (EXACT_POWERS - 1);

// The powers of ten that a double holds exactly.
inline constexpr double EXACT_POWERS_OF_TEN[EXACT_POWERS] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double nearest w × 10^q for 0 < w < 10^EXACT_DIGITS and EXACT_POWERS <= |q| <=
// SUMMED_POWER; nothing where the arithmetic cannot tell (w × 10^q lies too near the
// midpoint between two doubles).
std::optional<double> summed_power_value(unsigned long long w, int q);

// The double nearest w × 10^q, with its sign, where 0 < w < 10^EXACT_DIGITS and
// |q| <= SUMMED_POWER; nothing where the fast arithmetic cannot tell, and the whole
// conversion must decide.
inline std::optional<double> exact_decimal(bool negative, unsigned long long w, int q)
{
    std::optional<double> magnitude;
    if (q > -EXACT_POWERS && q < EXACT_POWERS) {
        // Both operands are exact doubles: the one product or quotient that IEEE arithmetic
        // rounds correctly is the nearest double.
        auto whole = static_cast<double>(w);
        magnitude = q >= 0 ? whole * EXACT_POWERS_OF_TEN[q] : whole / EXACT_POWERS_OF_TEN[-q];
    } else {
        magnitude = summed_power_value(w, q);
    }
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

// The double nearest the number; nothing where it is too large for a double. A number too
// small for one is zero, with its sign.
std::optional<double> decimal_value(const DecimalNumber& number);

}  // namespace console
