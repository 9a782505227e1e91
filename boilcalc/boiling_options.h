// boilcalc's options and coefficients: the command line read into a CommandLine, and the
// pressures, coefficients and curve that its values give, each checked with its message.
#pragma once

#include <optional>

#include "boiling_curve.h"
#include "console.h"
#include "vapour_equation.h"

constexpr int MAX_VALUES = 1 + MAX_COEFFICIENTS;  // the pressure and the coefficients

// --range TMIN TMAX: the temperatures, in the equation's scale, where the equation holds.
struct TemperatureRange {
    bool given = false;
    double low = 0;
    double high = 0;
    const char* typed[2] = {};  // TMIN and TMAX as given
};

struct CommandLine {
    bool full = false;
    bool lines = false;
    bool curve = false;
    bool header = false;  // --header: the curve's first line names its columns and units
    VapourEquation equation;  // the form, unit and scale; the coefficients come later
    const char* curve_values[3] = {};  // FROM TO N
    TemperatureRange range;
    // The values as given; one more than can be used, to name the first that is too many.
    const char* values[MAX_VALUES + 1] = {};
    int count = 0;
    OptionsSeen options;  // each option at most once
};

// Each reader below returns the status of a wrong command line (2) after its message on
// standard error, or nothing where the command line is right.

// Reads the options and values of argv[1..argc).
std::optional<int> read_command_line(int argc, char** argv, CommandLine& command);

// The values of the arguments form, "P COEFFICIENTS...": the pressure (in the unit it was
// given in), and the coefficients stored in the equation.
std::optional<int> read_arguments(CommandLine& command, Pressure& pressure);

// The values of the curve form, "--curve FROM TO N COEFFICIENTS...": its grid, and the
// coefficients stored in the equation.
std::optional<int> read_curve(CommandLine& command, BoilingCurve& curve);

// ---------------------------------------------------------------- shared with the lines reader

// "3개" or "2개, 3개, 5개": how many coefficients a form takes.
struct CountText {
    char text[32];
};
CountText coefficient_count_text(EquationForm form);

// True where no range is given or the temperature lies within it (its ends included).
bool within_range(const TemperatureRange& range, double temperature);

// The message of a temperature found outside the range (prefix first), the temperature
// written as the answers are: no answer, then.
void report_outside_range(const char* prefix, double temperature, const TemperatureRange& range,
                          const VapourEquation& e, bool full);

// The message of a pressure (or a unit) whose unit is none of the units: prefix, then the
// text as shown; where its letters name a unit in another case, that unit.
void report_unknown_unit(const char* prefix, const char* shown, std::optional<PressureUnit> other_case);
