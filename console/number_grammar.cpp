// The digits of a decimal number to the nearest double, whatever their count and exponent.
#include "number_grammar.h"

#include <charconv>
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

}  // namespace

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
