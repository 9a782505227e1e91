// Time per solve of the root finder: runs that the Newton iteration settles, and runs
// that need the bracketing search.
#include <benchmark/benchmark.h>

#include "boiling_root.h"

namespace {

void solve(benchmark::State& state, BoilingCoefficients c)
{
    for (auto _ : state) {
        BoilingResult result = solve_boiling_temperature(ln_equation(c), c.p);
        benchmark::DoNotOptimize(result);
    }
}

}  // namespace

BENCHMARK_CAPTURE(solve, newton_1_1000_0_1, BoilingCoefficients{1, 1000, 0, 1});
BENCHMARK_CAPTURE(solve, newton_1_4000_0_2, BoilingCoefficients{1, 4000, 0, 2});
BENCHMARK_CAPTURE(solve, newton_1_4000_1.5_-8, BoilingCoefficients{1, 4000, 1.5, -8});
BENCHMARK_CAPTURE(solve, newton_1_10000_-5_45, BoilingCoefficients{1, 10000, -5, 45});
BENCHMARK_CAPTURE(solve, newton_3_6000_-3_30, BoilingCoefficients{3, 6000, -3, 30});
BENCHMARK_CAPTURE(solve, newton_1_6000_-3_30, BoilingCoefficients{1, 6000, -3, 30});
BENCHMARK_CAPTURE(solve, bracket_1_5000_0_13, BoilingCoefficients{1, 5000, 0, 13});
BENCHMARK_CAPTURE(solve, bracket_1_2000_0_5, BoilingCoefficients{1, 2000, 0, 5});
BENCHMARK_CAPTURE(solve, bracket_1_5000_-1_20, BoilingCoefficients{1, 5000, -1, 20});
BENCHMARK_CAPTURE(solve, no_root_1_1000_-1_0, BoilingCoefficients{1, 1000, -1, 0});

BENCHMARK_MAIN();
