// The command form of boilcalc:
//   boilcalc [--full] P A B C   one temperature, from the arguments
//   boilcalc [--full] -         a temperature for each line "p A B C" of standard input
// Each answer is one line: the temperature as the dialogue finds it, or nan in the lines
// form where a line gives none, with the reason on standard error.
#include "boiling_command.h"

#include <cstring>

#include "boiling_root.h"
#include "console.h"

namespace {

constexpr int FIELDS = 4;  // p, A, B, C

constexpr char EXAMPLE[] = "(예: boilcalc 1 4000 1.5 -8)";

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

// The temperature of one set of coefficients; nothing where there is none.
std::optional<double> boiling_temperature(const BoilingCoefficients& c)
{
    BoilingResult result = find_boiling_temperature(c);
    if (result.status == BoilingStatus::no_root) return std::nullopt;
    return result.temperature;
}

// ---------------------------------------------------------------- one line of input

enum class LineFault {
    none,
    not_a_number,  // field `field` is no number
    too_few,       // fewer than FIELDS numbers
    too_many,      // more than FIELDS
};

struct LineReading {
    BoilingCoefficients c{};
    int count = 0;  // tokens on the line
    LineFault fault = LineFault::none;
    int field = 0;  // not_a_number: which one, from 1
};

// Reads the tokens of the current line, up to its end (not past it).
LineReading read_line(InputReader& input)
{
    LineReading line;
    double* fields[FIELDS] = {&line.c.p, &line.c.A, &line.c.B, &line.c.C};
    while (!line_ended(input)) {
        if (line.count < FIELDS && line.fault == LineFault::none) {
            if (read_number(input, *fields[line.count]) != ReadStatus::ok) {
                line.fault = LineFault::not_a_number;
                line.field = line.count + 1;
            }
        }
        // The token goes whole: after a number nothing is left of it, after a failed one
        // its rest (1,5 leaves ,5), and a token past the fields is only counted.
        skip_token(input);
        ++line.count;
    }
    if (line.fault == LineFault::none && line.count < FIELDS) line.fault = LineFault::too_few;
    if (line.fault == LineFault::none && line.count > FIELDS) line.fault = LineFault::too_many;
    return line;
}

// Answers one line that is not blank. Returns true where it gave a temperature.
bool answer_line(InputReader& input, long number, bool full)
{
    LineReading line = read_line(input);
    switch (line.fault) {
    case LineFault::not_a_number:
        write_no_answer();
        console_error("boilcalc: %ld번째 줄: %d번째 값이 숫자가 아닙니다(소수점은 '.').\n", number, line.field);
        return false;
    case LineFault::too_few:
    case LineFault::too_many:
        write_no_answer();
        console_error("boilcalc: %ld번째 줄: 값이 %d개입니다. p, A, B, C 네 숫자를 적으세요.\n", number,
                      line.count);
        return false;
    case LineFault::none:
        break;
    }
    std::optional<double> temperature = boiling_temperature(line.c);
    if (!temperature) {
        write_no_answer();
        console_error("boilcalc: %ld번째 줄: 이 p, A, B, C 값으로는 비등온도가 없습니다.\n", number);
        return false;
    }
    write_answer(*temperature, full);
    return true;
}

// Every line of standard input, in order.
int answer_lines(InputReader& input, bool full)
{
    int status = 0;
    long number = 1;
    for (bool more = input_left(input); more; more = next_line(input), ++number) {
        if (line_ended(input)) continue;  // a blank line
        if (!answer_line(input, number, full)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("boilcalc", number) : status;
}

// ---------------------------------------------------------------- the arguments

// The four numbers given as arguments.
int answer_arguments(const char* const (&numbers)[FIELDS + 1], int count, bool full)
{
    BoilingCoefficients c{};
    double* fields[FIELDS] = {&c.p, &c.A, &c.B, &c.C};
    for (int i = 0; i < count && i < FIELDS; ++i) {
        if (!parse_number(numbers[i], std::strlen(numbers[i]), *fields[i])) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(argument_token(numbers[i]), shown);
            console_error("boilcalc: 숫자가 아닌 인자입니다: %s\n"
                          "숫자는 소수점을 '.'으로 쓰고 뒤에 아무것도 붙이지 않습니다%s.\n",
                          shown, EXAMPLE);
            return 2;
        }
    }
    if (count > FIELDS) {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(argument_token(numbers[FIELDS]), shown);
        console_error("boilcalc: 숫자는 p, A, B, C 네 개만 적습니다. 남는 인자: %s\n", shown);
        return 2;
    }
    if (count < FIELDS) {
        console_error("boilcalc: 숫자가 %d개뿐입니다. p, A, B, C 네 숫자를 모두 적으세요%s.\n", count, EXAMPLE);
        return 2;
    }
    std::optional<double> temperature = boiling_temperature(c);
    if (!temperature) {
        console_error("boilcalc: 이 p, A, B, C 값으로는 비등온도가 없습니다. p가 0보다 큰지,\n"
                      "A, B, C 값이 맞는지 확인하세요.\n");
        return 1;
    }
    write_answer(*temperature, full);
    return 0;
}

}  // namespace

int boiling_command(int argc, char** argv, InputReader& input)
{
    bool full = false;
    bool lines = false;
    // The numbers as given; one more than needed, to name the first that is too many.
    const char* numbers[FIELDS + 1] = {};
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--full") == 0) {
            full = true;
        } else if (std::strcmp(argument, "-") == 0) {
            lines = true;
        } else if (is_option(argument)) {
            return refuse_argument("boilcalc", argument);
        } else {
            if (count <= FIELDS) numbers[count] = argument;
            ++count;
        }
    }
    if (lines && count > 0) {
        console_error("boilcalc: '-'를 쓰면 p, A, B, C는 표준 입력에서 한 줄에 네 개씩 읽습니다.\n"
                      "숫자 인자는 빼고 다시 실행하세요.\n");
        return 2;
    }
    if (lines) return answer_lines(input, full);
    return answer_arguments(numbers, count, full);
}
