// boilcalc's metal table and its vapour pressures at a temperature, as a script runs them:
// the arguments or lines in, the answers alone out, a failure on standard error with its
// status. The expected temperatures and pressures were computed apart, by bisection and
// evaluation of the printed equations in Python.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_names.h"

namespace {

// Runs boilcalc as a script would, with its arguments and a piped standard input, and compares the
// exit status, standard output and standard error byte for byte. The parameterised suite takes
// each ElementCase through one run. element_name turns a case into its test name. Two further
// tests check the table that --list-elements prints, line by line, and that an element's answers
// match those of --form log10 given the same line's coefficients.
const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);

// One scripted run: the arguments as given, the text piped to standard input (empty for none), and
// the status and both streams expected exactly.
struct ElementCase {
    std::vector<std::string> arguments;
    std::string input;  // standard input
    int status;
    std::string out;  // standard output, exactly
    std::string err;  // standard error, exactly
};

// The name is built from the case's arguments and its place in the list; gtest needs each
// generated name to be unique and made only of letters, digits and underscores.
std::string element_name(const testing::TestParamInfo<ElementCase>& k)
{
    return command_row_name(false, k.param.arguments, k.index);
}

class ElementScripted : public testing::TestWithParam<ElementCase> {};

TEST_P(ElementScripted, AnswersOrFailsWithAReason)
{
    const ElementCase& k = GetParam();
    RunOptions options;
    options.arguments = k.arguments;
    // InputKind::pipe feeds the input through a pipe, so the program reads it as a script's input,
    // not a person's.
    ScriptedRun run = run_scripted(BOILCALC, k.input, InputKind::pipe, options);
    // A run that timed out is not compared, since its status and output would only say that it was
    // stopped.
    ASSERT_FALSE(run.timed_out);
    // A wrong status prints standard error, where the program gives its reason.
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

// Six equation values shared by the wagner cases, placed after each case's own options; the second
// carries its unit in the token ("22.064MPa").
const std::string WAGNER_WATER[] = {"647.096", "22.064MPa", "-7.870154", "1.906774", "-2.310330", "-2.063390"};

// Takes the arguments by value, appends the six values to that copy and returns it, so the
// caller's list is left as it was.
std::vector<std::string> with_wagner_water(std::vector<std::string> arguments)
{
    for (const std::string& c : WAGNER_WATER) arguments.push_back(c);
    return arguments;
}

// Status 0 is an answer, 1 a value or line the equations cannot answer, and 2 a misuse of options,
// such as an unknown element, faces that exclude each other or a wrong --answer. With "--at -",
// each input line gets one output line: "700 5.378 -6286" gives 0.000250035, an empty line gives
// an empty line, and "800 x" gives nan and makes the status 1.
INSTANTIATE_TEST_SUITE_P(
    Boilcalc, ElementScripted,
    testing::Values(
        // T from p on the element's curve: iron's solid line, zinc's liquid one.
        ElementCase{{"--element", "Fe", "1Pa"}, "", 0, "1729.044551\n", ""},
        ElementCase{{"--element", "Zn", "--unit", "Pa", "100"}, "", 0, "749.786794\n", ""},
        // Tungsten's table ends at 2500 K, far below 1 atm.
        ElementCase{{"--element", "W", "1"},
                    "",
                    1,
                    "",
                    messages::element_pressure_outside("boilcalc: ", "W", "298 K ~ 2500 K",
                                                       "2.30432e-142 atm ~ 8.29544e-11 atm")},
        ElementCase{{"--element", "Fe", "1e3Pa", "--answer", "C"},
                    "",
                    1,
                    "",
                    messages::element_pressure_outside("boilcalc: ", "Fe", "24.85 °C ~ 1826.85 °C",
                                                       "1.43826e-60 Pa ~ 107.588 Pa")},
        // Between tin's solid (8.55e-26 atm) and liquid (8.06e-26 atm) values at 505.08 K: the
        // melting point, said once however many lines fall there.
        ElementCase{{"--element", "Sn", "8.3e-26"}, "", 0, "505.080000\n", messages::melting_gap_note("505.08 K")},
        ElementCase{{"--element", "Sn", "-"},
                    "8.3e-26\n1e-30\n8.4e-26atm\n",
                    0,
                    "505.080000\n435.952936\n505.080000\n",
                    messages::melting_gap_note("505.08 K")},
        ElementCase{{"--element", "Zn", "--unit", "Pa", "--curve", "1", "100", "3"},
                    "",
                    0,
                    "1\t610.026366\n10\t670.378906\n100\t749.786794\n",
                    ""},
        // p at T, for three forms and an element.
        ElementCase{{"--form", "log10", "--at", "700", "5.378", "-6286"}, "", 0, "0.000250035\n", ""},
        ElementCase{
            {"--form", "antoine", "--unit", "mmHg", "--celsius", "--at", "100", "8.07131", "1730.63", "233.426"},
            "",
            0,
            "760.086\n",
            ""},
        ElementCase{with_wagner_water({"--form", "wagner", "--at", "373.15", "--answer", "kPa"}), "", 0, "101.375\n",
                    ""},
        ElementCase{{"--element", "Zn", "--at", "700", "--answer", "Pa"}, "", 0, "25.3347\n", ""},
        ElementCase{{"--element", "Zn", "--celsius", "--at", "426.85"}, "", 0, "0.000250035\n", ""},
        ElementCase{{"--element", "Mn", "--at", "1500"}, "", 0, "0.00113868\n", ""},
        // e^0.5, six digits or the shortest round trip.
        ElementCase{{"--form", "antoine-ln", "--at", "2", "1", "1", "0"}, "", 0, "1.64872\n", ""},
        ElementCase{{"--form", "antoine-ln", "--full", "--at", "2", "1", "1", "0"}, "", 0, "1.6487212707001282\n", ""},
        ElementCase{{"--element", "Zn", "--at-curve", "600", "700", "5", "--answer", "Pa"},
                    "",
                    0,
                    "600\t0.652204\n625\t1.84551\n650\t4.8206\n675\t11.7273\n700\t25.3347\n",
                    ""},
        ElementCase{{"--form", "log10", "--at", "-"},
                    "700 5.378 -6286\n\n800 x\n",
                    1,
                    "0.000250035\n\nnan\n",
                    "boilcalc: 3번째 줄: 2번째 값이 숫자가 아닙니다(소수점은 '.'): x\n"},
        ElementCase{{"--element", "Zn", "--at", "-"},
                    "700\n200\n",
                    1,
                    "0.000250035\nnan\n",
                    messages::element_temperature_outside("boilcalc: 2번째 줄: ", "Zn", "298 K ~ 750 K")},
        ElementCase{{"--form", "log10", "--range", "600", "650", "--at", "700", "5.378", "-6286"},
                    "",
                    1,
                    "",
                    "boilcalc: 이 온도는 --range로 준 범위 밖입니다.\n"
                    "  범위: 600 K ~ 650 K\n"
                    "범위 밖에서는 식이 맞지 않습니다. 온도와 --range를 확인하세요.\n"},
        ElementCase{with_wagner_water({"--form", "wagner", "--at", "700"}), "", 1, "",
                    "boilcalc: 이 온도에서는 식의 값이 없습니다.\n"
                    "식은 0 K 위에서, antoine은 T + C > 0에서, Wagner 식은 Tc 아래에서만 맞습니다.\n"
                    "온도가 식의 온도 단위로 맞는지, 계수와 식의 꼴이 맞는지 확인하세요.\n"},
        // ln p = -1000/T - ln T + 10 falls above 1000 K.
        ElementCase{{"--at", "1100", "1000", "-1", "10"},
                    "",
                    1,
                    "",
                    "boilcalc: 이 온도에서는 식의 증기압이 온도와 함께 오르지 않습니다.\n"
                    "온도가 식의 온도 단위로 맞는지, 계수와 식의 꼴이 맞는지 확인하세요.\n"},
        ElementCase{{"--at", "900", "1000", "-1", "10"}, "", 0, "8.05662\n", ""},
        // Both Wagner waters boil at 1 atm.
        ElementCase{with_wagner_water({"--form", "wagner", "1atm"}), "", 0, "373.136052\n", ""},
        ElementCase{{"--form", "wagner36", "--unit", "bar", "1atm", "647.3", "221.2", "-7.76451", "1.45838", "-2.77580",
                     "-1.23303"},
                    "",
                    0,
                    "373.135274\n",
                    ""},
        // --answer both ways: a kelvin equation answered in °C, a Celsius one in kelvin.
        ElementCase{{"--element", "Zn", "1Pa", "--answer", "C"}, "", 0, "336.876366\n", ""},
        ElementCase{{"--form", "antoine", "--unit", "mmHg", "--celsius", "--answer", "K", "760", "8.07131", "1730.63",
                     "233.426"},
                    "",
                    0,
                    "373.146830\n",
                    ""},
        // The found temperature in the answer's scale, the range as typed.
        ElementCase{{"--form", "antoine", "--unit", "bar", "--range", "379", "573", "--answer", "C", "150", "3.55959",
                     "643.748", "-198.043"},
                    "",
                    1,
                    "",
                    "boilcalc: 이 p의 비등온도가 --range로 준 범위 밖입니다.\n"
                    "  찾은 비등온도: 390.197363 °C\n"
                    "  범위: 379 K ~ 573 K\n"
                    "범위 밖에서는 식이 맞지 않습니다. p와 식, --range를 확인하세요.\n"},
        // A curve's header names its columns with their units.
        ElementCase{{"--element", "Zn", "--header", "--at-curve", "600", "700", "2", "--answer", "Pa"},
                    "",
                    0,
                    "T/K\tp/Pa\n600\t0.652204\n700\t25.3347\n",
                    ""},
        ElementCase{{"--header", "--unit", "Pa", "--element", "Zn", "--curve", "1", "100", "2", "--answer", "C"},
                    "",
                    0,
                    "p/Pa\tT/°C\n1\t336.876366\n100\t476.636794\n",
                    ""},
        ElementCase{{"--header", "1", "4000", "1.5", "-8"}, "", 2, "", messages::HEADER_WITHOUT_CURVE},
        // The faults.
        ElementCase{{"--element", "Xx", "1"},
                    "",
                    2,
                    "",
                    messages::unknown_element("Xx") + "표의 원소는 boilcalc --list-elements로 볼 수 있습니다.\n"},
        ElementCase{{"--element", "fe", "1Pa"},
                    "",
                    2,
                    "",
                    messages::unknown_element("fe") +
                        "원소 기호는 대소문자를 구별합니다. 표에 있는 대로 적으세요: Fe\n"},
        ElementCase{{"--element", "Fe", "--form", "log10", "1"}, "", 2, "", messages::ELEMENT_REPLACES_EQUATION},
        ElementCase{{"--element", "Fe", "1", "2"}, "", 2, "", messages::ELEMENT_REPLACES_EQUATION},
        ElementCase{
            {"--at", "700", "--curve", "1", "2", "3", "4.9", "-9701"}, "", 2, "", messages::FACES_EXCLUDE_EACH_OTHER},
        ElementCase{{"--element", "Zn", "--at", "-", "-"}, "", 2, "", messages::FACES_EXCLUDE_EACH_OTHER},
        ElementCase{{"--element", "Zn", "1Pa", "--answer", "Pa"},
                    "",
                    2,
                    "",
                    "boilcalc: 이 명령은 온도를 답합니다. --answer에는 K 또는 C를 적으세요: Pa\n"},
        ElementCase{{"--element", "Zn", "--at", "700", "--answer", "C"},
                    "",
                    2,
                    "",
                    "boilcalc: 이 명령은 압력을 답합니다. --answer에는 압력 단위를 적으세요: C\n"
                    "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi\n"},
        ElementCase{{"--element", "Fe", "--at", "2100.5"},
                    "",
                    1,
                    "",
                    messages::element_temperature_outside("boilcalc: ", "Fe", "298 K ~ 2100 K")},
        ElementCase{
            {"--element", "Zn", "--at-curve", "600", "700", "1"},
            "",
            2,
            "",
            "boilcalc: --at-curve의 점의 수로 쓸 수 없는 값입니다: 1\n점의 수는 2에서 1000000까지의 정수로 적으세요.\n"},
        ElementCase{{"--list-elements", "--celsius"},
                    "",
                    2,
                    "",
                    "boilcalc: --list-elements에는 --full과 --header만 함께 쓸 수 있습니다.\n"
                    "다른 옵션과 값은 빼고 다시 실행하세요.\n"}),
    element_name);

// The table as it is built in: a line per element and line, the cells at 1 Pa and 1 kPa on
// the line that answers and empty out of range.
TEST(ElementList, IsTheTableWithItsTemperatures)
{
    RunOptions options;
    // --header adds the column names as the first line.
    options.arguments = {"--list-elements", "--header"};
    ScriptedRun run = run_scripted(BOILCALC, "", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines;
    // Splits the output at each '\n'; text after the last newline is not taken as a line, so
    // output that does not end in a newline loses its last line here.
    for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(run.out.substr(at, end - at));
    }
    // The header plus one line for each element's state; a table that gains or loses a line fails
    // here before any row is read.
    ASSERT_EQ(lines.size(), std::size_t{110});
    EXPECT_EQ(lines[0], "symbol\tstate\tT_low\tT_high\tT_melt\tT(1 Pa)\tT(1 kPa)");
    // Both pressure cells empty: lithium's solid line answers neither 1 Pa nor 1 kPa, so the line
    // ends on two tabs.
    EXPECT_EQ(lines[1], "Li\tsolid\t298\t453.65\t453.65\t\t");
    // Returns the first line that starts with the prefix (rfind at position 0 is a starts-with
    // test). On a miss it returns "no line" and the prefix, so the failing check names the row it
    // looked for.
    auto line_of = [&](const std::string& start) {
        for (const std::string& line : lines) {
            if (line.rfind(start, 0) == 0) return line;
        }
        return std::string("no line ") + start;
    };
    // The 1 Pa cell holds the same 1729.044551 that "--element Fe 1Pa" answers in the scripted
    // suite.
    EXPECT_EQ(line_of("Fe\tsolid"), "Fe\tsolid\t298\t1811\t1811\t1729.044551\t");
    EXPECT_EQ(line_of("Fe\tliquid"), "Fe\tliquid\t1811\t2100\t1811\t\t");
    // 610.026366 is also the first row of zinc's "--curve 1 100 3" in Pa.
    EXPECT_EQ(line_of("Zn\tsolid"), "Zn\tsolid\t298\t692.68\t692.68\t610.026366\t");
    // Mercury's melting point, 234.321, lies below its T_low of 298, so T_melt is not held inside
    // the line's range.
    EXPECT_EQ(line_of("Hg\t"), "Hg\tliquid\t298\t400\t234.321\t315.163931\t");
    EXPECT_EQ(line_of("Yb\t"), "Yb\tsolid\t298\t1097\t1097\t736.973854\t1033.723907");
    // Gallium's liquid line starts at its own melting point, 302.9146.
    EXPECT_EQ(line_of("Ga\tliquid"), "Ga\tliquid\t302.9146\t1600\t302.9146\t1307.393993\t");
}

// An element's answer is that of --form log10 on its chosen line, byte for byte: iron's solid
// line below 1 Pa.
TEST(ElementLines, AreTheLog10FormsBytes)
{
    std::string pressures;
    std::string lines;
    // Twenty-one pressures. The exponent 5 + (k+1)/2 rises every second step, and odd k takes the
    // 3: k=0 gives 1e-5, k=1 gives 3e-6, k=2 gives 1e-6, and k=20 gives 1e-15.
    for (int k = 0; k <= 20; ++k) {
        // 1e-5, 3e-6, 1e-6, ... 1e-15 atm
        std::string p = (k % 2 ? "3e-" : "1e-") + std::to_string(5 + (k + 1) / 2);
        pressures += p + "\n";
        // The same pressure, followed by four coefficients for --form log10, one line each.
        lines += p + " 7.1 -21723 0.4536 -0.5846\n";
    }
    RunOptions element;
    // --full prints each value's shortest round trip, so both runs are compared at full precision
    // rather than six digits.
    element.arguments = {"--full", "--element", "Fe", "-"};
    RunOptions log10;
    log10.arguments = {"--full", "--form", "log10", "-"};
    ScriptedRun by_element = run_scripted(BOILCALC, pressures, InputKind::pipe, element);
    ScriptedRun by_form = run_scripted(BOILCALC, lines, InputKind::pipe, log10);
    // Either run timing out makes the comparison meaningless, so both are checked first.
    ASSERT_FALSE(by_element.timed_out || by_form.timed_out);
    EXPECT_EQ(by_element.status, 0) << escaped(by_element.err);
    EXPECT_EQ(by_form.status, 0) << escaped(by_form.err);
    // Equal outputs mean the element's chosen line gives exactly the bytes of the log10 form.
    EXPECT_EQ(by_element.out, by_form.out);
    // One line for each of the 21 pressures, so two outputs that are both empty or both cut short
    // cannot pass as equal.
    EXPECT_EQ(std::count(by_element.out.begin(), by_element.out.end(), '\n'), 21);
}

}  // namespace
