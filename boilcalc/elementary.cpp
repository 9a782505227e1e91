// The elementary functions of boilcalc's arithmetic.
#include "elementary.h"

#include <cmath>

double correct_log(double x)
{
    return std::log(x);
}

double correct_exp(double x)
{
    return std::exp(x);
}
