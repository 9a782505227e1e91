// The command form of boilcalc:
//   boilcalc [options] P COEFFICIENTS...             one temperature, from the arguments
//   boilcalc [options] -                             a temperature for each line "p coefficients..."
//   boilcalc [options] --curve FROM TO N COEFFICIENTS...   N pressures, a line "p<TAB>T" each
// with the options --form NAME, --unit U, --celsius and --full. Each answer is one line: the
// temperature, or nan in the lines and curve forms where a line gives none, with the reason
// on standard error. This file reads the command line and prints; the equations are
// vapour_equation's, the roots boiling_root's.
#include "boiling_command.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "boiling_root.h"
#include "boiling_texts.h"
#include "console.h"
#include "elementary.h"
#include "vapour_equation.h"

namespace {

constexpr int MAX_VALUES = 1 + MAX_COEFFICIENTS;  // the pressure and the coefficients
constexpr int MIN_CURVE_POINTS = 2;
constexpr int MAX_CURVE_POINTS = 1000000;

constexpr char EXAMPLE[] = "(예: boilcalc 1 4000 1.5 -8)";
constexpr char PRESSURE_EXAMPLE[] = "(예: 1atm, 760Torr)";

// A command for each form, as its sources print the coefficients.
const char* form_example(EquationForm form)
{
    switch (form) {
    case EquationForm::ln:
        return "boilcalc 1 4000 1.5 -8";
    case EquationForm::log10:
        return "boilcalc --form log10 1atm 4.911 -9701";
    case EquationForm::antoine:
        return "boilcalc --form antoine --unit mmHg --celsius 760 8.07131 1730.63 233.426";
    case EquationForm::dippr101:
        return "boilcalc --form dippr101 --unit Pa 1atm 73.649 -7258.2 -7.3037 4.1653e-6 2";
    }
    return "";
}

// ---------------------------------------------------------------- answers

// Writes one answer line: the temperature.
void write_answer(double temperature, bool full)
{
    char text[VALUE_TEXT_SIZE];
    std::size_t n = format_value(temperature, full, text);
    text[n++] = '\n';  // the text is far shorter than its buffer
    console_bytes(text, n);
}

// The answer line of a line that gives no temperature.
void write_no_answer()
{
    console_bytes("nan\n", 4);
}

// The prefix of a lines form's message: the program and the line.
struct LinePrefix {
    char text[48];
};

LinePrefix line_prefix(long number)
{
    LinePrefix prefix;
    std::snprintf(prefix.text, sizeof prefix.text, "boilcalc: %ld번째 줄: ", number);
    return prefix;
}

// ---------------------------------------------------------------- pressures

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

enum class PressureFault {
    none,
    not_a_number,  // no number before the unit, or nothing but one
    unknown_unit,  // a number with letters after it that name no unit
};

// A pressure as given: a number, or a number with a unit glued to it (1atm, 760Torr). The
// value is in `unit`, the equation's where none is given.
struct Pressure {
    double value;
    PressureUnit unit;
};

PressureFault parse_pressure(const char* text, std::size_t length, PressureUnit equation_unit, Pressure& pressure)
{
    std::size_t digits = length;
    while (digits > 0 && is_letter(text[digits - 1])) --digits;
    double value;
    if (digits == 0 || !parse_number(text, digits, value)) return PressureFault::not_a_number;
    PressureUnit unit = equation_unit;
    if (digits < length) {
        std::optional<PressureUnit> named = unit_named(text + digits, length - digits);
        if (!named) return PressureFault::unknown_unit;
        unit = *named;
    }
    pressure = {value, unit};
    return PressureFault::none;
}

void report_unknown_unit(const char* prefix, const char* shown)
{
    console_error("%s알 수 없는 압력 단위입니다: %s\n쓸 수 있는 단위: %s\n", prefix, shown, UNIT_NAMES);
}

// ---------------------------------------------------------------- the coefficients' count

// "3개" or "2개에서 5개까지": how many coefficients a form takes.
struct CountText {
    char text[32];
};

CountText coefficient_count_text(EquationForm form)
{
    FormCoefficients n = form_coefficients(form);
    CountText count;
    if (n.least == n.most) {
        std::snprintf(count.text, sizeof count.text, "%d개", n.least);
    } else {
        std::snprintf(count.text, sizeof count.text, "%d개에서 %d개까지", n.least, n.most);
    }
    return count;
}

bool coefficient_count_fits(EquationForm form, int count)
{
    FormCoefficients n = form_coefficients(form);
    return count >= n.least && count <= n.most;
}

// ---------------------------------------------------------------- the command line

struct CommandLine {
    bool full = false;
    bool lines = false;
    bool curve = false;
    VapourEquation equation;  // the form, unit and scale; the coefficients come later
    const char* curve_values[3] = {};  // FROM TO N
    // The values as given; one more than can be used, to name the first that is too many.
    const char* values[MAX_VALUES + 1] = {};
    int count = 0;
};

// The option's value, the next argument: nothing where there is none.
const char* option_value(int argc, char** argv, int& i)
{
    if (i + 1 >= argc) return nullptr;
    return argv[++i];
}

// Reads the options and values. Returns the status of a wrong command line (2), or nothing
// where it is right.
std::optional<int> read_command_line(int argc, char** argv, CommandLine& command)
{
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--full") == 0) {
            command.full = true;
        } else if (std::strcmp(argument, "-") == 0) {
            command.lines = true;
        } else if (std::strcmp(argument, "--celsius") == 0) {
            command.equation.celsius = true;
        } else if (std::strcmp(argument, "--form") == 0) {
            const char* name = option_value(argc, argv, i);
            std::optional<EquationForm> form = name ? form_named(name) : std::nullopt;
            if (!form) {
                char shown[TOKEN_SHOWN_SIZE] = "";
                if (name) describe_token(argument_token(name), shown);
                console_error("boilcalc: 알 수 없는 식의 꼴입니다: %s\n쓸 수 있는 꼴: %s (예: --form log10)\n",
                              name ? shown : "(없음)", FORM_NAMES);
                return 2;
            }
            command.equation.form = *form;
        } else if (std::strcmp(argument, "--unit") == 0) {
            const char* name = option_value(argc, argv, i);
            std::optional<PressureUnit> unit = name ? unit_named(name, std::strlen(name)) : std::nullopt;
            if (!unit) {
                char shown[TOKEN_SHOWN_SIZE] = "";
                if (name) describe_token(argument_token(name), shown);
                report_unknown_unit("boilcalc: ", name ? shown : "(없음)");
                return 2;
            }
            command.equation.unit = *unit;
        } else if (std::strcmp(argument, "--curve") == 0) {
            if (argc - i - 1 < 3) {
                console_error("boilcalc: --curve 뒤에 처음 압력, 끝 압력, 점의 수 세 값을 적으세요\n"
                              "(예: --curve 1e-4 1 20).\n");
                return 2;
            }
            command.curve = true;
            for (const char*& value : command.curve_values) value = argv[++i];
        } else if (is_option(argument)) {
            return refuse_argument("boilcalc", argument);
        } else {
            if (command.count <= MAX_VALUES) command.values[command.count] = argument;
            command.count = count_one_more(command.count);
        }
    }
    if (command.lines && command.curve) {
        console_error("boilcalc: '-'와 --curve는 함께 쓸 수 없습니다. 둘 가운데 하나만 적으세요.\n");
        return 2;
    }
    if (command.lines && command.count > 0) {
        if (command.equation.form == EquationForm::ln) {
            console_error("boilcalc: '-'를 쓰면 p, A, B, C는 표준 입력에서 한 줄에 네 개씩 읽습니다.\n"
                          "숫자 인자는 빼고 다시 실행하세요.\n");
        } else {
            console_error("boilcalc: '-'를 쓰면 p와 계수는 표준 입력에서 한 줄씩 읽습니다.\n"
                          "숫자 인자는 빼고 다시 실행하세요.\n");
        }
        return 2;
    }
    return std::nullopt;
}

