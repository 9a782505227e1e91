// boilcalc's options and coefficients: the command line, and the values of the arguments
// and curve forms, each refused with its message where it is wrong.
#include "boiling_options.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "boiling_texts.h"
#include "console.h"

namespace boilcalc {
using namespace console;

namespace {

constexpr char EXAMPLE[] = "(예: boilcalc 1 4000 1.5 -8)";
constexpr char PRESSURE_EXAMPLE[] = "(예: 1atm, 760Torr)";

// A pressure with the letter O where a digit 0 belongs (76O, 1O0kPa): where the text with
// every O as a 0 is a pressure, that text is offered. True where it said so.
bool report_letter_o(const char* text, std::size_t length)
{
    char zeroed[TOKEN_KEPT_BYTES];
    if (length > sizeof zeroed) return false;
    bool any = false;
    for (std::size_t k = 0; k < length; ++k) {
        bool o = text[k] == 'O' || text[k] == 'o';
        any = any || o;
        zeroed[k] = o ? '0' : text[k];
    }
    Pressure pressure;
    if (!any || parse_pressure(zeroed, length, PressureUnit::atm, pressure) != PressureFault::none) return false;
    Token meant;
    meant.length = length;
    std::memcpy(meant.bytes, zeroed, length);
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(meant, shown);
    console_error("숫자에 글자 O가 있습니다. 숫자 0이라면 이렇게 적으세요: %s\n", shown);
    return true;
}

// A unit of the pascal or the bar with an SI prefix that is none of the units (mPa, Mbar):
// named in words, with no hint of another case, since mPa is a factor of 10⁹ from MPa.
bool report_prefixed_unit(const char* unit, std::size_t length)
{
    struct Prefix {
        const char* symbol;
        const char* words;
    };
    static constexpr Prefix PREFIXES[] = {{"m", "밀리"},     {"M", "메가"},     {"k", "킬로"}, {"h", "헥토"},
                                          {"G", "기가"},     {"c", "센티"},     {"d", "데시"}, {"da", "데카"},
                                          {"u", "마이크로"}, {"µ", "마이크로"}, {"n", "나노"}, {"T", "테라"}};
    struct Base {
        const char* symbol;
        const char* words;
        const char* particle;  // after the words: 파스칼은, 바는
    };
    static constexpr Base BASES[] = {{"Pa", "파스칼", "은"}, {"bar", "바", "는"}};
    for (const Prefix& prefix : PREFIXES) {
        std::size_t p = std::strlen(prefix.symbol);
        if (length <= p || std::strncmp(unit, prefix.symbol, p) != 0) continue;
        for (const Base& base : BASES) {
            if (std::strlen(base.symbol) != length - p || std::strncmp(unit + p, base.symbol, length - p) != 0)
                continue;
            console_error("%s%s%s 쓸 수 있는 단위가 아닙니다. 아래 단위로 바꿔 적으세요.\n"
                          "쓸 수 있는 단위: %s\n",
                          prefix.words, base.words, base.particle, UNIT_NAMES);
            return true;
        }
    }
    return false;
}

// An empty argument ('') names nothing to show.
void report_empty_argument()
{
    console_error("boilcalc: 빈 인자가 있습니다. 빈 인자를 빼고 다시 실행하세요.\n");
}

// A command for each form, as its sources print the coefficients.
const char* form_example(EquationForm form)
{
    switch (form) {
    case EquationForm::ln: return "boilcalc 1 4000 1.5 -8";
    case EquationForm::log10: return "boilcalc --form log10 1atm 4.911 -9701";
    case EquationForm::antoine: return "boilcalc --form antoine --unit mmHg --celsius 760 8.07131 1730.63 233.426";
    case EquationForm::dippr101: return "boilcalc --form dippr101 --unit Pa 1atm 73.649 -7258.2 -7.3037 4.1653e-6 2";
    case EquationForm::wagner:
        return "boilcalc --form wagner 1atm \\\n    647.096 22.064MPa -7.870154 1.906774 -2.310330 -2.063390";
    case EquationForm::wagner36:
        return "boilcalc --form wagner36 --unit bar 1atm \\\n    647.3 221.2 -7.76451 1.45838 -2.77580 -1.23303";
    case EquationForm::antoine_ln: return "boilcalc --form antoine-ln --unit Pa 1atm 23.1964 3816.44 -46.13";
    }
    return "";
}

// A --curve command for each form: twenty points over a range its sources cover.
const char* form_curve_example(EquationForm form)
{
    switch (form) {
    case EquationForm::ln: return "boilcalc --curve 0.01 1 20 4000 1.5 -8";
    case EquationForm::log10: return "boilcalc --form log10 --curve 1e-4 1 20 4.911 -9701";
    case EquationForm::antoine: return "boilcalc --form antoine --unit bar --curve 0.1 1 20 5.08354 1663.125 -45.622";
    case EquationForm::dippr101:
        return "boilcalc --form dippr101 --unit Pa --curve 1e3 1e5 20 \\\n    73.649 -7258.2 -7.3037 4.1653e-6 2";
    case EquationForm::wagner:
        return "boilcalc --form wagner --unit MPa --curve 0.01 1 20 \\\n    647.096 22.064 -7.870154 1.906774 -2.310330 -2.063390";
    case EquationForm::wagner36:
        return "boilcalc --form wagner36 --unit bar --curve 0.1 10 20 \\\n    647.3 221.2 -7.76451 1.45838 -2.77580 -1.23303";
    case EquationForm::antoine_ln:
        return "boilcalc --form antoine-ln --unit Pa --curve 1e3 1e5 20 23.1964 3816.44 -46.13";
    }
    return "";
}

// A unit in words, as a message names it beside its symbol.
const char* unit_words(PressureUnit unit)
{
    switch (unit) {
    case PressureUnit::atm: return "표준 기압";
    case PressureUnit::Pa: return "파스칼";
    case PressureUnit::hPa: return "헥토파스칼";
    case PressureUnit::kPa: return "킬로파스칼";
    case PressureUnit::MPa: return "메가파스칼";
    case PressureUnit::bar: return "바";
    case PressureUnit::mbar: return "밀리바";
    case PressureUnit::Torr: return "토르";
    case PressureUnit::mmHg: return "수은주 밀리미터";
    case PressureUnit::psi: return "제곱인치당 파운드";
    }
    return "";
}

// ---------------------------------------------------------------- the options

// The long options and how many values follow each, for --name=value.
constexpr OptionName OPTIONS[] = {{"--full", 0},  {"--celsius", 0},  {"--form", 1},   {"--unit", 1},
                                  {"--curve", 3}, {"--range", 2},    {"--header", 0}, {"--element", 1},
                                  {"--at", 1},    {"--at-curve", 3}, {"--answer", 1}, {"--list-elements", 0}};
constexpr int OPTION_COUNT = static_cast<int>(sizeof OPTIONS / sizeof OPTIONS[0]);

// The option's value: the one given after '=' (--form=antoine), else the next argument;
// nothing where there is none.
const char* option_value(int argc, char** argv, int& i, const char* inline_value)
{
    if (inline_value != nullptr) return inline_value[0] != '\0' ? inline_value : nullptr;
    if (i + 1 >= argc) return nullptr;
    return argv[++i];
}

// --form NAME, with name the option's value (nothing where there is none).
std::optional<int> read_form_option(const char* name, VapourEquation& e)
{
    if (name == nullptr) {
        // The example first: after the list of forms it would pass 80 columns.
        console_error("boilcalc: --form 뒤에 식의 꼴을 적으세요(예: --form log10).\n쓸 수 있는 꼴: %s\n", FORM_NAMES);
        return 2;
    }
    std::optional<EquationForm> form = form_named(name);
    if (!form) {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(argument_token(name), shown);
        console_error("boilcalc: 알 수 없는 식의 꼴입니다: %s\n쓸 수 있는 꼴: %s\n", shown, FORM_NAMES);
        return 2;
    }
    e.form = *form;
    return std::nullopt;
}

// --unit U, with name the option's value (nothing where there is none).
std::optional<int> read_unit_option(const char* name, VapourEquation& e)
{
    if (name == nullptr) {
        // The example first: after the list of units it would pass 80 columns.
        console_error("boilcalc: --unit 뒤에 식의 압력 단위를 적으세요(예: --unit mmHg).\n쓸 수 있는 단위: %s\n",
                      UNIT_NAMES);
        return 2;
    }
    std::optional<PressureUnit> unit = unit_named(name, std::strlen(name));
    if (!unit) {
        report_unknown_unit("boilcalc: ", name, std::strlen(name), 0,
                            unit_named_in_other_case(name, std::strlen(name)));
        return 2;
    }
    e.unit = *unit;
    return std::nullopt;
}

// --curve FROM TO N: the three values are kept, to be read once the options are known.
std::optional<int> read_curve_option(int argc, char** argv, int& i, CommandLine& command)
{
    if (argc - i - 1 < 3) {
        console_error("boilcalc: --curve 뒤에 처음 압력, 끝 압력, 점의 수 세 값을 적으세요\n"
                      "(예: --curve 1e-4 1 20).\n");
        return 2;
    }
    command.curve = true;
    for (const char*& value : command.curve_values) value = argv[++i];
    return std::nullopt;
}

// --range TMIN TMAX: two temperatures, the lower first.
std::optional<int> read_range_option(int argc, char** argv, int& i, TemperatureRange& range)
{
    if (argc - i - 1 < 2) {
        console_error("boilcalc: --range 뒤에 식이 맞는 가장 낮은 온도와 가장 높은 온도를\n"
                      "적으세요(예: --range 379 573).\n");
        return 2;
    }
    double value[2] = {};
    for (int k = 0; k < 2; ++k) {
        const char* text = argv[++i];
        range.typed[k] = text;
        if (!parse_number(text, std::strlen(text), value[k])) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(argument_token(text), shown);
            console_error("boilcalc: --range의 온도가 숫자가 아닙니다: %s\n"
                          "온도는 식의 온도 단위로, 단위 없이 숫자만 적으세요(예: --range 379 573).\n",
                          shown);
            return 2;
        }
    }
    if (!(value[0] < value[1])) {
        console_error("boilcalc: --range의 처음 온도가 끝 온도보다 낮지 않습니다.\n"
                      "낮은 온도를 먼저 적으세요(예: --range 379 573).\n");
        return 2;
    }
    range.given = true;
    range.low = value[0];
    range.high = value[1];
    return std::nullopt;
}

// --element SYMBOL, --at T and --answer UNIT: the value is kept, to be read once the
// options are known.
std::optional<int> read_value_option(const char* option, const char* value, CommandLine& command)
{
    if (std::strcmp(option, "--element") == 0) {
        if (value == nullptr) {
            console_error("boilcalc: --element 뒤에 원소 기호를 적으세요(예: --element Fe 1Pa).\n"
                          "표의 원소는 boilcalc --list-elements로 볼 수 있습니다.\n");
            return 2;
        }
        command.element = value;
    } else if (std::strcmp(option, "--at") == 0) {
        if (value == nullptr) {
            console_error("boilcalc: --at 뒤에 온도를 적으세요(예: --at 700).\n"
                          "온도를 표준 입력에서 한 줄씩 읽으려면 --at -를 적으세요.\n");
            return 2;
        }
        command.at = value;
    } else {
        if (value == nullptr) {
            console_error("boilcalc: --answer 뒤에 답의 단위를 적으세요(예: --answer C, --answer Pa).\n"
                          "온도는 K 또는 C, 압력은 --unit의 단위로 적습니다.\n");
            return 2;
        }
        command.answer = value;
    }
    return std::nullopt;
}

// --at-curve TFROM TTO N: the three values are kept, to be read once the options are known.
std::optional<int> read_at_curve_option(int argc, char** argv, int& i, CommandLine& command)
{
    if (argc - i - 1 < 3) {
        console_error("boilcalc: --at-curve 뒤에 처음 온도, 끝 온도, 점의 수 세 값을 적으세요\n"
                      "(예: --at-curve 600 700 11).\n");
        return 2;
    }
    command.at_curve = true;
    for (const char*& value : command.at_curve_values) value = argv[++i];
    return std::nullopt;
}

// The argument argv[i], an option or a value; i moves past an option's own values.
std::optional<int> read_argument(int argc, char** argv, int& i, CommandLine& command)
{
    const char* argument = argv[i];
    // --form=antoine is --form antoine; an option of no value or of several takes no '='.
    const char* inline_value = nullptr;
    if (std::optional<InlineOption> given = inline_option(argument, OPTIONS, OPTION_COUNT)) {
        if (given->option->values != 1) return refuse_inline_option("boilcalc", *given, argument);
        argument = given->option->name;
        inline_value = given->value;
    }
    // "-", which chooses the lines form, is given once as the options are.
    if (is_option(argument) || std::strcmp(argument, "-") == 0) {
        if (std::optional<int> twice = refuse_option_twice("boilcalc", command.options, argument)) return twice;
    }
    if (std::strcmp(argument, "--full") == 0) {
        command.full = true;
    } else if (std::strcmp(argument, "-") == 0) {
        command.lines = true;
    } else if (std::strcmp(argument, "--celsius") == 0) {
        command.equation.celsius = true;
    } else if (std::strcmp(argument, "--header") == 0) {
        command.header = true;
    } else if (std::strcmp(argument, "--form") == 0) {
        command.form_given = true;
        return read_form_option(option_value(argc, argv, i, inline_value), command.equation);
    } else if (std::strcmp(argument, "--element") == 0 || std::strcmp(argument, "--at") == 0 ||
               std::strcmp(argument, "--answer") == 0) {
        return read_value_option(argument, option_value(argc, argv, i, inline_value), command);
    } else if (std::strcmp(argument, "--at-curve") == 0) {
        return read_at_curve_option(argc, argv, i, command);
    } else if (std::strcmp(argument, "--list-elements") == 0) {
        command.list_elements = true;
    } else if (std::strcmp(argument, "--unit") == 0) {
        return read_unit_option(option_value(argc, argv, i, inline_value), command.equation);
    } else if (std::strcmp(argument, "--curve") == 0) {
        return read_curve_option(argc, argv, i, command);
    } else if (std::strcmp(argument, "--range") == 0) {
        return read_range_option(argc, argv, i, command.range);
    } else if (is_option(argument)) {
        return refuse_argument("boilcalc", argument);
    } else {
        if (command.count <= MAX_VALUES) command.values[command.count] = argument;
        command.count = count_one_more(command.count);
    }
    return std::nullopt;
}

// The forms that exclude each other, once every argument is read.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
std::optional<int> check_forms(const CommandLine& command)
{
    if (command.list_elements) {
        // Only how the table's temperatures are written goes with the table.
        bool alone =
            command.count == 0 && command.options.count == 1 + (command.full ? 1 : 0) + (command.header ? 1 : 0);
        if (alone) return std::nullopt;
        console_error("boilcalc: --list-elements에는 --full과 --header만 함께 쓸 수 있습니다.\n"
                      "다른 옵션과 값은 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (command.header && !command.curve && !command.at_curve) {
        console_error("boilcalc: --header는 --curve, --at-curve, --list-elements와 함께 적으세요.\n"
                      "첫 줄에 열의 이름(곡선은 단위도)을 씁니다(예: --header --curve 1e-4 1 20).\n");
        return 2;
    }
    int faces = (command.lines ? 1 : 0) + (command.curve ? 1 : 0) + (command.at ? 1 : 0) + (command.at_curve ? 1 : 0);
    if (faces > 1 && !(command.lines && command.curve && faces == 2)) {
        console_error("boilcalc: --at, --at-curve, --curve, '-'는 함께 쓸 수 없습니다. 하나만 적으세요.\n"
                      "온도를 한 줄씩 읽으려면 '-' 대신 --at -를 적으세요.\n");
        return 2;
    }
    if (command.element && (command.form_given || command.range.given)) {
        console_error("boilcalc: --element를 쓰면 식과 계수, 온도 범위는 표에서 가져옵니다.\n"
                      "--form, --range와 계수는 빼고 다시 실행하세요.\n");
        return 2;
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

// ---------------------------------------------------------------- the values

// The message of a coefficient that is no number, or a number with a unit.
void report_bad_coefficient(const char* text, PressureUnit equation_unit)
{
    if (text[0] == '\0') {
        report_empty_argument();
        return;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    Pressure pressure;
    if (number_size(text, std::strlen(text)) == NumberSize::too_large) {
        report_too_large("boilcalc: ", shown);
    } else if (parse_pressure(text, std::strlen(text), equation_unit, pressure) == PressureFault::none) {
        console_error("boilcalc: 계수에는 단위를 붙이지 마세요: %s\n"
                      "압력의 단위는 압력에 붙이거나 --unit으로 적으세요.\n",
                      shown);
    } else {
        console_error("boilcalc: 숫자가 아닌 인자입니다: %s\n", shown);
        if (!report_letter_o(text, std::strlen(text))) {
            console_error("소수점은 '.'으로 쓰고 숫자 뒤에 글자나 기호를 붙이지 마세요\n%s.\n", EXAMPLE);
        }
    }
}

// The message of a count of coefficients that the form does not take.
void report_coefficient_count(const CommandLine& command, int first)
{
    const VapourEquation& e = command.equation;
    int given = command.count - first;
    if (e.form == EquationForm::ln && !command.curve && !command.at && !command.at_curve) {
        // The dialogue's four numbers, as the ln form has always named them.
        if (given > 3) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(argument_token(command.values[first + 3]), shown);
            console_error("boilcalc: 숫자는 p, A, B, C 네 개만 적으세요. 남는 인자: %s\n", shown);
        } else {
            console_error("boilcalc: 숫자가 %d개뿐입니다. p, A, B, C 네 숫자를 모두 적으세요\n%s.\n", command.count,
                          EXAMPLE);
        }
        return;
    }
    console_error("boilcalc: %s 식에는 계수를 %s 적으세요. 적은 계수: %d개\n", form_name(e.form),
                  coefficient_count_text(e.form).text, given);
    report_missing_exponent(e.form, given);
    if (command.at || command.at_curve) {
        // The temperature comes first, then the coefficients, in every form.
        console_error("예: boilcalc --form log10 --at 1500 4.911 -9701\n");
    } else {
        console_error("예: %s\n", command.curve ? form_curve_example(e.form) : form_example(e.form));
    }
}

}  // namespace

// The coefficients among the values, from `first` on: checked and stored in the equation.
std::optional<int> read_coefficients(CommandLine& command, int first)
{
    VapourEquation& e = command.equation;
    int given = command.count - first;
    // The values past the form's last coefficient are only named.
    int most = form_coefficients(e.form).most;
    int usable = given < most ? given : most;
    for (int i = 0; i < usable; ++i) {
        const char* text = command.values[first + i];
        if (i == 1 && is_wagner(e.form)) {
            // Wagner's pc is a pressure: a unit may be glued to it.
            Pressure pc{};
            if (std::optional<int> wrong = read_pressure_argument(text, e.unit, pc)) return wrong;
            e.coefficient[i] = convert_pressure(pc.value, pc.unit, e.unit);
            continue;
        }
        if (!parse_number(text, std::strlen(text), e.coefficient[i])) {
            report_bad_coefficient(text, e.unit);
            return 2;
        }
    }
    if (coefficient_count_allowed(e.form, given)) return std::nullopt;
    report_coefficient_count(command, first);
    return 2;
}

namespace {

}  // namespace

std::optional<int> read_pressure_argument(const char* text, PressureUnit equation_unit, Pressure& pressure)
{
    PressureFault fault = parse_pressure(text, std::strlen(text), equation_unit, pressure);
    NumberSize size = number_size(text, pressure_number_length(text, std::strlen(text)));
    // 1e-400 reads as 0: a pressure the user typed above zero must not be told it is not.
    if (fault == PressureFault::none && !(pressure.value == 0 && size == NumberSize::too_small)) return std::nullopt;
    if (text[0] == '\0') {
        report_empty_argument();
        return 2;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    if (fault == PressureFault::none) {
        console_error("boilcalc: 압력이 너무 작아 나타낼 수 없습니다: %s\n"
                      "1e-300보다 큰 압력을 적으세요.\n",
                      shown);
    } else if (size == NumberSize::too_large) {
        report_too_large("boilcalc: ", shown);
    } else if (fault == PressureFault::unknown_unit || fault == PressureFault::unit_in_other_case) {
        std::size_t length = std::strlen(text);
        std::optional<PressureUnit> other_case;
        if (fault == PressureFault::unit_in_other_case) other_case = pressure.unit;
        report_unknown_unit("boilcalc: ", text, length, pressure_number_length(text, length), other_case);
    } else {
        console_error("boilcalc: 숫자가 아닌 인자입니다: %s\n", shown);
        if (!report_letter_o(text, std::strlen(text))) {
            console_error("압력은 숫자로 적고(소수점은 '.'), 단위는 빈칸 없이 붙이세요%s.\n", PRESSURE_EXAMPLE);
        }
    }
    return 2;
}

namespace {

// A pressure's number as typed, without its unit.
std::string_view typed_number(const char* text)
{
    return {text, pressure_number_length(text, std::strlen(text))};
}

// One end of a curve, FROM or TO: a pressure above zero.
std::optional<int> read_curve_end(const char* text, PressureUnit equation_unit, Pressure& end)
{
    if (std::optional<int> wrong = read_pressure_argument(text, equation_unit, end)) return wrong;
    if (end.value > 0) return std::nullopt;
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    console_error("boilcalc: --curve의 압력은 0보다 커야 합니다: %s\n"
                  "FROM과 TO에 0보다 큰 압력을 적으세요(예: --curve 1e-4 1 20).\n",
                  shown);
    return 2;
}

}  // namespace

std::optional<int> read_curve_points(const char* text, const char* option, int& points)
{
    double value = 0;
    if (parse_number(text, std::strlen(text), value) && value >= MIN_CURVE_POINTS && value <= MAX_CURVE_POINTS &&
        value == static_cast<double>(static_cast<int>(value))) {
        points = static_cast<int>(value);
        return std::nullopt;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    console_error("boilcalc: %s의 점의 수로 쓸 수 없는 값입니다: %s\n점의 수는 %d에서 %d까지의 정수로 적으세요.\n",
                  option, shown, MIN_CURVE_POINTS, MAX_CURVE_POINTS);
    return 2;
}

std::optional<int> read_command_line(int argc, char** argv, CommandLine& command)
{
    for (int i = 1; i < argc; ++i) {
        if (std::optional<int> wrong = read_argument(argc, argv, i, command)) return wrong;
    }
    return check_forms(command);
}

std::optional<int> read_arguments(CommandLine& command, Pressure& pressure)
{
    if (command.count == 0) {
        // Nothing at all: the dialogue's four numbers are asked for.
        if (command.equation.form == EquationForm::ln) {
            console_error("boilcalc: p, A, B, C 네 숫자를 적으세요%s.\n", EXAMPLE);
        } else {
            console_error("boilcalc: 압력 p와 %s 식의 계수를 적으세요.\n예: %s\n", form_name(command.equation.form),
                          form_example(command.equation.form));
        }
        return 2;
    }
    if (std::optional<int> wrong = read_pressure_argument(command.values[0], command.equation.unit, pressure)) {
        return wrong;
    }
    return read_coefficients(command, 1);
}

std::optional<int> read_curve(CommandLine& command, BoilingCurve& curve)
{
    PressureUnit equation_unit = command.equation.unit;
    Pressure from{};
    Pressure to{};
    int points = 0;
    if (std::optional<int> wrong = read_curve_end(command.curve_values[0], equation_unit, from)) return wrong;
    if (std::optional<int> wrong = read_curve_end(command.curve_values[1], equation_unit, to)) return wrong;
    if (std::optional<int> wrong = read_curve_points(command.curve_values[2], "--curve", points)) return wrong;
    if (std::optional<int> wrong = read_coefficients(command, 0)) return wrong;
    curve = boiling_curve({from, typed_number(command.curve_values[0])}, {to, typed_number(command.curve_values[1])},
                          points);
    return std::nullopt;
}

// ---------------------------------------------------------------- shared with the lines reader

CountText coefficient_count_text(EquationForm form)
{
    FormCoefficients n = form_coefficients(form);
    CountText count;
    if (form == EquationForm::dippr101) {
        std::snprintf(count.text, sizeof count.text, "%d개, %d개, %d개", n.least, n.least + 1, n.most);
    } else if (n.least == n.most) {
        std::snprintf(count.text, sizeof count.text, "%d개", n.least);
    } else {
        std::snprintf(count.text, sizeof count.text, "%d개에서 %d개까지", n.least, n.most);
    }
    return count;
}

bool within_range(const TemperatureRange& range, double temperature)
{
    return !range.given || (temperature >= range.low && temperature <= range.high);
}

void report_outside_range(const char* prefix, double temperature, const TemperatureRange& range,
                          const VapourEquation& e, bool full, bool answer_celsius)
{
    // The temperature found as the answer would have been written; the range as typed.
    char found[VALUE_TEXT_SIZE];
    found[format_value(temperature_in_scale(temperature, e.celsius, answer_celsius), full, found)] = '\0';
    char low[TOKEN_SHOWN_SIZE];
    char high[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(range.typed[0]), low);
    describe_token(argument_token(range.typed[1]), high);
    const char* scale = e.celsius ? "°C" : "K";
    console_error("%s이 p의 비등온도가 --range로 준 범위 밖입니다.\n"
                  "  찾은 비등온도: %s %s\n"
                  "  범위: %s %s ~ %s %s\n"
                  "범위 밖에서는 식이 맞지 않습니다. p와 식, --range를 확인하세요.\n",
                  prefix, found, answer_celsius ? "°C" : "K", low, scale, high, scale);
}

void report_temperature_outside_range(const char* prefix, const TemperatureRange& range, const VapourEquation& e)
{
    char low[TOKEN_SHOWN_SIZE];
    char high[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(range.typed[0]), low);
    describe_token(argument_token(range.typed[1]), high);
    const char* scale = e.celsius ? "°C" : "K";
    console_error("%s이 온도는 --range로 준 범위 밖입니다.\n"
                  "  범위: %s %s ~ %s %s\n"
                  "범위 밖에서는 식이 맞지 않습니다. 온도와 --range를 확인하세요.\n",
                  prefix, low, scale, high, scale);
}

void report_unknown_unit(const char* prefix, const char* text, std::size_t length, std::size_t number_length,
                         std::optional<PressureUnit> other_case)
{
    const char* unit = text + number_length;
    std::size_t unit_length = length - number_length;
    Token token;
    token.length = length;
    std::memcpy(token.bytes, text, length < TOKEN_KEPT_BYTES ? length : TOKEN_KEPT_BYTES);
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(token, shown);
    console_error("%s알 수 없는 압력 단위입니다: %s\n", prefix, shown);
    if (number_length > 0 && report_letter_o(text, length)) return;
    if (number_length > 0 && (unit[0] == 'e' || unit[0] == 'E')) {
        console_error("숫자 뒤의 e는 지수입니다. 지수의 숫자까지 적으세요(예: 1e5).\n");
        return;
    }
    if (report_prefixed_unit(unit, unit_length)) return;
    if (!other_case) {
        console_error("쓸 수 있는 단위: %s\n", UNIT_NAMES);
        return;
    }
    // The unit is named with its words: mpa may have meant the millipascal, which MPa is not.
    console_error("단위는 대소문자를 가립니다. 대소문자만 다른 단위: %s (%s)\n"
                  "그 단위라면 대소문자를 맞춰 다시 적으세요.\n",
                  unit_name(*other_case), unit_words(*other_case));
}

// ---------------------------------------------------------------- the answer's units

std::optional<int> read_answer_units(const CommandLine& command, bool pressure, AnswerUnits& answer)
{
    answer.celsius = command.equation.celsius;
    answer.unit = command.equation.unit;
    if (command.answer == nullptr) return std::nullopt;
    const char* text = command.answer;
    std::size_t length = std::strlen(text);
    std::optional<PressureUnit> unit = unit_named(text, length);
    bool scale = std::strcmp(text, "K") == 0 || std::strcmp(text, "C") == 0;
    if (pressure && unit) {
        answer.unit = *unit;
        return std::nullopt;
    }
    if (!pressure && scale) {
        answer.celsius = text[0] == 'C';
        return std::nullopt;
    }
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    if (pressure && scale) {
        console_error("boilcalc: 이 명령은 압력을 답합니다. --answer에는 압력 단위를 적으세요: %s\n"
                      "쓸 수 있는 단위: %s\n",
                      shown, UNIT_NAMES);
    } else if (pressure) {
        report_unknown_unit("boilcalc: --answer: ", text, length, 0, unit_named_in_other_case(text, length));
    } else if (unit) {
        console_error("boilcalc: 이 명령은 온도를 답합니다. --answer에는 K 또는 C를 적으세요: %s\n", shown);
    } else {
        console_error("boilcalc: --answer의 온도 단위로 쓸 수 없는 값입니다: %s\n"
                      "온도는 K 또는 C로 적으세요(예: --answer C).\n",
                      shown);
    }
    return 2;
}

void write_curve_header(bool header, bool temperature_first, bool celsius, PressureUnit unit)
{
    if (!header) return;
    char text[64];
    const char* T = celsius ? "T/°C" : "T/K";
    int n = temperature_first ? std::snprintf(text, sizeof text, "%s\tp/%s\n", T, unit_name(unit))
                              : std::snprintf(text, sizeof text, "p/%s\t%s\n", unit_name(unit), T);
    console_bytes(text, static_cast<std::size_t>(n));
}

double temperature_in_scale(double T, bool from_celsius, bool to_celsius)
{
    if (from_celsius == to_celsius) return T;
    return from_celsius ? T + ZERO_CELSIUS : T - ZERO_CELSIUS;
}

std::optional<int> read_temperature_argument(const char* text, const char* what, const char* example, double& T)
{
    if (parse_number(text, std::strlen(text), T)) return std::nullopt;
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(argument_token(text), shown);
    console_error("boilcalc: %s의 온도가 숫자가 아닙니다: %s\n"
                  "온도는 식의 온도 단위로, 단위 없이 숫자만 적으세요(예: %s).\n",
                  what, shown, example);
    return 2;
}

}  // namespace boilcalc
