// The root finder: the Newton iteration as it stands, the bracketing search where the
// iteration cannot end, and the values that have no boiling temperature.
#include "boiling_root.h"

#include <gtest/gtest.h>

#include "plain_bracket.h"
#include "test_names.h"

#include <cmath>
#include <cstdio>
#include <ios>
#include <ostream>
#include <string>

using namespace boilcalc;

namespace {

// A row's name: its four numbers, as p A B C.
std::string coefficients_name(const BoilingCoefficients& c, std::size_t index)
{
    char text[128];
    std::snprintf(text, sizeof text, "%g %g %g %g", c.p, c.A, c.B, c.C);
    return name_from(text, index);
}

// The root finder as the dialogue calls it.
BoilingResult solve(const BoilingCoefficients& c)
{
    return dialogue_boiling_temperature(ln_equation(c), c.p);
}

std::string six_decimals(double T)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", T);
    return text;
}

struct NewtonCase {
    BoilingCoefficients c;
    const char* printed;
    double exact;  // the double itself: the last step's own result, in the residual's order
    int steps;
};

class NewtonConverges : public testing::TestWithParam<NewtonCase> {};

TEST_P(NewtonConverges, GivesTheValueAfterTheSteps)
{
    const NewtonCase& k = GetParam();
    BoilingResult result = solve(k.c);
    EXPECT_EQ(result.status, BoilingStatus::newton_converged);
    EXPECT_EQ(six_decimals(result.temperature), k.printed);
    EXPECT_EQ(result.temperature, k.exact) << std::hexfloat << result.temperature;
    EXPECT_EQ(result.newton_steps, k.steps);
}

INSTANTIATE_TEST_SUITE_P(KnownRuns, NewtonConverges,
                         testing::Values(
                             // The start is already the root: one step, and the value it produced.
                             NewtonCase{{1, 1000, 0, 1}, "1000.000000", 0x1.f4p+9, 1},
                             NewtonCase{{1, 4000, 0, 2}, "2000.000000", 0x1.f4p+10, 7},
                             NewtonCase{{1, 4000, 1.5, -8}, "1397.049601", 0x1.5d432ca93bcb5p+10, 17},
                             NewtonCase{{1, 10000, -5, 45}, "918.660078", 0x1.cb547d716c81dp+9, 21},
                             NewtonCase{{3, 6000, -3, 30}, "626.126278", 0x1.391029dd22dfp+9, 17},
                             NewtonCase{{1, 6000, -3, 30}, "539.057815", 0x1.0d87667d9e18bp+9, 18},
                             NewtonCase{{1, 15000, -1, 20}, "1158.757851", 0x1.21b080a328995p+10, 10},
                             NewtonCase{{2, 12000, -1, 18}, "1171.812540", 0x1.24f400a8d54b9p+10, 10}),
                         [](const testing::TestParamInfo<NewtonCase>& k) {
                             return coefficients_name(k.param.c, k.index);
                         });

// Runs whose Newton estimates fall to zero or below, or that would divide by a zero slope.
struct FallbackCase {
    BoilingCoefficients c;
    const char* printed;
};

class BracketingFallback : public testing::TestWithParam<FallbackCase> {};

TEST_P(BracketingFallback, FindsTheRootOnTheRisingPartToTheNearestDouble)
{
    const FallbackCase& k = GetParam();
    BoilingResult result = solve(k.c);
    ASSERT_EQ(result.status, BoilingStatus::bracketed);
    double T = result.temperature;
    EXPECT_EQ(six_decimals(T), k.printed);
    EXPECT_GE(k.c.A + k.c.B * T, 0.0) << "on the rising part, or where it starts";
    auto residual = [&](double t) {
        double f = 0;
        boiling_newton_step(t, f, k.c);
        return std::fabs(f);
    };
    EXPECT_LE(residual(T), residual(std::nextafter(T, 0.0)));
    EXPECT_LE(residual(T), residual(std::nextafter(T, INFINITY)));
}