// The coefficients among the values, from `first` on: checked and stored in the equation.
// Returns 2 after a message where they are wrong.
std::optional<int> read_coefficients(CommandLine& command, int first)
{
    VapourEquation& e = command.equation;
    int given = command.count - first;
    // The values past the form's last coefficient are only named.
    int most = form_coefficients(e.form).most;
    int usable = given < most ? given : most;
    for (int i = 0; i < usable; ++i) {
        const char* text = command.values[first + i];
        if (!parse_number(text, std::strlen(text), e.coefficient[i])) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(argument_token(text), shown);
            Pressure pressure;
            if (parse_pressure(text, std::strlen(text), e.unit, pressure) == PressureFault::none) {
                console_error("boilcalc: 계수에는 단위를 붙이지 마세요: %s\n"
                              "압력의 단위는 압력에 붙이거나 --unit으로 적으세요.\n",
                              shown);
            } else {
                console_error("boilcalc: 숫자가 아닌 인자입니다: %s\n"
                              "소수점은 '.'으로 쓰고 숫자 뒤에 글자나 기호를 붙이지 마세요\n%s.\n",
                              shown, EXAMPLE);
            }
            return 2;
        }
    }
    if (coefficient_count_fits(e.form, given)) return std::nullopt;
    if (e.form == EquationForm::ln && !command.curve) {
        // The design's four numbers, as the form has always named them.
        if (given > 3) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(argument_token(command.values[first + 3]), shown);
            console_error("boilcalc: 숫자는 p, A, B, C 네 개만 적으세요. 남는 인자: %s\n", shown);
        } else {
            console_error("boilcalc: 숫자가 %d개뿐입니다. p, A, B, C 네 숫자를 모두 적으세요\n%s.\n",
                          command.count, EXAMPLE);
        }
        return 2;
    }
    console_error("boilcalc: %s 식에는 계수를 %s 적으세요. 적은 계수: %d개\n예: %s\n", form_name(e.form),
                  coefficient_count_text(e.form).text, given, form_example(e.form));
    return 2;
}

