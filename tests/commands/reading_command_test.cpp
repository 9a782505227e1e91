// What the programs read as typed or refuse: a byte-order mark before the input, an option
// given twice, units in the wrong case, the curve's pressures and boilcalc's --range.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "command_runner.h"
#include "expected_texts.h"
#include "test_files.h"
#include "test_names.h"

namespace {

const std::string& table_directory()
{
    static const std::string directory = make_table_directory("Fe\nNi\nCr\n", "55.845\n58.6934\n51.996\n");
    return directory;
}

struct ReadingCase {
    bool compconv;
    std::vector<std::string> arguments;
    std::string input;  // standard input
    int status;
    std::string out;  // standard output, exactly; where `in_out`, a text it holds
    std::string err;  // standard error, exactly
    bool in_out = false;
};

std::string reading_name(const testing::TestParamInfo<ReadingCase>& k)
{
    return command_row_name(k.param.compconv, k.param.arguments, k.index);
}

// The table holds rows of both programs, and each binary runs its own program's rows.
class ReadingScripted : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingScripted, IsAsTypedOrRefused)
{
    const ReadingCase& k = GetParam();
    CommandOptions options;
    options.directory = table_directory();
    options.arguments = k.arguments;
    CommandRun run = run_in_process(k.compconv ? COMPCONV : BOILCALC, k.input, InputKind::pipe, options);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    if (k.in_out) {
        EXPECT_NE(run.out.find(k.out), std::string::npos) << escaped(run.out);
    } else {
        EXPECT_EQ(run.out, k.out) << escaped(run.out);
    }
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

const std::string MARK = "\xEF\xBB\xBF";

// A file saved as "UTF-8 with BOM" given to every reader of standard input: the mark is no
// part of the first line or answer; the lines forms write it back before their answers.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMark, ReadingScripted,
    testing::ValuesIn(rows_of_tested_program<ReadingCase>(
        {ReadingCase{false, {"-"}, MARK + "1 4000 1.5 -8\n1 4000 0 2\n", 0, MARK + "1397.049601\n2000.000000\n", ""},
         ReadingCase{false, {"-"}, MARK + "\n1 4000 0 2\n", 0, MARK + "\n2000.000000\n", ""},
         // Only at the start: a mark on a later line is that line's first value.
         ReadingCase{false,
                     {"-"},
                     "1 4000 0 2\n" + MARK + "1 4000 0 2\n",
                     1,
                     "2000.000000\nnan\n",
                     "boilcalc: 2번째 줄: 1번째 값이 숫자가 아닙니다(소수점은 '.'): " + MARK + "1\n"},
         ReadingCase{false, {}, MARK + "1 4000 1.5 -8\n", 0, "비등온도 : 1397.049601\n", "", true},
         ReadingCase{true, {"--to-wt", "-"}, MARK + "Fe 0.5 Ni\n", 0, MARK + "Fe\t48.756574\tNi\t51.243426\n", ""},
         ReadingCase{true, {}, MARK + "1\n2\nFe 0.5\nNi\n3\n", 0, "Fe: 48.756574%\nNi: 51.243426%\n", "", true}})),
    reading_name);

// Every option of both programs, given twice: refused, however the two are written, before
// anything is answered.
using messages::option_twice;

