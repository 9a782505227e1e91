// One answer for each line of standard input ("boilcalc -"), and the answer lines that the
// lines and curve forms both write.
#pragma once

#include "boiling_options.h"
#include "console.h"
#include "vapour_equation.h"

namespace boilcalc {
using namespace console;

// Every line of input, "p coefficients..." in the form of e, in order: a line with its
// temperature for each, "nan" with the reason on standard error where a line gives none, and
// a blank line for a blank one. Returns 0 where every line gave a temperature, 1 otherwise
// (or where the input could not be read). e's coefficients are overwritten.
// Where range is given, a temperature outside it is no answer either.
// With at (--at -), each line is "T coefficients..." and its answer the vapour pressure at T,
// in the unit of units; otherwise the temperature is written in the scale of units.
struct LineAnswers {
    bool full = false;
    bool at = false;
    AnswerUnits units;
};
int answer_lines(InputReader& input, VapourEquation& e, const TemperatureRange& range, const LineAnswers& answers);

// Writes one answer line: the temperature.
void write_answer(double temperature, bool full);

// The answer line of a line that gives no temperature.
void write_no_answer();

// What a message is about: line `number` of the answers, or point `number` of a curve.
enum class Counted {
    line,
    point
};
struct Numbered {
    long number;
    Counted what;
};

// The prefix of a message about it: "boilcalc: N번째 줄: " (or 점), formatted only where a
// message is written.
struct LinePrefix {
    char text[48];
};
LinePrefix numbered_prefix(Numbered where);

// The prefix of where, or "boilcalc: " alone where there is none (an answer to arguments).
LinePrefix prefix_of(const Numbered* where);

// The answer line of a solved equation: its temperature, or "nan" with the reason after the
// prefix of `where` on standard error where it has none (no root, or one outside range).
// Returns true where it wrote a temperature: in degrees Celsius where answer_celsius is
// true, in kelvin otherwise.
bool write_result(const BoilingResult& result, const VapourEquation& e, const TemperatureRange& range, Numbered where,
                  bool full, bool answer_celsius);

}  // namespace boilcalc
