// The command form of boilcalc:
//   boilcalc [options] P COEFFICIENTS...             one temperature, from the arguments
//   boilcalc [options] -                             a temperature for each line "p coefficients..."
//   boilcalc [options] --curve FROM TO N COEFFICIENTS...   N pressures, a line "p<TAB>T" each
// with the options --form NAME, --unit U, --celsius, --range TMIN TMAX, --answer UNIT and
// --full, each once; the vapour pressure at a temperature (--at, --at-curve) is
// boiling_at's, and the built-in metal table's faces (--element, --list-elements)
// boiling_element's.
// Each answer is one line: the temperature, or nan in the lines and curve forms where a line
// gives none (or one outside --range), with the reason on standard error. This file only chooses the form and prints its answers: the command line
// is boiling_options', the lines form boiling_lines', the equations and pressures
// vapour_equation's, the roots boiling_root's and the curve's grid boiling_curve's.
#include "boiling_command.h"

#include <optional>
#include <string_view>

#include "boiling_at.h"
#include "boiling_curve.h"
#include "boiling_element.h"
#include "boiling_lines.h"
#include "boiling_options.h"
#include "boiling_root.h"
#include "boiling_texts.h"
#include "console.h"
#include "vapour_equation.h"

namespace boilcalc {
using namespace console;

namespace {

// One pressure and the coefficients, given as arguments.
int answer_arguments(CommandLine& command)
{
    VapourEquation& e = command.equation;
    Pressure pressure{};
    AnswerUnits units;
    if (std::optional<int> wrong = read_answer_units(command, false, units)) return *wrong;
    if (std::optional<int> wrong = read_arguments(command, pressure)) return *wrong;
    double p = convert_pressure(pressure.value, pressure.unit, e.unit);
    BoilingResult result = solve_boiling_temperature(e, p);
    if (result.status == BoilingStatus::no_root) {
        report_no_boiling_temperature("boilcalc: ", result, e, true, p);
        return 1;
    }
    if (!within_range(command.range, result.temperature)) {
        report_outside_range("boilcalc: ", result.temperature, command.range, e, command.full, units.celsius);
        return 1;
    }
    write_answer(temperature_in_scale(result.temperature, e.celsius, units.celsius), command.full);
    return 0;
}

// Why a point of the curve has no answer. The reason is written once, with the first point
// it holds for: the points of a curve share their equation, and so their reasons.
enum class NoAnswer {
    none,
    no_root,
    too_flat,
    outside_range
};
constexpr int NO_ANSWER_KINDS = 4;

NoAnswer no_answer(const BoilingResult& result, const TemperatureRange& range)
{
    if (result.status == BoilingStatus::no_root) return result.too_flat ? NoAnswer::too_flat : NoAnswer::no_root;
    return within_range(range, result.temperature) ? NoAnswer::none : NoAnswer::outside_range;
}

// N pressures evenly spaced in ln p from FROM to TO, a line "p<TAB>T" each, p in FROM's unit;
// with --header a first line that names the columns with their units ("p/atm<TAB>T/K").
int answer_curve(CommandLine& command)
{
    VapourEquation& e = command.equation;
    BoilingCurve curve{};
    AnswerUnits units;
    if (std::optional<int> wrong = read_answer_units(command, false, units)) return *wrong;
    if (std::optional<int> wrong = read_curve(command, curve)) return *wrong;
    write_curve_header(command.header, false, units.celsius, curve.unit);
    bool reported[NO_ANSWER_KINDS] = {};
    int without = 0;
    CurveFacts facts = curve_facts(e);
    for (int i = 0; i < curve.points; ++i) {
        CurvePoint point = curve_point(facts, curve, i);
        std::string_view p = shown_pressure(point);
        console_bytes(p.data(), p.size());
        console_bytes("\t", 1);
        NoAnswer kind = no_answer(point.boiling, command.range);
        if (kind == NoAnswer::none) {
            write_answer(temperature_in_scale(point.boiling.temperature, e.celsius, units.celsius), command.full);
            continue;
        }
        ++without;
        bool& said = reported[static_cast<int>(kind)];
        if (said) {
            write_no_answer();
        } else {
            said = true;
            write_result(point.boiling, e, command.range, {i + 1, Counted::point}, command.full, units.celsius);
        }
    }
    if (without == 0) return 0;
    console_error("%s점 %d개 가운데 %d개는 답이 없어 nan으로 썼습니다.\n"
                  "같은 이유는 그 이유로 답이 없는 첫 점에만 적었습니다.\n",
                  "boilcalc: ", curve.points, without);
    return 1;
}

}  // namespace

int boiling_command(int argc, char** argv, InputReader& input)
{
    CommandLine command;
    if (std::optional<int> wrong = read_command_line(argc, argv, command)) return *wrong;
    if (command.list_elements) return answer_element_list(command);
    if (command.element) return answer_element(command, input);
    if (command.at || command.at_curve) return answer_pressures(command, input);
    if (command.lines) {
        AnswerUnits units;
        if (std::optional<int> wrong = read_answer_units(command, false, units)) return *wrong;
        return answer_lines(input, command.equation, command.range, {command.full, false, units});
    }
    if (command.curve) return answer_curve(command);
    return answer_arguments(command);
}

}  // namespace boilcalc
