// The conversion half of the number grammar, on its own: what a scan collected (sign,
// digits, point, exponent) to the nearest double, whatever the count of digits or the
// size of the exponent.
#include "number_grammar.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <ostream>
#include <string>

using namespace console;

namespace {

// The number a scan collects from digits "ddd.ddd" and an exponent "[-]ddd".
DecimalNumber collected(const std::string& digits, const std::string& exponent = "")
{
    DecimalNumber number;
    bool fraction = false;
    for (char c : digits) {
        if (c == '-') {
            number.negative = true;
        } else if (c == '.') {
            fraction = true;
        } else {
            add_digit(number, c, fraction);
        }
    }
    for (char c : exponent) {
        if (c == '-') {
            number.exponent_negative = true;
        } else {
            add_exponent_digit(number, c);
        }
    }
    return number;
}

struct ConversionCase {
    const char* name;
    std::string digits;
    std::string exponent;
    std::optional<double> value;  // none: too large for a double
};

class DecimalConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(DecimalConversion, GivesTheNearestDoubleOrNone)
{
    const ConversionCase& k = GetParam();
    std::optional<double> value = decimal_value(collected(k.digits, k.exponent));
    ASSERT_EQ(value.has_value(), k.value.has_value());
    if (k.value) {
        EXPECT_EQ(*value, *k.value) << std::hexfloat << *value;
    }
}

const std::string Z5000(5000, '0');

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalConversion,
    testing::Values(
        ConversionCase{"Plain", "2.5", "", 2.5}, ConversionCase{"Exponent", "4", "3", 4000.0},
        ConversionCase{"NegativeExponent", "1", "-2", 0.01},
        // 2^53 + 1 lies halfway between two doubles: ties go to even, unless a digit far
        // beyond the kept ones says the number lies above the halfway point.
        ConversionCase{"HalfwayTiesToEven", "9007199254740993", "", 9007199254740992.0},
        ConversionCase{"TrailingZerosBreakNoTie", std::string("9007199254740993.") + std::string(2000, '0'), "",
                       9007199254740992.0},
        ConversionCase{"FarDigitBreaksTheTie", std::string("9007199254740993.") + std::string(2000, '0') + "1", "",
                       9007199254740994.0},
        // The point's position and the exponent together give the value, however far each
        // alone lies beyond the range of a double.
        ConversionCase{"ZerosThenNegativeExponent", std::string("1") + Z5000, "-5000", 1.0},
        ConversionCase{"LeadingZerosThenExponent", std::string("0.") + Z5000 + "1", "5001", 1.0},
        ConversionCase{"BeyondTheExponentLimit", std::string("1") + std::string(100005, '0'), "-100005", 1.0},
        ConversionCase{"FractionBeyondTheLimit", std::string("0.") + std::string(100001, '0') + "1", "100002", 1.0},
        ConversionCase{"TwoSignificantDigits", std::string("25") + std::string(200000, '0'), "-200001", 2.5},
        // An exponent too long to count saturates: it never wraps round to a small one.
        ConversionCase{"HugeNegativeExponent", "1", std::string("-") + std::string(30, '9'), 0.0},
        ConversionCase{"ZeroWithAHugeExponent", "0", std::string(30, '9'), 0.0},
        ConversionCase{"HugeExponent", "1", std::string(30, '9'), std::nullopt},
        ConversionCase{"ExponentTwoToTheSixtyFourPlusOne", "1", "18446744073709551617", std::nullopt},
        // 10^23 lies exactly halfway between two doubles (5^23 has 54 bits, the last one 1): the
        // sum of two doubles cannot tell, and the full conversion rounds to even.
        ConversionCase{"HalfwayAtTenToTheTwentyThree", "1", "23", 0x1.52d02c7e14af6p+76},
        ConversionCase{"TooLarge", "1", "400", std::nullopt}, ConversionCase{"Subnormal", "4", "-320", 4e-320},
        ConversionCase{"UnderflowsToZero", "1", "-400", 0.0}),
    [](const testing::TestParamInfo<ConversionCase>& k) { return k.param.name; });

// Numbers of 1 to 17 significant digits with exponents from -60 to 60: those of at most 15
// digits with a power of ten up to 10^22 take one exact product or quotient, up to 10^44 the
// power as an exact sum of two doubles, the rest the full conversion; all give the double that
// std::from_chars gives for the same text.
TEST(DecimalConversion, AgreesWithTheLibraryOnEitherSideOfTheExactOperands)
{
    std::mt19937_64 random(31);
    for (int i = 0; i < 60000; ++i) {
        int count = 1 + static_cast<int>(random() % 17);
        std::string digits;
        for (int k = 0; k < count; ++k) digits += static_cast<char>('0' + random() % 10);
        if (digits[0] == '0') digits[0] = '7';
        int exponent = static_cast<int>(random() % 121) - 60;
        std::size_t point = random() % (digits.size() + 1);
        std::string typed = digits.substr(0, point) + "." + digits.substr(point);
        if (point == 0) typed = "0" + typed;
        std::string text = typed + "e" + std::to_string(exponent);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        std::optional<double> value = decimal_value(collected(typed, (exponent < 0 ? "-" : "") + magnitude));
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

TEST(DecimalConversion, KeepsTheSignOfZero)
{
    std::optional<double> value = decimal_value(collected("-0"));
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(*value == 0.0 && std::signbit(*value));
    value = decimal_value(collected("-1", "-400"));
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(*value == 0.0 && std::signbit(*value));
}

}  // namespace
