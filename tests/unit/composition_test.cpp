// Both conversions: the remainder rule, the sums in entry order, the results as numbers;
// compounds by their molar masses, and the results per element.
#include "composition.h"

#include <gtest/gtest.h>

#include "test_names.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

using namespace console;
using namespace compconv;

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
    testing::Values(ConversionCase{TO_WT, {{"Fe", 55.845, 0.5}, {"Ni", 58.6934, 0}}, {"48.756574", "51.243426"}},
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
// remainder or the sum, with one allowance for both, the typed shares' rounding.
struct RuleCase {
    const char* name;
    const Direction* direction;
    std::vector<double> shares;  // the remainder's is not used
    std::vector<double> weights;
    TypedRounding typed;
    int remainder;  // or NO_REMAINDER
    int weight_fault;
    bool remainder_negative;
    bool sum_off;
    bool convertible;
    bool as_it_comes = false;  // the dialogue's remainder
};

class Rules : public testing::TestWithParam<RuleCase> {};

TEST_P(Rules, AreOneForEveryFace)
{
    const RuleCase& k = GetParam();
    CompositionEntry entry{};
    entry.n = static_cast<int>(k.shares.size());
    entry.typed = k.typed;
    entry.remainder_as_it_comes = k.as_it_comes;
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
        // Below zero within the rounding it is 0, but where it comes as it is.
        if (left < 0 && !k.remainder_negative && !k.as_it_comes) left = 0.0;
        EXPECT_EQ(entry.shares[k.remainder], left);
        EXPECT_FALSE(std::signbit(entry.shares[k.remainder]) && !k.remainder_negative && !k.as_it_comes);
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
        RuleCase{"remainder in the middle", TO_MOLE, {70, 0, 20}, {10, 20, 30}, {2, 0}, 1, -1, false, false, true},
        // A remainder below zero within the typed rounding is 0; beyond it, a fault. Eight
        // decimals twice allow 1e-8 (100 - 33.3 - 33.3 - 33.40000001 is about -1e-8).
        RuleCase{"remainder just below zero",
                 TO_MOLE,
                 {33.3, 33.3, 33.40000001, 0},
                 {10, 20, 30, 40},
                 {3, 8},
                 3,
                 -1,
                 false,
                 false,
                 true},
        RuleCase{"dialogue's remainder just below zero",
                 TO_MOLE,
                 {33.3, 33.3, 33.40000001, 0},
                 {10, 20, 30, 40},
                 {3, 8},
                 3,
                 -1,
                 false,
                 false,
                 true,
                 true},
        RuleCase{"remainder below zero", TO_MOLE, {60, 40.0000002, 0}, {10, 20, 30}, {2, 7}, 2, -1, true, false, true},
        RuleCase{
            "fraction remainder below zero", TO_WT, {0.6, 0.400002, 0}, {10, 20, 30}, {2, 6}, 2, -1, true, false, true},
        RuleCase{"rounding alone below zero", TO_MOLE, {99.7, 0.3, 0}, {10, 20, 30}, {2, 1}, 2, -1, false, false, true},
        // Without a remainder, the sum is the total within the same allowance: six decimals
        // of seven mole fractions may miss by 3.5e-6, the output of the other direction.
        RuleCase{"six decimals seven times",
                 TO_WT,
                 {0.142857, 0.142857, 0.142857, 0.142857, 0.142857, 0.142857, 0.142860},
                 {1, 2, 3, 4, 5, 6, 7},
                 {7, 6},
                 NO_REMAINDER,
                 -1,
                 false,
                 false,
                 true},
        RuleCase{"six decimals off",
                 TO_WT,
                 {0.142857, 0.142857, 0.142857, 0.142857, 0.142857, 0.142857, 0.142853},
                 {1, 2, 3, 4, 5, 6, 7},
                 {7, 6},
                 NO_REMAINDER,
                 -1,
                 false,
                 true,
                 true},
        // Never more than 1e-4 of the total: 50.1, 30 and 19.88 miss by 0.02, whole numbers
        // 50, 30 and 19 by 1.
        RuleCase{
            "two decimals off", TO_MOLE, {50.1, 30, 19.88}, {10, 20, 30}, {3, 2}, NO_REMAINDER, -1, false, true, true},
        RuleCase{"whole numbers off", TO_MOLE, {50, 30, 19}, {10, 20, 30}, {3, 0}, NO_REMAINDER, -1, false, true, true},
        RuleCase{"one decimal within",
                 TO_MOLE,
                 {50.1, 30, 19.9},
                 {10, 20, 30},
                 {3, 1},
                 NO_REMAINDER,
                 -1,
                 false,
                 false,
                 true},
        RuleCase{"zeros", TO_MOLE, {0, 0}, {10, 20}, {2, 0}, NO_REMAINDER, -1, false, true, false},
        // A weight not above zero: the first such, and nothing converted.
        RuleCase{"weight zero", TO_WT, {0.5, 0}, {10, 0}, {1, 1}, 1, 1, false, false, false},
        RuleCase{"weight negative first", TO_MOLE, {50, 0, 0}, {10, -1, 0}, {1, 0}, 2, 1, false, false, false}),
    rule_name);

