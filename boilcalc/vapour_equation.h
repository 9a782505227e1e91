// The vapour-pressure equations as the tables print them: seven forms, the unit of their
// pressure, and a temperature in kelvin or degrees Celsius. Everything here is arithmetic;
// the names and pressures that a command line gives are only read, never reported.
#pragma once

#include <cstddef>
#include <optional>

namespace boilcalc {

enum class EquationForm {
    ln,          // ln p = -A/T + B ln T + C
    log10,       // log10 p = A + B/T + C log10 T + D·10⁻³·T (the metal tables' form)
    antoine,     // log10 p = A - B/(T + C)
    dippr101,    // ln p = A + B/T + C ln T + D T^E
    wagner,      // ln(p/pc) = (Tc/T)(a τ + b τ^1.5 + c τ^2.5 + d τ^5), τ = 1 - T/Tc
    wagner36,    // the same with τ^3 and τ^6 for the last two terms (the older edition's)
    antoine_ln,  // ln p = A - B/(T + C)
};

enum class PressureUnit {
    atm,
    Pa,
    hPa,
    kPa,
    MPa,
    bar,
    mbar,
    Torr,
    mmHg,
    psi
};

constexpr int MAX_COEFFICIENTS = 6;  // Wagner's Tc pc a b c d

// 0 °C in kelvin: T = t + ZERO_CELSIUS.
constexpr double ZERO_CELSIUS = 273.15;

// One equation: its form, its coefficients in the order the sources print them (those not
// given are 0), the unit of p in it, and whether its temperature is in degrees Celsius
// (T = t + 273.15) rather than kelvin.
struct VapourEquation {
    EquationForm form = EquationForm::ln;
    double coefficient[MAX_COEFFICIENTS] = {};
    PressureUnit unit = PressureUnit::atm;
    bool celsius = false;
};

// ---------------------------------------------------------------- the forms

// The coefficients a form takes: at least `least`, at most `most`, named in `names`
// ("A B C").
struct FormCoefficients {
    int least;
    int most;
};
FormCoefficients form_coefficients(EquationForm form);

// A form by its name (ln, log10, antoine, dippr101, wagner, wagner36, antoine-ln) in any
// case; nothing for another text.
std::optional<EquationForm> form_named(const char* name);
const char* form_name(EquationForm form);

// ---------------------------------------------------------------- the curve

// ln p of the equation at temperature T (in the equation's own scale), p in its unit.
// Not a number outside the domain.
double ln_pressure(const VapourEquation& e, double T);

// d ln p / dT at T.
double ln_pressure_slope(const VapourEquation& e, double T);

// ln p at T, the same double as ln_pressure gives, and d ln p / dT at T beside it into
// slope: one logarithm and at most one exponential for both.
double ln_pressure_with_slope(const VapourEquation& e, double T, double& slope);

// The same, with dippr101's exponential of E·ln T kept in kept: the samples of one search
// near a root lie a few doubles apart, and their E·ln T is most often the same double. The
// search keeps it, for its own samples alone.
struct KeptExp {
    double argument;
    double value;
};
double ln_pressure_with_slope(const VapourEquation& e, double T, double& slope, KeptExp& kept);

// ln p and its slope at T as ln_pressure_with_slope gives them, but with dippr101's
// logarithm and exponential (E other than 0, 1, 2) estimated to within a few units in the
// last place (estimated_log, estimated_exp), at a fraction of the correctly rounded ones'
// cost: the same double on every platform, for the search's steps towards a root. doubt is
// how far it may lie from ln_pressure's double: 0 where it is that double.
double ln_pressure_estimate(const VapourEquation& e, double T, double& slope, double& doubt);

// At least the sum of the magnitudes of the terms of ln p at T (ln T taken from T's binary
// exponent): what the rounding of each term is a part of.
double ln_pressure_terms_bound(const VapourEquation& e, double T);

// Whether the form takes this many coefficients: log10 2 to 4, dippr101 2, 3 or 5 (an E
// goes with every D), ln, antoine and antoine-ln 3, the Wagner forms 6.
bool coefficient_count_allowed(EquationForm form, int count);

// The temperatures where the equation is defined: lowest < T, and T + C > 0 for antoine.
// lowest is 0 K, or -273.15 °C where the temperature is in degrees Celsius.
double domain_lowest(const VapourEquation& e);

// The Wagner forms hold below their critical temperature Tc alone (the equation's scale);
// +inf for the other forms.
double domain_highest(const VapourEquation& e);

// Whether the form is one of the Wagner forms, whose second coefficient pc is a pressure.
bool is_wagner(EquationForm form);

// The parts of the domain where p rises with T, in increasing order: each from low to
// high (high may be +inf), the slope positive inside (its estimate, where the turning points
// are found). At most two.
struct RisingParts {
    int count = 0;
    double low[2] = {};
    double high[2] = {};
};
RisingParts rising_parts(const VapourEquation& e);

// Whether p rises with T at T: the sign of d ln p / dT, from the estimates of its powers where
// it is beyond their doubt, from the correctly rounded ones where it is not. The turning points
// that end the rising parts come from the estimates alone: a root that lies so near one that
// the sign is in doubt is a boiling temperature only where this holds.
bool rises_at(const VapourEquation& e, double T);

// ---------------------------------------------------------------- units

// A unit by its name (atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi); nothing for
// another text.
std::optional<PressureUnit> unit_named(const char* name, std::size_t length);

// The unit whose name is `name` in another case (torr, BAR, MMHG; mpa is MPa); nothing
// where none or `name` itself is one.
std::optional<PressureUnit> unit_named_in_other_case(const char* name, std::size_t length);
const char* unit_name(PressureUnit unit);

// A pressure in `from` expressed in `to`, with the defined factors. Unchanged where the
// units are the same.
double convert_pressure(double value, PressureUnit from, PressureUnit to);

// The names of every form and every unit, for messages: "ln, log10, antoine, ...".
extern const char FORM_NAMES[];
extern const char UNIT_NAMES[];

// ---------------------------------------------------------------- pressures as given

// A pressure as given: a number, or a number with a unit glued to it (1atm, 760Torr). The
// value is in `unit`, the equation's where none is given.
struct Pressure {
    double value;
    PressureUnit unit;
};

enum class PressureFault {
    none,
    not_a_number,        // no number before the unit, or nothing but one
    unknown_unit,        // a number with letters after it that name no unit
    unit_in_other_case,  // letters that name a unit in another case (760torr): refused, since
                         // mPa is not MPa; pressure.unit is that unit
};

// Reads text[0, length) as a pressure: the number (in the grammar of typed numbers) up to
// the letters that end it, which name its unit (in its own case). pressure is set only where
// the fault is none, and its unit where it is unit_in_other_case.
PressureFault parse_pressure(const char* text, std::size_t length, PressureUnit equation_unit, Pressure& pressure);

// The length of a pressure's number as given: the text before the letters that end it.
std::size_t pressure_number_length(const char* text, std::size_t length);

}  // namespace boilcalc
