// The vapour pressure of an equation at a temperature (boilcalc --at), and how it is written.
#pragma once

#include "vapour_equation.h"

namespace boilcalc {

enum class PressureAtFault {
    none,
    outside_domain,  // T is where the equation has no value (at or below 0 K, T + C <= 0,
                     // at or above a Wagner curve's Tc)
    falling,         // the curve does not rise at T
    not_finite,      // p is not a finite number above zero there
};

struct PressureAt {
    double p;  // in the equation's unit; not a number where there is a fault
    PressureAtFault fault;
};

// The vapour pressure at T (in the equation's scale): only where T lies in the equation's
// domain, the curve rises there and p is finite and above zero.
PressureAt vapour_pressure_at(const VapourEquation& e, double T);

// The text of a pressure: "%.6g", or with full the shortest decimal that reads back as the
// same double. Returns the length, without a zero byte.
constexpr std::size_t PRESSURE_TEXT_SIZE = 40;
std::size_t format_pressure(double p, bool full, char (&out)[PRESSURE_TEXT_SIZE]);

// Writes one answer line: the pressure.
void write_pressure_answer(double p, bool full);

// The message of a temperature that gives no pressure, after prefix; with advice, what to
// check where the equation was typed.
void report_pressure_fault(const char* prefix, PressureAtFault fault, bool advice);

}  // namespace boilcalc
