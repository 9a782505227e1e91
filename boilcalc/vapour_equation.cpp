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
#include <utility>

namespace boilcalc {
using namespace console;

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
    {"wagner", EquationForm::wagner, {6, 6}},
    {"wagner36", EquationForm::wagner36, {6, 6}},
    {"antoine-ln", EquationForm::antoine_ln, {3, 3}},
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

// ---------------------------------------------------------------- the estimates' doubt

// How far an estimate of ln p, or of a sum of powers, may lie from the correctly rounded
// functions' double, in units of a double's relative spacing of the terms it sums: the
// estimates of ln T and e^x are within a few units in the last place, their error in T^E grows
// with |E ln T|, and each sum of terms rounds once more. A sign within it is in doubt, and
// there the correctly rounded functions decide.
constexpr double ESTIMATE_DOUBT = 64 * std::numeric_limits<double>::epsilon();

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

// Whether T^a in a sum of powers takes a logarithm: every a but 0, ±1 and ±2.
bool term_takes_log(double a)
{
    return a != 0 && a != 1 && a != -1 && a != 2 && a != -2;
}

// Whether the dippr101 form's T^E takes a logarithm: every E but 0, 1 and 2.
bool power_takes_log(double E)
{
    return E != 0 && E != 1 && E != 2;
}

// e^(a ln T), correctly rounded or, with estimate, its estimate.
double exp_of(double x, bool estimate)
{
    return estimate ? estimated_exp(x) : correct_exp(x);
}

// T^a: exactly for a = 0, ±1, ±2, through ln T (given) and one exponential otherwise, the
// correctly rounded one or, with estimate, its estimate.
double power_of(double T, double a, double ln_T, bool estimate)
{
    if (a == 0) return 1;
    if (a == 1) return T;
    if (a == -1) return 1 / T;
    if (a == 2) return T * T;
    if (a == -2) return 1 / (T * T);
    return exp_of(a * ln_T, estimate);
}

bool takes_log(const PowerSum& s)
{
    for (int i = 0; i < s.count; ++i) {
        if (s.k[i] != 0 && term_takes_log(s.a[i])) return true;
    }
    return false;
}

// sign·(the sum at T) and its slope; with estimate, from the estimates of the powers, and how
// far that may lie from the correctly rounded powers' sum into doubt.
Sample power_sum_sample(const PowerSum& s, double T, int sign, bool estimate, double& doubt)
{
    bool logarithm = takes_log(s);
    estimate = estimate && logarithm;
    double ln_T = logarithm ? (estimate ? estimated_log(T) : correct_log(T)) : 0;
    double sum = 0;
    double slope = 0;
    doubt = 0;
    for (int i = 0; i < s.count; ++i) {
        if (s.k[i] == 0) continue;
        double term = s.k[i] * power_of(T, s.a[i], ln_T, estimate);
        sum += term;
        slope += term * s.a[i] / T;
        doubt += std::fabs(term) * (1 + (term_takes_log(s.a[i]) ? std::fabs(s.a[i] * ln_T) : 0));
    }
    doubt = estimate ? ESTIMATE_DOUBT * doubt : 0;
    return {sign * sum, sign * slope, !estimate};
}

// The sum's estimate at T, for the turning points: they divide the domain into parts, and where
// a root lies so near one that the estimate's sign is in doubt, rises_at decides. So a value
// within the estimate's doubt counts as zero, and a turning point's search ends there.
Sample power_sum_estimate(const PowerSum& s, double T, int sign)
{
    double doubt;
    Sample at = power_sum_sample(s, T, sign, true, doubt);
    if (std::fabs(at.value) <= doubt) at.value = 0;
    return at;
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
// is zero, from the estimates (it only divides the domain into parts where the sum is
// monotone). Not a number where it has none.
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
    if (n != 2 || a[0] == a[1]) return NAN;
    // k0·T^a0 + k1·T^a1 = 0: T^(a0 - a1) = -k1/k0.
    double ratio = -k[1] / k[0];
    if (!(ratio > 0) || !std::isfinite(ratio)) return NAN;
    double T = estimated_exp(estimated_log(ratio) / (a[0] - a[1]));
    return T > 0 && std::isfinite(T) ? T : NAN;
}

// The zero of the sum between low and high, where it is monotone and its sign at low is
// `low_sign` and the other one at high: to the nearest double, the first past the change.
// The search starts at `start`.
double zero_between(const PowerSum& s, double low, double high, int low_sign, double start)
{
    double lo = low > 0 ? low : std::numeric_limits<double>::denorm_min();
    double hi = std::isfinite(high) ? high : std::numeric_limits<double>::max();
    auto rising = [&](double T) { return power_sum_estimate(s, T, -low_sign); };
    Sample first = rising(start);
    bool below = first.value < 0;
    BracketEnd at_start{start, first, true};
    BracketEnd lower = below ? at_start : BracketEnd{lo, {NAN, NAN, false}, false};
    BracketEnd upper = below ? BracketEnd{hi, {NAN, NAN, false}, false} : at_start;
    return newton_to_neighbours(lower, upper, below, 0, rising).hi.x;
}

// Where the two terms with the least powers (with upper, the greatest) cancel, from the
// estimates: near a zero of the sum that they carry, the search's start there. fallback where
// they have no such point.
double balance_point(const PowerSum& s, bool upper, double fallback)
{
    int first = -1;
    int second = -1;
    for (int i = 0; i < s.count; ++i) {
        if (s.k[i] == 0) continue;
        bool before_first = first < 0 || (upper ? s.a[i] > s.a[first] : s.a[i] < s.a[first]);
        if (before_first) {
            second = first;
            first = i;
        } else if (second < 0 || (upper ? s.a[i] > s.a[second] : s.a[i] < s.a[second])) {
            second = i;
        }
    }
    if (second < 0 || s.a[first] == s.a[second]) return fallback;
    // k1·T^a1 + k2·T^a2 = 0: T^(a1 - a2) = -k2/k1.
    double ratio = -s.k[second] / s.k[first];
    if (!(ratio > 0) || !std::isfinite(ratio)) return fallback;
    double T = estimated_exp(estimated_log(ratio) / (s.a[first] - s.a[second]));
    return T > 0 && std::isfinite(T) ? T : fallback;
}

// The sign of the sum's estimate at T.
int sign_at(const PowerSum& s, double T)
{
    return sign_of(power_sum_estimate(s, T, 1).value);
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
        int m_sign = sign_at(s, m);
        if (low_sign * m_sign < 0) points[count++] = zero_between(s, 0, m, low_sign, balance_point(s, false, m / 2));
        if (m_sign * high_sign < 0) points[count++] = zero_between(s, m, INF, m_sign, balance_point(s, true, m * 2));
    } else if (low_sign * high_sign < 0) {
        points[count++] = zero_between(s, 0, INF, low_sign, balance_point(s, false, 1000));
    }
    points[count] = INF;