// A pressure argument, in the equation's unit (and the unit it was given in). Returns 2
// after a message where it is wrong.
std::optional<int> read_pressure_argument(const char* text, PressureUnit equation_unit, Pressure& pressure)
{
    PressureFault fault = parse_pressure(text, std::strlen(text), equation_unit, pressure);
    if (fault == PressureFault::none) return std::nullopt;
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    if (fault == PressureFault::unknown_unit) {
        report_unknown_unit("boilcalc: ", shown);
    } else {
        console_error("boilcalc: 숫자가 아닌 인자입니다: %s\n"
                      "압력은 숫자로 적고, 단위는 빈칸 없이 붙이세요%s.\n",
                      shown, PRESSURE_EXAMPLE);
    }
    return 2;
}

// ---------------------------------------------------------------- one line of input

enum class LineFault {
    none,
    not_a_number,  // field `field` is no number: `token`
    unknown_unit,  // the pressure's unit is none of the units: `token`
    unit_on_coefficient,  // field `field` is a number with a unit: `token`
    wrong_count,   // the coefficients are too few or too many for the form
};

struct LineReading {
    double p = 0;  // in the equation's unit
    int count = 0;  // tokens on the line, up to the largest int
    LineFault fault = LineFault::none;
    int field = 0;  // not_a_number: which one, from 1
    Token token{};  // the bad token
};

// The pressure field of a line, read as a number or a number with a unit.
void read_line_pressure(InputReader& input, const VapourEquation& e, LineReading& line)
{
    if (read_number_or_token(input, line.p, line.token) == ReadStatus::ok) return;
    Pressure pressure;
    PressureFault fault = PressureFault::not_a_number;
    // A unit is glued to a number that is itself short: the whole token is at hand.
    if (line.token.length <= TOKEN_KEPT_BYTES) fault = parse_pressure(line.token.bytes, line.token.length, e.unit, pressure);
    if (fault == PressureFault::none) {
        line.p = convert_pressure(pressure.value, pressure.unit, e.unit);
    } else {
        line.fault = fault == PressureFault::unknown_unit ? LineFault::unknown_unit : LineFault::not_a_number;
        line.field = 1;
    }
}

