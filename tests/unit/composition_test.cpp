// Both conversions: the remainder rule, the sums in entry order and the report lines.
#include "composition.h"

#include <gtest/gtest.h>

#include "test_names.h"

#include <algorithm>
#include <cstring>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Element {
    const char* symbol;
    double weight;
    double share;  // not used for the last element
};

struct ConversionCase {
    const Direction* direction;
    std::vector<Element> elements;
    std::vector<std::string> lines;
};

CompositionEntry entry_for(const ConversionCase& k)
{
    CompositionEntry entry{};
    entry.n = static_cast<int>(k.elements.size());
    for (int i = 0; i < entry.n; ++i) {
        const Element& e = k.elements[i];
        entry.symbols[i] = ElementSymbol{{e.symbol[0], e.symbol[1]}};
        entry.weights[i] = e.weight;
        (entry.*k.direction->entered)[i] = e.share;
    }
    return entry;
}

// A row's name: its direction and symbols.
std::string conversion_name(const testing::TestParamInfo<ConversionCase>& k)
{
    std::string symbols = k.param.direction->to_weight_percent ? "ToWt " : "ToMole ";
    for (const Element& e : k.param.elements) symbols += std::string(e.symbol) + " ";
    return name_from(symbols, k.index);
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, PrintsEveryElementsConvertedShare)
{
    const ConversionCase& k = GetParam();
    CompositionEntry entry = entry_for(k);
    ASSERT_TRUE(compute_composition(entry, *k.direction));
    ASSERT_EQ(k.lines.size(), static_cast<std::size_t>(entry.n));
    for (int i = 0; i < entry.n; ++i) {
        char line[400];
        std::size_t n = format_report_line(entry, *k.direction, i, line, sizeof line);
        EXPECT_EQ(std::string(line, n), k.lines[i]);
    }
}

using namespace std::string_literals;
const Direction* const TO_WT = &MOLE_TO_WT;
const Direction* const TO_MOLE = &WT_TO_MOLE;

INSTANTIATE_TEST_SUITE_P(
    Cases, Conversion,
    testing::Values(
        ConversionCase{TO_WT, {{"Fe", 55.845, 0.5}, {"Ni", 58.6934, 0}}, {"Fe: 48.756574%\n", "Ni: 51.243426%\n"}},
        // A one-letter symbol is followed by its zero byte.
        ConversionCase{TO_WT,
                       {{"C", 12.011, 0.25}, {"Fe", 55.845, 0.25}, {"Ni", 58.6934, 0}},
                       {"C\0: 6.483923%\n"s, "Fe: 30.146921%\n", "Ni: 63.369157%\n"}},
        ConversionCase{TO_MOLE, {{"Al", 26.98, 30}, {"Cu", 63.55, 0}}, {"Al: 0.502358\n", "Cu: 0.497642\n"}},
        ConversionCase{TO_WT, {{"Fe", 55.845, 0}}, {"Fe: 100.000000%\n"}},
        ConversionCase{TO_MOLE, {{"Fe", 55.845, 0}}, {"Fe: 1.000000\n"}},
        // ((100 · x) · M) / S, in this order: 100 · (x · M) would give 23.242188.
        ConversionCase{TO_WT, {{"Aa", 10, 0.476}, {"Cc", 30, 0}}, {"Aa: 23.242187%\n", "Cc: 76.757813%\n"}},
        // Shares beyond the total: the remainder -0.2 is used as it comes.
        ConversionCase{TO_WT,
                       {{"Aa", 10, 0.7}, {"Bb", 20, 0.5}, {"Cc", 30, 0}},
                       {"Aa: 63.636364%\n", "Bb: 90.909091%\n", "Cc: -54.545455%\n"}}),
    conversion_name);

TEST(Conversion, TakesTheRemainderInEntryOrder)
{
    // (1 - 0.7) - 0.2 is 0.10000000000000003; in the other order, and with the shares
    // summed first, 1 - (0.7 + 0.2), it is 0.10000000000000009.
    ConversionCase k{TO_WT, {{"Aa", 1, 0.7}, {"Bb", 1, 0.2}, {"Cc", 1, 0}}, {}};
    CompositionEntry entry = entry_for(k);
    ASSERT_TRUE(compute_composition(entry, MOLE_TO_WT));
    EXPECT_EQ(entry.mole_fractions[2], 0.10000000000000003) << std::hexfloat << entry.mole_fractions[2];
}

TEST(Conversion, RefusesAZeroSumOrAResultThatIsNotFinite)
{
    // Mole fractions 1 and 0 of weights 0: the sum is zero.
    ConversionCase zero_sum{TO_WT, {{"Aa", 0, 0.5}, {"Bb", 0, 0}}, {}};
    CompositionEntry entry = entry_for(zero_sum);
    EXPECT_FALSE(compute_composition(entry, MOLE_TO_WT));
    // A weight of zero in wt% to mole fractions divides by zero.
    ConversionCase zero_weight{TO_MOLE, {{"Aa", 0, 50}, {"Bb", 10, 0}}, {}};
    entry = entry_for(zero_weight);
    EXPECT_FALSE(compute_composition(entry, WT_TO_MOLE));
    // Shares that cancel: the sum is zero again.
    ConversionCase cancelling{TO_WT, {{"Aa", 10, 2}, {"Bb", 20, 0}}, {}};
    entry = entry_for(cancelling);
    EXPECT_FALSE(compute_composition(entry, MOLE_TO_WT));
    // Every term finite, the sum not: 50 / 4e-307 twice is beyond the range of a double,
    // while each result, a finite term over an infinite sum, would be a plain zero.
    ConversionCase sum_overflows{TO_MOLE, {{"Aa", 4e-307, 50}, {"Bb", 4e-307, 0}}, {}};
    entry = entry_for(sum_overflows);
    EXPECT_FALSE(compute_composition(entry, WT_TO_MOLE));
    // The sum finite, a result not: (100 · 1) · 8e307 is beyond it too.
    ConversionCase result_overflows{TO_WT, {{"Aa", 8e307, 0}}, {}};
    entry = entry_for(result_overflows);
    EXPECT_FALSE(compute_composition(entry, MOLE_TO_WT));
}

TEST(ReportLine, NeverWritesPastItsCapacityNorCountsWhatItDidNotWrite)
{
    ConversionCase k{TO_WT, {{"Fe", 55.845, 0.5}, {"Ni", 58.6934, 0}}, {}};
    CompositionEntry entry = entry_for(k);
    ASSERT_TRUE(compute_composition(entry, MOLE_TO_WT));
    const std::string whole = "Fe: 48.756574%\n";
    for (std::size_t capacity = 0; capacity <= whole.size() + 2; ++capacity) {
        char line[64];
        std::memset(line, '#', sizeof line);
        std::size_t n = format_report_line(entry, MOLE_TO_WT, 0, line, capacity);
        EXPECT_LE(n, capacity) << capacity;
        EXPECT_EQ(std::string(line, n), whole.substr(0, n)) << capacity;
        if (capacity > whole.size()) {
            EXPECT_EQ(n, whole.size()) << "the whole line where it fits";
        }
        EXPECT_EQ(std::string(line + capacity, sizeof line - capacity), std::string(sizeof line - capacity, '#'))
            << "nothing written past the capacity " << capacity;
    }
}

}  // namespace
