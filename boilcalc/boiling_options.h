// boilcalc's options and coefficients: the command line read into a CommandLine, and the
// pressures, coefficients and curve that its values give, each checked with its message.
#pragma once

#include <optional>

#include "boiling_curve.h"
#include "console.h"
#include "vapour_equation.h"

namespace boilcalc {
using namespace console;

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
    bool header = false;               // --header: the curve's first line names its columns and units
    VapourEquation equation;           // the form, unit and scale; the coefficients come later
    const char* curve_values[3] = {};  // FROM TO N
    TemperatureRange range;
    // The values as given; one more than can be used, to name the first that is too many.
    const char* values[MAX_VALUES + 1] = {};
    int count = 0;
    OptionsSeen options;  // each option at most once
    bool form_given = false;
    const char* element = nullptr;  // --element SYMBOL: the metal table's curve instead of an equation
    bool list_elements = false;
    const char* at = nullptr;  // --at T, or "-" for a temperature a line
    bool at_curve = false;
    const char* at_curve_values[3] = {};  // TFROM TTO N
    const char* answer = nullptr;         // --answer UNIT, read once the answer's kind is known
};

// The scale of a temperature written as the answer, and the unit of a pressure written as one.
struct AnswerUnits {
    bool celsius = false;
    PressureUnit unit = PressureUnit::atm;
};

// --answer's unit, for an answer that is a pressure (or a temperature): the equation's
// scale and unit where none is given.
std::optional<int> read_answer_units(const CommandLine& command, bool pressure, AnswerUnits& answer);

// With header (--header), a curve's first line, the names of its two columns with their
// units: "p/atm<TAB>T/K", or with temperature_first "T/K<TAB>p/Pa".
void write_curve_header(bool header, bool temperature_first, bool celsius, PressureUnit unit);

// A temperature in the scale `from_celsius` names, in the scale `to_celsius` names.
double temperature_in_scale(double T, bool from_celsius, bool to_celsius);

// A temperature argument (--at T, --at-curve's ends): a number; what is is named in the
// message, `example` an example of the option.
std::optional<int> read_temperature_argument(const char* text, const char* what, const char* example, double& T);

// The coefficients among the values, from `first` on: checked and stored in the equation.
std::optional<int> read_coefficients(CommandLine& command, int first);

// The count of points of a curve: N of option (--curve or --at-curve).
std::optional<int> read_curve_points(const char* text, const char* option, int& points);

// A pressure argument, in the unit it was given in (the equation's where none is).
std::optional<int> read_pressure_argument(const char* text, PressureUnit equation_unit, Pressure& pressure);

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
// written as the answers are (in degrees Celsius where answer_celsius is true): no answer, then.
void report_outside_range(const char* prefix, double temperature, const TemperatureRange& range,
                          const VapourEquation& e, bool full, bool answer_celsius);

// The message of a temperature given outside the range (--at): no answer, then.
void report_temperature_outside_range(const char* prefix, const TemperatureRange& range, const VapourEquation& e);

// The message of a pressure (or a unit) whose unit is none of the units: prefix, then the
// unit; where its letters name a unit in another case, that unit.
// text (length bytes) is the pressure as typed, its number the first number_length bytes
// (0 for --unit's name): the message names it as typed, with a hint where its unit's letters
// are a letter O in the number (76O), an exponent's e without its digits (1e), or a prefixed
// unit that is none of the units (mPa).
void report_unknown_unit(const char* prefix, const char* text, std::size_t length, std::size_t number_length,
                         std::optional<PressureUnit> other_case);

}  // namespace boilcalc
