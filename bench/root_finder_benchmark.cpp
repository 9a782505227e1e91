// Time per solve of the root finder: the dialogue's runs, which the Newton iteration settles
// or hands to the search, and the command forms' safeguarded search for each form.
#include <benchmark/benchmark.h>

#include <initializer_list>

#include "boiling_root.h"

using namespace boilcalc;

namespace {

// Times the dialogue's solver on the ln form built from c, at the pressure c.p. DoNotOptimize
// keeps each result from being discarded.
void solve(benchmark::State& state, BoilingCoefficients c)
{
    for (auto _ : state) {
        BoilingResult result = dialogue_boiling_temperature(ln_equation(c), c.p);
        benchmark::DoNotOptimize(result);
    }
}

// The published forms: the command forms' search.
void solve_form(benchmark::State& state, VapourEquation e, double p)
{
    for (auto _ : state) {
        // p is in the equation's own unit: the captures below pass one atmosphere in each unit, as
        // 1 atm, 760 mmHg and 101325 Pa.
        BoilingResult result = solve_boiling_temperature(e, p);
        benchmark::DoNotOptimize(result);
    }
}

// Copies the listed coefficients, in the order given, into coefficient[0], coefficient[1] and
// onward.
VapourEquation published(EquationForm form, PressureUnit unit, bool celsius, std::initializer_list<double> c)
{
    VapourEquation e;
    e.form = form;
    e.unit = unit;
    e.celsius = celsius;
    int i = 0;
    for (double x : c) e.coefficient[i++] = x;
    return e;
}

}  // namespace

// Each capture is named after the four values it passes, in the order of the braces.
BENCHMARK_CAPTURE(solve, newton_1_1000_0_1, BoilingCoefficients{1, 1000, 0, 1});
BENCHMARK_CAPTURE(solve, newton_1_4000_0_2, BoilingCoefficients{1, 4000, 0, 2});
BENCHMARK_CAPTURE(solve, newton_1_4000_1 .5_ - 8, BoilingCoefficients{1, 4000, 1.5, -8});
BENCHMARK_CAPTURE(solve, newton_1_10000_ - 5_45, BoilingCoefficients{1, 10000, -5, 45});
BENCHMARK_CAPTURE(solve, newton_3_6000_ - 3_30, BoilingCoefficients{3, 6000, -3, 30});
BENCHMARK_CAPTURE(solve, newton_1_6000_ - 3_30, BoilingCoefficients{1, 6000, -3, 30});
BENCHMARK_CAPTURE(solve, bracket_1_5000_0_13, BoilingCoefficients{1, 5000, 0, 13});
BENCHMARK_CAPTURE(solve, bracket_1_2000_0_5, BoilingCoefficients{1, 2000, 0, 5});
BENCHMARK_CAPTURE(solve, bracket_1_5000_ - 1_20, BoilingCoefficients{1, 5000, -1, 20});
BENCHMARK_CAPTURE(solve, no_root_1_1000_ - 1_0, BoilingCoefficients{1, 1000, -1, 0});

// The main defined here runs every benchmark registered at static initialisation, including those
// registered below it.
BENCHMARK_MAIN();
// Three published forms, each with its coefficients in list order and its own pressure unit and
// Celsius flag.
BENCHMARK_CAPTURE(solve_form, log10_lead, published(EquationForm::log10, PressureUnit::atm, false, {4.911, -9701}),
                  1.0);
BENCHMARK_CAPTURE(solve_form, antoine_water_mmHg_celsius,
                  published(EquationForm::antoine, PressureUnit::mmHg, true, {8.07131, 1730.63, 233.426}), 760.0);
BENCHMARK_CAPTURE(solve_form, dippr101_water_Pa,
                  published(EquationForm::dippr101, PressureUnit::Pa, false, {73.649, -7258.2, -7.3037, 4.1653e-6, 2}),
                  101325.0);
