// The vapour-pressure root finder: the temperature at which an equation of vapour-pressure
// gives the pressure p, on the part of the curve that rises with T. Every form's root comes
// from the one safeguarded Newton search (newton_to_neighbours); the dialogue keeps its own
// Newton iteration from START_TEMPERATURE for ln p = -A/T + B ln T + C, and the search
// decides where that cannot end at the root.
#pragma once

#include "vapour_equation.h"

namespace boilcalc {

// The four numbers of one run of the dialogue, in the order they are typed.
struct BoilingCoefficients {
    double p;  // pressure, atm
    double A;
    double B;
    double C;
};

constexpr double START_TEMPERATURE = 1000.0;
constexpr double RESIDUAL_TOLERANCE = 1e-10;
// Far beyond any run that converges; a run that reaches it has fallen into a cycle.
constexpr int MAX_NEWTON_STEPS = 100000;

enum class BoilingStatus {
    newton_converged,  // the Newton iteration from START_TEMPERATURE met the tolerance at a root
    bracketed,         // the root on the rising part was bracketed and closed to the nearest double
    no_root,           // no temperature on the rising part of the curve gives the pressure p, or
                       // none is determined there (too_flat)
};

// Why the Newton iteration ended.
enum class NewtonEnd {
    converged,    // its result solves the equation: f changes sign within the tolerance's reach
    not_run,      // the form is not the ln form, or p is not a number above zero
    left_domain,  // an estimate fell to zero or below
    not_finite,   // a residual or an estimate was not finite (a zero slope among them)
    step_limit,   // MAX_NEWTON_STEPS steps without meeting the tolerance
    left_root,    // the tolerance was met, but the step beyond it left the root
    no_crossing,  // the tolerance was met where the curve only creeps towards p: no root there
    falling,      // the root it met is where the curve falls through p: no boiling temperature
    off_root,     // the estimate it met lies further than half a unit of the sixth decimal from
                  // the root (a curve so flat near its maximum that |f| < 1e-10 is far from it)
};

struct BoilingResult {
    double temperature;  // not a number where there is none
    int newton_steps;    // the steps the iteration took, whatever decided the result
    BoilingStatus status;
    NewtonEnd newton_end;
    // no_root where a rising part of the curve ends in a maximum below p: that maximum
    // (the highest one), its temperature and ln p there, in the equation's unit. Not a number
    // elsewhere.
    double peak_temperature;
    double peak_ln_pressure;
    // no_root where a root was found but the curve is too flat there for p to determine it:
    // the rounding of the equation's terms at T alone could move T by more than a millionth.
    bool too_flat;
};

// Computes the residual f(T) = (B ln T + (-A/T)) + C - ln p into residual and returns
// the next estimate T - f(T)/s(T), where s(T) = (B/ln 10)/T + (A/T)/T.
double boiling_newton_step(double T, double& residual, const BoilingCoefficients& c);

// The ln form in the dialogue's units: ln p, p in atm, T in kelvin.
VapourEquation ln_equation(const BoilingCoefficients& c);

// What the search takes of an equation, found once for it: the equation itself, its rising
// parts, the highest temperature the search starts at, and the shift that makes its ln p
// nearly a straight line in 1/(T + shift). Built by curve_facts and passed to every solve, so
// that the lines of a table, each with its own equation, never share one.
struct CurveFacts {
    VapourEquation equation;
    RisingParts parts;
    double highest_start;
    double shift;
};
CurveFacts curve_facts(const VapourEquation& e);

// The command forms' entry: the boiling temperature of the curve's equation at pressure p (in
// the equation's unit), in the equation's temperature scale. On each rising part of the curve
// in turn (the lower first), the safeguarded Newton search down to two neighbouring doubles;
// the one with the smaller |f| is the root. Where the curve is too flat there for p to
// determine the root to a millionth of T, there is none. newton_steps counts the evaluations.
BoilingResult solve_boiling_temperature(const CurveFacts& curve, double p);
BoilingResult solve_boiling_temperature(const VapourEquation& e, double p);

// The dialogue's entry: for the ln form, Newton from START_TEMPERATURE until the residual of
// the estimate that went into a step lies strictly inside ±RESIDUAL_TOLERANCE; the estimate
// that step produced is the result, where its own residual lies inside the same bounds, f
// changes sign between T - δ and T + δ (δ twice the tolerance over the slope), the curve
// rises there and it lies within half a unit of the sixth decimal of the search's root. Where
// the iteration cannot get there (see NewtonEnd), and for every other form, the search
// decides. The same test of a curve too flat follows.
BoilingResult dialogue_boiling_temperature(const VapourEquation& e, double p);

}  // namespace boilcalc