// The allowance alone: half a unit in the finest typed place for each share, at most 1e-4
// of the total, at least what the arithmetic makes.
struct AllowanceCase {
    const char* name;
    const Direction* direction;
    TypedRounding typed;
    double allowance;
};

class Allowance : public testing::TestWithParam<AllowanceCase> {};

TEST_P(Allowance, IsTheTypedRoundingWithinItsBounds)
{
    const AllowanceCase& k = GetParam();
    EXPECT_DOUBLE_EQ(sum_allowance(k.typed, *k.direction), k.allowance);
}

INSTANTIATE_TEST_SUITE_P(Cases, Allowance,
                         testing::Values(AllowanceCase{"seven fractions of six decimals", TO_WT, {7, 6}, 3.5e-6},
                                         AllowanceCase{"three wt of two decimals", TO_MOLE, {3, 2}, 0.01},
                                         AllowanceCase{"three whole wt", TO_MOLE, {3, 0}, 0.01},
                                         AllowanceCase{"two fractions of one decimal", TO_WT, {2, 1}, 1e-4},
                                         AllowanceCase{"two wt of three decimals", TO_MOLE, {2, 3}, 1e-3},
                                         AllowanceCase{"a hundred", TO_MOLE, {1, -2}, 0.01},
                                         AllowanceCase{"nothing typed", TO_MOLE, {0, 0}, 100 * DBL_EPSILON},
                                         AllowanceCase{"twenty decimals", TO_WT, {2, 20}, 3 * DBL_EPSILON}),
                         [](const testing::TestParamInfo<AllowanceCase>& k) {
                             return name_from(k.param.name, k.index);
                         });

// The finest typed place of every share, whichever its notation.
TEST(Allowance, TakesTheFinestTypedPlace)
{
    struct Typed {
        const char* text;
        int decimals;
    };
    const Typed cases[] = {{"99.98", 2}, {"99", 0},       {"1e2", -2},  {"1.5e-5", 6},
                           {"18,5", 1},  {"0.000001", 6}, {"5E+3", -3}, {".25", 2}};
    for (const Typed& k : cases) {
        TypedRounding typed = NOTHING_TYPED;
        note_typed_share(typed, k.text, std::strlen(k.text));
        EXPECT_EQ(typed.shares, 1) << k.text;
        EXPECT_EQ(typed.decimals, k.decimals) << k.text;
    }
    TypedRounding row = NOTHING_TYPED;
    for (const char* text : {"50", "30.5", "19.25", "1e1"}) note_typed_share(row, text, std::strlen(text));
    EXPECT_EQ(row.shares, 4);
    EXPECT_EQ(row.decimals, 2);
}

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
