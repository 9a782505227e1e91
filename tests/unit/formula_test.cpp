// Chemical formulas: their elements and counts, their molar masses, and where a text that
// is no formula goes wrong. The built-in table against the data file it was made from.
#include "formula.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "composition.h"
#include "test_names.h"

namespace {

// The weights the table below holds, for the test's own sums.
const std::vector<std::pair<std::string, double>> WEIGHTS = {
    {"H", 1.0080}, {"C", 12.011}, {"N", 14.007}, {"O", 15.999}, {"Na", 22.990}, {"Al", 26.982},
    {"Si", 28.085}, {"P", 30.974}, {"S", 32.06}, {"K", 39.098}, {"Ca", 40.078}, {"Cr", 51.996},
    {"Fe", 55.845}, {"Ni", 58.693}, {"Cu", 63.546}, {"철", 55.845}};

ElementTable test_table()
{
    ElementTable table{};
    for (const auto& [symbol, weight] : WEIGHTS) {
        table.symbols[table.count] = ElementSymbol{{symbol[0], symbol.size() > 1 ? symbol[1] : '\0'}};
        table.weights[table.count] = weight;
        // 철 takes three bytes in UTF-8: a cut entry, found by no formula.
        table.cut[table.count] = symbol.size() > 2;
        ++table.count;
    }
    return table;
}

double weight_of(const std::string& symbol)
{
    for (const auto& [s, w] : WEIGHTS) {
        if (s == symbol) return w;
    }
    return 0.0;
}

struct FormulaCase {
    std::string text;
    std::vector<std::pair<std::string, double>> elements;  // in the order they first appear
};

class Formulas : public testing::TestWithParam<FormulaCase> {};

TEST_P(Formulas, GiveTheirElementsCountsAndMolarMass)
{
    const FormulaCase& k = GetParam();
    ElementTable table = test_table();
    Formula formula;
    FormulaResult result = read_formula(k.text.data(), k.text.size(), table, formula);
    ASSERT_EQ(result.fault, FormulaFault::none) << result.at;
    ASSERT_EQ(formula.n, static_cast<int>(k.elements.size()));
    double molar_mass = 0.0;
    for (int e = 0; e < formula.n; ++e) {
        const auto& [symbol, count] = k.elements[e];
        EXPECT_EQ(std::string(formula.symbols[e].bytes, formula.symbols[e].bytes[1] == '\0' ? 1 : 2), symbol);
        EXPECT_EQ(formula.counts[e], count) << symbol;
        molar_mass = molar_mass + count * weight_of(symbol);
    }
    EXPECT_EQ(formula.molar_mass, molar_mass);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Formulas,
    testing::Values(
        FormulaCase{"Fe", {{"Fe", 1}}},
        FormulaCase{"C", {{"C", 1}}},
        FormulaCase{"SiO2", {{"Si", 1}, {"O", 2}}},
        FormulaCase{"Al2O3", {{"Al", 2}, {"O", 3}}},
        FormulaCase{"Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
        FormulaCase{"(NH4)2SO4", {{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}},
        FormulaCase{"CuSO4·5H2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}},
        FormulaCase{"KAl(SO4)2*12H2O", {{"K", 1}, {"Al", 1}, {"S", 2}, {"O", 20}, {"H", 24}}},
        FormulaCase{"CaSO4*H2O", {{"Ca", 1}, {"S", 1}, {"O", 5}, {"H", 2}}},
        // The middle dot in CP949 and in a Latin code page.
        FormulaCase{"CaSO4\xA1\xA4" "2H2O", {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\xB7" "2H2O", {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"Ni0.8Cr0.2", {{"Ni", 0.8}, {"Cr", 0.2}}},
        FormulaCase{"Fe2((OH)2)3", {{"Fe", 2}, {"O", 6}, {"H", 6}}},
        FormulaCase{"HCOOH", {{"H", 2}, {"C", 1}, {"O", 2}}}),
    [](const testing::TestParamInfo<FormulaCase>& k) { return name_from(k.param.text, k.index); });

struct FaultCase {
    std::string text;
    FormulaFault fault;
    std::size_t at;
};

class FormulaFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(FormulaFaults, AreNamedWithTheirPlace)
{
    const FaultCase& k = GetParam();
    ElementTable table = test_table();
    Formula formula;
    FormulaResult result = read_formula(k.text.data(), k.text.size(), table, formula);
    EXPECT_EQ(result.fault, k.fault);
    EXPECT_EQ(result.at, k.at);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaFaults,
    testing::Values(
        FaultCase{"Xx", FormulaFault::unknown_symbol, 0},
        FaultCase{"Carbon", FormulaFault::small_letter, 2},  // Ca, then r
        FaultCase{"SiO2Zr", FormulaFault::unknown_symbol, 4},
        FaultCase{"fe", FormulaFault::small_letter, 0},
        FaultCase{"Fex", FormulaFault::small_letter, 2},
        FaultCase{"Fe-O", FormulaFault::unexpected, 2},
        FaultCase{std::string("C\0", 2), FormulaFault::unexpected, 1},
        FaultCase{"철", FormulaFault::unexpected, 0},  // the cut entry is found by no formula
        FaultCase{"Ca3(PO4", FormulaFault::unclosed, 3},
        FaultCase{"Ca3PO4)2", FormulaFault::unopened, 6},
        FaultCase{"()", FormulaFault::nothing, 0},
        FaultCase{"CuSO4·", FormulaFault::nothing, 7},
        FaultCase{"*H2O", FormulaFault::nothing, 0},
        FaultCase{"O0", FormulaFault::zero_count, 1},
        FaultCase{"(OH)0.0", FormulaFault::zero_count, 4},
        FaultCase{"O2.", FormulaFault::bad_count, 1},
        FaultCase{"O1.2.3", FormulaFault::bad_count, 1},
        FaultCase{"O.5", FormulaFault::bad_count, 1},
        FaultCase{"O1234567890123", FormulaFault::long_count, 1},
        FaultCase{std::string(129, 'C'), FormulaFault::too_long, 0}),
    [](const testing::TestParamInfo<FaultCase>& k) { return name_from(k.param.text, k.index); });

// A table whose own code is no Latin symbol: the token is that entry, before any formula.
TEST(FormulaWhole, IsTheTablesEntryFirst)
{
    ElementTable table{};
    table.symbols[0] = ElementSymbol{{'\xC3', '\xA9'}};  // é in UTF-8
    table.weights[0] = 10.0;
    table.count = 1;
    Formula formula;
    ASSERT_EQ(read_formula("\xC3\xA9", 2, table, formula).fault, FormulaFault::none);
    EXPECT_EQ(formula.molar_mass, 10.0);
}

// ---------------------------------------------------------------- per element

// Mole fractions of a glass's oxides: the wt% of its elements, as a chemist would work them
// out by hand from the elements' amounts.
TEST(ElementBasis, GivesTheElementsOfCompoundMixtures)
{
    ElementTable table = test_table();
    const char* oxides[] = {"SiO2", "Na2O", "CaO"};
    double fractions[] = {0.7, 0.2, 0.1};
    CompositionEntry entry{};
    Formula formulas[3];
    entry.n = 3;
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(read_formula(oxides[k], std::strlen(oxides[k]), table, formulas[k]).fault, FormulaFault::none);
        entry.weights[k] = formulas[k].molar_mass;
        entry.shares[k] = fractions[k];
    }
    ASSERT_TRUE(convert_composition(entry, MOLE_TO_WT, entry.n - 1).convertible);
    ElementBasis basis;
    ASSERT_TRUE(start_element_basis(basis, formulas, 3));
    ASSERT_TRUE(compute_element_basis(basis, entry, formulas, MOLE_TO_WT));
    // Si 0.7, O 0.7·2 + 0.2 + 0.1, Na 0.4, Ca 0.1 (the remainder 1 - 0.7 - 0.2).
    double remainder = (1.0 - 0.7) - 0.2;
    std::vector<std::pair<std::string, double>> amounts = {
        {"Si", 0.7}, {"O", (0.7 * 2 + 0.2) + remainder}, {"Na", 0.2 * 2}, {"Ca", remainder}};
    double sum = 0.0;
    for (const auto& [symbol, amount] : amounts) sum = sum + amount * weight_of(symbol);
    ASSERT_EQ(basis.n, 4);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(std::string(basis.symbols[b].bytes, basis.symbols[b].bytes[1] == '\0' ? 1 : 2), amounts[b].first);
        EXPECT_DOUBLE_EQ(basis.results[b], 100.0 * amounts[b].second * weight_of(amounts[b].first) / sum);
    }

    // wt% of the oxides back to the atomic fractions of the elements: the atoms of each.
    CompositionEntry back{};
    back.n = 3;
    double wt[] = {72, 14, 0};
    for (int k = 0; k < 3; ++k) {
        back.weights[k] = formulas[k].molar_mass;
        back.shares[k] = wt[k];
    }
    ASSERT_TRUE(convert_composition(back, WT_TO_MOLE, back.n - 1).convertible);
    ASSERT_TRUE(compute_element_basis(basis, back, formulas, WT_TO_MOLE));
    double moles[] = {72 / formulas[0].molar_mass, 14 / formulas[1].molar_mass, 14 / formulas[2].molar_mass};
    double atoms[] = {moles[0], 2 * moles[0] + moles[1] + moles[2], 2 * moles[1], moles[2]};
    double total = atoms[0] + atoms[1] + atoms[2] + atoms[3];
    for (int b = 0; b < 4; ++b) EXPECT_DOUBLE_EQ(basis.results[b], atoms[b] / total) << b;
}

// Lone symbols: the elements' results are the components', bit for bit.
TEST(ElementBasis, OfLoneSymbolsIsTheComponentsResult)
{
    ElementTable table = test_table();
    const char* symbols[] = {"C", "Fe", "Ni"};
    for (const Direction* direction : {&MOLE_TO_WT, &WT_TO_MOLE}) {
        CompositionEntry entry{};
        Formula formulas[3];
        entry.n = 3;
        for (int k = 0; k < 3; ++k) {
            read_formula(symbols[k], std::strlen(symbols[k]), table, formulas[k]);
            entry.weights[k] = formulas[k].molar_mass;
            entry.shares[k] = direction->total * 0.25;
        }
        ASSERT_TRUE(convert_composition(entry, *direction, entry.n - 1).convertible);
        ElementBasis basis;
        ASSERT_TRUE(start_element_basis(basis, formulas, 3));
        ASSERT_TRUE(compute_element_basis(basis, entry, formulas, *direction));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(basis.results[k], entry.results[k]) << k;
    }
}

// ---------------------------------------------------------------- the built-in table

// The table built into the program is the data file's (tests/data/), element for element.
TEST(StandardTable, MatchesTheDataFileItWasMadeFrom)
{
    std::ifstream data(CHEMTOOLS_SOURCE_DIR "/tests/data/standard-atomic-weights.tsv");
    ASSERT_TRUE(data) << "cannot read tests/data/standard-atomic-weights.tsv";
    ElementTable table{};
    load_standard_table(table);
    int i = 0;
    for (std::string line; std::getline(data, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int number = 0;
        std::string symbol;
        std::string weight;
        fields >> number >> symbol >> weight;
        ASSERT_LT(i, table.count);
        EXPECT_EQ(std::string(table.symbols[i].bytes, table.symbols[i].bytes[1] == '\0' ? 1 : 2), symbol);
        EXPECT_EQ(table.weights[i], std::stod(weight)) << symbol;
        ++i;
    }
    EXPECT_EQ(i, 84);
    EXPECT_EQ(table.count, 84);
}

// The sample table in examples/ holds the same values.
TEST(StandardTable, IsTheSampleTable)
{
    std::ifstream symbols(CHEMTOOLS_SOURCE_DIR "/examples/file1.txt");
    std::ifstream weights(CHEMTOOLS_SOURCE_DIR "/examples/file2.txt");
    ASSERT_TRUE(symbols && weights);
    ElementTable table{};
    load_standard_table(table);
    std::string symbol;
    double weight = 0.0;
    int i = 0;
    while (symbols >> symbol && weights >> weight) {
        ASSERT_LT(i, table.count);
        EXPECT_EQ(std::string(table.symbols[i].bytes, table.symbols[i].bytes[1] == '\0' ? 1 : 2), symbol);
        EXPECT_EQ(table.weights[i], weight) << symbol;
        ++i;
    }
    EXPECT_EQ(i, table.count);
}

}  // namespace
