// The texts that boilcalc's dialogue and its command form both show: a condition that both
// faces report is worded once, here.
#pragma once

#include "boiling_root.h"

namespace boilcalc {

// The command form's no-root message on standard error; where the curve is too flat for p
// to determine the root (too_flat), that message instead, with where the equations are
// explained where advice is asked for. The sentence starts with prefix
// ("boilcalc: " or "boilcalc: 3번째 줄: "); where a rising part of the curve ends in a
// maximum below p, that highest pressure and its temperature in the equation's units follow
// on lines of their own. With advice, what to check (p, the coefficients, the form and the
// unit) and where the equations are explained follow too, and for an antoine equation in
// kelvin that has a root at p (in its unit) read in °C, that root and --celsius.
void report_no_boiling_temperature(const char* prefix, const BoilingResult& result, const VapourEquation& e,
                                   bool advice, double p = 0);

// Where the dippr101 form got four coefficients (a D without its E): a line that names E.
void report_missing_exponent(EquationForm form, int coefficients);

// The dialogue's: the same sentence and maximum, and what to check where the form and the
// unit are fixed.
void report_no_boiling_temperature_in_dialogue(const BoilingResult& result, const VapourEquation& e);

// prefix, the sentence (which ends in a colon) and the value as shown: on one line where it
// fits in 80 columns, else the value on a line of its own.
void report_with_value(const char* prefix, const char* sentence, const char* shown);

// A number beyond every double's magnitude (1e400), as typed: prefix, then the text as shown.
void report_too_large(const char* prefix, const char* shown);

}  // namespace boilcalc
