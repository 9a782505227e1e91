// The vapour-pressure root finder: ln p = -A/T + B ln T + C solved for T.
#pragma once

// The four numbers of one run, in the order they are typed.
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
    newton_converged,  // the Newton iteration from START_TEMPERATURE met the tolerance
    bracketed,         // it could not; the root on the rising part of the curve was bracketed
    no_root,           // no temperature on the rising part of the curve gives the pressure p
};

struct BoilingResult {
    double temperature;
    int newton_steps;
    BoilingStatus status;
};

// Computes the residual f(T) = (B ln T + (-A/T)) + C - ln p into residual and returns
// the next estimate T - f(T)/s(T), where s(T) = (B/ln 10)/T + (A/T)/T.
double boiling_newton_step(double T, double& residual, const BoilingCoefficients& c);

// Newton from START_TEMPERATURE until the residual of the estimate that went into a
// step lies strictly inside ±RESIDUAL_TOLERANCE; the estimate that step produced is
// the result, where its own residual lies inside the same bounds. Where the iteration
// cannot get there (an estimate at or below zero, a value that is not finite,
// MAX_NEWTON_STEPS, a last step that leaves the root), the root on the part of the
// curve that rises with T (A + B·T > 0) is bracketed to full precision instead.
BoilingResult find_boiling_temperature(const BoilingCoefficients& c);

// The bracketing search alone: the T > 0 with A + B·T > 0 at which the residual is
// zero, to the nearest double. status is bracketed or no_root; newton_steps is 0.
BoilingResult bracket_boiling_temperature(const BoilingCoefficients& c);

// The temperature of find_boiling_temperature; not a number where there is none.
double solve_boiling_temperature(const BoilingCoefficients& c);
