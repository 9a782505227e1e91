// The grid of a boiling curve and the temperatures on it.
#include "boiling_curve.h"

#include <cstdio>
#include <cstring>

#include "console.h"
#include "elementary.h"

namespace boilcalc {
using namespace console;

namespace {

// p (or a temperature) to 6 significant digits, into digits, and as a double again.
double rounded_pressure(double p, char (&digits)[CURVE_DIGITS_SIZE])
{
    // Where snprintf fails or the text would not fit the buffer, the unrounded p is returned.
    // Example: 0.123456789 prints as 0.123457 and is read back as that double, so each answer
    // belongs to the p that is shown.
    int n = std::snprintf(digits, sizeof digits, "%.6g", p);
    double rounded = p;
    if (n > 0 && static_cast<std::size_t>(n) < sizeof digits)
        parse_number(digits, static_cast<std::size_t>(n), rounded);
    return rounded;
}

}  // namespace

BoilingCurve boiling_curve(CurveEnd from, CurveEnd to, int points)
{
    double first = from.pressure.value;
    // TO is converted into FROM's unit, and its typed text is kept only where no conversion
    // happened, so a column never shows a number in another unit.
    double last = convert_pressure(to.pressure.value, to.pressure.unit, from.pressure.unit);
    std::string_view to_typed = to.pressure.unit == from.pressure.unit ? to.typed : std::string_view();
    return {first, last, from.pressure.unit, points, correct_log(first), correct_log(last), from.typed, to_typed};
}

CurvePoint curve_point(const CurveFacts& facts, const BoilingCurve& curve, int i)
{
    CurvePoint point = curve_pressure_point(curve, i);
    point.boiling = solve_boiling_temperature(facts, convert_pressure(point.p, curve.unit, facts.equation.unit));
    return point;
}

CurvePoint curve_pressure_point(const BoilingCurve& curve, int i)
{
    int n = curve.points;
    CurvePoint point{};
    // An end without typed text falls through and is rounded like an inner point. Example between
    // 1 and 100 with 3 points: point 1 is exp of (ln 1 + ln 100)/2, which is near 10 and printed
    // as 10.
    if (i == 0 && !curve.from_typed.empty()) {
        point.p = curve.from;
        point.typed = curve.from_typed;
    } else if (i == n - 1 && !curve.to_typed.empty()) {
        point.p = curve.to;
        point.typed = curve.to_typed;
    } else {
        double p = curve.to;
        if (i == 0) {
            p = curve.from;
        } else if (i < n - 1) {
            p = correct_exp(curve.ln_from + (curve.ln_to - curve.ln_from) * i / (n - 1));
        }
        point.p = rounded_pressure(p, point.digits);
    }
    return point;
}

std::string_view shown_pressure(const CurvePoint& point)
{
    // digits is read as a zero-terminated text.
    return point.typed.empty() ? std::string_view(point.digits) : point.typed;
}

TemperaturePoint temperature_point(const TemperatureGrid& grid, int i)
{
    TemperaturePoint point{};
    int n = grid.points;
    if (i == 0) {
        point.T = grid.from;
        point.typed = grid.from_typed;
    } else if (i == n - 1) {
        point.T = grid.to;
        point.typed = grid.to_typed;
    } else {
        // Inner temperatures are spaced linearly in T, unlike the pressures: 600 to 700 with 11
        // points gives 630 at i = 3.
        point.T = rounded_pressure(grid.from + (grid.to - grid.from) * i / (n - 1), point.digits);
    }
    return point;
}

std::string_view shown_temperature(const TemperaturePoint& point)
{
    return point.typed.empty() ? std::string_view(point.digits) : point.typed;
}

}  // namespace boilcalc
