// The whole run of boilcalc.
#pragma once

#include "boiling_root.h"
#include "console.h"

namespace boilcalc {
using namespace console;

// Banner, equation, the four numbers (answered on input), the boiling temperature, one key.
// Returns the exit status: 0 with a result, 1 without one or at the end of input.
int boiling_dialogue(InputReader& input);

}  // namespace boilcalc
