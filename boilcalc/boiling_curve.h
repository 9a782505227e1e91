// The grid of a boiling curve: pressures evenly spaced in ln p between two ends, and the
// boiling temperature at each.
#pragma once

#include <cstddef>
#include <string_view>

#include "boiling_root.h"
#include "vapour_equation.h"

namespace boilcalc {

constexpr int MIN_CURVE_POINTS = 2;
constexpr int MAX_CURVE_POINTS = 1000000;

// An end of the curve as given: its pressure, and its number as typed (the text before the
// unit), which the column shows.
struct CurveEnd {
    Pressure pressure;
    std::string_view typed;
};

// N points from FROM to TO, their pressures in FROM's unit.
struct BoilingCurve {
    double from;        // the first pressure, in `unit`
    double to;          // the last pressure, in `unit`
    PressureUnit unit;  // FROM's
    int points;         // N, MIN_CURVE_POINTS to MAX_CURVE_POINTS
    double ln_from;     // ln of from and to
    double ln_to;
    std::string_view from_typed;  // FROM's number as typed
    std::string_view to_typed;    // TO's, where TO is in FROM's unit; empty where it was converted
};

// The curve from `from` to `to`, pressures above zero in any units, with `points` points.
BoilingCurve boiling_curve(CurveEnd from, CurveEnd to, int points);

// The text of a pressure between the ends: 6 significant digits ("%.6g").
constexpr std::size_t CURVE_DIGITS_SIZE = 16;

struct CurvePoint {
    double p;               // in the curve's unit
    BoilingResult boiling;  // the equation's boiling temperature at p
    // p as the column shows it: an end as typed, where `typed` is not empty; else `digits`.
    std::string_view typed;
    char digits[CURVE_DIGITS_SIZE];
};

// Point i of the curve, 0 to points - 1. The first is FROM and the last TO, as typed; the
// pressures between them (and TO converted from another unit) are evenly spaced in ln p and
// rounded to 6 significant digits, as a table prints them, and each temperature is found for
// the p its line shows, from the equation's facts found once for the whole curve.
CurvePoint curve_point(const CurveFacts& facts, const BoilingCurve& curve, int i);

// Point i's pressure alone, as curve_point gives it, without its temperature.
CurvePoint curve_pressure_point(const BoilingCurve& curve, int i);

// The text that the column shows for a point.
std::string_view shown_pressure(const CurvePoint& point);

// --at-curve's grid: N temperatures evenly spaced from FROM to TO, in the equation's scale.
struct TemperatureGrid {
    double from;
    double to;
    int points;
    std::string_view from_typed;
    std::string_view to_typed;
};

struct TemperaturePoint {
    double T;
    std::string_view typed;  // an end as typed; empty between them, where digits holds T
    char digits[CURVE_DIGITS_SIZE];
};

// Point i of the grid: the ends as typed, the temperatures between them to 6 significant
// digits ("%.6g"), each T the double its text reads as.
TemperaturePoint temperature_point(const TemperatureGrid& grid, int i);

// The text that the column shows for a temperature point.
std::string_view shown_temperature(const TemperaturePoint& point);

}  // namespace boilcalc
