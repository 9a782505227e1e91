// Both conversions: the remainder rule, the sums in entry order, the results as numbers;
// compounds by their molar masses, and the results per element.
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
    std::vector<std::string> values;  // each result with six decimals
};

CompositionEntry entry_for(const ConversionCase& k)
{
    CompositionEntry entry{};
    entry.n = static_cast<int>(k.elements.size());
    for (int i = 0; i < entry.n; ++i) {
        const Element& e = k.elements[i];
        entry.symbols[i] = ElementSymbol{{e.symbol[0], e.symbol[1]}};
        entry.weights[i] = e.weight;
        entry.shares[i] = e.share;
    }
    return entry;
}

// A row's name: its direction and symbols.
std::string conversion_name(const testing::TestParamInfo<ConversionCase>& k)
{
    std::string symbols = to_weight_percent(*k.param.direction) ? "ToWt " : "ToMole ";
    for (const Element& e : k.param.elements) symbols += std::string(e.symbol) + " ";
    return name_from(symbols, k.index);
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesEveryElementsConvertedShare)
{
    const ConversionCase& k = GetParam();
    CompositionEntry entry = entry_for(k);
    ASSERT_TRUE(convert_composition(entry, *k.direction, entry.n - 1).convertible);
    ASSERT_EQ(k.values.size(), static_cast<std::size_t>(entry.n));
    for (int i = 0; i < entry.n; ++i) {
        char value[VALUE_TEXT_SIZE];
        std::size_t n = format_value(entry.results[i], false, value);
        EXPECT_EQ(std::string(value, n), k.values[i]);
    }
}

using namespace std::string_literals;
const Direction* const TO_WT = &MOLE_TO_WT;
const Direction* const TO_MOLE = &WT_TO_MOLE;

INSTANTIATE_TEST_SUITE_P(
    Cases, Conversion,
    testing::Values(
        ConversionCase{TO_WT, {{"Fe", 55.845, 0.5}, {"Ni", 58.6934, 0}}, {"48.756574", "51.243426"}},
        ConversionCase{TO_WT,
                       {{"C", 12.011, 0.25}, {"Fe", 55.845, 0.25}, {"Ni", 58.6934, 0}},
                       {"6.483923", "30.146921", "63.369157"}},
        ConversionCase{TO_MOLE, {{"Al", 26.98, 30}, {"Cu", 63.55, 0}}, {"0.502358", "0.497642"}},
        ConversionCase{TO_WT, {{"Fe", 55.845, 0}}, {"100.000000"}},
        ConversionCase{TO_MOLE, {{"Fe", 55.845, 0}}, {"1.000000"}},
        // ((100 · x) · M) / S, in this order: 100 · (x · M) would give 23.242188.
        ConversionCase{TO_WT, {{"Aa", 10, 0.476}, {"Cc", 30, 0}}, {"23.242187", "76.757813"}},
        // Shares beyond the total: the remainder -0.2 is used as it comes.
        ConversionCase{TO_WT,
                       {{"Aa", 10, 0.7}, {"Bb", 20, 0.5}, {"Cc", 30, 0}},
                       {"63.636364", "90.909091", "-54.545455"}}),
    conversion_name);

TEST(Conversion, TakesTheRemainderInEntryOrder)
{
    // (1 - 0.7) - 0.2 is 0.10000000000000003; in the other order, and with the shares
    // summed first, 1 - (0.7 + 0.2), it is 0.10000000000000009.
    ConversionCase k{TO_WT, {{"Aa", 1, 0.7}, {"Bb", 1, 0.2}, {"Cc", 1, 0}}, {}};
    CompositionEntry entry = entry_for(k);
    ASSERT_TRUE(convert_composition(entry, MOLE_TO_WT, entry.n - 1).convertible);
    EXPECT_EQ(entry.shares[2], 0.10000000000000003) << std::hexfloat << entry.shares[2];
}

TEST(Conversion, RefusesAZeroSumOrAResultThatIsNotFinite)
{
    // Mole fractions 1 and 0 of weights 0: the sum is zero.
    ConversionCase zero_sum{TO_WT, {{"Aa", 0, 0.5}, {"Bb", 0, 0}}, {}};
    CompositionEntry entry = entry_for(zero_sum);
    EXPECT_FALSE(convert_composition(entry, MOLE_TO_WT, entry.n - 1).convertible);
    // A weight of zero in wt% to mole fractions divides by zero.
    ConversionCase zero_weight{TO_MOLE, {{"Aa", 0, 50}, {"Bb", 10, 0}}, {}};
    entry = entry_for(zero_weight);
    EXPECT_FALSE(convert_composition(entry, WT_TO_MOLE, entry.n - 1).convertible);
    // Shares that cancel: the sum is zero again.
    ConversionCase cancelling{TO_WT, {{"Aa", 10, 2}, {"Bb", 20, 0}}, {}};
    entry = entry_for(cancelling);
    EXPECT_FALSE(convert_composition(entry, MOLE_TO_WT, entry.n - 1).convertible);
    // Every term finite, the sum not: 50 / 4e-307 twice is beyond the range of a double,
    // while each result, a finite term over an infinite sum, would be a plain zero.
    ConversionCase sum_overflows{TO_MOLE, {{"Aa", 4e-307, 50}, {"Bb", 4e-307, 0}}, {}};
    entry = entry_for(sum_overflows);
    EXPECT_FALSE(convert_composition(entry, WT_TO_MOLE, entry.n - 1).convertible);
    // The sum finite, a result not: (100 · 1) · 8e307 is beyond it too.
    ConversionCase result_overflows{TO_WT, {{"Aa", 8e307, 0}}, {}};
    entry = entry_for(result_overflows);
    EXPECT_FALSE(convert_composition(entry, MOLE_TO_WT, entry.n - 1).convertible);
}

}  // namespace