    RisingParts parts;
    for (int i = 0; i < count; ++i) {
        double low = points[i];
        double high = points[i + 1];
        // The sign inside the piece, halfway between its ends as patterns.
        int inside;
        if (i == 0 && count == 1) {
            inside = low_sign > 0 || (low_sign == 0 && high_sign > 0) ? 1 : -1;
        } else if (i == 0) {
            inside = low_sign;
        } else if (i == count - 1) {
            inside = high_sign;
        } else {
            inside = sign_at(s, halfway_between(low, high));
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

const char FORM_NAMES[] = "ln, log10, antoine, dippr101, wagner, wagner36, antoine-ln";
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

// T^E of the dippr101 form: E = 2 as T·T, E = 1 and E = 0 exactly, any other E through one
// logarithm (ln T, given) and one exponential.
double dippr_power(double T, double ln_T, double E, bool estimate, KeptExp* kept = nullptr)
{
    if (!power_takes_log(E)) return power_of(T, E, ln_T, estimate);
    double x = E * ln_T;
    if (estimate || !kept) return exp_of(x, estimate);
    if (std::bit_cast<std::uint64_t>(x) != std::bit_cast<std::uint64_t>(kept->argument)) {
        kept->argument = x;
        kept->value = correct_exp(x);
    }
    return kept->value;
}

// The dippr101 form's ln p = A + B/T + C ln T + D T^E at T, its slope into slope where given;
// with estimate, from the estimates of ln T and T^E, and how far that may lie from the
// correctly rounded functions' double into doubt (0 where nothing is estimated).
double dippr_ln_pressure(const double* c, double T, double* slope, bool estimate, double& doubt, KeptExp* kept)
{
    bool power = c[3] != 0;
    bool logarithm = c[2] != 0 || (power && power_takes_log(c[4]));
    estimate = estimate && power && power_takes_log(c[4]);
    double ln_T = logarithm ? (estimate ? estimated_log(T) : correct_log(T)) : 0;
    double ln_p = c[0] + c[1] / T;
    if (c[2] != 0) ln_p += c[2] * ln_T;
    double d = power ? c[3] * dippr_power(T, ln_T, c[4], estimate, kept) : 0;
    if (power) ln_p += d;
    if (slope) *slope = -c[1] / (T * T) + c[2] / T + (power ? d * c[4] / T : 0);
    doubt = 0;
    if (estimate) {
        doubt = ESTIMATE_DOUBT * (std::fabs(c[0]) + std::fabs(c[1] / T) + std::fabs(c[2] * ln_T) +
                                  std::fabs(d) * (1 + std::fabs(c[4] * ln_T)));
    }
    return ln_p;
}

// ---------------------------------------------------------------- Wagner

// A Wagner equation's temperatures in kelvin, and τ = 1 - T/Tc with its square root.
struct WagnerPoint {
    double T;   // kelvin
    double Tc;  // kelvin
    double tau;
    double root;  // √τ
};

WagnerPoint wagner_point(const VapourEquation& e, double T)
{
    double shift = e.celsius ? ZERO_CELSIUS : 0;
    WagnerPoint w{T + shift, e.coefficient[0] + shift, 0, 0};
    w.tau = 1 - w.T / w.Tc;
    w.root = std::sqrt(w.tau);
    return w;
}

// τ to the powers of the last two terms: 2.5 and 5, or 3 and 6 (wagner36).
void wagner_powers(EquationForm form, double tau, double root, double& third, double& fourth)
{
    if (form == EquationForm::wagner) {
        third = tau * tau * root;
        double square = tau * tau;
        fourth = square * square * tau;
    } else {
        third = tau * tau * tau;
        fourth = third * third;
    }
}

// ln p = ln pc + (Tc/T)·g(τ), g = a τ + b τ^1.5 + c τ^k3 + d τ^k4. With x = τ,
// d ln p / dT = -h / ((1 - x)²·Tc), h = g'(x)·(1 - x) + g(x): the curve rises where h < 0.
// Not a number at or above Tc, at or below 0 K, or with pc not above zero.
double wagner_ln_pressure(const VapourEquation& e, double T, double* slope)
{
    const double* c = e.coefficient;
    WagnerPoint w = wagner_point(e, T);
    if (!(w.T > 0) || !(T < c[0]) || !(c[1] > 0) || !(w.Tc > 0)) {
        if (slope) *slope = std::numeric_limits<double>::quiet_NaN();
        return std::numeric_limits<double>::quiet_NaN();
    }
    double third;
    double fourth;
    wagner_powers(e.form, w.tau, w.root, third, fourth);
    double g = c[2] * w.tau + c[3] * w.tau * w.root + c[4] * third + c[5] * fourth;
    if (slope) {
        double derivative = e.form == EquationForm::wagner
                                ? c[2] + 1.5 * c[3] * w.root + 2.5 * c[4] * w.tau * w.root + 5 * c[5] * (fourth / w.tau)
                                : c[2] + 1.5 * c[3] * w.root + 3 * c[4] * w.tau * w.tau + 6 * c[5] * (fourth / w.tau);
        if (w.tau == 0) derivative = c[2];
        double h = derivative * (w.T / w.Tc) + g;
        *slope = -h * w.Tc / (w.T * w.T);
    }
    return correct_log(c[1]) + (w.Tc / w.T) * g;
}

// h of wagner_ln_pressure as a sum of powers of s = √τ: k[i]·s^n[i].
struct WagnerSlopeTerms {
    int count;
    double k[7];
    int n[7];
};

WagnerSlopeTerms wagner_slope_terms(const VapourEquation& e)
{
    const double* c = e.coefficient;
    double a = c[2], b = c[3], cc = c[4], d = c[5];
    if (e.form == EquationForm::wagner) {
        return {6, {a, 1.5 * b, 2.5 * cc - 0.5 * b, -1.5 * cc, 5 * d, -4 * d}, {0, 1, 3, 5, 8, 10}};
    }
    return {7, {a, 1.5 * b, -0.5 * b, 3 * cc, -2 * cc, 6 * d, -5 * d}, {0, 1, 3, 4, 6, 10, 12}};
}

// The powers s^0 to s^12.
struct Powers {
    double of[13];
};

Powers powers_of(double s)
{
    Powers p;
    p.of[0] = 1;
    for (int n = 1; n < 13; ++n) p.of[n] = p.of[n - 1] * s;
    return p;
}

double wagner_slope_sum(const WagnerSlopeTerms& t, double s)
{
    Powers p = powers_of(s);
    double sum = 0;
    for (int i = 0; i < t.count; ++i) sum += t.k[i] * p.of[t.n[i]];
    return sum;
}

// The zeros of h where its sign changes, in s from 0 to 1, found cell by cell. Each term
// k·s^n is monotone on a cell [s0, s1] (0 <= s0): h lies between the sums of each term's
// smaller and larger end, and a cell where those bounds have one sign has no zero. Another
// cell is halved, down to a depth where the signs at its ends decide.
constexpr int MAX_WAGNER_ZEROS = 12;
struct WagnerZeros {
    int count = 0;
    double s[MAX_WAGNER_ZEROS] = {};
    int budget = 4096;  // cells a curve may cost
};

void wagner_zeros_in(const WagnerSlopeTerms& t, double s0, double h0, double s1, double h1, int depth,
                     WagnerZeros& zeros)
{
    Powers p0 = powers_of(s0);
    Powers p1 = powers_of(s1);
    double lowest = 0;
    double highest = 0;
    for (int i = 0; i < t.count; ++i) {
        double a = t.k[i] * p0.of[t.n[i]];
        double b = t.k[i] * p1.of[t.n[i]];
        lowest += a < b ? a : b;
        highest += a < b ? b : a;
    }
    // A margin for the sums' rounding: far below any slope a table's curve has.
    double margin = 1e-12 * (std::fabs(lowest) + std::fabs(highest));
    if (highest < -margin || lowest > margin) return;
    --zeros.budget;
    if (depth > 0 && zeros.budget > 0) {
        double middle = s0 + (s1 - s0) / 2;
        if (middle > s0 && middle < s1) {
            double hm = wagner_slope_sum(t, middle);
            wagner_zeros_in(t, s0, h0, middle, hm, depth - 1, zeros);
            wagner_zeros_in(t, middle, hm, s1, h1, depth - 1, zeros);
            return;
        }
    }
    if (sign_of(h0) * sign_of(h1) >= 0 || h0 == 0 || zeros.count == MAX_WAGNER_ZEROS) return;
    int low_sign = sign_of(h0);
    zeros.s[zeros.count++] =
        bisect_to_neighbours(s0, s1, [&](double s) { return sign_of(wagner_slope_sum(t, s)) == low_sign; }).hi;
}

// The rising parts of a Wagner curve: where h < 0, between 0 K and Tc; the two nearest Tc
// where a curve no table prints has more.
RisingParts wagner_rising_parts(const VapourEquation& e)
{
    RisingParts parts;
    const double* c = e.coefficient;
    double shift = e.celsius ? ZERO_CELSIUS : 0;
    double Tc = c[0] + shift;
    if (!(Tc > 0) || !std::isfinite(Tc) || !(c[1] > 0)) return parts;
    WagnerSlopeTerms t = wagner_slope_terms(e);
    WagnerZeros zeros;
    wagner_zeros_in(t, 0, wagner_slope_sum(t, 0), 1, wagner_slope_sum(t, 1), 46, zeros);
    // From s = 0 (T = Tc) towards s = 1 (T = 0 K): the pieces between the zeros.
    double below_critical = next_down(c[0]);
    double start = 0;
    for (int i = 0; i <= zeros.count && parts.count < 2; ++i) {
        double end = i < zeros.count ? zeros.s[i] : 1;
        double inside = wagner_slope_sum(t, start + (end - start) / 2);
        if (inside < 0) {
            double high = start == 0 ? below_critical : Tc * (1 - start * start) - shift;
            // At 0 K itself the equation has no value: in °C the part starts just above it.
            double low = end == 1 ? (e.celsius ? next_up(-ZERO_CELSIUS) : 0) : Tc * (1 - end * end) - shift;
            parts.low[parts.count] = low;
            parts.high[parts.count] = high;
            ++parts.count;
        }
        start = end;
    }
    if (parts.count == 2) {
        std::swap(parts.low[0], parts.low[1]);
        std::swap(parts.high[0], parts.high[1]);
    }
    return parts;
}

// ln p at T and, where slope is given, d ln p / dT beside it; with estimate, dippr101's
// logarithm and exponential are the estimates.
double evaluate(const VapourEquation& e, double T, double* slope, bool estimate, double& doubt, KeptExp* kept = nullptr)
{
    const double* c = e.coefficient;
    doubt = 0;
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
    case EquationForm::dippr101: return dippr_ln_pressure(c, T, slope, estimate, doubt, kept);
    case EquationForm::wagner:
    case EquationForm::wagner36: return wagner_ln_pressure(e, T, slope);
    case EquationForm::antoine_ln:
        if (slope) *slope = c[1] / ((T + c[2]) * (T + c[2]));
        return c[0] - c[1] / (T + c[2]);
    }
    if (slope) *slope = std::numeric_limits<double>::quiet_NaN();
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double ln_pressure(const VapourEquation& e, double T)
{
    double doubt;
    return evaluate(e, T, nullptr, false, doubt);
}

double ln_pressure_slope(const VapourEquation& e, double T)
{
    double slope;
    double doubt;
    evaluate(e, T, &slope, false, doubt);
    return slope;
}

double ln_pressure_with_slope(const VapourEquation& e, double T, double& slope)
{
    double doubt;
    return evaluate(e, T, &slope, false, doubt);
}

double ln_pressure_with_slope(const VapourEquation& e, double T, double& slope, KeptExp& kept)
{
    double doubt;
    return evaluate(e, T, &slope, false, doubt, &kept);
}

double ln_pressure_estimate(const VapourEquation& e, double T, double& slope, double& doubt)
{
    return evaluate(e, T, &slope, true, doubt);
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
    case EquationForm::ln: return std::fabs(c[0] / T) + std::fabs(c[1]) * ln_T + std::fabs(c[2]);
    case EquationForm::log10:
        return LN10 * (std::fabs(c[0]) + std::fabs(c[1] / T) + std::fabs(c[3] * T / 1000)) + std::fabs(c[2]) * ln_T;
    case EquationForm::antoine: return LN10 * (std::fabs(c[0]) + std::fabs(c[1] / (T + c[2])));
    case EquationForm::dippr101: {
        double ln_T_for_power = c[3] != 0 && power_takes_log(c[4]) ? estimated_log(T) : 0;
        double d = c[3] != 0 ? c[3] * dippr_power(T, ln_T_for_power, c[4], true) : 0;
        // The estimate is within a few units in the last place: twice it bounds the term.
        return std::fabs(c[0]) + std::fabs(c[1] / T) + std::fabs(c[2]) * ln_T + 2 * std::fabs(d);
    }
    case EquationForm::wagner:
    case EquationForm::wagner36: {
        WagnerPoint w = wagner_point(e, T);
        double third;
        double fourth;
        wagner_powers(e.form, w.tau, w.root, third, fourth);
        double g = std::fabs(c[2] * w.tau) + std::fabs(c[3] * w.tau * w.root) + std::fabs(c[4] * third) +
                   std::fabs(c[5] * fourth);
        return std::fabs(correct_log(c[1])) + std::fabs(w.Tc / w.T) * g;
    }
    case EquationForm::antoine_ln: return std::fabs(c[0]) + std::fabs(c[1] / (T + c[2]));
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
    double absolute_zero = e.celsius ? -ZERO_CELSIUS : 0;
    if (is_wagner(e.form)) return absolute_zero;
    if (e.form != EquationForm::antoine && e.form != EquationForm::antoine_ln) return 0;
    double pole = -e.coefficient[2];
    return pole > absolute_zero ? pole : absolute_zero;
}

double domain_highest(const VapourEquation& e)
{
    if (is_wagner(e.form)) return e.coefficient[0];
    return INF;
}

bool is_wagner(EquationForm form)
{
    return form == EquationForm::wagner || form == EquationForm::wagner36;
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
    case EquationForm::antoine_ln:
        // d ln p / dT = (ln 10 ·) B/(T + C)²: rising everywhere, or nowhere.
        if (c[1] > 0) parts = {1, {domain_lowest(e), 0}, {INF, 0}};
        return parts;
    case EquationForm::wagner:
    case EquationForm::wagner36: return wagner_rising_parts(e);
    case EquationForm::log10:
    case EquationForm::dippr101: return rising_parts_of(slope_sign_terms(e));
    }
    return parts;
}

bool rises_at(const VapourEquation& e, double T)
{
    const double* c = e.coefficient;
    switch (e.form) {
    case EquationForm::ln: return c[0] + c[1] * T > 0;
    case EquationForm::antoine:
    case EquationForm::antoine_ln: return c[1] > 0;
    case EquationForm::wagner:
    case EquationForm::wagner36: {
        // The sign that wagner_rising_parts finds the parts' ends by: h < 0.
        WagnerPoint w = wagner_point(e, T);
        return w.T > 0 && T < c[0] && wagner_slope_sum(wagner_slope_terms(e), w.root) < 0;
    }
    case EquationForm::log10:
    case EquationForm::dippr101: break;
    }
    PowerSum s = slope_sign_terms(e);
    double doubt;
    Sample estimate = power_sum_sample(s, T, 1, true, doubt);
    if (std::fabs(estimate.value) > doubt) return estimate.value > 0;
    return power_sum_sample(s, T, 1, false, doubt).value > 0;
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

}  // namespace boilcalc
