// The built-in metal table: its lines as the data file prints them, an element's curve over
// its lines, and the Wagner forms' rising parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boiling_pressure.h"
#include "boiling_root.h"
#include "metal_table.h"
#include "vapour_equation.h"

using namespace boilcalc;

namespace {

// log10 p (atm) of a line, computed here in long double with the library's own functions.
long double printed_log10(const MetalLine& line, long double T)
{
    const double* c = line.coefficient;
    return c[0] + c[1] / T + c[2] * std::log10(T) + c[3] * 1e-3L * T;
}

// The data file's rows: symbol, state and the seven numbers as text.
std::vector<std::vector<std::string>> data_rows()
{
    std::ifstream in(std::string(CHEMTOOLS_SOURCE_DIR) + "/tests/data/metal-vapour-pressures.csv");
    EXPECT_TRUE(in) << "cannot read the metal table";
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; fields.size() < 9 && std::getline(split, field, ',');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

TEST(MetalTable, HoldsTheDataFilesLinesAsPrinted)
{
    std::vector<std::vector<std::string>> rows = data_rows();
    ASSERT_EQ(rows.size(), std::size_t{109});
    ASSERT_EQ(METAL_LINE_COUNT, 109);
    for (int i = 0; i < METAL_LINE_COUNT; ++i) {
        const MetalLine& line = METAL_LINES[i];
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(i)];
        SCOPED_TRACE(row[0] + " " + row[1]);
        EXPECT_EQ(line.symbol, row[0]);
        EXPECT_EQ(line.liquid, row[1] == "liquid");
        for (int k = 0; k < 4; ++k) EXPECT_EQ(line.coefficient[k], std::stod(row[2 + static_cast<std::size_t>(k)]));
        EXPECT_EQ(line.low_text, row[6]);
        EXPECT_EQ(line.high_text, row[7]);
        EXPECT_EQ(line.melt_text, row[8]);
        EXPECT_EQ(line.low, std::stod(row[6]));
        EXPECT_EQ(line.high, std::stod(row[7]));
        EXPECT_EQ(line.melt, std::stod(row[8]));
    }
}

// Every element's lines join without gap or overlap from 298 K, meet at the joint within
// 0.03 in log10 p, and rise over their ranges.
TEST(MetalTable, LinesJoinMeetAndRise)
{
    int elements = 0;
    int single = 0;
    int without_melting_point = 0;  // no solid and liquid line to meet: the one-line ones and tungsten
    for (int first = 0; first < METAL_LINE_COUNT;) {
        const MetalLine& head = METAL_LINES[first];
        std::optional<MetalElement> element = metal_element_named(head.symbol, std::strlen(head.symbol));
        ASSERT_TRUE(element) << head.symbol;
        ASSERT_EQ(element->first, first) << head.symbol << "'s lines do not stand together";
        ++elements;
        if (element->count == 1) ++single;
        if (element->count == 1 || !METAL_LINES[first + 1].liquid) ++without_melting_point;
        EXPECT_EQ(head.low, 298.0) << head.symbol;
        for (int i = 0; i < element->count; ++i) {
            const MetalLine& line = METAL_LINES[first + i];
            SCOPED_TRACE(std::string(line.symbol) + (line.liquid ? " liquid" : " solid"));
            RisingParts parts = rising_parts(metal_equation(line));
            bool rises = false;
            for (int k = 0; k < parts.count; ++k) rises |= parts.low[k] <= line.low && line.high <= parts.high[k];
            EXPECT_TRUE(rises) << "the line does not rise over its range";
            if (i + 1 == element->count) continue;
            const MetalLine& next = METAL_LINES[first + i + 1];
            EXPECT_EQ(line.high, next.low) << "a gap or an overlap";
            // A melting point, or tungsten's two solid lines at 2200 K.
            if (next.liquid) {
                EXPECT_EQ(line.high, line.melt);
            }
            long double meet = printed_log10(line, line.high) - printed_log10(next, line.high);
            EXPECT_LT(std::fabs(meet), 0.03L);
        }
        first += element->count;
    }
    EXPECT_EQ(elements, 65);
    EXPECT_EQ(single, 21);
    EXPECT_EQ(without_melting_point, 22);
}

TEST(MetalTable, SymbolsInTheirOwnCase)
{
    EXPECT_TRUE(metal_element_named("Fe", 2));
    EXPECT_FALSE(metal_element_named("fe", 2));
    EXPECT_FALSE(metal_element_named("F", 1));
    EXPECT_STREQ(metal_symbol_in_other_case("fe", 2), "Fe");
    EXPECT_STREQ(metal_symbol_in_other_case("FE", 2), "Fe");
    EXPECT_EQ(metal_symbol_in_other_case("Fe", 2), nullptr);
    EXPECT_EQ(metal_symbol_in_other_case("xx", 2), nullptr);
}

// Over every element's range, the answer is that of its chosen line solved alone, byte for
// byte, and lies in that line's range; a pressure between the lines' values at a joint is
// answered with the joint.
TEST(ElementCurve, AnswersAsItsLineDoesWithinTheLinesRange)
{
    for (int first = 0; first < METAL_LINE_COUNT;) {
        MetalElement element = *metal_element_named(METAL_LINES[first].symbol, std::strlen(METAL_LINES[first].symbol));
        ElementCurve curve = element_curve(element);
        SCOPED_TRACE(METAL_LINES[first].symbol);
        for (int k = 0; k <= 40; ++k) {
            double p = std::exp(curve.ln_low + (curve.ln_high - curve.ln_low) * k / 40);
            if (k == 0) p = std::exp(curve.ln_low) * (1 + 1e-12);
            if (k == 40) p = std::exp(curve.ln_high) * (1 - 1e-12);
            ElementBoiling found = element_boiling_temperature(curve, p);
            if (found.found == ElementFound::in_gap) {
                EXPECT_EQ(found.temperature, curve.joint[found.line]);
                continue;
            }
            ASSERT_EQ(found.found, ElementFound::on_line) << p;
            const MetalLine& line = METAL_LINES[first + found.line];
            BoilingResult alone = solve_boiling_temperature(metal_equation(line), p);
            EXPECT_EQ(found.temperature, alone.temperature) << p;
            EXPECT_GE(found.temperature, line.low * (1 - 1e-12)) << p;
            EXPECT_LE(found.temperature, line.high * (1 + 1e-12)) << p;
        }
        for (int j = 0; j + 1 < element.count; ++j) {
            double middle = std::exp((curve.ln_below[j] + curve.ln_above[j]) / 2);
            ElementBoiling found = element_boiling_temperature(curve, middle);
            EXPECT_EQ(found.found, ElementFound::in_gap);
            EXPECT_EQ(found.temperature, curve.joint[j]);
        }
        EXPECT_EQ(element_boiling_temperature(curve, std::exp(curve.ln_low) * 0.999).found, ElementFound::below);
        EXPECT_EQ(element_boiling_temperature(curve, std::exp(curve.ln_high) * 1.001).found, ElementFound::above);
        EXPECT_EQ(element_boiling_temperature(curve, 0).found, ElementFound::no_root);
        // At a joint the lower line gives the pressure; past the ends none does.
        for (int j = 0; j + 1 < element.count; ++j) EXPECT_EQ(element_line_at(curve, curve.joint[j]), j);
        EXPECT_FALSE(element_line_at(curve, 297.9));
        EXPECT_FALSE(element_line_at(curve, curve.high * (1 + 1e-9)));
        first += element.count;
    }
}

// Iron at 1 Pa lies on its solid line, zinc at 100 Pa on its liquid one; the temperatures
// were computed apart (bisection of the printed equations in Python).
TEST(ElementCurve, IronAndZincAsComputedApart)
{
    struct Case {
        const char* symbol;
        double pascals;
        int line;
        double kelvin;
    };
    for (const Case& k : {Case{"Fe", 1, 0, 1729.044550527868}, Case{"Zn", 100, 1, 749.7867939253038},
                          Case{"Zn", 1, 0, 610.0263660334381}}) {
        ElementCurve curve = element_curve(*metal_element_named(k.symbol, std::strlen(k.symbol)));
        ElementBoiling found = element_boiling_temperature(curve, k.pascals / 101325);
        ASSERT_EQ(found.found, ElementFound::on_line) << k.symbol;
        EXPECT_EQ(found.line, k.line) << k.symbol;
        EXPECT_NEAR(found.temperature, k.kelvin, 1e-9 * k.kelvin) << k.symbol;
    }
}

// ---------------------------------------------------------------- the pressure at T

TEST(PressureAt, IsTheEquationsValueWhereItRises)
{
    VapourEquation zinc = metal_equation(METAL_LINES[metal_element_named("Zn", 2)->first + 1]);
    PressureAt at = vapour_pressure_at(zinc, 700);
    ASSERT_EQ(at.fault, PressureAtFault::none);
    EXPECT_NEAR(at.p * 101325, 25.334749377389073, 1e-12 * 25.3);
    EXPECT_EQ(vapour_pressure_at(zinc, 0).fault, PressureAtFault::outside_domain);
    EXPECT_EQ(vapour_pressure_at(zinc, -5).fault, PressureAtFault::outside_domain);
    // ln p = -A/T + B ln T + C with B < 0 falls above T = -A/B = 1000 K.
    VapourEquation falling;
    falling.coefficient[0] = 1000;
    falling.coefficient[1] = -1;
    falling.coefficient[2] = 10;
    EXPECT_EQ(vapour_pressure_at(falling, 900).fault, PressureAtFault::none);
    EXPECT_EQ(vapour_pressure_at(falling, 1100).fault, PressureAtFault::falling);
    // e^-1000 is no double above zero.
    VapourEquation tiny;
    tiny.coefficient[0] = 1e6;
    EXPECT_EQ(vapour_pressure_at(tiny, 1).fault, PressureAtFault::not_finite);
    // A Wagner curve holds below Tc alone; Antoine below its pole is no value.
    VapourEquation water;
    water.form = EquationForm::wagner;
    water.unit = PressureUnit::MPa;
    const double w[] = {647.096, 22.064, -7.870154, 1.906774, -2.310330, -2.063390};
    for (int i = 0; i < 6; ++i) water.coefficient[i] = w[i];
    EXPECT_EQ(vapour_pressure_at(water, 647.096).fault, PressureAtFault::outside_domain);
    EXPECT_EQ(vapour_pressure_at(water, 700).fault, PressureAtFault::outside_domain);
    ASSERT_EQ(vapour_pressure_at(water, 373.15).fault, PressureAtFault::none);
    EXPECT_NEAR(vapour_pressure_at(water, 373.15).p, 0.101375, 5e-7);
    VapourEquation antoine;
    antoine.form = EquationForm::antoine_ln;
    antoine.coefficient[0] = 23.1964;
    antoine.coefficient[1] = 3816.44;
    antoine.coefficient[2] = -46.13;
    EXPECT_EQ(vapour_pressure_at(antoine, 40).fault, PressureAtFault::outside_domain);
}

// ---------------------------------------------------------------- Wagner's rising parts

// Where the slope's sign changes, the rising parts end: checked against the slope itself at
// temperatures across (0, Tc), for curves that rise everywhere and for made-up ones that fall
// somewhere.
TEST(WagnerRisingParts, AreWhereTheSlopeIsAboveZero)
{
    struct Case {
        EquationForm form;
        double c[6];
        int parts;
    };
    const Case cases[] = {
        {EquationForm::wagner, {647.096, 22.064, -7.870154, 1.906774, -2.310330, -2.063390}, 1},
        {EquationForm::wagner36, {647.3, 221.2, -7.76451, 1.45838, -2.77580, -1.23303}, 1},
        // a > 0: the curve falls next to Tc, and rises below.
        {EquationForm::wagner, {500, 10, 1, 0, -20, 0}, 1},
        // Falls at the cold end (a + b + c + d > 0), rises next to Tc.
        {EquationForm::wagner36, {500, 10, -1, 0, 0, 30}, 1},
        {EquationForm::wagner, {500, 10, 1, 0, 0, 0}, 0},
    };
    for (const Case& k : cases) {
        VapourEquation e;
        e.form = k.form;
        for (int i = 0; i < 6; ++i) e.coefficient[i] = k.c[i];
        RisingParts parts = rising_parts(e);
        EXPECT_EQ(parts.count, k.parts) << k.c[2];
        for (int i = 1; i < 1000; ++i) {
            double T = k.c[0] * i / 1000;
            bool inside = false;
            bool near_end = false;
            for (int j = 0; j < parts.count; ++j) {
                inside |= parts.low[j] < T && T < parts.high[j];
                near_end |= std::fabs(T - parts.low[j]) < 1e-6 * T || std::fabs(T - parts.high[j]) < 1e-6 * T;
            }
            if (near_end) continue;
            EXPECT_EQ(inside, ln_pressure_slope(e, T) > 0) << k.c[2] << " at " << T;
        }
    }
}

}  // namespace
