// The elementary functions that boilcalc's results pass through. They are the program's own
// and correctly rounded (the double nearest to the exact value, for every finite double), so
// that a result is the same double on every platform and compiler.
#pragma once

namespace boilcalc {

// The natural logarithm of x: not a number for x < 0 or NaN, -inf for zero, +inf for +inf.
double correct_log(double x);

// e to the power x: +inf past the largest double, 0 below the smallest, NaN for NaN.
double correct_exp(double x);

// ln x and e^x within a few units in the last place, at a fraction of the correctly rounded
// ones' cost, for a search's steps towards a root: plain double arithmetic in a fixed order,
// the same double everywhere. Where x is outside what they estimate (x not above zero or not
// finite for the logarithm, |x| >= 700 for the exponential), the correctly rounded value.
double estimated_log(double x);
double estimated_exp(double x);

// The same results found by the slow exact path alone, without the fast path, for the tests.
double correct_log_exact(double x);
double correct_exp_exact(double x);

}  // namespace boilcalc
