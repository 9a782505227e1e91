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

// The rules of convert_composition, the same for every face: the weights first, then the
// remainder or the sum, with one allowance, a billionth of the total, for both.
struct RuleCase {
    const char* name;
    const Direction* direction;
    std::vector<double> shares;  // the remainder's is not used
    std::vector<double> weights;
    int remainder;               // or NO_REMAINDER
    int weight_fault;
    bool remainder_negative;
    bool sum_off;
    bool convertible;
};

class Rules : public testing::TestWithParam<RuleCase> {};

TEST_P(Rules, AreOneForEveryFace)
{
    const RuleCase& k = GetParam();
    CompositionEntry entry{};
    entry.n = static_cast<int>(k.shares.size());
    for (int i = 0; i < entry.n; ++i) {
        entry.symbols[i] = ElementSymbol{{static_cast<char>('A' + i), 'a'}};
        entry.shares[i] = k.shares[i];
        entry.weights[i] = k.weights[i];
    }
    CompositionVerdict verdict = convert_composition(entry, *k.direction, k.remainder);
    EXPECT_EQ(verdict.weight_fault, k.weight_fault);
    EXPECT_EQ(verdict.remainder_negative, k.remainder_negative);
    EXPECT_EQ(verdict.sum_off, k.sum_off);
    EXPECT_EQ(verdict.convertible, k.convertible);
    if (k.weight_fault >= 0) {
        EXPECT_EQ(verdict.symbol.bytes[0], 'A' + k.weight_fault);
        EXPECT_EQ(verdict.weight, k.weights[k.weight_fault]);
    }
    if (k.remainder != NO_REMAINDER && k.weight_fault < 0) {
        double left = k.direction->total;
        for (int i = 0; i < entry.n; ++i) {
            if (i != k.remainder) left = left - k.shares[i];
        }
        EXPECT_EQ(entry.shares[k.remainder], left);
    }
    if (k.remainder == NO_REMAINDER && k.weight_fault < 0) {
        double sum = 0.0;
        for (double share : k.shares) sum = sum + share;
        EXPECT_EQ(verdict.given_sum, sum);
    }
}

std::string rule_name(const testing::TestParamInfo<RuleCase>& k)
{
    return name_from(k.param.name, k.index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rules,
    testing::Values(
        // The remainder may stand anywhere (a sheet's bal): the others in entry order.
        RuleCase{"remainder in the middle", TO_MOLE, {70, 0, 20}, {10, 20, 30}, 1, -1, false, false, true},
        // A negative remainder within rounding of the total is no fault; beyond it, one.
        RuleCase{"remainder just below zero", TO_MOLE, {60, 40.00000005, 0}, {10, 20, 30}, 2, -1, false, false, true},
        RuleCase{"remainder below zero", TO_MOLE, {60, 40.0000002, 0}, {10, 20, 30}, 2, -1, true, false, true},
        RuleCase{"fraction remainder below zero", TO_WT, {0.6, 0.400000002, 0}, {10, 20, 30}, 2, -1, true, false,
                 true},
        // Without a remainder, the sum is the total within the same allowance: relative,
        // so 100 may miss by 1e-7 and 1 by 1e-9.
        RuleCase{"wt sum within rounding", TO_MOLE, {70, 30.00000005}, {10, 20}, NO_REMAINDER, -1, false, false,
                 true},
        RuleCase{"wt sum off", TO_MOLE, {70, 30.0000002}, {10, 20}, NO_REMAINDER, -1, false, true, true},
        RuleCase{"fraction sum within rounding", TO_WT, {0.7, 0.3000000005}, {10, 20}, NO_REMAINDER, -1, false,
                 false, true},
        RuleCase{"fraction sum off", TO_WT, {0.7, 0.300000002}, {10, 20}, NO_REMAINDER, -1, false, true, true},
        RuleCase{"zeros", TO_MOLE, {0, 0}, {10, 20}, NO_REMAINDER, -1, false, true, false},
        // A weight not above zero: the first such, and nothing converted.
        RuleCase{"weight zero", TO_WT, {0.5, 0}, {10, 0}, 1, 1, false, false, false},
        RuleCase{"weight negative first", TO_MOLE, {50, 0, 0}, {10, -1, 0}, 2, 1, false, false, false}),
    rule_name);

TEST(Rules, TakeTheWeightsOfAFormulasElements)
{
    // A molar mass above zero does not hide an element's weight below it.
    Formula formulas[2]{};
    formulas[0].n = 1;
    formulas[0].symbols[0] = ElementSymbol{{'F', 'e'}};
    formulas[0].weights[0] = 55.845;
    formulas[1].n = 2;
    formulas[1].symbols[0] = ElementSymbol{{'S', 'i'}};
    formulas[1].weights[0] = 28.085;
    formulas[1].symbols[1] = ElementSymbol{{'O', '\0'}};
    formulas[1].weights[1] = -1.0;
    CompositionEntry entry{};
    entry.n = 2;
    entry.weights[0] = 55.845;
    entry.weights[1] = 26.085;
    entry.shares[0] = 0.5;
    CompositionVerdict verdict = convert_composition(entry, MOLE_TO_WT, 1, formulas);
    EXPECT_EQ(verdict.weight_fault, 1);
    EXPECT_EQ(verdict.symbol.bytes[0], 'O');
    EXPECT_EQ(verdict.weight, -1.0);
    EXPECT_FALSE(verdict.convertible);
    // Without the formulas only the components' weights count.
    EXPECT_EQ(convert_composition(entry, MOLE_TO_WT, 1).weight_fault, -1);
}

}  // namespace
