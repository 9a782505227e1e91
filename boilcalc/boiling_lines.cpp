// One answer for each line of standard input: a line "p coefficients..." read token by
// token, its temperature or "nan" with the reason on standard error.
#include "boiling_lines.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "boiling_options.h"
#include "boiling_pressure.h"
#include "boiling_root.h"
#include "boiling_texts.h"

namespace boilcalc {
using namespace console;

namespace {

// ---------------------------------------------------------------- one line of input

enum class LineFault {
    none,
    not_a_number,         // field `field` is no number: `token`
    unknown_unit,         // the pressure's unit is none of the units: `token`
    unit_on_coefficient,  // field `field` is a number with a unit: `token`
    wrong_count,          // the coefficients are too few or too many for the form
};

struct LineReading {
    double p = 0;   // in the equation's unit
    int count = 0;  // tokens on the line, up to the largest int
    LineFault fault = LineFault::none;
    int field = 0;                           // not_a_number: which one, from 1
    Token token{};                           // the bad token
    std::optional<PressureUnit> other_case;  // unknown_unit: the unit its letters name in another case
};

// The pressure field of a line, read as a number or a number with a unit.
void read_line_pressure(InputReader& input, const VapourEquation& e, LineReading& line)
{
    if (read_number_or_token(input, line.p, line.token) == ReadStatus::ok) return;
    Pressure pressure;
    PressureFault fault = PressureFault::not_a_number;
    // A unit is glued to a number that is itself short: the whole token is at hand.
    if (line.token.length <= TOKEN_KEPT_BYTES)
        fault = parse_pressure(line.token.bytes, line.token.length, e.unit, pressure);
    if (fault == PressureFault::none) {
        line.p = convert_pressure(pressure.value, pressure.unit, e.unit);
    } else {
        bool unit = fault == PressureFault::unknown_unit || fault == PressureFault::unit_in_other_case;
        line.fault = unit ? LineFault::unknown_unit : LineFault::not_a_number;
        if (fault == PressureFault::unit_in_other_case) line.other_case = pressure.unit;
        line.field = 1;
    }
}

// Reads the tokens of the current line, up to its end (not past it); with at, the first is
// a temperature, a number alone.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
LineReading read_line(InputReader& input, VapourEquation& e, bool at)
{
    LineReading line;
    int fields = 1 + form_coefficients(e.form).most;
    while (!line_ended(input)) {
        if (line.fault != LineFault::none || line.count >= fields) {
            // A token past the fields, or after a fault, is only counted.
            skip_token(input);
        } else if (line.count == 0 && at) {
            if (read_number_or_token(input, line.p, line.token) != ReadStatus::ok) {
                line.fault = LineFault::not_a_number;
                line.field = 1;
            }
        } else if (line.count == 0) {
            read_line_pressure(input, e, line);
        } else if (read_number_or_token(input, e.coefficient[line.count - 1], line.token) != ReadStatus::ok) {
            Pressure pressure;
            if (line.count == 2 && is_wagner(e.form) && line.token.length <= TOKEN_KEPT_BYTES &&
                parse_pressure(line.token.bytes, line.token.length, e.unit, pressure) == PressureFault::none) {
                // Wagner's pc is a pressure: a unit may be glued to it.
                e.coefficient[1] = convert_pressure(pressure.value, pressure.unit, e.unit);
                line.count = count_one_more(line.count);
                continue;
            }
            bool with_unit =
                line.token.length <= TOKEN_KEPT_BYTES &&
                parse_pressure(line.token.bytes, line.token.length, e.unit, pressure) == PressureFault::none;
            line.fault = with_unit ? LineFault::unit_on_coefficient : LineFault::not_a_number;
            line.field = line.count + 1;
        }
        line.count = count_one_more(line.count);
    }
    if (line.fault == LineFault::none) {
        // The coefficients not given are 0.
        for (int i = line.count - 1; i >= 0 && i < MAX_COEFFICIENTS; ++i) e.coefficient[i] = 0;
        if (line.count == 0 || !coefficient_count_allowed(e.form, line.count - 1)) line.fault = LineFault::wrong_count;
    }
    return line;
}

// The message of a line with a wrong count of values.
void report_wrong_count(const char* prefix, const LineReading& line, EquationForm form, bool at)
{
    if (line.count == std::numeric_limits<int>::max()) {
        console_error("%s값이 너무 많습니다. 한 줄에 %s와 계수만 적으세요.\n", prefix, at ? "T" : "p");
    } else if (at) {
        console_error("%s값이 %d개입니다.\nT 뒤에 %s 식의 계수를 %s 적으세요.\n", prefix, line.count, form_name(form),
                      coefficient_count_text(form).text);
        report_missing_exponent(form, line.count - 1);
    } else if (form == EquationForm::ln) {
        console_error("%s값이 %d개입니다.\np, A, B, C 네 숫자를 적으세요.\n", prefix, line.count);
    } else {
        console_error("%s값이 %d개입니다.\np 뒤에 계수를 %s 적으세요.\n", prefix, line.count,
                      coefficient_count_text(form).text);
        report_missing_exponent(form, line.count - 1);
    }
}

// The pressure at temperature T of a line of --at -: "nan" and the reason where it has none.
bool answer_pressure_line(const VapourEquation& e, double T, const TemperatureRange& range, long number,
                          const LineAnswers& answers)
{
    PressureAt at = vapour_pressure_at(e, T);
    if (!within_range(range, T)) {
        write_no_answer();
        report_temperature_outside_range(numbered_prefix({number, Counted::line}).text, range, e);
        return false;
    }
    if (at.fault != PressureAtFault::none) {
        write_no_answer();
        report_pressure_fault(numbered_prefix({number, Counted::line}).text, at.fault, false);
        return false;
    }
    write_pressure_answer(convert_pressure(at.p, e.unit, answers.units.unit), answers.full);
    return true;
}

// Answers one line that is not blank. Returns true where it gave a temperature.
bool answer_line(InputReader& input, VapourEquation& e, const TemperatureRange& range, long number,
                 const LineAnswers& answers)
{
    bool full = answers.full;
    LineReading line = read_line(input, e, answers.at);
    if (line.fault == LineFault::none && answers.at) return answer_pressure_line(e, line.p, range, number, answers);
    if (line.fault == LineFault::none) {
        return write_result(solve_boiling_temperature(curve_facts(e), line.p), e, range, {number, Counted::line}, full,
                            answers.units.celsius);
    }
    write_no_answer();
    LinePrefix prefix = numbered_prefix({number, Counted::line});
    char shown[TOKEN_SHOWN_SIZE];
    switch (line.fault) {
    case LineFault::not_a_number: {
        describe_token(line.token, shown);
        std::size_t length = line.token.length;
        if (line.field == 1 && length <= TOKEN_KEPT_BYTES) length = pressure_number_length(line.token.bytes, length);
        if (length <= TOKEN_KEPT_BYTES && number_size(line.token.bytes, length) == NumberSize::too_large) {
            report_too_large(prefix.text, shown);
            break;
        }
        char sentence[64];
        std::snprintf(sentence, sizeof sentence, "%d번째 값이 숫자가 아닙니다(소수점은 '.'):", line.field);
        report_with_value(prefix.text, sentence, shown);
        break;
    }
    case LineFault::unknown_unit:
        report_unknown_unit(prefix.text, line.token.bytes, line.token.length,
                            pressure_number_length(line.token.bytes, line.token.length), line.other_case);
        break;
    case LineFault::unit_on_coefficient:
        describe_token(line.token, shown);
        console_error("%s계수에는 단위를 붙이지 마세요: %s\n", prefix.text, shown);
        break;
    case LineFault::wrong_count:
    case LineFault::none: report_wrong_count(prefix.text, line, e.form, answers.at); break;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- the answers

int answer_lines(InputReader& input, VapourEquation& e, const TemperatureRange& range, const LineAnswers& answers)
{
    int status = 0;
    long number = 1;
    answer_in_input_form(input, true);
    for (bool more = input_left(input); more; more = next_line(input), number = count_one_more(number)) {
        if (line_ended(input)) {
            console_bytes("\n", 1);
            continue;
        }
        if (!answer_line(input, e, range, number, answers)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("boilcalc", number) : status;
}

void write_answer(double temperature, bool full)
{
    char text[VALUE_TEXT_SIZE];
    std::size_t n = format_value(temperature, full, text);
    text[n++] = '\n';  // the text is far shorter than its buffer
    console_bytes(text, n);
}

void write_no_answer()
{
    console_bytes("nan\n", 4);
}

bool write_result(const BoilingResult& result, const VapourEquation& e, const TemperatureRange& range, Numbered where,
                  bool full, bool answer_celsius)
{
    if (result.status == BoilingStatus::no_root) {
        write_no_answer();
        report_no_boiling_temperature(numbered_prefix(where).text, result, e, false);
        return false;
    }
    if (!within_range(range, result.temperature)) {
        write_no_answer();
        report_outside_range(numbered_prefix(where).text, result.temperature, range, e, full, answer_celsius);
        return false;
    }
    write_answer(temperature_in_scale(result.temperature, e.celsius, answer_celsius), full);
    return true;
}

LinePrefix numbered_prefix(Numbered where)
{
    LinePrefix prefix;
    std::snprintf(prefix.text, sizeof prefix.text, "boilcalc: %ld번째 %s: ", where.number,
                  where.what == Counted::point ? "점" : "줄");
    return prefix;
}

LinePrefix prefix_of(const Numbered* where)
{
    if (where) return numbered_prefix(*where);
    LinePrefix prefix{"boilcalc: "};
    return prefix;
}

}  // namespace boilcalc
