// The vapour-pressure equations: their forms, units and the parts of their curves.
#include "vapour_equation.h"

#include "bisection.h"
#include "console.h"
#include "elementary.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double LN10 = std::numbers::ln10;

// ---------------------------------------------------------------- names

struct FormEntry {
    const char* name;
    EquationForm form;
    FormCoefficients coefficients;
};

constexpr FormEntry FORMS[] = {
    {"ln", EquationForm::ln, {3, 3}},
    {"log10", EquationForm::log10, {2, 4}},
    {"antoine", EquationForm::antoine, {3, 3}},
    {"dippr101", EquationForm::dippr101, {2, 5}},
};

// A unit's size in pascals, as the fraction `pascals / parts` of whole numbers where the
// definition is one (the Torr is 101325/760 Pa), so that 760Torr is exactly 1 atm.
struct UnitEntry {
    const char* name;
    PressureUnit unit;
    double pascals;
    double parts;
};

constexpr UnitEntry UNITS[] = {
    {"atm", PressureUnit::atm, 101325.0, 1.0},
    {"Pa", PressureUnit::Pa, 1.0, 1.0},
    {"hPa", PressureUnit::hPa, 100.0, 1.0},
    {"kPa", PressureUnit::kPa, 1000.0, 1.0},
    {"MPa", PressureUnit::MPa, 1e6, 1.0},
    {"bar", PressureUnit::bar, 1e5, 1.0},
    {"mbar", PressureUnit::mbar, 100.0, 1.0},
    {"Torr", PressureUnit::Torr, 101325.0, 760.0},
    {"mmHg", PressureUnit::mmHg, 133.322387415, 1.0},
    {"psi", PressureUnit::psi, 6894.757293168, 1.0},
};

const UnitEntry& unit_entry(PressureUnit unit)
{
    for (const UnitEntry& entry : UNITS) {
        if (entry.unit == unit) return entry;
    }
    return UNITS[0];
}

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ---------------------------------------------------------------- the slope's sign

// The sign of the slope of the log10 and dippr101 forms, as a sum of at most three powers
// k·T^a with the same sign as d ln p / dT for T > 0. Its derivative has at most two terms,
// so it turns at most once, and it is zero at most twice: the rising parts are at most two.
struct PowerSum {
    int count;
    double k[3];
    double a[3];
};

PowerSum slope_sign_terms(const VapourEquation& e)
{
    const double* c = e.coefficient;
    if (e.form == EquationForm::log10) {
        // T²/ln 10 · slope = -B + (C/ln 10)·T + (D/1000)·T²
        return {3, {-c[1], c[2] / LN10, c[3] / 1000}, {0, 1, 2}};
    }
    // T · slope = -B/T + C + D·E·T^E
    return {3, {-c[1], c[2], c[3] * c[4]}, {-1, 0, c[4]}};
}

double power_of(double T, double a)
{
    if (a == 0) return 1;
    if (a == 1) return T;
    if (a == -1) return 1 / T;
    if (a == 2) return T * T;
    if (a == -2) return 1 / (T * T);
    return correct_exp(a * correct_log(T));
}

double power_sum_at(const PowerSum& s, double T)
{
    double sum = 0;
    for (int i = 0; i < s.count; ++i) {
        if (s.k[i] != 0) sum += s.k[i] * power_of(T, s.a[i]);
    }
    return sum;
}

