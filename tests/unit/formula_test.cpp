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

using namespace console;
using namespace compconv;

namespace {

// The weights the table below holds, for the test's own sums.
const std::vector<std::pair<std::string, double>> WEIGHTS = {
    {"H", 1.0080},     {"C", 12.011},  {"N", 14.007},  {"O", 15.999},  {"Na", 22.990}, {"Al", 26.982},
    {"Si", 28.085},    {"P", 30.974},  {"S", 32.06},   {"K", 39.098},  {"Ca", 40.078}, {"Cr", 51.996},
    {"Fe", 55.845},    {"Ni", 58.693}, {"Cu", 63.546}, {"Co", 58.933}, {"Hf", 178.49}, {"I", 126.90},
    {"U", 238.03},     {"Mn", 54.938}, {"La", 138.91}, {"Sr", 87.62},  {"Li", 6.94},   {"Y", 88.906},
    {"Ba", 137.33},    {"F", 18.998},  {"B", 10.81},   {"Cl", 35.45},  {"Mg", 24.305}, {"Ti", 47.867},
    {"Zn", 65.38},     {"Pd", 106.42}, {"Ce", 140.12}, {"Sm", 150.36}, {"Cs", 132.91}, {"D", 2.014101778},
    {"T", 3.01604928}, {"철", 55.845}};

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
        FormulaCase{"Fe", {{"Fe", 1}}}, FormulaCase{"C", {{"C", 1}}}, FormulaCase{"SiO2", {{"Si", 1}, {"O", 2}}},
        FormulaCase{"Al2O3", {{"Al", 2}, {"O", 3}}}, FormulaCase{"Ca3(PO4)2", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
        FormulaCase{"(NH4)2SO4", {{"N", 2}, {"H", 8}, {"S", 1}, {"O", 4}}},
        FormulaCase{"CuSO4·5H2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}},
        FormulaCase{"KAl(SO4)2*12H2O", {{"K", 1}, {"Al", 1}, {"S", 2}, {"O", 20}, {"H", 24}}},
        FormulaCase{"CaSO4*H2O", {{"Ca", 1}, {"S", 1}, {"O", 5}, {"H", 2}}},
        // The middle dot in CP949 and in a Latin code page.
        FormulaCase{"CaSO4\xA1\xA4"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\xB7"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"Ni0.8Cr0.2", {{"Ni", 0.8}, {"Cr", 0.2}}},
        FormulaCase{"Fe2((OH)2)3", {{"Fe", 2}, {"O", 6}, {"H", 6}}},
        FormulaCase{"HCOOH", {{"H", 2}, {"C", 1}, {"O", 2}}},
        // Brackets and braces are parentheses.
        FormulaCase{"K4[Fe(CN)6]", {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}},
        FormulaCase{"{Ca3[PO4]2}2", {{"Ca", 6}, {"P", 4}, {"O", 16}}},
        // Decimal counts, a full stop before no adduct; 0.5 before one is a count.
        FormulaCase{"La0.7Sr0.3MnO3", {{"La", 0.7}, {"Sr", 0.3}, {"Mn", 1}, {"O", 3}}},
        FormulaCase{"Li1.2Mn0.6Ni0.2O2", {{"Li", 1.2}, {"Mn", 0.6}, {"Ni", 0.2}, {"O", 2}}},
        FormulaCase{"YBa2Cu3O6.5", {{"Y", 1}, {"Ba", 2}, {"Cu", 3}, {"O", 6.5}}},
        FormulaCase{"Fe0.5H2O", {{"Fe", 0.5}, {"H", 2}, {"O", 1}}},
        FormulaCase{"Fe1.5H2OCl", {{"Fe", 1.5}, {"H", 2}, {"O", 1}, {"Cl", 1}}},
        FormulaCase{"CuSO4*1.5H2O", {{"Cu", 1}, {"S", 1}, {"O", 5.5}, {"H", 3}}},
        // The middle dot's look-alikes, in UTF-8 and in CP949.
        FormulaCase{"CaSO4\u22C5"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\u2219"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\u2022"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\u318D"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\u30FB"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\uFF65"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        FormulaCase{"CaSO4\xA4\xFD"
                    "2H2O",
                    {{"Ca", 1}, {"S", 1}, {"O", 6}, {"H", 4}}},
        // The dot as papers print it: with spaces around it, or as ×; fractions and
        // subscript digits as counts.
        FormulaCase{"MgSO4 · 7H2O", {{"Mg", 1}, {"S", 1}, {"O", 11}, {"H", 14}}},
        FormulaCase{"MgSO4 *7H2O", {{"Mg", 1}, {"S", 1}, {"O", 11}, {"H", 14}}},
        FormulaCase{"MgSO4×7H2O", {{"Mg", 1}, {"S", 1}, {"O", 11}, {"H", 14}}},
        FormulaCase{"MgSO4\xA1\xBF"
                    "7H2O",
                    {{"Mg", 1}, {"S", 1}, {"O", 11}, {"H", 14}}},
        FormulaCase{"CaSO4·½H2O", {{"Ca", 1}, {"S", 1}, {"O", 4.5}, {"H", 1}}},
        FormulaCase{"CaSO4·1½H2O", {{"Ca", 1}, {"S", 1}, {"O", 5.5}, {"H", 3}}},
        FormulaCase{"Fe¾Ni¼", {{"Fe", 0.75}, {"Ni", 0.25}}}, FormulaCase{"H₂O", {{"H", 2}, {"O", 1}}},
        FormulaCase{"Fe₂O₃", {{"Fe", 2}, {"O", 3}}}, FormulaCase{"Ni₀.₈Cr₀.₂", {{"Ni", 0.8}, {"Cr", 0.2}}},
        FormulaCase{"KAl(SO₄)₂·12H₂O", {{"K", 1}, {"Al", 1}, {"S", 2}, {"O", 20}, {"H", 24}}},
        // Heavy water.
        FormulaCase{"D2O", {{"D", 2}, {"O", 1}}}, FormulaCase{"CuSO4·5D2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"D", 10}}},
        FormulaCase{"T2O", {{"T", 2}, {"O", 1}}},
        // Several elements, or carbon's: the counts as typed, zeros and all.
        FormulaCase{"Fe80B20", {{"Fe", 80}, {"B", 20}}}, FormulaCase{"Ni80Fe20", {{"Ni", 80}, {"Fe", 20}}},
        FormulaCase{"Ti50Ni50", {{"Ti", 50}, {"Ni", 50}}}, FormulaCase{"Cu60Zn40", {{"Cu", 60}, {"Zn", 40}}},
        FormulaCase{"Pd40Ni40P20", {{"Pd", 40}, {"Ni", 40}, {"P", 20}}}, FormulaCase{"B10H14", {{"B", 10}, {"H", 14}}},
        FormulaCase{"P4S10", {{"P", 4}, {"S", 10}}}, FormulaCase{"C9H20", {{"C", 9}, {"H", 20}}},
        FormulaCase{"C60", {{"C", 60}}}, FormulaCase{"C20H42", {{"C", 20}, {"H", 42}}},
        FormulaCase{"Na86Al86Si106O384·264H2O", {{"Na", 86}, {"Al", 86}, {"Si", 106}, {"O", 648}, {"H", 528}}}),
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
        FaultCase{"SiO2Zr", FormulaFault::unknown_symbol, 4}, FaultCase{"fe", FormulaFault::small_letter, 0},
        FaultCase{"Fex", FormulaFault::small_letter, 2}, FaultCase{"Fe-O", FormulaFault::unexpected, 2},
        FaultCase{std::string("C\0", 2), FormulaFault::unexpected, 1},
        FaultCase{"철", FormulaFault::unexpected, 0},  // the cut entry is found by no formula
        FaultCase{"Ca3(PO4", FormulaFault::unclosed, 3}, FaultCase{"Ca3PO4)2", FormulaFault::unopened, 6},
        FaultCase{"()", FormulaFault::nothing, 0}, FaultCase{"CuSO4·", FormulaFault::nothing, 7},
        FaultCase{"*H2O", FormulaFault::nothing, 0}, FaultCase{"O0", FormulaFault::zero_count, 1},
        FaultCase{"(OH)0.0", FormulaFault::zero_count, 4}, FaultCase{"O2.", FormulaFault::bad_count, 1},
        FaultCase{"O1.2.3", FormulaFault::bad_count, 1}, FaultCase{"O.5", FormulaFault::bad_count, 1},
        FaultCase{"O1234567890123", FormulaFault::long_count, 1},
        FaultCase{std::string(129, 'C'), FormulaFault::too_long, 0},
        FaultCase{"K4[Fe(CN)6)", FormulaFault::unclosed, 2}, FaultCase{"(OH]2", FormulaFault::unclosed, 0},
        FaultCase{"OH}2", FormulaFault::unopened, 2}, FaultCase{"[]", FormulaFault::nothing, 0},
        // A full stop before an adduct, alone or in parentheses: the stop is the fault.
        FaultCase{"CuSO4.5H2O", FormulaFault::ambiguous_stop, 5},
        FaultCase{"CaSO4.2H2O", FormulaFault::ambiguous_stop, 5},
        FaultCase{"NiCl2.6NH3", FormulaFault::ambiguous_stop, 5},
        FaultCase{"Na2CO3.10H2O", FormulaFault::ambiguous_stop, 6},
        FaultCase{"Fe(NO3)3.9H2O", FormulaFault::ambiguous_stop, 8},
        FaultCase{"CuSO4.5(H2O)", FormulaFault::ambiguous_stop, 5},
        FaultCase{"CuSO4.5[H2O]2", FormulaFault::ambiguous_stop, 5},
        FaultCase{"CaCl2.2D2O", FormulaFault::ambiguous_stop, 5},
        FaultCase{"AlCl3.6HCl", FormulaFault::ambiguous_stop, 5},
        FaultCase{"NiCl2.2H2O2", FormulaFault::ambiguous_stop, 5},
        FaultCase{"CuCl2.2CH3OH", FormulaFault::ambiguous_stop, 5},
        FaultCase{"CuCl2.2C2H5OH", FormulaFault::ambiguous_stop, 5},
        FaultCase{"CuSO4.5H2O*NH3", FormulaFault::ambiguous_stop, 5},
        // The full stop's own faults, which the message names the dots for.
        FaultCase{"CuSO4.H2O", FormulaFault::bad_count, 4}, FaultCase{"CaSO4.0.5H2O", FormulaFault::bad_count, 4},
        // A count that starts with 0 and a digit; 0.8 and 0 are what they were.
        FaultCase{"Si02", FormulaFault::leading_zero, 2}, FaultCase{"H02", FormulaFault::leading_zero, 1},
        FaultCase{"Fe2(S04)3", FormulaFault::leading_zero, 5}, FaultCase{"O00.8", FormulaFault::leading_zero, 1},
        FaultCase{"CuSO4*05H2O", FormulaFault::leading_zero, 6},
        // A zero for the letter O in a part of one element other than carbon: at the zero.
        FaultCase{"K20", FormulaFault::zero_for_o, 2}, FaultCase{"Na20", FormulaFault::zero_for_o, 3},
        FaultCase{"H20", FormulaFault::zero_for_o, 2}, FaultCase{"Li20", FormulaFault::zero_for_o, 3},
        FaultCase{"Cu20", FormulaFault::zero_for_o, 3}, FaultCase{"Fe203", FormulaFault::zero_for_o, 3},
        FaultCase{"Al203", FormulaFault::zero_for_o, 3}, FaultCase{"P205", FormulaFault::zero_for_o, 2},
        FaultCase{"Cr203", FormulaFault::zero_for_o, 3}, FaultCase{"Fe200", FormulaFault::zero_for_o, 3},
        FaultCase{"CuSO4·5H20", FormulaFault::zero_for_o, 10}, FaultCase{"CuSO4 * 5H20", FormulaFault::zero_for_o, 11},
        FaultCase{"CuSO4.5H20", FormulaFault::ambiguous_stop, 5},
        // A count of ASCII and subscript digits at once, or a decimal point and a fraction;
        // a full stop before water in subscripts is as ambiguous as in ASCII.
        FaultCase{"H₂2O", FormulaFault::bad_count, 1}, FaultCase{"CuSO₄.5H₂O", FormulaFault::bad_count, 4},
        FaultCase{"CaSO4·1.5½H2O", FormulaFault::bad_count, 7},
        FaultCase{"CuSO4.5H₂O", FormulaFault::ambiguous_stop, 5},
        // Spaces are the dot's only: elsewhere they are no part of a formula.
        FaultCase{"Fe O", FormulaFault::unexpected, 2}, FaultCase{"CuSO4 ·", FormulaFault::nothing, 8},
        FaultCase{"MgSO4 · ", FormulaFault::nothing, 9}),
    [](const testing::TestParamInfo<FaultCase>& k) { return name_from(k.param.text, k.index); });

// ---------------------------------------------------------------- notes

struct NoteCase {
    std::string text;
    std::vector<FormulaNote> notes;
};

class FormulaNoted : public testing::TestWithParam<NoteCase> {};

// Read as written, with what it may not mean; no note where nothing else is spelled.
TEST_P(FormulaNoted, ReadsAsWrittenWithItsNotes)
{
    const NoteCase& k = GetParam();
    ElementTable table = test_table();
    Formula formula;
    FormulaResult result = read_formula(k.text.data(), k.text.size(), table, formula);
    ASSERT_EQ(result.fault, FormulaFault::none) << result.at;
    ASSERT_EQ(result.notes.n, static_cast<int>(k.notes.size()));
    for (int i = 0; i < result.notes.n; ++i) {
        EXPECT_EQ(result.notes.note[i].kind, k.notes[i].kind) << i;
        EXPECT_EQ(result.notes.note[i].at, k.notes[i].at) << i;
        EXPECT_EQ(result.notes.note[i].length, k.notes[i].length) << i;
    }
}

constexpr FormulaNoteKind LARGE = FormulaNoteKind::large_count;
constexpr FormulaNoteKind CAPITALS = FormulaNoteKind::capitals;
constexpr FormulaNoteKind COBALT = FormulaNoteKind::cobalt;

INSTANTIATE_TEST_SUITE_P(Cases, FormulaNoted,
                         testing::Values(
                             // A large count in a formula of one element that is not refused; none in several.
                             NoteCase{"Fe213", {{LARGE, 2, 3}}}, NoteCase{"C100", {{LARGE, 1, 3}}}, NoteCase{"C99", {}},
                             NoteCase{"(Fe)150", {{LARGE, 4, 3}}}, NoteCase{"(CH2)150", {}}, NoteCase{"Al213Fe213", {}},
                             NoteCase{"Na86Al86Si106O384·264H2O", {}},
                             // A bare pair of capitals that spells an element, alone or as an oxide in capitals.
                             NoteCase{"NI", {{CAPITALS, 0, 2}}}, NoteCase{"CU", {{CAPITALS, 0, 2}}},
                             NoteCase{"CO", {{CAPITALS, 0, 2}}}, NoteCase{"HF", {{CAPITALS, 0, 2}}},
                             NoteCase{"SIO2", {{CAPITALS, 0, 2}}}, NoteCase{"NIO", {{CAPITALS, 0, 2}}},
                             NoteCase{"CUO", {{CAPITALS, 0, 2}}},
                             // Any other formula reads without a note.
                             NoteCase{"CO2", {}}, NoteCase{"CaCO3", {}}, NoteCase{"Na2CO3", {}}, NoteCase{"CS2", {}},
                             NoteCase{"KSCN", {}}, NoteCase{"CH3COOH", {}}, NoteCase{"CoCO3", {}}, NoteCase{"NICU", {}},
                             NoteCase{"COCOCOCOCO", {}}, NoteCase{"SIO2Fe", {}},
                             // No symbol in the table in other case (No, Bn), or the second capital begins one.
                             NoteCase{"NO", {}}, NoteCase{"BN", {}}, NoteCase{"HCl", {}}, NoteCase{"SiO2", {}},
                             // Co3 right after a carbonate's metal, without O; intermetallics without a note.
                             NoteCase{"CaCo3", {{COBALT, 2, 3}}}, NoteCase{"Na2Co3", {{COBALT, 3, 3}}},
                             NoteCase{"CsCo3", {{COBALT, 2, 3}}}, NoteCase{"CaCo3O", {}}, NoteCase{"CaCo30", {}},
                             NoteCase{"YCo3", {}}, NoteCase{"CeCo3", {}}, NoteCase{"SmCo5", {}}),
                         [](const testing::TestParamInfo<NoteCase>& k) { return name_from(k.param.text, k.index); });

// The formula as likely meant: the full stop as *, the zeros as O, where that reads.
struct MeantCase {
    std::string text;
    std::string meant;  // empty: none
};

class FormulaMeant : public testing::TestWithParam<MeantCase> {};

TEST_P(FormulaMeant, ReplacesTheStopOrTheZerosWhereThatReads)
{
    const MeantCase& k = GetParam();
    ElementTable table = test_table();
    Token token;
    token.length = k.text.size();
    std::memcpy(token.bytes, k.text.data(), k.text.size());
    Formula formula;
    FormulaResult result = read_formula(k.text.data(), k.text.size(), table, formula);
    Token meant{};
    bool found = false;
    if (result.fault == FormulaFault::ambiguous_stop) {
        found = formula_with_star(table, token, result.at, meant);
    } else if (result.fault == FormulaFault::bad_count) {
        found = formula_with_star(table, token, k.text.find('.'), meant);
    } else {
        found = formula_with_letter_o(table, token, meant);
    }
    EXPECT_EQ(found ? std::string(meant.bytes, meant.length) : std::string(), k.meant);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaMeant,
                         testing::Values(MeantCase{"CuSO4.5H2O", "CuSO4*5H2O"}, MeantCase{"CuSO4.H2O", "CuSO4*H2O"},
                                         MeantCase{"CaSO4.0.5H2O", "CaSO4*0.5H2O"}, MeantCase{"O2.", ""},
                                         MeantCase{"Si02", "SiO2"}, MeantCase{"Si02Al203", "SiO2Al2O3"},
                                         MeantCase{"H02", "HO2"}, MeantCase{"Fe203", "Fe2O3"},
                                         MeantCase{"Fe304", "Fe3O4"}, MeantCase{"CuSO4.5D2O", "CuSO4*5D2O"},
                                         MeantCase{"K20", "K2O"}, MeantCase{"P205", "P2O5"},
                                         MeantCase{"CuSO4·5H20", "CuSO4·5H2O"}, MeantCase{"Fe200", ""},
                                         MeantCase{"Si02Al213", "SiO2Al213"},
                                         // No zero between other digits, or one left large: no formula meant.
                                         MeantCase{"C100", ""}, MeantCase{"C100H202", ""},
                                         // A dot's count is no group's: no O there.
                                         MeantCase{"CuSO4*05H2O", ""}),
                         [](const testing::TestParamInfo<MeantCase>& k) { return name_from(k.param.text, k.index); });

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
    EXPECT_EQ(i, 86);
    EXPECT_EQ(table.count, 86);
    // The elements first, then hydrogen's heavy isotopes.
    EXPECT_EQ(std::string(table.symbols[84].bytes, 1), "D");
    EXPECT_EQ(std::string(table.symbols[85].bytes, 1), "T");
}

// The sample table in examples/ holds the same elements and values; D and T are the
// built-in table's alone.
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
    EXPECT_EQ(i, table.count - 2);
}

}  // namespace
