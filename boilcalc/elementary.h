// The elementary functions that boilcalc's results pass through. They are the program's own,
// so that a result is the same double on every platform and compiler.
#pragma once

// The natural logarithm of x: not a number for x < 0 or NaN, -inf for zero, +inf for +inf.
double correct_log(double x);

// e to the power x: +inf past the largest double, 0 below the smallest.
double correct_exp(double x);
