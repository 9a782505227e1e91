// Values as the command forms write them: six decimals as "%.6f" gives them, no negative
// zero, and with full the shortest decimal that reads back as the same double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "console.h"

using namespace console;

namespace {

std::string value_text(double value, bool full)
{
    char out[VALUE_TEXT_SIZE];
    return std::string(out, format_value(value, full, out));
}

TEST(ValueText, IsSixDecimalsWithoutANegativeZero)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Row {
        double value;
        const char* six;
        const char* full;
    } rows[] = {
        {1397.0496008953025, "1397.049601", "1397.0496008953025"},
        {-54.54545454545455, "-54.545455", "-54.54545454545455"},
        {-4e-7, "0.000000", "-4e-07"},
        {-0.0, "0.000000", "0"},
        {0.0, "0.000000", "0"},
        {-6e-7, "-0.000001", "-6e-07"},
        {0.0000005, "0.000000", "5e-07"},    // the double is a little below the tie
        {0.0000015, "0.000002", "1.5e-06"},  // and this one a little above
        {2.5e-7, "0.000000", "2.5e-07"},
        {1e21, "1000000000000000000000.000000", "1e+21"},
        {std::nan(""), "nan", "nan"},
        {INF, "inf", "inf"},
        {-INF, "-inf", "-inf"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(value_text(row.value, false), row.six) << row.full;
        EXPECT_EQ(value_text(row.value, true), row.full) << row.full;
    }
    EXPECT_EQ(value_text(std::numeric_limits<double>::max(), false).size(), 316u) << "309 digits, '.', 6 decimals";
}

// The six decimals are printf's own, for any double; the full text reads back as the same.
TEST(ValueText, AgreesWithPrintfAndReadsBackExactly)
{
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        if (i % 2 == 0) value = std::ldexp(std::fmod(value, 1.0), static_cast<int>(random() % 64) - 32);
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.6f", value);
        std::string six = value_text(value, false);
        if (std::strcmp(expected, "-0.000000") == 0) {
            EXPECT_EQ(six, "0.000000");
        } else {
            ASSERT_EQ(six, expected) << std::hexfloat << value;
        }
        std::string full = value_text(value, true);
        ASSERT_EQ(value == 0 ? 0.0 : std::strtod(full.c_str(), nullptr), value) << full;
    }
}

}  // namespace