int sign_of(double x)
{
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

// The sign of the sum as T goes to 0 (or to +inf): that of the terms with the least (the
// greatest) power, where they do not cancel.
int sign_at_end(const PowerSum& s, bool at_infinity)
{
    bool used[3] = {};
    for (;;) {
        int extreme = -1;
        for (int i = 0; i < s.count; ++i) {
            if (used[i] || s.k[i] == 0) continue;
            if (extreme < 0 || (at_infinity ? s.a[i] > s.a[extreme] : s.a[i] < s.a[extreme])) extreme = i;
        }
        if (extreme < 0) return 0;
        double sum = 0;
        for (int i = 0; i < s.count; ++i) {
            if (!used[i] && s.k[i] != 0 && s.a[i] == s.a[extreme]) {
                sum += s.k[i];
                used[i] = true;
            }
        }
        if (sum != 0) return sign_of(sum);
    }
}

// Where the sum turns: the one T > 0 at which its derivative, a sum of two powers at most,
// is zero. Not a number where it has none.
double turning_point(const PowerSum& s)
{
    double k[3];
    double a[3];
    int n = 0;
    for (int i = 0; i < s.count; ++i) {
        if (s.k[i] != 0 && s.a[i] != 0) {
            k[n] = s.k[i] * s.a[i];
            a[n] = s.a[i];
            ++n;
        }
    }
    if (n != 2 || a[0] == a[1]) return std::numeric_limits<double>::quiet_NaN();
    // k0·T^a0 + k1·T^a1 = 0: T^(a0 - a1) = -k1/k0.
    double ratio = -k[1] / k[0];
    if (!(ratio > 0) || !std::isfinite(ratio)) return std::numeric_limits<double>::quiet_NaN();
    double T = correct_exp(correct_log(ratio) / (a[0] - a[1]));
    return T > 0 && std::isfinite(T) ? T : std::numeric_limits<double>::quiet_NaN();
}

// The zero of the sum between low and high, where it is monotone and its sign at low is
// `low_sign` and the other one at high: to the nearest double, the first past the change.
double zero_between(const PowerSum& s, double low, double high, int low_sign)
{
    double lo = low > 0 ? low : std::numeric_limits<double>::denorm_min();
    double hi = std::isfinite(high) ? high : std::numeric_limits<double>::max();
    return bisect_to_neighbours(lo, hi, [&](double T) { return sign_of(power_sum_at(s, T)) == low_sign; }).hi;
}

// The rising parts of a curve whose slope has the sign of s, on (0, +inf).
RisingParts rising_parts_of(const PowerSum& s)
{
    // The points where the sign may change, and the sign at each end of each piece
    // between them.
    double points[4] = {0, 0, 0, INF};
    int count = 1;
    int low_sign = sign_at_end(s, false);
    int high_sign = sign_at_end(s, true);
    double m = turning_point(s);
    if (std::isfinite(m)) {
        int m_sign = sign_of(power_sum_at(s, m));
        if (low_sign * m_sign < 0) points[count++] = zero_between(s, 0, m, low_sign);
        if (m_sign * high_sign < 0) points[count++] = zero_between(s, m, INF, m_sign);
    } else if (low_sign * high_sign < 0) {
        points[count++] = zero_between(s, 0, INF, low_sign);
    }
    points[count] = INF;

    RisingParts parts;
    for (int i = 0; i < count; ++i) {
        double low = points[i];
        double high = points[i + 1];
        // The sign inside the piece, halfway between its ends as patterns.
        double inside;
        if (i == 0 && count == 1) {
            inside = low_sign > 0 || (low_sign == 0 && high_sign > 0) ? 1 : -1;
        } else if (i == 0) {
            inside = low_sign;
        } else if (i == count - 1) {
            inside = high_sign;
        } else {
            inside = power_sum_at(s, halfway_between(low, high));
        }
        if (inside > 0 && parts.count < 2) {
            parts.low[parts.count] = low;
            parts.high[parts.count] = high;
            ++parts.count;
        }
    }
    return parts;
}

}  // namespace

// ---------------------------------------------------------------- the forms

const char FORM_NAMES[] = "ln, log10, antoine, dippr101";
const char UNIT_NAMES[] = "atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi";

FormCoefficients form_coefficients(EquationForm form)
{
    for (const FormEntry& entry : FORMS) {
        if (entry.form == form) return entry.coefficients;
    }
    return FORMS[0].coefficients;
}

std::optional<EquationForm> form_named(const char* name)
{
    // In any case (Antoine, DIPPR101): no two forms' names differ by case alone, as units do.
    for (const FormEntry& entry : FORMS) {
        std::size_t k = 0;
        while (entry.name[k] != '\0' && ascii_lower_case(name[k]) == entry.name[k]) ++k;
        if (entry.name[k] == '\0' && name[k] == '\0') return entry.form;
    }
    return std::nullopt;
}

const char* form_name(EquationForm form)
{
    for (const FormEntry& entry : FORMS) {
        if (entry.form == form) return entry.name;
    }
    return FORMS[0].name;
}

// ---------------------------------------------------------------- the curve

