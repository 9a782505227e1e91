// The equation forms, their units and the root on the rising part of each: against published
// equations solved independently here, and against the cases that show each rule.
#include "boiling_root.h"
#include "vapour_equation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <ios>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "console.h"

using namespace console;
using namespace boilcalc;

namespace {

VapourEquation equation(EquationForm form, std::vector<double> coefficients, PressureUnit unit = PressureUnit::atm,
                        bool celsius = false)
{
    VapourEquation e;
    e.form = form;
    for (std::size_t i = 0; i < coefficients.size(); ++i) e.coefficient[i] = coefficients[i];
    e.unit = unit;
    e.celsius = celsius;
    return e;
}

// ---------------------------------------------------------------- an independent solution

// The log10 form's fourth term, as the metal tables print it: D·10⁻³·T.
long double log10_fourth_term(long double d, long double T)
{
    return d * 1e-3L * T;
}

// log10 p (or ln p) of an equation as its source prints it, in long double and with the
// library's own functions: no code shared with the program.
long double printed_log_pressure(const VapourEquation& e, long double T, bool& natural)
{
    const double* c = e.coefficient;
    natural = e.form != EquationForm::log10 && e.form != EquationForm::antoine;
    switch (e.form) {
    case EquationForm::ln: return -c[0] / T + c[1] * std::log(T) + c[2];
    case EquationForm::log10: return c[0] + c[1] / T + c[2] * std::log10(T) + log10_fourth_term(c[3], T);
    case EquationForm::antoine: return c[0] - c[1] / (T + c[2]);
    case EquationForm::dippr101:
        return c[0] + c[1] / T + c[2] * std::log(T) + c[3] * std::pow(T, static_cast<long double>(c[4]));
    case EquationForm::wagner:
    case EquationForm::wagner36: {
        long double shift = e.celsius ? 273.15L : 0;
        long double Tc = c[0] + shift;
        long double tau = 1 - (T + shift) / Tc;
        bool old = e.form == EquationForm::wagner36;
        long double sum = c[2] * tau + c[3] * std::pow(tau, 1.5L) + c[4] * std::pow(tau, old ? 3.0L : 2.5L) +
                          c[5] * std::pow(tau, old ? 6.0L : 5.0L);
        return std::log(static_cast<long double>(c[1])) + Tc / (T + shift) * sum;
    }
    case EquationForm::antoine_ln: return c[0] - c[1] / (T + c[2]);
    }
    return NAN;
}

// The root between lo and hi, where the curve rises, by plain bisection in long double.
long double independent_root(const VapourEquation& e, long double p, long double lo, long double hi)
{
    bool natural = false;
    auto f = [&](long double T) {
        long double y = printed_log_pressure(e, T, natural);
        return y - (natural ? std::log(p) : std::log10(p));
    };
    for (int i = 0; i < 200; ++i) {
        long double mid = (lo + hi) / 2;
        (f(mid) < 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// ---------------------------------------------------------------- the published equations

struct PublishedRow {
    std::string line;
    VapourEquation e;
    std::optional<double> boiling_point;  // K, as tabulated; none where 1 atm lies outside the line
};

// The rows of the table of published equations in tests/data/.
std::vector<PublishedRow> published_rows()
{
    const std::string where = std::string(CHEMTOOLS_SOURCE_DIR) + "/tests/data/vapour-pressure-equations.tsv";
    std::vector<PublishedRow> rows;
    std::ifstream in(where);
    EXPECT_TRUE(in) << "cannot read " << where;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() < 6) continue;
        PublishedRow row{line, {}, std::nullopt};
        if (!fields[5].empty()) row.boiling_point = std::stod(fields[5]);
        std::optional<EquationForm> form = form_named(fields[0].c_str());
        std::optional<PressureUnit> unit = unit_named(fields[1].c_str(), fields[1].size());
        if (!form || !unit) {
            ADD_FAILURE() << "a form or unit the program does not know: " << line;
            continue;
        }
        row.e.form = *form;
        row.e.unit = *unit;
        row.e.celsius = fields[2] == "1";
        std::stringstream numbers(fields[4]);
        int n = 0;
        for (double c; numbers >> c && n < MAX_COEFFICIENTS;) row.e.coefficient[n++] = c;
        FormCoefficients count = form_coefficients(row.e.form);
        EXPECT_GE(n, count.least) << line;
        EXPECT_LE(n, count.most) << line;
        rows.push_back(row);
    }
    return rows;
}

TEST(PublishedEquations, GiveTheirOwnRootAndATabulatedBoilingPoint)
{
    std::vector<PublishedRow> rows = published_rows();
    ASSERT_GE(rows.size(), std::size_t{12}) << "the table of published equations";
    bool forms_seen[7] = {};
    int without_boiling_point = 0;
    for (const PublishedRow& row : rows) {
        SCOPED_TRACE(row.line);
        forms_seen[static_cast<int>(row.e.form)] = true;
        double p = convert_pressure(1.0, PressureUnit::atm, row.e.unit);
        BoilingResult result = solve_boiling_temperature(row.e, p);
        ASSERT_NE(result.status, BoilingStatus::no_root);
        double T = result.temperature;
        // The same equation, solved here around the program's answer.
        long double reference = independent_root(row.e, p, T * 0.9L, T * 1.1L);
        EXPECT_NEAR(T, static_cast<double>(reference), 1e-9 * std::fabs(T)) << std::hexfloat << T;
        double kelvin = row.e.celsius ? T + 273.15 : T;
        // A check on the coefficients' order and signs, not on the fit: the metal tables' two-term
        // lines miss their tabulated point by up to 2.5 % (lead: 1975 K against 2022 K), while
        // coefficients taken in the wrong order miss it by far more or give no root at all.
        if (row.boiling_point) {
            EXPECT_NEAR(kelvin, *row.boiling_point, std::fmax(3.0, 0.03 * *row.boiling_point))
                << "the coefficients' order or sign";
        } else {
            ++without_boiling_point;
        }
        // The rising part: p grows with T there.
        EXPECT_GT(ln_pressure_slope(row.e, T), 0.0);
    }
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(forms_seen[i]) << "a form with no row: " << form_name(EquationForm(i));
    EXPECT_GT(without_boiling_point, 0) << "no line without a tabulated boiling point";
}

// The metal table's solid and liquid lines of one element meet at its melting point: the
// fourth term D·10⁻³·T of iron's solid line carries it there (read as D/T³, the two lines miss
// each other by a factor of 11).
TEST(PublishedEquations, SolidAndLiquidLinesMeetAtTheMeltingPoint)
{
    std::vector<PublishedRow> rows = published_rows();
    auto find = [&](const char* substance) -> const VapourEquation* {
        for (const PublishedRow& row : rows) {
            if (row.line.find(substance) != std::string::npos) return &row.e;
        }
        ADD_FAILURE() << "no line for " << substance;
        return nullptr;
    };
    struct Pair {
        const char* solid;
        const char* liquid;
        double melting_point;
    };
    for (const Pair& pair :
         {Pair{"iron (solid", "iron (liquid", 1808}, Pair{"titanium (solid", "titanium (liquid", 1941}}) {
        const VapourEquation* solid = find(pair.solid);
        const VapourEquation* liquid = find(pair.liquid);
        ASSERT_TRUE(solid && liquid);
        double ratio = std::exp(ln_pressure(*solid, pair.melting_point) - ln_pressure(*liquid, pair.melting_point));
        EXPECT_NEAR(ratio, 1.0, 0.05) << pair.solid;
    }
    // Iron's solid line gives 1 Pa near 1729 K.
    const VapourEquation* iron = find("iron (solid");
    ASSERT_TRUE(iron);
    BoilingResult one_pascal =
        solve_boiling_temperature(*iron, convert_pressure(1, PressureUnit::Pa, PressureUnit::atm));
    ASSERT_EQ(one_pascal.status, BoilingStatus::bracketed);
    EXPECT_NEAR(one_pascal.temperature, 1729.0, 2.0);
}

// ---------------------------------------------------------------- the slope

TEST(EquationSlope, IsTheDerivativeOfLnP)
{
    const VapourEquation equations[] = {
        equation(EquationForm::ln, {4000, 1.5, -8}),
        equation(EquationForm::log10, {4.911, -9701, -1.2, -0.5846}),
        equation(EquationForm::antoine, {5.08354, 1663.125, -45.622}),
        equation(EquationForm::antoine, {8.07131, 1730.63, 233.426}, PressureUnit::mmHg, true),
        equation(EquationForm::dippr101, {73.649, -7258.2, -7.3037, 4.1653e-6, 2}),
        equation(EquationForm::dippr101, {70, -7000, -7, 1e-3, 0.7}),
        equation(EquationForm::wagner, {647.096, 22.064, -7.870154, 1.906774, -2.310330, -2.063390}, PressureUnit::MPa),
        equation(EquationForm::wagner36, {647.3, 221.2, -7.76451, 1.45838, -2.77580, -1.23303}, PressureUnit::bar),
        equation(EquationForm::wagner, {373.946, 22.064, -7.870154, 1.906774, -2.310330, -2.063390}, PressureUnit::MPa,
                 true),
        equation(EquationForm::antoine_ln, {23.1964, 3816.44, -46.13}, PressureUnit::Pa),
    };
    for (const VapourEquation& e : equations) {
        for (double T : {120.0, 373.0, 1500.0}) {
            if (T >= domain_highest(e)) continue;  // a Wagner curve past its critical point
            double h = T * 1e-6;
            double numeric = (ln_pressure(e, T + h) - ln_pressure(e, T - h)) / (2 * h);
            EXPECT_NEAR(ln_pressure_slope(e, T), numeric, 1e-6 * std::fabs(numeric) + 1e-12)
                << form_name(e.form) << " at " << T;
        }
    }
}

// ---------------------------------------------------------------- units

TEST(PressureUnits, AreTheDefinedFactors)
{
    struct Row {
        double value;
        PressureUnit from;
        PressureUnit to;
        double expected;
    };
    const Row rows[] = {
        {1, PressureUnit::atm, PressureUnit::Pa, 101325},
        {760, PressureUnit::Torr, PressureUnit::atm, 1},  // exactly: the Torr is 1/760 atm
        {1, PressureUnit::atm, PressureUnit::Torr, 760},
        {101.325, PressureUnit::kPa, PressureUnit::atm, 1},
        {1, PressureUnit::bar, PressureUnit::Pa, 1e5},
        {1, PressureUnit::mbar, PressureUnit::hPa, 1},
        {1, PressureUnit::MPa, PressureUnit::bar, 10},
        {1, PressureUnit::mmHg, PressureUnit::Pa, 133.322387415},
        {1, PressureUnit::psi, PressureUnit::Pa, 6894.757293168},
        {2.5, PressureUnit::psi, PressureUnit::psi, 2.5},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(convert_pressure(row.value, row.from, row.to), row.expected)
            << row.value << " " << unit_name(row.from) << " in " << unit_name(row.to);
    }
    EXPECT_EQ(convert_pressure(760, PressureUnit::Torr, PressureUnit::atm), 1.0);
    // The millimetre of mercury is not the Torr.
    EXPECT_NE(convert_pressure(760, PressureUnit::mmHg, PressureUnit::atm), 1.0);
    for (const char* name : {"atm", "Pa", "hPa", "kPa", "MPa", "bar", "mbar", "Torr", "mmHg", "psi"}) {
        std::optional<PressureUnit> unit = unit_named(name, std::strlen(name));
        ASSERT_TRUE(unit) << name;
        EXPECT_STREQ(unit_name(*unit), name);
    }
    for (const char* name : {"ATM", "pa", "torr", "K", ""}) EXPECT_FALSE(unit_named(name, std::strlen(name))) << name;
}

// ---------------------------------------------------------------- which root

struct RootCase {
    const char* name;
    VapourEquation e;
    double p;
    double low;  // the root lies in (low, high) ...
    double high;
    double slope_from;  // ... where p rises with T
};

class RisingPartSmallestResidual : public testing::TestWithParam<RootCase> {};

TEST_P(RisingPartSmallestResidual, AgreesWithAnIndependentRootAndNoNeighbourHasASmallerResidual)
{
    const RootCase& k = GetParam();
    BoilingResult result = solve_boiling_temperature(k.e, k.p);
    ASSERT_EQ(result.status, BoilingStatus::bracketed);
    EXPECT_EQ(result.newton_end, NewtonEnd::not_run);
    double T = result.temperature;
    EXPECT_GT(T, k.low);
    EXPECT_LT(T, k.high);
    EXPECT_GT(T, k.slope_from);
    EXPECT_NEAR(T, static_cast<double>(independent_root(k.e, k.p, k.low, k.high)), 1e-9 * std::fabs(T) + 1e-9);
    // No neighbouring double has a smaller residual |ln p(T) - ln p| (which does not make T
    // the double nearest the exact root).
    auto residual = [&](double t) { return std::fabs(ln_pressure(k.e, t) - std::log(k.p)); };
    EXPECT_LE(residual(T), residual(std::nextafter(T, -INFINITY)));
    EXPECT_LE(residual(T), residual(std::nextafter(T, INFINITY)));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RisingPartSmallestResidual,
    testing::Values(
        // Lead, the metal table's two-term line.
        RootCase{"Log10TwoTerms", equation(EquationForm::log10, {4.911, -9701}), 1, 1900, 2100, 0},
        // D·10⁻³·T < 0 makes p fall past the curve's maximum at T = sqrt(1000·B/D) = 6964,
        // where it meets p once more: the root is the one on the rising part below it.
        RootCase{"Log10FallingAtHighT", equation(EquationForm::log10, {4.911, -9701, 0, -0.2}), 1, 1900, 2500, 0},
        // Antoine in °C below zero and in kelvin with T + C near its pole.
        RootCase{"AntoineBelowZeroCelsius",
                 equation(EquationForm::antoine, {8.07131, 1730.63, 233.426}, PressureUnit::mmHg, true), 2, -40, -5,
                 -233.426},
        RootCase{"AntoineKelvin", equation(EquationForm::antoine, {5.08354, 1663.125, -45.622}, PressureUnit::bar),
                 1e-6, 45.622, 200, 45.622},
        // DIPPR 101 with E = 6 and with a fractional E.
        RootCase{"Dippr101", equation(EquationForm::dippr101, {52.3, -4000, -4.5, 1e-16, 6}, PressureUnit::Pa), 1e5, 50,
                 1000, 0},
        RootCase{"Dippr101FractionalE", equation(EquationForm::dippr101, {70, -7000, -7, 1e-3, 0.7}, PressureUnit::Pa),
                 101325, 100, 2000, 0}),
    [](const testing::TestParamInfo<RootCase>& k) { return std::string(k.param.name); });

// The command forms' search: a handful of evaluations for every line of a handbook's curve,
// whatever its exponent (at most 12, 8.5 on average over twenty pressures across two
// decades), with the end of a rising part evaluated only where the root may lie beyond the
// first point, and dippr101's first point below the temperatures where D·T^E alone carries
// the curve.
TEST(SafeguardedSearch, TakesFewEvaluationsOnHandbookCurves)
{
    struct Row {
        const char* name;
        VapourEquation e;
        double lowest_p;  // twenty pressures from here to 100 times it, evenly in ln p
        int most = 12;    // evaluations at one pressure, at most
    };
    const Row rows[] = {
        {"water, E = 2", equation(EquationForm::dippr101, {73.649, -7258.2, -7.3037, 4.1653e-6, 2}, PressureUnit::Pa),
         1e3},
        {"1-butanol, E = 6",
         equation(EquationForm::dippr101, {106.29, -9866.4, -11.655, 1.0832e-17, 6}, PressureUnit::Pa), 1e3},
        {"nitrogen, E = 1",
         equation(EquationForm::dippr101, {58.282, -1084.1, -8.3144, 4.4127e-2, 1}, PressureUnit::Pa), 1e3},
        {"E = 0.7", equation(EquationForm::dippr101, {70, -7000, -7, 1e-3, 0.7}, PressureUnit::Pa), 1e3},
        // Rising between a minimum near 28 K and a maximum near 966 K.
        {"E = -2", equation(EquationForm::dippr101, {73.649, -7258.2, -7.3037, 1e5, -2}, PressureUnit::Pa), 1e3},
        {"log10 up to a maximum", equation(EquationForm::log10, {4.911, -9701, 0, -0.2}), 1e-4},
        {"ln up to a maximum", equation(EquationForm::ln, {6000, -3, 30}), 1e-3},
        // E >= 10: D·T^E rises so steeply above the roots that a search started there
        // would creep down by factors near e^(1/E).
        {"E = 12", equation(EquationForm::dippr101, {100, -9000, -11, 1e-27, 12}, PressureUnit::Pa), 1e3, 10},
    };
    for (const Row& row : rows) {
        int most = 0;
        int total = 0;
        for (int i = 0; i < 20; ++i) {
            double p = row.lowest_p * std::exp(std::log(100.0) * i / 19);
            BoilingResult result = solve_boiling_temperature(row.e, convert_pressure(p, row.e.unit, PressureUnit::atm));
            ASSERT_EQ(result.status, BoilingStatus::bracketed) << row.name << " at " << p;
            if (result.newton_steps > most) most = result.newton_steps;
            total += result.newton_steps;
        }
        EXPECT_LE(most, row.most) << row.name;
        EXPECT_LE(total, 170) << row.name;
    }
}

TEST(RisingParts, EndInTheMaximumThatTheNoRootResultGives)
{
    // log10 p = 4.911 - 9701/T - log10 T rises up to T = 9701·ln 10, then falls.
    VapourEquation e = equation(EquationForm::log10, {4.911, -9701, -1});
    RisingParts parts = rising_parts(e);
    ASSERT_EQ(parts.count, 1);
    EXPECT_EQ(parts.low[0], 0.0);
    EXPECT_NEAR(parts.high[0], 9701 * std::log(10.0), 1e-9);
    BoilingResult none = solve_boiling_temperature(e, 1e6);
    EXPECT_EQ(none.status, BoilingStatus::no_root);
    EXPECT_TRUE(std::isnan(none.temperature));
    EXPECT_EQ(none.peak_temperature, parts.high[0]);
    EXPECT_DOUBLE_EQ(none.peak_ln_pressure, ln_pressure(e, parts.high[0]));

    // ln form: the maximum at T = -A/B.
    BoilingResult ln_none = solve_boiling_temperature(equation(EquationForm::ln, {1000, -1, 0}), 1);
    EXPECT_EQ(ln_none.status, BoilingStatus::no_root);
    EXPECT_EQ(ln_none.peak_temperature, 1000.0);
    // Rising everywhere towards a limit it never reaches: no maximum to name.
    BoilingResult antoine_none = solve_boiling_temperature(equation(EquationForm::antoine, {3, 1000, 0}), 1e4);
    EXPECT_EQ(antoine_none.status, BoilingStatus::no_root);
    EXPECT_TRUE(std::isnan(antoine_none.peak_temperature));
    // Falling everywhere: no rising part at all.
    EXPECT_EQ(rising_parts(equation(EquationForm::antoine, {3, -1000, 0})).count, 0);
    EXPECT_EQ(rising_parts(equation(EquationForm::dippr101, {3, 1000, 0, 0, 0})).count, 0);
}

TEST(RisingParts, AreTwoWhereTheSlopeChangesSignTwice)
{
    // T²/ln 10 · slope = -B + (C/ln 10)·T + (D/1000)·T². With B = -3000, C = -10, D = 1 it
    // is positive near 0 (the B term), dips below zero between 862 K and 3481 K, and is
    // positive again where the D term takes over.
    VapourEquation e = equation(EquationForm::log10, {10, -3000, -10, 1});
    RisingParts parts = rising_parts(e);
    ASSERT_EQ(parts.count, 2);
    EXPECT_EQ(parts.low[0], 0.0);
    EXPECT_LT(parts.high[0], parts.low[1]);
    EXPECT_TRUE(std::isinf(parts.high[1]));
    for (double T : {parts.high[0] * 0.99, parts.low[1] * 1.01}) EXPECT_GT(ln_pressure_slope(e, T), 0.0);
    EXPECT_LT(ln_pressure_slope(e, (parts.high[0] + parts.low[1]) / 2), 0.0);
    EXPECT_NEAR(parts.high[0], 862.0, 1.0);
    EXPECT_NEAR(parts.low[1], 3481.0, 1.0);
}

// ---------------------------------------------------------------- only roots

// The dialogue's stop test also accepts a curve that only creeps towards p; such a result
// is not printed.
TEST(NewtonResult, StandsOnlyWhereTheCurveCrossesP)
{
    BoilingResult creeping = dialogue_boiling_temperature(equation(EquationForm::ln, {22337, 0, 0}), 1);
    EXPECT_EQ(creeping.status, BoilingStatus::no_root);
    EXPECT_EQ(creeping.newton_end, NewtonEnd::no_crossing);
    EXPECT_GT(creeping.newton_steps, 1);

    BoilingResult far = dialogue_boiling_temperature(equation(EquationForm::ln, {4000, 0, 1e-12}), 1);
    EXPECT_EQ(far.status, BoilingStatus::bracketed);
    EXPECT_EQ(far.newton_end, NewtonEnd::no_crossing);
    EXPECT_EQ(far.temperature, 4e15);

    // The residual at 1000 is exactly -1e-10 (+1e-10): the bounds are strict, so a second
    // step is taken (each step doubles T); the curve never reaches p.
    for (double A : {1.0000000000000001e-7, -1.0000000000000001e-7}) {
        BoilingResult strict = dialogue_boiling_temperature(equation(EquationForm::ln, {A, 0, 0}), 1);
        EXPECT_EQ(strict.newton_steps, 2) << A;
        EXPECT_EQ(strict.newton_end, NewtonEnd::no_crossing) << A;
        EXPECT_EQ(strict.status, BoilingStatus::no_root) << A;
    }
}

TEST(NewtonResult, SaysWhyTheIterationGaveUpAndKeepsItsSteps)
{
    struct Row {
        BoilingCoefficients c;
        NewtonEnd end;
        int steps;
    };
    const Row rows[] = {
        {{1, 4000, 1.5, -8}, NewtonEnd::converged, 17},
        {{1, 2000, 0, 5}, NewtonEnd::left_domain, 1},
        {{1, 0, 0, 0}, NewtonEnd::not_finite, 1},
        {{0, 1000, 0, 1}, NewtonEnd::not_finite, 1},
        {{1, 1000, -2.30258509299405, 16.9056943314652}, NewtonEnd::left_root, 1},
    };
    for (const Row& row : rows) {
        BoilingResult result = dialogue_boiling_temperature(ln_equation(row.c), row.c.p);
        EXPECT_EQ(result.newton_end, row.end) << row.c.A;
        EXPECT_EQ(result.newton_steps, row.steps) << row.c.A;
    }
}

// A line of 2^31 tokens once wrapped the token count around and indexed outside the fields.
TEST(LineCounters, StayAtTheirLargestValue)
{
    EXPECT_EQ(count_one_more(0), 1);
    EXPECT_EQ(count_one_more(INT_MAX - 1), INT_MAX);
    EXPECT_EQ(count_one_more(INT_MAX), INT_MAX);
    EXPECT_EQ(count_one_more(std::numeric_limits<long>::max()), std::numeric_limits<long>::max());
}

}  // namespace