// Reads the tokens of the current line, up to its end (not past it).
LineReading read_line(InputReader& input, VapourEquation& e)
{
    LineReading line;
    int fields = 1 + form_coefficients(e.form).most;
    while (!line_ended(input)) {
        if (line.fault != LineFault::none || line.count >= fields) {
            // A token past the fields, or after a fault, is only counted.
            skip_token(input);
        } else if (line.count == 0) {
            read_line_pressure(input, e, line);
        } else if (read_number_or_token(input, e.coefficient[line.count - 1], line.token) != ReadStatus::ok) {
            Pressure pressure;
            bool with_unit = line.token.length <= TOKEN_KEPT_BYTES &&
                             parse_pressure(line.token.bytes, line.token.length, e.unit, pressure) == PressureFault::none;
            line.fault = with_unit ? LineFault::unit_on_coefficient : LineFault::not_a_number;
            line.field = line.count + 1;
        }
        line.count = count_one_more(line.count);
    }
    if (line.fault == LineFault::none) {
        // The coefficients not given are 0.
        for (int i = line.count - 1; i >= 0 && i < MAX_COEFFICIENTS; ++i) e.coefficient[i] = 0;
        if (line.count == 0 || !coefficient_count_fits(e.form, line.count - 1)) line.fault = LineFault::wrong_count;
    }
    return line;
}

// The message of a line with a wrong count of values.
void report_wrong_count(const char* prefix, const LineReading& line, EquationForm form)
{
    if (line.count == std::numeric_limits<int>::max()) {
        console_error("%s값이 너무 많습니다. 한 줄에 p와 계수만 적으세요.\n", prefix);
    } else if (form == EquationForm::ln) {
        console_error("%s값이 %d개입니다.\np, A, B, C 네 숫자를 적으세요.\n", prefix, line.count);
    } else {
        console_error("%s값이 %d개입니다.\np 뒤에 계수를 %s 적으세요.\n", prefix, line.count,
                      coefficient_count_text(form).text);
    }
}

// Answers one line that is not blank. Returns true where it gave a temperature.
bool answer_line(InputReader& input, VapourEquation& e, long number, bool full)
{
    LineReading line = read_line(input, e);
    if (line.fault == LineFault::none) {
        BoilingResult result = solve_boiling_temperature(e, line.p);
        if (result.status != BoilingStatus::no_root) {
            write_answer(result.temperature, full);
            return true;
        }
        write_no_answer();
        report_no_boiling_temperature(line_prefix(number).text, result, e, false);
        return false;
    }
    write_no_answer();
    LinePrefix prefix = line_prefix(number);
    char shown[TOKEN_SHOWN_SIZE];
    switch (line.fault) {
    case LineFault::not_a_number:
        describe_token(line.token, shown);
        console_error("%s%d번째 값이 숫자가 아닙니다(소수점은 '.'): %s\n", prefix.text, line.field, shown);
        break;
    case LineFault::unknown_unit:
        describe_token(line.token, shown);
        report_unknown_unit(prefix.text, shown);
        break;
    case LineFault::unit_on_coefficient:
        describe_token(line.token, shown);
        console_error("%s계수에는 단위를 붙이지 마세요: %s\n", prefix.text, shown);
        break;
    case LineFault::wrong_count:
    case LineFault::none:
        report_wrong_count(prefix.text, line, e.form);
        break;
    }
    return false;
}