namespace {

// The correctly rounded e^x and ln x of the last argument, kept: the temperatures a search
// evaluates near a root lie a few doubles apart, and their ln T, and E·ln T, are most often
// the same double. The value for an argument is the same however often it is asked for.
double remembered_exp(double x)
{
    static KeptValue kept = {0, 1};
    return kept_exp(kept, x);
}

double remembered_log(double x)
{
    static KeptValue kept = {1, 0};
    return kept_log(kept, x);
}

// Whether T^E takes a logarithm: every E but 0, 1 and 2.
bool power_takes_log(double E)
{
    return E != 0 && E != 1 && E != 2;
}

// D·T^E of the dippr101 form, and T^E itself into power: E = 2 as T·T, E = 1 and E = 0
// exactly, any other E through one logarithm (ln T, given) and one exponential (the correctly
// rounded ones, or the estimates).
double dippr_power(double T, double ln_T, double E, bool estimate = false)
{
    if (!power_takes_log(E)) return power_of(T, E);
    return estimate ? estimated_exp(E * ln_T) : remembered_exp(E * ln_T);
}

// The dippr101 form's ln p = A + B/T + C ln T + D·T^E at T, its slope into slope where given.
double dippr_ln_pressure(const double* c, double T, double* slope, bool estimate)
{
    bool power = c[3] != 0;
    bool logarithm = c[2] != 0 || (power && power_takes_log(c[4]));
    double ln_T = logarithm ? (estimate ? estimated_log(T) : remembered_log(T)) : 0;
    double ln_p = c[0] + c[1] / T;
    if (c[2] != 0) ln_p += c[2] * ln_T;
    double d = power ? c[3] * dippr_power(T, ln_T, c[4], estimate) : 0;
    if (power) ln_p += d;
    if (slope) *slope = -c[1] / (T * T) + c[2] / T + (power ? d * c[4] / T : 0);
    return ln_p;
}

// ln p at T and, where slope is given, d ln p / dT beside it; with estimate, dippr101's
// logarithm and exponential are the estimates.
double evaluate(const VapourEquation& e, double T, double* slope, bool estimate = false)
{
    const double* c = e.coefficient;
    switch (e.form) {
    case EquationForm::ln: {
        if (slope) *slope = c[0] / (T * T) + c[1] / T;
        // In the order of the Newton step's residual.
        double q = -c[0] / T;
        return (c[1] * correct_log(T) + q) + c[2];
    }
    case EquationForm::log10: {
        if (slope) *slope = LN10 * (-c[1] / (T * T) + c[3] / 1000) + c[2] / T;
        double sum = c[0] + c[1] / T;
        // The metal tables' D multiplies T/1000.
        if (c[3] != 0) sum += c[3] * T / 1000;
        double ln_p = LN10 * sum;
        return c[2] != 0 ? ln_p + c[2] * correct_log(T) : ln_p;
    }
    case EquationForm::antoine:
        if (slope) *slope = LN10 * c[1] / ((T + c[2]) * (T + c[2]));
        return LN10 * (c[0] - c[1] / (T + c[2]));
    case EquationForm::dippr101:
        return dippr_ln_pressure(c, T, slope, estimate);
    }
    if (slope) *slope = std::numeric_limits<double>::quiet_NaN();
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double ln_pressure(const VapourEquation& e, double T)
{
    return evaluate(e, T, nullptr);
}

double ln_pressure_slope(const VapourEquation& e, double T)
{
    double slope;
    evaluate(e, T, &slope);
    return slope;
}

double ln_pressure_with_slope(const VapourEquation& e, double T, double& slope)
{
    return evaluate(e, T, &slope);
}

double ln_pressure_estimate(const VapourEquation& e, double T, double& slope)
{
    return evaluate(e, T, &slope, true);
}

bool estimate_is_exact(const VapourEquation& e)
{
    const double* c = e.coefficient;
    return e.form != EquationForm::dippr101 || c[3] == 0 || !power_takes_log(c[4]);
}

namespace {

// An upper bound of |ln T| from T's exponent alone: T = m·2^k with 1/2 <= m < 1 gives
// (k - 1)·ln 2 <= ln T < k·ln 2.
double ln_magnitude_bound(double T)
{
    // k from T's exponent bits, as frexp gives it (0 for a zero, an infinity or NaN).
    double magnitude = std::fabs(T);
    int k = 0;
    if (magnitude > 0 && magnitude < INF) {
        if (magnitude < 0x1p-1022) {  // subnormal: scaled into the normal range, exactly
            magnitude *= 0x1p64;
            k = -64;
        }
        k += static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1022;
    }
    int larger = std::abs(k) > std::abs(k - 1) ? std::abs(k) : std::abs(k - 1);
    return larger * std::numbers::ln2;
}

}  // namespace

double ln_pressure_terms_bound(const VapourEquation& e, double T)
{
    const double* c = e.coefficient;
    double ln_T = ln_magnitude_bound(T);
    switch (e.form) {
    case EquationForm::ln:
        return std::fabs(c[0] / T) + std::fabs(c[1]) * ln_T + std::fabs(c[2]);
    case EquationForm::log10:
        return LN10 * (std::fabs(c[0]) + std::fabs(c[1] / T) + std::fabs(c[3] * T / 1000)) + std::fabs(c[2]) * ln_T;
    case EquationForm::antoine:
        return LN10 * (std::fabs(c[0]) + std::fabs(c[1] / (T + c[2])));
    case EquationForm::dippr101: {
        double ln_T_for_power = c[3] != 0 && power_takes_log(c[4]) ? estimated_log(T) : 0;
        double d = c[3] != 0 ? c[3] * dippr_power(T, ln_T_for_power, c[4], true) : 0;
        // The estimate is within a few units in the last place: twice it bounds the term.
        return std::fabs(c[0]) + std::fabs(c[1] / T) + std::fabs(c[2]) * ln_T + 2 * std::fabs(d);
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

bool coefficient_count_allowed(EquationForm form, int count)
{
    FormCoefficients n = form_coefficients(form);
    if (count < n.least || count > n.most) return false;
    // D·T^E: a D without its E is no equation of the form.
    return form != EquationForm::dippr101 || count != 4;
}

double domain_lowest(const VapourEquation& e)
{
    if (e.form != EquationForm::antoine) return 0;
    double absolute_zero = e.celsius ? -ZERO_CELSIUS : 0;
    double pole = -e.coefficient[2];
    return pole > absolute_zero ? pole : absolute_zero;
}

RisingParts rising_parts(const VapourEquation& e)
{
    const double* c = e.coefficient;
    RisingParts parts;
    switch (e.form) {
    case EquationForm::ln: {
        // d ln p / dT = (A + B·T)/T²: the curve rises where A + B·T > 0.
        double A = c[0];
        double B = c[1];
        double low = 0.0;
        double high = INF;
        if (B > 0) {
            if (A < 0) low = -A / B;
        } else if (B == 0) {
            if (!(A > 0)) return parts;
        } else {
            if (!(A > 0)) return parts;
            high = -A / B;
        }
        if (!(high > low)) return parts;
        parts = {1, {low, 0}, {high, 0}};
        return parts;
    }
    case EquationForm::antoine:
        // d ln p / dT = ln 10 · B/(T + C)²: rising everywhere, or nowhere.
        if (c[1] > 0) parts = {1, {domain_lowest(e), 0}, {INF, 0}};
        return parts;
    case EquationForm::log10:
    case EquationForm::dippr101:
        return rising_parts_of(slope_sign_terms(e));
    }
    return parts;
}

// ---------------------------------------------------------------- units

std::optional<PressureUnit> unit_named(const char* name, std::size_t length)
{
    for (const UnitEntry& entry : UNITS) {
        if (std::strlen(entry.name) == length && std::memcmp(entry.name, name, length) == 0) return entry.unit;
    }
    return std::nullopt;
}

std::optional<PressureUnit> unit_named_in_other_case(const char* name, std::size_t length)
{
    if (unit_named(name, length)) return std::nullopt;
    for (const UnitEntry& entry : UNITS) {
        if (std::strlen(entry.name) != length) continue;
        std::size_t i = 0;
        while (i < length && ascii_lower_case(entry.name[i]) == ascii_lower_case(name[i])) ++i;
        if (i == length) return entry.unit;
    }
    return std::nullopt;
}

const char* unit_name(PressureUnit unit)
{
    return unit_entry(unit).name;
}

double convert_pressure(double value, PressureUnit from, PressureUnit to)
{
    if (from == to) return value;
    const UnitEntry& f = unit_entry(from);
    const UnitEntry& t = unit_entry(to);
    // value · (f.pascals/f.parts) / (t.pascals/t.parts), with the whole numbers multiplied
    // first, exactly.
    return value * (f.pascals * t.parts) / (f.parts * t.pascals);
}

// ---------------------------------------------------------------- pressures as given

PressureFault parse_pressure(const char* text, std::size_t length, PressureUnit equation_unit, Pressure& pressure)
{
    std::size_t digits = pressure_number_length(text, length);
    double value;
    if (digits == 0 || !parse_number(text, digits, value)) return PressureFault::not_a_number;
    PressureUnit unit = equation_unit;
    if (digits < length) {
        std::optional<PressureUnit> named = unit_named(text + digits, length - digits);
        if (!named) {
            std::optional<PressureUnit> other = unit_named_in_other_case(text + digits, length - digits);
            if (!other) return PressureFault::unknown_unit;
            pressure.unit = *other;
            return PressureFault::unit_in_other_case;
        }
        unit = *named;
    }
    pressure = {value, unit};
    return PressureFault::none;
}

std::size_t pressure_number_length(const char* text, std::size_t length)
{
    std::size_t digits = length;
    while (digits > 0 && is_letter(text[digits - 1])) --digits;
    return digits;
}
