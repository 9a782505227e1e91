// The boiling curve's grid: N pressures evenly spaced in ln p from FROM to TO, in FROM's
// unit, each the double of its own 15 significant digits, and the temperature at each found
// in the equation's unit.
#include "boiling_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <ostream>
#include <vector>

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

std::vector<double> grid(Pressure from, Pressure to, int points)
{
    VapourEquation e = ln_equation_in(from.unit);
    BoilingCurve curve = boiling_curve(from, to, points);
    std::vector<double> p;
    for (int i = 0; i < curve.points; ++i) p.push_back(curve_point(e, curve, i).p);
    return p;
}

// Grids whose pressures are known in closed form: powers of the ratio TO/FROM, to 15 digits.
struct GridCase {
    Pressure from;
    Pressure to;
    std::vector<double> p;
};

class CurveGrid : public testing::TestWithParam<GridCase> {};

TEST_P(CurveGrid, IsEvenInLnPFromFromToTo)
{
    const GridCase& k = GetParam();
    std::vector<double> p = grid(k.from, k.to, static_cast<int>(k.p.size()));
    ASSERT_EQ(p.size(), k.p.size());
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i], k.p[i]) << "point " << i << std::hexfloat << ": " << p[i];
}

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, CurveGrid,
    testing::Values(GridCase{{1e-4, PressureUnit::atm}, {1, PressureUnit::atm}, {1e-4, 1e-3, 1e-2, 0.1, 1}},
                    GridCase{{1, PressureUnit::bar}, {100, PressureUnit::bar}, {1, 10, 100}},
                    // Falling pressures: 10^(2/3) and 10^(1/3).
                    GridCase{{10, PressureUnit::kPa}, {1, PressureUnit::kPa}, {10, 4.64158883361278, 2.15443469003188, 1}},
                    // TO in another unit is taken in FROM's: 405300 Pa is 4 atm, and the middle is 2 atm.
                    GridCase{{1, PressureUnit::atm}, {405300, PressureUnit::Pa}, {1, 2, 4}},
                    GridCase{{760, PressureUnit::Torr}, {1, PressureUnit::atm}, {760, 760}}));

TEST(CurveGrid, EveryPointIsItsOwnFifteenDigitsOnTheLine)
{
    constexpr int N = 1001;
    std::vector<double> p = grid({3e-7, PressureUnit::Pa}, {5e4, PressureUnit::Pa}, N);
    ASSERT_EQ(p.size(), static_cast<std::size_t>(N));
    EXPECT_EQ(p.front(), 3e-7);
    EXPECT_EQ(p.back(), 5e4);
    long double ln_from = std::log(3e-7L);
    long double ln_to = std::log(5e4L);
    for (int i = 0; i < N; ++i) {
        long double exact = std::exp(ln_from + (ln_to - ln_from) * i / (N - 1));
        EXPECT_NEAR(static_cast<double>((p[i] - exact) / exact), 0.0, 1e-14) << "point " << i;
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", p[i]);
        EXPECT_EQ(std::strtod(text, nullptr), p[i]) << "point " << i << ": " << text;
        if (i > 0) {
            EXPECT_GT(p[i], p[i - 1]);
        }
    }
}

TEST(CurvePoint, IsTheBoilingTemperatureAtItsPressureInTheEquationsUnit)
{
    // The curve in Pa, the equation in atm: each temperature is the equation's at p/101325 atm.
    VapourEquation e = ln_equation_in(PressureUnit::atm);
    BoilingCurve curve = boiling_curve({101325, PressureUnit::Pa}, {2, PressureUnit::atm}, 5);
    EXPECT_EQ(curve.unit, PressureUnit::Pa);
    for (int i = 0; i < curve.points; ++i) {
        CurvePoint point = curve_point(e, curve, i);
        BoilingResult alone = solve_boiling_temperature(e, point.p / 101325);
        EXPECT_EQ(point.boiling.status, alone.status) << "point " << i;
        EXPECT_EQ(point.boiling.temperature, alone.temperature) << "point " << i;
    }
    EXPECT_EQ(curve_point(e, curve, 0).boiling.temperature, solve_boiling_temperature(e, 1).temperature);
    EXPECT_EQ(curve_point(e, curve, 4).boiling.temperature, solve_boiling_temperature(e, 2).temperature);
}

}  // namespace
