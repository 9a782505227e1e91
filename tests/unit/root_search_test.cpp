// The one safeguarded Newton search: on functions of its own, against the plain bracket on
// every form, and the faces that go through it (a table of equations in one run, the dialogue
// near a curve's maximum).
#include "bisection.h"
#include "boiling_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ios>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "plain_bracket.h"

#ifndef _WIN32
#include "boiling_command.h"
#include "boiling_dialogue.h"
#include "captured_output.h"
#include "expected_texts.h"

using namespace console;
using namespace boilcalc;
#endif

namespace {

constexpr double LARGEST = std::numeric_limits<double>::max();
constexpr BracketEnd AS_GIVEN_LOW = {std::numeric_limits<double>::denorm_min(), {NAN, NAN, false}, false};

// x^2 - 2 from a start below it, its upper end the largest double, not evaluated.
TEST(NewtonToNeighbours, EndsOnTheNeighboursAroundTheRootAndEvaluatesOnlyInside)
{
    struct Row {
        double start;
        double shift;  // NaN: the step in x itself
        int most;      // evaluations, the start's aside
    };
    for (const Row& row : {Row{1, NAN, 10}, Row{1e-300, NAN, 1100}, Row{1e300, NAN, 1100}, Row{1, 0, 10}}) {
        std::vector<double> evaluated;
        auto f = [&](double x) {
            evaluated.push_back(x);
            return Sample{x * x - 2, 2 * x, true};
        };
        Sample first = f(row.start);
        bool below = first.value < 0;
        BracketEnd at_start{row.start, first, true};
        BracketEnd lo = below ? at_start : AS_GIVEN_LOW;
        BracketEnd hi = below ? BracketEnd{LARGEST, {NAN, NAN, false}, false} : at_start;
        NewtonSearch s = newton_to_neighbours(lo, hi, below, row.shift, f);
        EXPECT_EQ(order_key(s.hi.x) - order_key(s.lo.x), 1U) << row.start;
        EXPECT_LT(s.lo.x * s.lo.x, 2.0);
        EXPECT_GE(s.hi.x * s.hi.x, 2.0);
        EXPECT_TRUE(s.lo.evaluated && s.hi.evaluated);
        EXPECT_EQ(s.evaluations + 1, static_cast<int>(evaluated.size()));
        EXPECT_LE(s.evaluations, row.most) << row.start;
        for (double x : evaluated) EXPECT_TRUE(x > 0 && x < LARGEST) << std::hexfloat << x;
    }
}

// A function that is not a number above 10 and has no usable slope: bisection alone, within
// the 64 halvings of the doubles between the ends and the factors of 1024 from the last point.
TEST(NewtonToNeighbours, BisectsWhereNewtonHasNoStep)
{
    int calls = 0;
    auto f = [&](double x) {
        ++calls;
        return Sample{x < 10 ? x - 3 : NAN, NAN, true};
    };
    BracketEnd lo{1, f(1), true};
    NewtonSearch s = newton_to_neighbours(lo, {LARGEST, {NAN, NAN, false}, false}, true, 0, f);
    EXPECT_EQ(s.hi.x, 3.0);
    EXPECT_EQ(s.hi.at.value, 0.0);
    EXPECT_EQ(s.lo.x, std::nextafter(3.0, 0.0));
    EXPECT_LE(calls, 200);
}

// The programs' search and the plain bracket on the same curves: the same root to within a
// few doubles of the kelvin temperature (where they differ, the curve's rounding leaves several
// doubles as near to p; near 0 °C far more doubles of T than of T in kelvin).
TEST(NewtonToNeighbours, AgreesWithThePlainBracketToAFewDoubles)
{
    struct Row {
        VapourEquation e;
        double lowest_p;  // 50 pressures from here to 1000 times it
    };
    auto equation = [](EquationForm form, std::vector<double> c, PressureUnit unit, bool celsius) {
        VapourEquation e;
        e.form = form;
        for (std::size_t i = 0; i < c.size(); ++i) e.coefficient[i] = c[i];
        e.unit = unit;
        e.celsius = celsius;
        return e;
    };
    const Row rows[] = {
        {equation(EquationForm::ln, {4000, 1.5, -8}, PressureUnit::atm, false), 1e-2},
        {equation(EquationForm::ln, {6000, -3, 30}, PressureUnit::atm, false), 1e-3},
        {equation(EquationForm::log10, {10.2, -9050, -0.8, 0.3}, PressureUnit::atm, false), 1e-6},
        {equation(EquationForm::antoine, {8.07131, 1730.63, 233.426}, PressureUnit::mmHg, true), 1},
        {equation(EquationForm::dippr101, {73.649, -7258.2, -7.3037, 4.1653e-6, 2}, PressureUnit::Pa, false), 1e2},
        {equation(EquationForm::dippr101, {70, -7000, -7, 1e-3, 0.7}, PressureUnit::Pa, false), 1e2},
        {equation(EquationForm::dippr101, {73.649, -7258.2, -7.3037, 1e5, -2}, PressureUnit::Pa, false), 1e2},
        {equation(EquationForm::dippr101, {100, -9000, -11, 1e-27, 12}, PressureUnit::Pa, false), 1e2},
    };
    for (const Row& row : rows) {
        CurveFacts facts = curve_facts(row.e);
        for (int i = 0; i < 50; ++i) {
            double p = row.lowest_p * std::exp(std::log(1000.0) * i / 49);
            BoilingResult found = solve_boiling_temperature(facts, p);
            double plain = plain_bracket_root(row.e, p);
            ASSERT_EQ(found.status, BoilingStatus::bracketed) << form_name(row.e.form) << " at " << p;
            double kelvin = row.e.celsius ? std::fabs(found.temperature + ZERO_CELSIUS) : found.temperature;
            EXPECT_LE(std::fabs(found.temperature - plain), 8 * std::numeric_limits<double>::epsilon() * kelvin)
                << form_name(row.e.form) << " at " << p << std::hexfloat << ": " << found.temperature << " " << plain;
        }
    }
}

#ifndef _WIN32
struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun boilcalc_lines(std::vector<std::string> arguments, const std::string& lines)
{
    std::vector<char*> argv;
    static char program[] = "boilcalc";
    argv.push_back(program);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    PipedAnswers input(lines);
    CapturedOutput out(1);
    CapturedOutput err(2);
    int status = boiling_command(static_cast<int>(argv.size()), argv.data(), input.reader);
    std::string err_text = err.finish();
    return {status, out.finish(), err_text};
}

// Each line its own equation: what one line's search found out about its curve never answers
// for the next (the first curve rises between two turning points, the second everywhere).
TEST(LinesOfTheirOwn, AnswerEachWithItsOwnEquation)
{
    CommandRun run = boilcalc_lines({"--form", "dippr101", "--unit", "Pa", "-"},
                                    "1e4 73.649 -7258.2 -7.3037 1e5 -2\n1e9 73.649 -7258.2 -7.3037 4.1653e-6 2\n"
                                    "1e9 73.649 -7258.2 -7.3037 1e5 -2\n1e4 73.649 -7258.2 -7.3037 1e5 -2\n");
    EXPECT_EQ(run.out, "306.350433\n1074.163066\nnan\n306.350433\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("boilcalc: 3번째 줄: " + messages::NO_ROOT_SENTENCE, 0), 0U) << run.err;
}

// Near the maximum at 1000 K the stop test |f| < 1e-10 is met 0.0045 K from the root: the
// dialogue prints the search's root there, and keeps a converged estimate closer than half a
// unit of the sixth decimal as it is.
TEST(DialogueNearAMaximum, PrintsTheRootWhereTheEstimateIsFarFromIt)
{
    BoilingCoefficients c{8.103083925144459, 1000, -1, 10};
    BoilingResult result = dialogue_boiling_temperature(ln_equation(c), c.p);
    EXPECT_EQ(result.newton_end, NewtonEnd::off_root);
    EXPECT_EQ(result.status, BoilingStatus::bracketed);
    EXPECT_EQ(result.temperature, solve_boiling_temperature(ln_equation(c), c.p).temperature);

    PipedAnswers input("8.103083925144459 1000 -1 10\n");
    CapturedOutput out(1);
    int status = boiling_dialogue(input.reader);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.finish(), messages::BOILCALC_OPENING + "비등온도 : 999.975505\n");

    // Further from the maximum the estimate converges within reach of the root: its own bytes.
    BoilingCoefficients steep{8, 1000, -1, 10};
    BoilingResult kept = dialogue_boiling_temperature(ln_equation(steep), steep.p);
    EXPECT_EQ(kept.newton_end, NewtonEnd::converged);
    EXPECT_NEAR(kept.temperature, solve_boiling_temperature(ln_equation(steep), steep.p).temperature, 0.5e-6);
}
#endif

}  // namespace
