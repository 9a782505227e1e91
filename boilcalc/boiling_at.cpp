// The vapour pressure of a typed equation at a temperature, one or a curve of them.
#include "boiling_at.h"

#include <cstring>

#include "boiling_lines.h"
#include "boiling_pressure.h"

namespace boilcalc {
using namespace console;

namespace {

// Example texts passed to read_temperature_argument for its messages about a wrong --at or
// --at-curve value.
constexpr char AT_EXAMPLE[] = "--at 700";
constexpr char AT_CURVE_EXAMPLE[] = "--at-curve 600 700 11";

// The pressure at T, or its reason on standard error after the prefix of where: no answer.
bool write_pressure_at(const CommandLine& command, double T, const AnswerUnits& units, const Numbered* where,
                       bool lines)
{
    const VapourEquation& e = command.equation;
    // The range is checked before the equation is evaluated, so a T outside --range never reaches
    // vapour_pressure_at. In the lines and curve forms, the no-answer placeholder is written
    // first, which keeps one output line for each input line or point.
    if (!within_range(command.range, T)) {
        if (lines) write_no_answer();
        report_temperature_outside_range(prefix_of(where).text, command.range, e);
        return false;
    }
    PressureAt at = vapour_pressure_at(e, T);
    if (at.fault != PressureAtFault::none) {
        if (lines) write_no_answer();
        report_pressure_fault(prefix_of(where).text, at.fault, !lines);
        return false;
    }
    // The pressure comes in the equation's unit and is converted to the answer unit before
    // printing.
    write_pressure_answer(convert_pressure(at.p, e.unit, units.unit), command.full);
    return true;
}

}  // namespace

std::optional<int> read_temperature_grid(const CommandLine& command, TemperatureGrid& grid)
{
    // values holds --at-curve's FROM, TO and N, in that order. The ends' texts are kept only once
    // all three have been read, so the column can show them as typed.
    const char* const* values = command.at_curve_values;
    if (std::optional<int> wrong = read_temperature_argument(values[0], "--at-curve", AT_CURVE_EXAMPLE, grid.from)) {
        return wrong;
    }
    if (std::optional<int> wrong = read_temperature_argument(values[1], "--at-curve", AT_CURVE_EXAMPLE, grid.to)) {
        return wrong;
    }
    if (std::optional<int> wrong = read_curve_points(values[2], "--at-curve", grid.points)) return wrong;
    grid.from_typed = values[0];
    grid.to_typed = values[1];
    return std::nullopt;
}

void write_temperature_column(const TemperaturePoint& point)
{
    std::string_view T = shown_temperature(point);
    console_bytes(T.data(), T.size());
    console_bytes("\t", 1);
}

int answer_pressures(CommandLine& command, InputReader& input)
{
    AnswerUnits units;
    if (std::optional<int> wrong = read_answer_units(command, true, units)) return *wrong;
    // --at - reads each T and its coefficients from standard input, so numeric arguments beside it
    // make a wrong command line, which exits with 2.
    if (command.at && std::strcmp(command.at, "-") == 0) {
        if (command.count > 0) {
            console_error("boilcalc: --at -를 쓰면 T와 계수는 표준 입력에서 한 줄씩 읽습니다.\n"
                          "숫자 인자는 빼고 다시 실행하세요.\n");
            return 2;
        }
        return answer_lines(input, command.equation, command.range, {command.full, true, units});
    }
    if (command.at) {
        double T = 0;
        if (std::optional<int> wrong = read_temperature_argument(command.at, "--at", AT_EXAMPLE, T)) return *wrong;
        if (std::optional<int> wrong = read_coefficients(command, 0)) return *wrong;
        return write_pressure_at(command, T, units, nullptr, false) ? 0 : 1;
    }
    TemperatureGrid grid{};
    if (std::optional<int> wrong = read_temperature_grid(command, grid)) return *wrong;
    if (std::optional<int> wrong = read_coefficients(command, 0)) return *wrong;
    int status = 0;
    // The header goes out before any point. A failing point sets status to 1, but the loop goes
    // on, so every point keeps its line.
    write_curve_header(command.header, true, command.equation.celsius, units.unit);
    for (int i = 0; i < grid.points; ++i) {
        TemperaturePoint point = temperature_point(grid, i);
        write_temperature_column(point);
        // Points are numbered from 1 in the messages.
        Numbered where{i + 1, Counted::point};
        if (!write_pressure_at(command, point.T, units, &where, true)) status = 1;
    }
    return status;
}

}  // namespace boilcalc