INSTANTIATE_TEST_SUITE_P(NewtonCannotEnd, BracketingFallback,
                         testing::Values(FallbackCase{{1, 5000, 0, 13}, "384.615385"},
                                         FallbackCase{{1, 2000, 0, 5}, "400.000000"},
                                         FallbackCase{{1, 5000, -1, 20}, "353.827210"},
                                         // A = 0: the curve rises through B ln T alone.
                                         FallbackCase{{1, 0, 2, -10}, "148.413159"},
                                         // A < 0: the rising part starts at T = -A/B = 100.
                                         FallbackCase{{1, -100, 1, -10}, "21926.237410"},
                                         // 1000 is a root where the curve falls and nearly flat:
                                         // the step beyond it lands at 17282024, no root at all.
                                         FallbackCase{{1, 1000, -2.30258509299405, 16.9056943314652}, "226.034887"},
                                         // The root is exactly the double 375: the search must
                                         // close the bracket on it.
                                         FallbackCase{{1, 3000, 0, 8}, "375.000000"},
                                         // The residual is exactly zero at the curve's minimum,
                                         // T = -A/B = 1, where the rising part starts.
                                         FallbackCase{{1, -1, 1, -1}, "1.000000"}),
                         [](const testing::TestParamInfo<FallbackCase>& k) {
                             return coefficients_name(k.param.c, k.index);
                         });

TEST(BracketingFallback, AgreesWithNewtonWhereBothReachTheRoot)
{
    BoilingCoefficients c{1, 4000, 0, 2};
    EXPECT_NEAR(plain_bracket_root(ln_equation(c), c.p), 2000.0, 1e-9);
    EXPECT_EQ(solve_boiling_temperature(ln_equation(c), c.p).temperature, 2000.0);
}

// ln T = 709.5: the root, about 1.355e308, lies above the last finite doubling of the
// bracket's upper end, and below the largest double.
TEST(BracketingFallback, ReachesTheLargestDoubleForARootNearIt)
{
    BoilingResult result = solve(BoilingCoefficients{1, 1, 1, -709.5});
    ASSERT_EQ(result.status, BoilingStatus::bracketed);
    // e^709.5 = 1.35498631931463283...e308; ln T's own rounding (an ulp of 709.5 is 1.1e-13)
    // is all that separates the result from it.
    EXPECT_NEAR(result.temperature / 1.3549863193146328e308, 1.0, 1e-12);
    double f = 0;
    boiling_newton_step(result.temperature, f, BoilingCoefficients{1, 1, 1, -709.5});
    EXPECT_LT(std::fabs(f), RESIDUAL_TOLERANCE);
}

class NoBoilingTemperature : public testing::TestWithParam<BoilingCoefficients> {};

TEST_P(NoBoilingTemperature, IsReportedInsteadOfAValue)
{
    BoilingResult result = solve(GetParam());
    EXPECT_EQ(result.status, BoilingStatus::no_root);
    EXPECT_TRUE(std::isnan(result.temperature));
}

INSTANTIATE_TEST_SUITE_P(Values, NoBoilingTemperature,
                         testing::Values(BoilingCoefficients{0, 1000, 0, 1},     // p not above zero
                                         BoilingCoefficients{-1, 1000, 0, 1},    //
                                         BoilingCoefficients{1, 0, 0, 0},        // flat: residual zero, slope zero
                                         BoilingCoefficients{1, 0, 0, 1},        // flat, never at p
                                         BoilingCoefficients{1, -5, 0, 1},       // falls with T everywhere
                                         BoilingCoefficients{1, 1000, 0, -1},    // vapour pressure stays below p
                                         BoilingCoefficients{1, 1000, -1, 0},    // its maximum is below p
                                         BoilingCoefficients{1, -1000, 1, 10}),  // its minimum is above p
                         [](const testing::TestParamInfo<BoilingCoefficients>& k) {
                             return coefficients_name(k.param, k.index);
                         });

}  // namespace
