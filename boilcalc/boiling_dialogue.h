// The whole run of boilcalc.
#pragma once

#include "boiling_root.h"
#include "console.h"

// Reads p, A, B and C from input, asking again while an answer is not four numbers.
// Returns false where the input ends or fails first.
bool read_boiling_coefficients(InputReader& input, BoilingCoefficients& c);

// Banner, equation, the four numbers (answered on input), the boiling temperature, one key.
// Returns the exit status: 0 with a result, 1 without one or at the end of input.
int boiling_dialogue(InputReader& input);