INSTANTIATE_TEST_SUITE_P(
    OptionTwice, ReadingScripted,
    testing::ValuesIn(rows_of_tested_program<ReadingCase>(
        {ReadingCase{
             false, {"--full", "--full", "1", "4000", "1.5", "-8"}, "", 2, "", option_twice("boilcalc", "--full")},
         ReadingCase{false,
                     {"--form", "log10", "1", "4.911", "-9701", "--form", "log10"},
                     "",
                     2,
                     "",
                     option_twice("boilcalc", "--form")},
         ReadingCase{false,
                     {"--unit", "bar", "--unit", "Pa", "1", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     option_twice("boilcalc", "--unit")},
         ReadingCase{false,
                     {"--celsius", "--form", "antoine", "--celsius", "760", "8.07131", "1730.63", "233.426"},
                     "",
                     2,
                     "",
                     option_twice("boilcalc", "--celsius")},
         ReadingCase{false,
                     {"--curve", "1", "2", "3", "--curve", "1", "2", "3", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     option_twice("boilcalc", "--curve")},
         ReadingCase{false, {"-", "-"}, "1 4000 0 2\n", 2, "", option_twice("boilcalc", "-")},
         // The first of two wrong things is named: here the option twice, there the form.
         ReadingCase{false, {"--full", "--full", "--form", "x"}, "", 2, "", option_twice("boilcalc", "--full")},
         ReadingCase{
             true, {"--to-mole", "Fe", "50", "Ni", "--to-mole"}, "", 2, "", option_twice("compconv", "--to-mole")},
         ReadingCase{
             true, {"--full", "--to-wt", "--full", "Fe", "0.5", "Ni"}, "", 2, "", option_twice("compconv", "--full")},
         ReadingCase{true,
                     {"--standard", "--standard", "--to-wt", "Fe", "0.5", "Ni"},
                     "",
                     2,
                     "",
                     option_twice("compconv", "--standard")},
         ReadingCase{true,
                     {"--table", ".", "--table", ".", "--to-wt", "Fe", "0.5", "Ni"},
                     "",
                     2,
                     "",
                     option_twice("compconv", "--table")},
         ReadingCase{true,
                     {"--to-wt", "--elements", "--elements", "-"},
                     "Fe 0.5 Ni\n",
                     2,
                     "",
                     option_twice("compconv", "--elements")},
         ReadingCase{
             true, {"--to-wt", "--sheet", "--sheet"}, "Fe,Ni\n0.5,\n", 2, "", option_twice("compconv", "--sheet")},
         // Once each, the same command answers.
         ReadingCase{
             true, {"--table", ".", "--to-wt", "Fe", "0.5", "Ni"}, "", 0, "Fe\t48.756574\tNi\t51.243426\n", ""}})),
    reading_name);

// A unit in the wrong case stays refused (mPa and MPa differ), and the unit it spells in
// another case is named, with its words, wherever a unit is read.
std::string other_case(const std::string& first, const std::string& unit)
{
    return first + "\n단위는 대소문자를 가립니다. 대소문자만 다른 단위: " + unit +
           "\n그 단위라면 대소문자를 맞춰 다시 적으세요.\n";
}

INSTANTIATE_TEST_SUITE_P(
    UnitCase, ReadingScripted,
    testing::ValuesIn(rows_of_tested_program<ReadingCase>(
        {ReadingCase{false,
                     {"760torr", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     other_case("boilcalc: 알 수 없는 압력 단위입니다: 760torr", "Torr (토르)")},
         ReadingCase{false,
                     {"1BAR", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     other_case("boilcalc: 알 수 없는 압력 단위입니다: 1BAR", "bar (바)")},
         ReadingCase{false,
                     {"--unit", "mmhg", "760", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     other_case("boilcalc: 알 수 없는 압력 단위입니다: mmhg", "mmHg (수은주 밀리미터)")},
         // mPa is a prefixed unit of its own, 10⁹ from MPa: no hint of another case.
         ReadingCase{false,
                     {"--curve", "1", "1mPa", "3", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     "boilcalc: 알 수 없는 압력 단위입니다: 1mPa\n"
                     "밀리파스칼은 쓸 수 있는 단위가 아닙니다. 아래 단위로 바꿔 적으세요.\n"
                     "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi\n"},
         ReadingCase{false,
                     {"-"},
                     "760mmhg 4000 1.5 -8\n1 4000 0 2\n",
                     1,
                     "nan\n2000.000000\n",
                     other_case("boilcalc: 1번째 줄: 알 수 없는 압력 단위입니다: 760mmhg", "mmHg (수은주 밀리미터)")},
         ReadingCase{false,
                     {"--form", "antoine", "-"},
                     "1PSI 5 1663 45\n",
                     1,
                     "nan\n",
                     other_case("boilcalc: 1번째 줄: 알 수 없는 압력 단위입니다: 1PSI", "psi (제곱인치당 파운드)")},
         // Letters that no unit spells in any case: the list of units.
         ReadingCase{false,
                     {"760torrs", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     "boilcalc: 알 수 없는 압력 단위입니다: 760torrs\n"
                     "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi\n"},
         // t is no unit in any case: not T of Torr, not the tonne.
         ReadingCase{false,
                     {"1t", "4000", "1.5", "-8"},
                     "",
                     2,
                     "",
                     "boilcalc: 알 수 없는 압력 단위입니다: 1t\n"
                     "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi\n"},
         // In its own case the same unit answers.
         ReadingCase{false, {"760Torr", "4000", "1.5", "-8"}, "", 0, "1397.049601\n", ""}})),
    reading_name);

// A curve's column reads like a table: its ends as typed, the pressures between them to 6
// significant digits, each solved as shown (the argument form gives the same answer).
INSTANTIATE_TEST_SUITE_P(CurveColumn, ReadingScripted,
                         testing::ValuesIn(rows_of_tested_program<ReadingCase>(
                             {ReadingCase{false,
                                          {"--curve", "1e-5", "1e-3", "3", "4000", "1.5", "-8"},
                                          "",
                                          0,
                                          "1e-5\t327.824680\n0.0001\t393.237799\n1e-3\t488.175844\n",
                                          ""},
                              ReadingCase{false, {"0.0001", "4000", "1.5", "-8"}, "", 0, "393.237799\n", ""},
                              ReadingCase{false,
                                          {"--curve", "0.010atm", "+1.0", "2", "4000", "1.5", "-8"},
                                          "",
                                          0,
                                          "0.010\t636.109440\n+1.0\t1397.049601\n",
                                          ""},
                              // TO in another unit than FROM's is converted, so it is shown as the inner ones.
                              ReadingCase{false,
                                          {"--curve", "1", "1013.25hPa", "2", "4000", "1.5", "-8"},
                                          "",
                                          0,
                                          "1\t1397.049601\n1\t1397.049601\n",
                                          ""}})),
                         reading_name);

// --range TMIN TMAX, in the equation's scale: a temperature outside it (its ends belong to
// it) is no answer, in every command form; inside, the same bytes as without.
std::string outside(const std::string& prefix, const std::string& found, const std::string& range)
{
    return prefix + "이 p의 비등온도가 --range로 준 범위 밖입니다.\n  찾은 비등온도: " + found + "\n  범위: " + range +
           "\n범위 밖에서는 식이 맞지 않습니다. p와 식, --range를 확인하세요.\n";
}

// Water's Antoine fit for 379 K to 573 K (bar, K), at 150 bar: past the critical point.
const std::vector<std::string> WATER = {"--form", "antoine", "--unit", "bar", "--range", "379", "573"};
std::vector<std::string> water(const std::vector<std::string>& more)
{
    std::vector<std::string> arguments = WATER;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Range, ReadingScripted,
    testing::ValuesIn(rows_of_tested_program<ReadingCase>(
        {ReadingCase{false, water({"150", "3.55959", "643.748", "-198.043"}), "", 1, "",
                     outside("boilcalc: ", "663.347363 K", "379 K ~ 573 K")},
         ReadingCase{false, water({"10", "3.55959", "643.748", "-198.043"}), "", 0, "449.547342\n", ""},
         ReadingCase{false,
                     {"--form", "antoine", "--unit", "bar", "10", "3.55959", "643.748", "-198.043"},
                     "",
                     0,
                     "449.547342\n",
                     ""},
         // The ends belong to the range.
         ReadingCase{false, {"--range", "2000", "3000", "1", "4000", "0", "2"}, "", 0, "2000.000000\n", ""},
         ReadingCase{false, {"--range", "1000", "2000", "1", "4000", "0", "2"}, "", 0, "2000.000000\n", ""},
         ReadingCase{false,
                     {"--range", "1000", "1999.99", "1", "4000", "0", "2"},
                     "",
                     1,
                     "",
                     outside("boilcalc: ", "2000.000000 K", "1000 K ~ 1999.99 K")},
         // The temperature found is written as the answers are: --full gives all its digits.
         ReadingCase{false,
                     {"--full", "--range", "1000", "1999.99", "1", "4000", "0", "2"},
                     "",
                     1,
                     "",
                     outside("boilcalc: ", "2000 K", "1000 K ~ 1999.99 K")},
         // In degrees Celsius where the equation's are; the range as typed.
         ReadingCase{false,
                     {"--form", "antoine", "--unit", "mmHg", "--celsius", "--range", "1", "99.9e0", "760", "8.07131",
                      "1730.63", "233.426"},
                     "",
                     1,
                     "",
                     outside("boilcalc: ", "99.996830 °C", "1 °C ~ 99.9e0 °C")},
         // Lines and curve: nan where the answer is outside, the others unchanged.
         ReadingCase{false,
                     {"--range", "1000", "2000", "-"},
                     "1 4000 1.5 -8\n0.01 4000 1.5 -8\n\n0 1 1 1\n",
                     1,
                     "1397.049601\nnan\n\nnan\n",
                     outside("boilcalc: 2번째 줄: ", "636.109440 K", "1000 K ~ 2000 K") +
                         "boilcalc: 4번째 줄: " + messages::NO_ROOT_SENTENCE},
         ReadingCase{false,
                     {"--curve", "0.01", "1", "3", "--range", "800", "2000", "4000", "1.5", "-8"},
                     "",
                     1,
                     "0.01\tnan\n0.1\t890.737660\n1\t1397.049601\n",
                     outside("boilcalc: 1번째 점: ", "636.109440 K", "800 K ~ 2000 K") +
                         messages::curve_without_answers(3, 1)},
         // Wrong ranges: status 2 and what to write.
         ReadingCase{false,
                     {"1", "4000", "0", "2", "--range", "1000"},
                     "",
                     2,
                     "",
                     "boilcalc: --range 뒤에 식이 맞는 가장 낮은 온도와 가장 높은 온도를\n"
                     "적으세요(예: --range 379 573).\n"},
         ReadingCase{false,
                     {"--range", "379K", "573K", "1", "4000", "0", "2"},
                     "",
                     2,
                     "",
                     "boilcalc: --range의 온도가 숫자가 아닙니다: 379K\n"
                     "온도는 식의 온도 단위로, 단위 없이 숫자만 적으세요(예: --range 379 573).\n"},
         ReadingCase{false,
                     {"--range", "573", "379", "1", "4000", "0", "2"},
                     "",
                     2,
                     "",
                     "boilcalc: --range의 처음 온도가 끝 온도보다 낮지 않습니다.\n"
                     "낮은 온도를 먼저 적으세요(예: --range 379 573).\n"},
         // TMIN must be below TMAX: a range of one temperature is no range.
         ReadingCase{false,
                     {"--range", "2000", "2000", "1", "4000", "0", "2"},
                     "",
                     2,
                     "",
                     "boilcalc: --range의 처음 온도가 끝 온도보다 낮지 않습니다.\n"
                     "낮은 온도를 먼저 적으세요(예: --range 379 573).\n"},
         ReadingCase{false,
                     {"--range", "1", "2", "--range", "1", "3000", "1", "4000", "0", "2"},
                     "",
                     2,
                     "",
                     messages::option_twice("boilcalc", "--range")}})),
    reading_name);

}  // namespace
