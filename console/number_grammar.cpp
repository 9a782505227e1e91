// The digits of a decimal number to the nearest double, whatever their count and exponent.
#include "number_grammar.h"

#include <charconv>
#include <cstdint>
#include <cstring>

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

// The powers of ten that a double holds exactly.
constexpr double EXACT_POWERS_OF_TEN[EXACT_POWERS] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The number as w × 10^q with w its digits' whole number, where w and 10^|q| are both exact
// doubles (most numbers typed are such). Nothing otherwise.
std::optional<double> exact_operands_value(const DecimalNumber& number, long long decimal_exponent)
{
    if (number.more_nonzero || number.count > EXACT_DIGITS) return std::nullopt;
    long long q = decimal_exponent - static_cast<long long>(number.count);
    if (q <= -EXACT_POWERS || q >= EXACT_POWERS) return std::nullopt;
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < number.count; ++i) w = w * 10 + static_cast<std::uint64_t>(number.digits[i] - '0');
    return exact_decimal(number.negative, w, static_cast<int>(q));
}

}  // namespace

double exact_decimal(bool negative, unsigned long long w, int q)
{
    auto whole = static_cast<double>(w);
    double magnitude = q >= 0 ? whole * EXACT_POWERS_OF_TEN[q] : whole / EXACT_POWERS_OF_TEN[-q];
    return negative ? -magnitude : magnitude;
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
