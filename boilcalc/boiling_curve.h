// The grid of a boiling curve: pressures evenly spaced in ln p between two ends, and the
// boiling temperature at each.
#pragma once

#include "boiling_root.h"
#include "vapour_equation.h"

constexpr int MIN_CURVE_POINTS = 2;
constexpr int MAX_CURVE_POINTS = 1000000;

// N points from FROM to TO, their pressures in FROM's unit.
struct BoilingCurve {
    double from;        // the first pressure, in `unit`
    double to;          // the last pressure, in `unit`
    PressureUnit unit;  // FROM's
    int points;         // N, MIN_CURVE_POINTS to MAX_CURVE_POINTS
    double ln_from;     // ln of from and to
    double ln_to;
};

// The curve from `from` to `to`, pressures above zero in any units, with `points` points.
BoilingCurve boiling_curve(Pressure from, Pressure to, int points);

struct CurvePoint {
    double p;               // in the curve's unit
    BoilingResult boiling;  // the equation's boiling temperature at p
};

// Point i of the curve, 0 to points - 1. The first and the last are the ends; the pressures
// between them are evenly spaced in ln p and rounded to 15 significant digits, so that the p
// a line shows is the p its temperature was found for, and 0.001 is not 0.0010000000000000002.
CurvePoint curve_point(const VapourEquation& e, const BoilingCurve& curve, int i);
