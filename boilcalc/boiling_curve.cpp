// The grid of a boiling curve and the temperatures on it.
#include "boiling_curve.h"

#include <cstdio>

#include "console.h"
#include "elementary.h"

namespace {

// p to 15 significant digits, as a double again.
double shown_pressure(double p)
{
    char text[32];
    int n = std::snprintf(text, sizeof text, "%.15g", p);
    double rounded = p;
    if (n > 0 && static_cast<std::size_t>(n) < sizeof text) parse_number(text, static_cast<std::size_t>(n), rounded);
    return rounded;
}

}  // namespace

BoilingCurve boiling_curve(Pressure from, Pressure to, int points)
{
    double last = convert_pressure(to.value, to.unit, from.unit);
    return {from.value, last, from.unit, points, correct_log(from.value), correct_log(last)};
}

CurvePoint curve_point(const VapourEquation& e, const BoilingCurve& curve, int i)
{
    int n = curve.points;
    double p = curve.to;
    if (i == 0) {
        p = curve.from;
    } else if (i < n - 1) {
        p = shown_pressure(correct_exp(curve.ln_from + (curve.ln_to - curve.ln_from) * i / (n - 1)));
    }
    return {p, solve_boiling_temperature(e, convert_pressure(p, curve.unit, e.unit))};
}
