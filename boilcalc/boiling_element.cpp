// The element's curve of the built-in metal table, in every face of the command form.
#include "boiling_element.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "boiling_at.h"
#include "boiling_curve.h"
#include "boiling_lines.h"
#include "boiling_pressure.h"
#include "elementary.h"
#include "metal_table.h"

namespace boilcalc {
using namespace console;

namespace {

// Column names of the --list-elements table; sizeof LIST_HEADER - 1 leaves out the terminating nul
// when it is written.
constexpr char LIST_HEADER[] = "symbol\tstate\tT_low\tT_high\tT_melt\tT(1 Pa)\tT(1 kPa)\n";

// What one run over an element needs: its curve, the units typed and written, and whether
// the note on the melting-point gap has been given (once a run).
struct ElementRun {
    const char* symbol;
    ElementCurve curve;
    bool celsius;        // temperatures typed in degrees Celsius
    PressureUnit unit;   // pressures typed bare
    AnswerUnits answer;  // the answer's scale or unit
    // With full, answers are written in format_value's full form rather than the short one.
    bool full;
    // Set by note_gap, so the note on a joint is written at most once in a run, however many lines
    // or points fall in a gap.
    bool gap_noted;
};

// A temperature of the table (kelvin) as a message names it, in the answer's scale: a range's
// end in kelvin as the data prints it.
void range_end_text(const ElementRun& run, double kelvin, const char* printed, char (&out)[CURVE_DIGITS_SIZE])
{
    // In kelvin the table's own printed text is reused, so the range reads as the table prints it;
    // in Celsius the end is computed as kelvin - ZERO_CELSIUS and written with %.6g.
    if (!run.answer.celsius) {
        std::snprintf(out, sizeof out, "%s", printed);
    } else {
        std::snprintf(out, sizeof out, "%.6g", kelvin - ZERO_CELSIUS);
    }
}

void report_range(const ElementRun& run)
{
    // An element's lines sit one after another in METAL_LINES, from element.first for
    // element.count entries, so the range runs from the first line's low end to the last line's
    // high end.
    const MetalLine& first = METAL_LINES[run.curve.element.first];
    const MetalLine& last = METAL_LINES[run.curve.element.first + run.curve.element.count - 1];
    char low[CURVE_DIGITS_SIZE];
    char high[CURVE_DIGITS_SIZE];
    range_end_text(run, first.low, first.low_text, low);
    range_end_text(run, last.high, last.high_text, high);
    const char* scale = run.answer.celsius ? "°C" : "K";
    console_error("  표의 온도 범위: %s %s ~ %s %s\n", low, scale, high, scale);
}

// The message of a pressure outside the element's range: the range, and the pressures it
// covers in the unit p was given in.
void report_pressure_outside(const ElementRun& run, const Numbered* where, PressureUnit unit)
{
    console_error("%s이 압력은 원소 %s 표의 범위 밖입니다.\n", prefix_of(where).text, run.symbol);
    report_range(run);
    // ln_low and ln_high are logarithms of pressures in atm; correct_exp turns them back into
    // pressures, which are then converted to the unit that p was given in.
    double low = convert_pressure(correct_exp(run.curve.ln_low), PressureUnit::atm, unit);
    double high = convert_pressure(correct_exp(run.curve.ln_high), PressureUnit::atm, unit);
    console_error("  그 범위의 증기압: %.6g %s ~ %.6g %s\n"
                  "표는 이 범위 안에서만 맞습니다. 범위 안의 압력을 적으세요.\n",
                  low, unit_name(unit), high, unit_name(unit));
}

void report_temperature_outside(const ElementRun& run, const Numbered* where)
{
    console_error("%s이 온도는 원소 %s 표의 범위 밖입니다.\n", prefix_of(where).text, run.symbol);
    report_range(run);
    console_error("표는 이 범위 안에서만 맞습니다. 범위 안의 온도를 적으세요.\n");
}

// The note on a pressure between the lines' values at a joint, once a run.
void note_gap(ElementRun& run, int joint)
{
    // Only the first gap of a run is reported; later ones still get their answer, with no note.
    if (run.gap_noted) return;
    run.gap_noted = true;
    double kelvin = run.curve.joint[joint];
    double shown = temperature_in_scale(kelvin, false, run.answer.celsius);
    const char* scale = run.answer.celsius ? "°C" : "K";
    // A joint is either the melting point between the solid and liquid lines, or the meeting of
    // two solid lines, and each gets its own wording.
    if (joint_is_melting_point(run.curve, joint)) {
        console_error("boilcalc: 참고: 녹는점 %.6g %s에서 고체 선과 액체 선의 증기압 사이에 든\n"
                      "압력은 녹는점을 답으로 씁니다. 두 선은 표의 정확도(약 5 %%) 안에서 만납니다.\n",
                      shown, scale);
    } else {
        console_error("boilcalc: 참고: 두 고체 선이 만나는 %.6g %s에서 두 선의 증기압 사이에 든\n"
                      "압력은 그 온도를 답으로 씁니다. 두 선은 표의 정확도(약 5 %%) 안에서 만납니다.\n",
                      shown, scale);
    }
}

// The element's temperature at p (given in unit): the answer line, or its reason after the
// prefix of where (nothing: the program's alone); lines writes nan where there is none.
bool answer_boiling(ElementRun& run, double p, PressureUnit unit, const Numbered* where, bool lines)
{
    // The curve is kept in atm, so p is converted to atm before the lookup.
    ElementBoiling found = element_boiling_temperature(run.curve, convert_pressure(p, unit, PressureUnit::atm));
    switch (found.found) {
    case ElementFound::on_line: break;
    // In a gap the joint's temperature is still the answer: the note is given, then control falls
    // through to write it; found.line names the joint.
    case ElementFound::in_gap: note_gap(run, found.line); break;
    case ElementFound::below:
    case ElementFound::above:
        // With lines a "nan" line keeps one output line per input line or point; an answer to an
        // argument writes nothing on standard output.
        if (lines) write_no_answer();
        report_pressure_outside(run, where, unit);
        return false;
    case ElementFound::no_root:
        if (lines) write_no_answer();
        console_error("%s이 압력으로는 답이 없습니다. 0보다 큰 압력을 적으세요.\n", prefix_of(where).text);
        return false;
    }
    // The table's temperatures are in kelvin, so from_celsius is false.
    write_answer(temperature_in_scale(found.temperature, false, run.answer.celsius), run.full);
    return true;
}

// The element's vapour pressure at T (in the scale typed): the answer line, or its reason.
bool answer_pressure(ElementRun& run, double T, const Numbered* where, bool lines)
{
    // T is turned from the scale it was typed in into kelvin before a line is chosen.
    double kelvin = temperature_in_scale(T, run.celsius, false);
    std::optional<int> line = element_line_at(run.curve, kelvin);
    // at starts with no fault, so it is defined even where no line covers the temperature.
    PressureAt at{0, PressureAtFault::none};
    if (line) at = vapour_pressure_at(run.curve.line[*line], kelvin);
    // No line at T and a fault from the line are both reported as a temperature outside the table.
    if (!line || at.fault != PressureAtFault::none) {
        if (lines) write_no_answer();
        report_temperature_outside(run, where);
        return false;
    }
    // at.p is in atm and is converted to the unit the answer asks for.
    write_pressure_answer(convert_pressure(at.p, PressureUnit::atm, run.answer.unit), run.full);
    return true;
}

// One value a line, a pressure (or with at a temperature): the answers, and 0 where every
// line had one.
int answer_element_lines(ElementRun& run, InputReader& input, bool at)
{
    int status = 0;
    long number = 1;
    // number counts lines from 1 and moves on for blank lines too, so messages name the line as it
    // stands in the input.
    for (bool more = input_left(input); more; more = next_line(input), number = count_one_more(number)) {
        if (line_ended(input)) {
            // A blank line is answered with a blank line, so answers stay in step with the input.
            console_bytes("\n", 1);
            continue;
        }
        Numbered where{number, Counted::line};
        double value = 0;
        Token token{};
        bool number_read = read_number_or_token(input, value, token) == ReadStatus::ok;
        // A bare number is a pressure in the unit typed for pressures.
        Pressure pressure{value, run.unit};
        bool read = number_read;
        // Only for pressures, and only where the whole token was kept, is a number with a unit
        // tried (for example 1Pa); a temperature must be a bare number.
        if (!number_read && !at && token.length <= TOKEN_KEPT_BYTES) {
            read = parse_pressure(token.bytes, token.length, run.unit, pressure) == PressureFault::none;
        }
        int extra = 0;
        // The rest of the line is skipped and counted, so the next line starts clean; extra counts
        // values past the first.
        while (!line_ended(input)) {
            skip_token(input);
            extra = count_one_more(extra);
        }
        bool answered = false;
        if (!read) {
            write_no_answer();
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(token, shown);
            console_error("%s%s 아닙니다: %s\n", numbered_prefix(where).text,
                          at ? "온도가 숫자가" : "압력이 숫자나 단위를 붙인 숫자가", shown);
        } else if (extra > 0) {
            write_no_answer();
            // count_one_more(extra) is every value on the line: "1 2 3" leaves extra at 2, and the
            // message says 3.
            console_error("%s값이 %d개입니다. 한 줄에 %s 하나만 적으세요.\n", numbered_prefix(where).text,
                          count_one_more(extra), at ? "온도" : "압력");
        } else if (at) {
            answered = answer_pressure(run, value, &where, true);
        } else {
            answered = answer_boiling(run, pressure.value, pressure.unit, &where, true);
        }
        if (!answered) status = 1;
    }
    // A read failure replaces the status with report_unreadable_lines, which is told how far the
    // lines got.
    return input_failed(input) ? report_unreadable_lines("boilcalc", number) : status;
}

int answer_element_curve(ElementRun& run, CommandLine& command)
{
    Pressure from{};
    Pressure to{};
    int points = 0;
    const char* const* values = command.curve_values;
    // curve_values holds FROM, TO and N, in that order.
    if (std::optional<int> wrong = read_pressure_argument(values[0], run.unit, from)) return *wrong;
    if (std::optional<int> wrong = read_pressure_argument(values[1], run.unit, to)) return *wrong;
    // Written as !(x > 0), so a NaN is refused as well as zero and below.
    if (!(from.value > 0) || !(to.value > 0)) {
        console_error("boilcalc: --curve의 압력은 0보다 커야 합니다.\n"
                      "FROM과 TO에 0보다 큰 압력을 적으세요(예: --curve 1e-4 1 20).\n");
        return 2;
    }
    if (std::optional<int> wrong = read_curve_points(values[2], "--curve", points)) return *wrong;
    // The number of each end as typed, with its unit cut off, goes to boiling_curve together with
    // the value.
    auto typed = [](const char* text) {
        return std::string_view(text, pressure_number_length(text, std::strlen(text)));
    };
    BoilingCurve curve = boiling_curve({from, typed(values[0])}, {to, typed(values[1])}, points);
    int status = 0;
    // Pressure column first, then the temperature in the answer's scale.
    write_curve_header(command.header, false, run.answer.celsius, curve.unit);
    for (int i = 0; i < curve.points; ++i) {
        CurvePoint point = curve_pressure_point(curve, i);
        // Each row is the pressure's text and a tab, then answer_boiling ends the row with the
        // temperature or "nan"; points are numbered from 1.
        std::string_view p = shown_pressure(point);
        console_bytes(p.data(), p.size());
        console_bytes("\t", 1);
        Numbered where{i + 1, Counted::point};
        if (!answer_boiling(run, point.p, curve.unit, &where, true)) status = 1;
    }
    return status;
}

int answer_element_at_curve(ElementRun& run, const CommandLine& command)
{
    TemperatureGrid grid{};
    if (std::optional<int> wrong = read_temperature_grid(command, grid)) return *wrong;
    int status = 0;
    // Temperature first, in the scale typed, then the pressure in the answer's unit.
    write_curve_header(command.header, true, run.celsius, run.answer.unit);
    for (int i = 0; i < grid.points; ++i) {
        TemperaturePoint point = temperature_point(grid, i);
        write_temperature_column(point);
        Numbered where{i + 1, Counted::point};
        if (!answer_pressure(run, point.T, &where, true)) status = 1;
    }
    return status;
}

// The element named on the command line, or its message.
std::optional<int> find_element(const char* symbol, MetalElement& element)
{
    std::size_t length = std::strlen(symbol);
    if (std::optional<MetalElement> found = metal_element_named(symbol, length)) {
        element = *found;
        return std::nullopt;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(symbol), shown);
    console_error("boilcalc: 증기압 표에 없는 원소 기호입니다: %s\n", shown);
    // Where the symbol matches only in another case, that spelling is offered instead of the
    // pointer to --list-elements.
    if (const char* other = metal_symbol_in_other_case(symbol, length)) {
        console_error("원소 기호는 대소문자를 구별합니다. 표에 있는 대로 적으세요: %s\n", other);
    } else {
        console_error("표의 원소는 boilcalc --list-elements로 볼 수 있습니다.\n");
    }
    return 2;
}

}  // namespace

int answer_element(CommandLine& command, InputReader& input)
{
    MetalElement element{};
    if (std::optional<int> wrong = find_element(command.element, element)) return *wrong;
    // Decides whether --answer must name a pressure unit (--at, --at-curve) or a temperature
    // scale.
    bool pressure_answer = command.at != nullptr || command.at_curve;
    ElementRun run{command.element,
                   element_curve(element),
                   command.equation.celsius,
                   command.equation.unit,
                   {},
                   command.full,
                   false};
    if (std::optional<int> wrong = read_answer_units(command, pressure_answer, run.answer)) return *wrong;
    // Only in the plain form is one value, the pressure, allowed; any other value would be a
    // coefficient, which the table supplies.
    bool one_pressure = !command.lines && !command.curve && !pressure_answer;
    if (command.count > (one_pressure ? 1 : 0)) {
        console_error("boilcalc: --element를 쓰면 식과 계수, 온도 범위는 표에서 가져옵니다.\n"
                      "--form, --range와 계수는 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (one_pressure && command.count == 0) {
        console_error("boilcalc: --element 뒤에 원소 기호와 압력을 적으세요.\n"
                      "예: boilcalc --element Fe 1Pa\n");
        return 2;
    }
    // --at-curve is tried first, then --at - (temperatures read from input), then --at T, the
    // lines, --curve, and last a single pressure.
    if (command.at_curve) return answer_element_at_curve(run, command);
    if (command.at && std::strcmp(command.at, "-") == 0) return answer_element_lines(run, input, true);
    if (command.at) {
        double T = 0;
        if (std::optional<int> wrong = read_temperature_argument(command.at, "--at", "--at 700", T)) return *wrong;
        // No where: messages carry the "boilcalc: " prefix alone, and false writes no "nan" line.
        return answer_pressure(run, T, nullptr, false) ? 0 : 1;
    }
    if (command.lines) return answer_element_lines(run, input, false);
    if (command.curve) return answer_element_curve(run, command);
    Pressure p{};
    if (std::optional<int> wrong = read_pressure_argument(command.values[0], run.unit, p)) return *wrong;
    return answer_boiling(run, p.value, p.unit, nullptr, false) ? 0 : 1;
}

int answer_element_list(const CommandLine& command)
{
    if (command.header) {
        console_bytes(LIST_HEADER, sizeof LIST_HEADER - 1);
    }
    // first jumps a whole element at a time, so each element is looked up once, by the symbol of
    // its first line.
    for (int first = 0; first < METAL_LINE_COUNT;) {
        MetalElement element = *metal_element_named(METAL_LINES[first].symbol, std::strlen(METAL_LINES[first].symbol));
        ElementCurve curve = element_curve(element);
        // The temperatures at 1 Pa and 1 kPa as --element gives them, on the line that answers
        // (the lower one for a pressure between two lines at their joint).
        ElementBoiling at[2] = {
            element_boiling_temperature(curve, convert_pressure(1, PressureUnit::Pa, PressureUnit::atm)),
            element_boiling_temperature(curve, convert_pressure(1, PressureUnit::kPa, PressureUnit::atm))};
        // One row per line of the element; the 1 Pa and 1 kPa columns are filled only on the line
        // that answers and stay empty after their tab elsewhere.
        for (int i = 0; i < element.count; ++i) {
            const MetalLine& line = METAL_LINES[first + i];
            char text[160];
            int n = std::snprintf(text, sizeof text, "%s\t%s\t%s\t%s\t%s", line.symbol,
                                  line.liquid ? "liquid" : "solid", line.low_text, line.high_text, line.melt_text);
            console_bytes(text, static_cast<std::size_t>(n));
            for (const ElementBoiling& found : at) {
                console_bytes("\t", 1);
                bool here =
                    (found.found == ElementFound::on_line || found.found == ElementFound::in_gap) && found.line == i;
                if (!here) continue;
                char value[VALUE_TEXT_SIZE];
                // format_value returns the length it wrote, which console_bytes takes.
                console_bytes(value, format_value(found.temperature, command.full, value));
            }
            console_bytes("\n", 1);
        }
        first += element.count;
    }
    return 0;
}

}  // namespace boilcalc