// Every line of standard input, in order; a blank line is answered by a blank line.
int answer_lines(InputReader& input, VapourEquation& e, bool full)
{
    int status = 0;
    long number = 1;
    for (bool more = input_left(input); more; more = next_line(input), number = count_one_more(number)) {
        if (line_ended(input)) {
            console_bytes("\n", 1);
            continue;
        }
        if (!answer_line(input, e, number, full)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("boilcalc", number) : status;
}

// ---------------------------------------------------------------- the arguments

// One pressure and the coefficients, given as arguments.
int answer_arguments(CommandLine& command)
{
    if (command.count == 0) {
        // Nothing at all: the design's four numbers are asked for.
        if (command.equation.form == EquationForm::ln) {
            console_error("boilcalc: p, A, B, C 네 숫자를 적으세요%s.\n", EXAMPLE);
        } else {
            console_error("boilcalc: 압력 p와 %s 식의 계수를 적으세요.\n예: %s\n", form_name(command.equation.form),
                          form_example(command.equation.form));
        }
        return 2;
    }
    VapourEquation& e = command.equation;
    Pressure pressure{};
    if (std::optional<int> wrong = read_pressure_argument(command.values[0], e.unit, pressure)) return *wrong;
    if (std::optional<int> wrong = read_coefficients(command, 1)) return *wrong;
    BoilingResult result = solve_boiling_temperature(e, convert_pressure(pressure.value, pressure.unit, e.unit));
    if (result.status == BoilingStatus::no_root) {
        report_no_boiling_temperature("boilcalc: ", result, e, true);
        return 1;
    }
    write_answer(result.temperature, command.full);
    return 0;
}

// ---------------------------------------------------------------- the curve

// A pressure between the ends of a curve, to 15 significant digits: the p that the line
// shows is the p its temperature was found for, and 0.001 is not 0.0010000000000000002.
double shown_pressure(double p)
{
    char text[32];
    int n = std::snprintf(text, sizeof text, "%.15g", p);
    double rounded = p;
    if (n > 0 && static_cast<std::size_t>(n) < sizeof text) parse_number(text, static_cast<std::size_t>(n), rounded);
    return rounded;
}

// N pressures evenly spaced in ln p from FROM to TO, a line "p<TAB>T" each, p in FROM's unit.
int answer_curve(CommandLine& command)
{
    VapourEquation& e = command.equation;
    Pressure ends[2];
    for (int i = 0; i < 2; ++i) {
        const char* text = command.curve_values[i];
        if (std::optional<int> wrong = read_pressure_argument(text, e.unit, ends[i])) return *wrong;
        if (!(ends[i].value > 0)) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(argument_token(text), shown);
            console_error("boilcalc: --curve의 압력은 0보다 커야 합니다: %s\n"
                          "FROM과 TO에 0보다 큰 압력을 적으세요(예: --curve 1e-4 1 20).\n",
                          shown);
            return 2;
        }
    }
    double points = 0;
    const char* n_text = command.curve_values[2];
    if (!parse_number(n_text, std::strlen(n_text), points) || !(points >= MIN_CURVE_POINTS) ||
        !(points <= MAX_CURVE_POINTS) || points != static_cast<double>(static_cast<int>(points))) {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(argument_token(n_text), shown);
        console_error("boilcalc: --curve의 점의 수가 아닙니다: %s\n점의 수는 %d에서 %d까지의 정수로 적으세요.\n", shown,
                      MIN_CURVE_POINTS, MAX_CURVE_POINTS);
        return 2;
    }
    if (std::optional<int> wrong = read_coefficients(command, 0)) return *wrong;

    PressureUnit shown_unit = ends[0].unit;
    double ln_from = correct_log(ends[0].value);
    double ln_to = correct_log(convert_pressure(ends[1].value, ends[1].unit, shown_unit));
    int n = static_cast<int>(points);
    int status = 0;
    for (int i = 0; i < n; ++i) {
        double p = i == 0 ? ends[0].value
                          : (i == n - 1 ? convert_pressure(ends[1].value, ends[1].unit, shown_unit)
                                        : shown_pressure(correct_exp(ln_from + (ln_to - ln_from) * i / (n - 1))));
        char text[VALUE_TEXT_SIZE];
        std::size_t length = format_value(p, true, text);
        text[length++] = '\t';
        console_bytes(text, length);
        BoilingResult result = solve_boiling_temperature(e, convert_pressure(p, shown_unit, e.unit));
        if (result.status == BoilingStatus::no_root) {
            write_no_answer();
            report_no_boiling_temperature(line_prefix(i + 1).text, result, e, false);
            status = 1;
        } else {
            write_answer(result.temperature, command.full);
        }
    }
    return status;
}

}  // namespace

int boiling_command(int argc, char** argv, InputReader& input)
{
    CommandLine command;
    if (std::optional<int> wrong = read_command_line(argc, argv, command)) return *wrong;
    if (command.lines) return answer_lines(input, command.equation, command.full);
    if (command.curve) return answer_curve(command);
    return answer_arguments(command);
}
