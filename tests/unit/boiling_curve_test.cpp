// The boiling curve's grid: N pressures evenly spaced in ln p from FROM to TO, in FROM's
// unit, the ends as typed and each inner one the double of its own 6 significant digits, and
// the temperature at each found in the equation's unit.
#include "boiling_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <string>
#include <ostream>
#include <vector>

using namespace boilcalc;

namespace {

VapourEquation ln_equation_in(PressureUnit unit)
{
    VapourEquation e;
    e.coefficient[0] = 4000;
    e.coefficient[1] = 1.5;
    e.coefficient[2] = -8;
    e.unit = unit;
    return e;
}

struct Column {
    std::vector<double> p;
    std::vector<std::string> shown;
};

Column grid(CurveEnd from, CurveEnd to, int points)
{
    VapourEquation e = ln_equation_in(from.pressure.unit);
    BoilingCurve curve = boiling_curve(from, to, points);
    Column column;
    for (int i = 0; i < curve.points; ++i) {
        CurvePoint point = curve_point(curve_facts(e), curve, i);
        column.p.push_back(point.p);
        column.shown.emplace_back(shown_pressure(point));
    }
    return column;
}

// Grids whose pressures are known in closed form: powers of the ratio TO/FROM, to 6 digits
// between the ends, and the ends as typed.
struct GridCase {
    CurveEnd from;
    CurveEnd to;
    std::vector<double> p;
    std::vector<std::string> shown;
};

class CurveGrid : public testing::TestWithParam<GridCase> {};

TEST_P(CurveGrid, IsEvenInLnPFromFromToTo)
{
    const GridCase& k = GetParam();
    Column column = grid(k.from, k.to, static_cast<int>(k.p.size()));
    ASSERT_EQ(column.p.size(), k.p.size());
    for (std::size_t i = 0; i < k.p.size(); ++i) {
        EXPECT_EQ(column.p[i], k.p[i]) << "point " << i << std::hexfloat << ": " << column.p[i];
        EXPECT_EQ(column.shown[i], k.shown[i]) << "point " << i;
    }
}

constexpr PressureUnit ATM = PressureUnit::atm;

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, CurveGrid,
    testing::Values(
        GridCase{
            {{1e-4, ATM}, "1e-4"}, {{1, ATM}, "1"}, {1e-4, 1e-3, 1e-2, 0.1, 1}, {"1e-4", "0.001", "0.01", "0.1", "1"}},
        // Between ends, never 9.99999999999999e-05: the ends as typed, 0.0001 inside.
        GridCase{{{1e-5, ATM}, "1e-5"}, {{1e-3, ATM}, "1.0e-3"}, {1e-5, 1e-4, 1e-3}, {"1e-5", "0.0001", "1.0e-3"}},
        GridCase{{{1, PressureUnit::bar}, "1"}, {{100, PressureUnit::bar}, "100"}, {1, 10, 100}, {"1", "10", "100"}},
        // Falling pressures: 10^(2/3) and 10^(1/3).
        GridCase{{{10, PressureUnit::kPa}, "10"},
                 {{1, PressureUnit::kPa}, "1"},
                 {10, 4.64159, 2.15443, 1},
                 {"10", "4.64159", "2.15443", "1"}},
        // TO in another unit is taken in FROM's, and shown as the inner points: 405300 Pa is 4 atm.
        GridCase{{{1, ATM}, "1"}, {{405300, PressureUnit::Pa}, "405300"}, {1, 2, 4}, {"1", "2", "4"}},
        GridCase{{{1, ATM}, "1"}, {{10, PressureUnit::mmHg}, "10"}, {1, 0.0131579}, {"1", "0.0131579"}},
        GridCase{{{760, PressureUnit::Torr}, "760"}, {{1, ATM}, "1"}, {760, 760}, {"760", "760"}}));

TEST(CurveGrid, EveryInnerPointIsItsOwnSixDigitsOnTheLine)
{
    constexpr int N = 1001;
    Column column = grid({{3e-7, PressureUnit::Pa}, "3e-7"}, {{5e4, PressureUnit::Pa}, "5e4"}, N);
    const std::vector<double>& p = column.p;
    ASSERT_EQ(p.size(), static_cast<std::size_t>(N));
    EXPECT_EQ(p.front(), 3e-7);
    EXPECT_EQ(p.back(), 5e4);
    EXPECT_EQ(column.shown.front(), "3e-7");
    EXPECT_EQ(column.shown.back(), "5e4");
    long double ln_from = std::log(3e-7L);
    long double ln_to = std::log(5e4L);
    for (int i = 1; i < N - 1; ++i) {
        long double exact = std::exp(ln_from + (ln_to - ln_from) * i / (N - 1));
        EXPECT_NEAR(static_cast<double>((p[i] - exact) / exact), 0.0, 5e-6) << "point " << i;
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", static_cast<double>(exact));
        EXPECT_EQ(column.shown[i], text) << "point " << i;
        EXPECT_EQ(std::strtod(column.shown[i].c_str(), nullptr), p[i]) << "point " << i << ": " << column.shown[i];
        EXPECT_GT(p[i], p[i - 1]);
    }
}

TEST(CurvePoint, IsTheBoilingTemperatureAtItsPressureInTheEquationsUnit)
{
    // The curve in Pa, the equation in atm: each temperature is the equation's at p/101325 atm.
    VapourEquation e = ln_equation_in(PressureUnit::atm);
    BoilingCurve curve = boiling_curve({{101325, PressureUnit::Pa}, "101325"}, {{2, PressureUnit::atm}, "2"}, 5);
    EXPECT_EQ(curve.unit, PressureUnit::Pa);
    for (int i = 0; i < curve.points; ++i) {
        CurvePoint point = curve_point(curve_facts(e), curve, i);
        BoilingResult alone = solve_boiling_temperature(e, point.p / 101325);
        EXPECT_EQ(point.boiling.status, alone.status) << "point " << i;
        EXPECT_EQ(point.boiling.temperature, alone.temperature) << "point " << i;
    }
    EXPECT_EQ(curve_point(curve_facts(e), curve, 0).boiling.temperature, solve_boiling_temperature(e, 1).temperature);
    EXPECT_EQ(curve_point(curve_facts(e), curve, 4).boiling.temperature, solve_boiling_temperature(e, 2).temperature);
}

}  // namespace
