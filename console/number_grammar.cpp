// The digits of a decimal number to the nearest double, whatever their count and exponent.
#include "number_grammar.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "double_double.h"

namespace console {

namespace {

// Decimal exponents beyond this are far past the range of a double either way.
constexpr long long EXPONENT_LIMIT = 100000;

// Moves a position one step, stopping at the saturation bound.
void step_position(long long& position, int step)
{
    if (position > -POSITION_SATURATION && position < POSITION_SATURATION) position += step;
}

double with_sign(const DecimalNumber& number, double magnitude)
{
    return number.negative ? -magnitude : magnitude;
}

// The double nearest hi + rest, where |rest| is below an ulp of hi and errs by less than
// 2^-98 |hi|; nothing where hi + rest lies so near a midpoint between two doubles that the
// error could put it on the other side.
std::optional<double> rounded_sum(double hi, double rest)
{
    double y = hi + rest;
    double t = (hi - y) + rest;  // hi - y is exact: y is hi or a neighbour of it
    auto bits = std::bit_cast<std::uint64_t>(y);
    double ulp = t >= 0 ? std::bit_cast<double>(bits + 1) - y : y - std::bit_cast<double>(bits - 1);
    if ((t < 0 ? -t : t) >= ulp / 2 - y * 0x1p-98) return std::nullopt;
    return y;
}

// The number as w × 10^q with w its digits' whole number, where exact_decimal takes it.
// Nothing otherwise.
std::optional<double> exact_operands_value(const DecimalNumber& number, long long decimal_exponent)
{
    if (number.more_nonzero || number.count > EXACT_DIGITS) return std::nullopt;
    long long q = decimal_exponent - static_cast<long long>(number.count);
    if (q < -SUMMED_POWER || q > SUMMED_POWER) return std::nullopt;
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < number.count; ++i) w = w * 10 + static_cast<std::uint64_t>(number.digits[i] - '0');
    return exact_decimal(number.negative, w, static_cast<int>(q));
}

}  // namespace

// 10^|q| = 10^22 × 10^(|q| - 22) is the exact sum P = Ph + Pl of two doubles. A product: w Ph
// exactly (two doubles) and w Pl. A quotient: q0 = w / Ph rounded, and the rest (w - q0 P) / Ph,
// where w - q0 Ph is exact (q0 Ph lies within 2^-52 of w). Either rest errs by less than 2^-100
// of the result.
std::optional<double> summed_power_value(unsigned long long w, int q)
{
    using double_double::Pair;
    using double_double::two_product;
    int n = q < 0 ? -q : q;
    Pair power = two_product(EXACT_POWERS_OF_TEN[EXACT_POWERS - 1], EXACT_POWERS_OF_TEN[n - (EXACT_POWERS - 1)]);
    auto whole = static_cast<double>(w);
    if (q > 0) {
        Pair product = two_product(whole, power.hi);
        return rounded_sum(product.hi, product.lo + whole * power.lo);
    }
    double q0 = whole / power.hi;
    Pair back = two_product(q0, power.hi);
    double rest = (((whole - back.hi) - back.lo) - q0 * power.lo) / power.hi;
    return rounded_sum(q0, rest);
}

void add_digit(DecimalNumber& number, char digit, bool fraction)
{
    if (number.count == 0 && digit == '0') {
        if (fraction) step_position(number.point, -1);
        return;
    }
    if (number.count < KEPT_DIGITS) {
        number.digits[number.count++] = digit;
    } else if (digit != '0') {
        number.more_nonzero = true;
    }
    if (!fraction) step_position(number.point, 1);
}

void add_exponent_digit(DecimalNumber& number, char digit)
{
    if (number.exponent < POSITION_SATURATION) number.exponent = number.exponent * 10 + (digit - '0');
    if (number.exponent > POSITION_SATURATION) number.exponent = POSITION_SATURATION;
}

std::optional<double> decimal_value(const DecimalNumber& number)
{
    if (number.count == 0) return with_sign(number, 0.0);
    // The point's position and the exponent are combined first, then range-checked.
    long long decimal_exponent = number.point + (number.exponent_negative ? -number.exponent : number.exponent);
    if (decimal_exponent > EXPONENT_LIMIT) return std::nullopt;
    if (decimal_exponent < -EXPONENT_LIMIT) return with_sign(number, 0.0);
    if (std::optional<double> exact = exact_operands_value(number, decimal_exponent)) return exact;
    char text[KEPT_DIGITS + 32];
    std::size_t n = 0;
    text[n++] = '0';
    text[n++] = '.';
    std::memcpy(text + n, number.digits, number.count);
    n += number.count;
    if (number.more_nonzero) text[n++] = '1';
    // The exponent by to_chars: the C library's formatting would cost more than the conversion
    // itself, and a table file has a number on every line.
    text[n++] = 'e';
    n = static_cast<std::size_t>(std::to_chars(text + n, text + sizeof text, decimal_exponent).ptr - text);
    double magnitude = 0.0;
    auto [end, error] = std::from_chars(text, text + n, magnitude);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        if (decimal_exponent > 0) return std::nullopt;
        magnitude = 0.0;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return with_sign(number, magnitude);
}

}  // namespace console
