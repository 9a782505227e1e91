// The texts that boilcalc's dialogue and its command form both show: a condition that both
// faces report is worded once, here.
#pragma once

#include "boiling_root.h"

// The no-root message on standard error. Each line starts with prefix ("" in the dialogue,
// "boilcalc: " or "boilcalc: 3번째 줄: " in the command form): the sentence, and where a
// rising part of the curve ends in a maximum below p, that highest pressure and its
// temperature in the equation's units. With advice, what to check and where the equations
// are explained follow, without the prefix.
void report_no_boiling_temperature(const char* prefix, const BoilingResult& result, const VapourEquation& e,
                                   bool advice);
