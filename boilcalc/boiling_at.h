// The vapour pressure at a temperature, for an equation typed on the command line:
//   boilcalc [options] --at T COEFFICIENTS...            one pressure
//   boilcalc [options] --at -                            a pressure for each line "T coefficients..."
//   boilcalc [options] --at-curve FROM TO N COEFFICIENTS...  N temperatures, a line "T<TAB>p" each
#pragma once

#include "boiling_curve.h"
#include "boiling_options.h"
#include "console.h"

namespace boilcalc {
using namespace console;

// The command line's --at or --at-curve: the answers, and the status to exit with.
int answer_pressures(CommandLine& command, InputReader& input);

// --at-curve's grid, read from the command line: a wrong one is its message and 2.
std::optional<int> read_temperature_grid(const CommandLine& command, TemperatureGrid& grid);

// One line "T<TAB>" of a temperature curve: the temperature as the column shows it.
void write_temperature_column(const TemperaturePoint& point);

}  // namespace boilcalc
