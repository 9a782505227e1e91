// Both programs as commands for scripts: the arguments or lines of standard input in, the
// answers alone out, a failure on standard error with its status.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_names.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

// A table of real elements and made-up ones, one of them with a weight not above zero.
const std::string& table_directory()
{
    static const std::string directory = make_table_directory(
        "Fe\nNi\nC\nCr\nAl\nCu\nAa\nBb\nCc\nZz\nDd\n",
        "55.845\n58.6934\n12.011\n51.996\n26.98\n63.55\n10\n20\n30\n0\n1e-307\n");
    return directory;
}

struct CommandCase {
    bool compconv;
    std::vector<std::string> arguments;
    std::string input;  // standard input
    int status;
    std::string out;         // standard output, exactly
    std::string first_err;   // the first line of standard error; empty where nothing goes there
    std::optional<std::string> err = std::nullopt;  // where given, all of standard error, instead
    // Where given, more standard input in a second write, a pause after the first.
    std::string input_later = "";
    InputKind kind = InputKind::pipe;
};

std::string command_name(const testing::TestParamInfo<CommandCase>& k)
{
    return command_row_name(k.param.compconv, k.param.arguments, k.index);
}

class CommandScripted : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandScripted, AnswersOnALineOfItsOwnOrFailsWithAReason)
{
    const CommandCase& k = GetParam();
    RunOptions options;
    options.directory = table_directory();
    options.arguments = k.arguments;
    const std::string& program = k.compconv ? COMPCONV : BOILCALC;
    ScriptedRun run;
    if (k.input_later.empty()) {
        run = run_scripted(program, k.input, k.kind, options);
    } else {
        // The program has read the first write, and waits, when the second comes.
        run = run_fed(program, [&k](int fd) {
            write_all_to(fd, k.input);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            write_all_to(fd, k.input_later);
        }, options, 20000);
    }
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    if (k.err) {
        EXPECT_EQ(run.err, *k.err) << escaped(run.err);
    } else {
        EXPECT_EQ(first_line(run.err), k.first_err) << escaped(run.err);
    }
}

const std::string BOIL_HINT = "(예: boilcalc 1 4000 1.5 -8)";

INSTANTIATE_TEST_SUITE_P(
    Boilcalc, CommandScripted,
    testing::Values(
        CommandCase{false, {"1", "4000", "1.5", "-8"}, "", 0, "1397.049601\n", ""},
        CommandCase{false, {"3", "6000", "-3", "30"}, "", 0, "626.126278\n", ""},
        // The start value is the root; a number with an exponent and a sign.
        CommandCase{false, {"1", "1e3", "+0", "1"}, "", 0, "1000.000000\n", ""},
        CommandCase{false, {"--full", "1", "4000", "1.5", "-8"}, "", 0, "1397.0496009004335\n", ""},
        CommandCase{false, {"1", "4000", "1.5", "-8", "--full"}, "", 0, "1397.0496009004335\n", ""},
        // The numbers come from the arguments alone; standard input is not read.
        CommandCase{false, {"1", "4000", "0", "2"}, "x y z\n", 0, "2000.000000\n", ""},
        CommandCase{false, {"0", "1", "1", "1"}, "", 1, "",
                    "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false, {"1", "4000", "1.5"}, "", 2, "", "",
                    "boilcalc: 숫자가 3개뿐입니다. p, A, B, C 네 숫자를 모두 적으세요\n" + BOIL_HINT + ".\n"},
        CommandCase{false, {"1", "4000", "1.5", "-8", "9"}, "", 2, "",
                    "boilcalc: 숫자는 p, A, B, C 네 개만 적으세요. 남는 인자: 9\n"},
        CommandCase{false, {"1", "4000", "1,5", "-8"}, "", 2, "", "",
                    "boilcalc: 숫자가 아닌 인자입니다: 1,5\n"
                    "소수점은 '.'으로 쓰고 숫자 뒤에 글자나 기호를 붙이지 마세요\n" + BOIL_HINT + ".\n"},
        CommandCase{false, {"1", "4000", "1.5", "inf"}, "", 2, "", "boilcalc: 숫자가 아닌 인자입니다: inf\n"},
        CommandCase{false, {"1", "4000", "1.5", "1e999"}, "", 2, "", "", messages::too_large("boilcalc: ", "1e999")},
        CommandCase{false, {"--full"}, "", 2, "", "", "boilcalc: p, A, B, C 네 숫자를 적으세요" + BOIL_HINT + ".\n"},
        CommandCase{false, {"--fast", "1", "4000", "1.5", "-8"}, "", 2, "",
                    "boilcalc: 알 수 없는 옵션입니다: --fast (도움말: boilcalc --help)\n"},
        CommandCase{false, {"-", "1"}, "", 2, "",
                    "boilcalc: '-'를 쓰면 p, A, B, C는 표준 입력에서 한 줄에 네 개씩 읽습니다.\n"},
        // Lines: good, blank, malformed and no-result lines mixed; \r\n and tabs are whitespace.
        // A blank line is answered by a blank line, so that the answers stand beside their lines.
        CommandCase{false, {"-"}, "0.01 4000 1.5 -8\n\n  \n0.1\t4000 1.5 -8\r\n1 4000 1.5 -8", 0,
                    "636.109440\n\n\n890.737660\n1397.049601\n", ""},
        CommandCase{false, {"-"}, "1 4000 0 2\n1 4000 x -8\n0 1 1 1\n1 2 3\n1,5 2 3 4\n1 4000 1.5 -8 9\n3 6000 -3 30\n",
                    1, "2000.000000\nnan\nnan\nnan\nnan\nnan\n626.126278\n",
                    "boilcalc: 2번째 줄: 3번째 값이 숫자가 아닙니다(소수점은 '.'): x\n"},
        CommandCase{false, {"--full", "-"}, "1 4000 1.5 -8\n1 1000 0 1\n", 0, "1397.0496009004335\n1000\n", ""},
        CommandCase{false, {"-"}, "", 0, "", ""},
        // A number that starts with a minus sign and a point is a number, not an option.
        CommandCase{false, {"1", "4000", "-.5", "10"}, "", 0, "587.169473\n", ""},
        // The root exactly at the curve's maximum.
        CommandCase{false, {"1", "1", "-1", "1"}, "", 0, "1.000000\n", ""},
        // A space inside an argument: no number, however it begins.
        CommandCase{false, {"1 x", "4000", "1.5", "-8"}, "", 2, "", "boilcalc: 숫자가 아닌 인자입니다: 1 x\n"},
        // Both fields bad: the first is named.
        CommandCase{false, {"-"}, "1,5 2,5 3 4\n", 1, "nan\n", "",
                    "boilcalc: 1번째 줄: 1번째 값이 숫자가 아닙니다(소수점은 '.'): 1,5\n"},
        // Input in two writes with a pause between: every line answered, also where the
        // first read ends exactly after a line's end, or inside a line.
        CommandCase{false, {"-"}, "1 4000 1.5 -8\n", 0, "1397.049601\n2000.000000\n", "", std::nullopt,
                    "1 4000 0 2\n"},
        CommandCase{false, {"-"}, "1 4000 1.5 -8\n1 4000 0", 0, "1397.049601\n2000.000000\n", "", std::nullopt,
                    " 2\n"},
        // Standard input that opens but cannot be read (a folder): the message, status 1.
        CommandCase{false, {"-"}, "", 1, "", "", messages::lines_unreadable("boilcalc", 1), "", InputKind::folder},
        CommandCase{false, {"-"}, "\n\n", 0, "\n\n", ""},
        CommandCase{false, {"-"}, "\n1 4000 0 2\n\t\n", 0, "\n2000.000000\n\n", ""}),
    command_name);

// The published forms, units, °C and the curve. The values are those that the unit tests
// check against each equation solved independently.
const std::string UNITS_LISTED = "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi";

INSTANTIATE_TEST_SUITE_P(
    BoilcalcForms, CommandScripted,
    testing::Values(
        // Only roots are printed: the curve creeps towards p and never reaches it, or reaches
        // it far beyond where the iteration stopped.
        CommandCase{false, {"1", "22337", "0", "0"}, "", 1, "", "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false, {"1", "4000", "0", "1e-12"}, "", 0, "4000000000000000.000000\n", ""},
        CommandCase{false, {"--form", "ln", "1", "4000", "1.5", "-8"}, "", 0, "1397.049601\n", ""},
        // Lead as a metal table prints it, p in atm.
        CommandCase{false, {"--form", "log10", "1atm", "4.911", "-9701"}, "", 0, "1975.361434\n", ""},
        CommandCase{false, {"--form", "log10", "760Torr", "4.911", "-9701", "0", "0"}, "", 0, "1975.361434\n", ""},
        // Water: the classic Antoine table (mmHg, °C), a database's (bar, K), a handbook's DIPPR 101 (Pa).
        CommandCase{false, {"--form", "antoine", "--unit", "mmHg", "--celsius", "760", "8.07131", "1730.63", "233.426"},
                    "", 0, "99.996830\n", ""},
        // 1 atm is 759.99989 mmHg, not 760: the millimetre of mercury is not the Torr.
        CommandCase{false, {"--celsius", "--unit", "mmHg", "--form", "antoine", "1atm", "8.07131", "1730.63", "233.426"},
                    "", 0, "99.996826\n", ""},
        CommandCase{false, {"--celsius", "--unit", "mmHg", "--form", "antoine", "760Torr", "8.07131", "1730.63", "233.426"},
                    "", 0, "99.996826\n", ""},
        CommandCase{false, {"--form", "antoine", "--unit", "bar", "1atm", "5.08354", "1663.125", "-45.622"}, "", 0,
                    "373.149146\n", ""},
        CommandCase{false, {"--form", "dippr101", "--unit", "Pa", "101.325kPa", "73.649", "-7258.2", "-7.3037", "4.1653e-6", "2"},
                    "", 0, "373.167839\n", ""},
        // A root where the curve falls is no boiling temperature: no part of this curve rises; the
        // next one rises only above 3536 K; the third falls through p near 765 K.
        CommandCase{false, {"1", "-1000", "-1", "8"}, "", 1, "", "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false, {"91.4", "-14921", "4.22", "-35.46"}, "", 0, "8631.447045\n", ""},
        CommandCase{false, {"--full", "2151.67", "-21141", "0.613", "-24.02"}, "", 0, "2.8468888121683594e+22\n", ""},
        // p = 1000 is past the reach of the dialogue's iteration (20,293 K for these A and B).
        CommandCase{false, {"1000", "4000", "1.5", "-8"}, "", 0, "23232.037666\n", ""},
        // An asymptote: C one double above ln 2, B = 0. The rounding of C alone moves T far.
        CommandCase{false, {"2", "1", "0", "0.6931471805599454"}, "", 1, "", "",
                    "boilcalc: " + messages::TOO_FLAT_SENTENCE + "자세한 설명: " + messages::boilcalc_manual_note() + "\n"},
        CommandCase{false, {"-"}, "2 1 0 0.6931471805599454\n1 4000 1.5 -8\n", 1, "nan\n1397.049601\n", "",
                    "boilcalc: 1번째 줄: " + messages::TOO_FLAT_SENTENCE},
        // DIPPR-101: a D needs its E.
        CommandCase{false, {"--form", "dippr101", "--unit", "Pa", "101325", "82.718", "-6904.5", "-8.8622", "7.4664e-6"},
                    "", 2, "", "",
                    "boilcalc: dippr101 식에는 계수를 2개, 3개, 5개 적으세요. 적은 계수: 4개\n" + messages::MISSING_EXPONENT +
                        "예: boilcalc --form dippr101 --unit Pa 1atm 73.649 -7258.2 -7.3037 4.1653e-6 2\n"},
        CommandCase{false, {"--form", "dippr101", "--unit", "Pa", "101325", "82.718", "-6904.5", "-8.8622", "7.4664e-6", "2"},
                    "", 0, "337.684760\n", ""},
        CommandCase{false, {"--form", "dippr101", "-"}, "1 1 2 3 4\n", 1, "nan\n", "",
                    "boilcalc: 1번째 줄: 값이 5개입니다.\np 뒤에 계수를 2개, 3개, 5개 적으세요.\n" + messages::MISSING_EXPONENT},
        // The metal tables' D·10⁻³·T: iron's solid line gives 1 Pa near 1729 K.
        CommandCase{false, {"--form", "log10", "1Pa", "7.100", "-21723", "0.4536", "-0.5846"}, "", 0, "1729.044551\n", ""},
        // A unit on the pressure of the ln form; the equation's unit stays atm.
        CommandCase{false, {"101.325kPa", "4000", "1.5", "-8"}, "", 0, "1397.049601\n", ""},
        CommandCase{false, {"--full", "760Torr", "4000", "1.5", "-8"}, "", 0, "1397.0496009004335\n", ""},
        // The curve: p in FROM's unit, a line each, nan where the rising part's maximum is below p;
        // the ends as typed, the pressures between them to 6 significant digits.
        CommandCase{false, {"--form", "log10", "--curve", "1e-4", "1", "5", "4.911", "-9701"}, "", 0,
                    "1e-4\t1088.654472\n0.001\t1226.267223\n0.01\t1403.704240\n0.1\t1641.177466\n1\t1975.361434\n", ""},
        CommandCase{false, {"--curve", "1e-5", "1", "3", "1000", "-1", "0"}, "", 1,
                    "1e-5\t154.493240\n0.00316228\tnan\n1\tnan\n",
                    "boilcalc: 2번째 점: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false, {"--full", "--form", "antoine", "--unit", "mmHg", "--celsius", "--curve", "1atm", "10mmHg", "2",
                            "8.07131", "1730.63", "233.426"},
                    "", 0, "1\t99.99682576221257\n0.0131579\t11.313663142050288\n", ""},
        // An Antoine pole below absolute zero: no root rather than a negative kelvin temperature;
        // a root 0.05 K above absolute zero is still found.
        CommandCase{false, {"--full", "--form", "antoine", "1e-30", "8", "1000", "50"}, "", 1, "",
                    "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false, {"--full", "--form", "antoine", "--celsius", "6.7e-30", "8", "1000", "300"}, "", 0,
                    "-273.09942399968423\n", ""},
        // The logarithm of 0x1.b3c1f77a2d2eep-1 lies near a midpoint between doubles: the slow path decides it.
        CommandCase{false, {"--full", "0.85108922354137717", "10", "0.5", "0"}, "", 0, "8.229690549768936\n", ""},
        // The nearer of the two neighbouring doubles.
        CommandCase{false, {"--full", "--form", "dippr101", "--unit", "Pa", "1atm", "73.649", "-7258.2", "-7.3037",
                            "4.1653e-6", "2"},
                    "", 0, "373.1678389916408\n", ""},
        // TO in another unit than FROM: the points lie between the ends, in FROM's unit (sqrt 2 atm,
        // to 6 digits).
        CommandCase{false, {"--curve", "1atm", "202650Pa", "3", "4000", "1.5", "-8"}, "", 0,
                    "1\t1397.049601\n1.41421\t1515.761065\n2\t1651.933336\n", ""},
        // A line with fewer coefficients after one with more: the fourth is not kept from before.
        CommandCase{false, {"--form", "log10", "-"}, "1 4.911 -9701 -1\n1 4.911 -9701\n", 0,
                    "11315.322252\n1975.361434\n", ""},
        // Lines of the chosen form; a blank line answered by a blank line.
        CommandCase{false, {"--form", "log10", "-"}, "1atm 4.911 -9701\n\n1 4.911\n1 4.704 -5377 0 0\n", 1,
                    "1975.361434\n\nnan\n1143.069728\n",
                    "", "boilcalc: 3번째 줄: 값이 2개입니다.\np 뒤에 계수를 2개에서 4개까지 적으세요.\n"},
        CommandCase{false, {"-"}, "1xbar 4000 1.5 -8\n", 1, "nan\n", "boilcalc: 1번째 줄: 알 수 없는 압력 단위입니다: 1xbar\n"},
        CommandCase{false, {"-"}, "1 4000K 1.5 -8\n", 1, "nan\n",
                    "boilcalc: 1번째 줄: 2번째 값이 숫자가 아닙니다(소수점은 '.'): 4000K\n"},
        CommandCase{false, {"--form", "antoine", "-"}, "1 5 1663kPa 45\n", 1, "nan\n",
                    "boilcalc: 1번째 줄: 계수에는 단위를 붙이지 마세요: 1663kPa\n"},
        // Wrong command lines: status 2 and what is wrong.
        CommandCase{false, {"--form", "log", "1", "2", "3", "4"}, "", 2, "", "boilcalc: 알 수 없는 식의 꼴입니다: log\n"},
        CommandCase{false, {"1", "2", "3", "4", "--form"}, "", 2, "", "",
                    "boilcalc: --form 뒤에 식의 꼴을 적으세요.\n"
                    "쓸 수 있는 꼴: ln, log10, antoine, dippr101 (예: --form log10)\n"},
        CommandCase{false, {"1", "2", "3", "4", "--unit"}, "", 2, "", "",
                    "boilcalc: --unit 뒤에 식의 압력 단위를 적으세요(예: --unit mmHg).\n" + UNITS_LISTED + "\n"},
        CommandCase{false, {"--unit", "kg", "1", "2", "3", "4"}, "", 2, "", "boilcalc: 알 수 없는 압력 단위입니다: kg\n"},
        CommandCase{false, {"--unit", "torr", "1", "2", "3", "4"}, "", 2, "", "boilcalc: 알 수 없는 압력 단위입니다: torr\n"},
        CommandCase{false, {"1atmx", "4000", "1.5", "-8"}, "", 2, "", "boilcalc: 알 수 없는 압력 단위입니다: 1atmx\n"},
        CommandCase{false, {"atm", "4000", "1.5", "-8"}, "", 2, "", "boilcalc: 숫자가 아닌 인자입니다: atm\n"},
        CommandCase{false, {"--form", "antoine", "1", "5.08354", "1663.125"}, "", 2, "",
                    "boilcalc: antoine 식에는 계수를 3개 적으세요. 적은 계수: 2개\n"},
        CommandCase{false, {"--form", "log10", "1", "1", "2", "3", "4", "5"}, "", 2, "",
                    "boilcalc: log10 식에는 계수를 2개에서 4개까지 적으세요. 적은 계수: 5개\n"},
        CommandCase{false, {"--form", "antoine", "1", "5.08354", "1663.125", "-45.6atm"}, "", 2, "",
                    "boilcalc: 계수에는 단위를 붙이지 마세요: -45.6atm\n"},
        CommandCase{false, {"--curve", "1", "2", "1", "4000", "1.5", "-8"}, "", 2, "",
                    "boilcalc: --curve의 점의 수로 쓸 수 없는 값입니다: 1\n"},
        CommandCase{false, {"--curve", "1", "2", "1000001", "4000", "1.5", "-8"}, "", 2, "",
                    "boilcalc: --curve의 점의 수로 쓸 수 없는 값입니다: 1000001\n"},
        CommandCase{false, {"--curve", "1", "2", "2.5", "4000", "1.5", "-8"}, "", 2, "",
                    "boilcalc: --curve의 점의 수로 쓸 수 없는 값입니다: 2.5\n"},
        CommandCase{false, {"--curve", "0", "2", "3", "4000", "1.5", "-8"}, "", 2, "",
                    "boilcalc: --curve의 압력은 0보다 커야 합니다: 0\n"},
        CommandCase{false, {"--curve", "1", "-2atm", "3", "4000", "1.5", "-8"}, "", 2, "",
                    "boilcalc: --curve의 압력은 0보다 커야 합니다: -2atm\n"},
        CommandCase{false, {"--curve", "1", "2"}, "", 2, "",
                    "boilcalc: --curve 뒤에 처음 압력, 끝 압력, 점의 수 세 값을 적으세요\n"},
        CommandCase{false, {"--curve", "1", "2", "3", "4000", "1.5"}, "", 2, "", "",
                    "boilcalc: ln 식에는 계수를 3개 적으세요. 적은 계수: 2개\n"
                    "예: boilcalc --curve 0.01 1 20 4000 1.5 -8\n"},
        CommandCase{false, {"--form", "dippr101", "--curve", "1", "2", "3", "4000"}, "", 2, "", "",
                    "boilcalc: dippr101 식에는 계수를 2개, 3개, 5개 적으세요. 적은 계수: 1개\n"
                    "예: boilcalc --form dippr101 --unit Pa --curve 1e3 1e5 20 \\\n"
                    "    73.649 -7258.2 -7.3037 4.1653e-6 2\n"},
        // A decimal comma in a pressure: the decimal point is named, in both places a pressure stands.
        CommandCase{false, {"1,5", "4000", "1.5", "-8"}, "", 2, "", "",
                    "boilcalc: 숫자가 아닌 인자입니다: 1,5\n"
                    "압력은 숫자로 적고(소수점은 '.'), 단위는 빈칸 없이 붙이세요(예: 1atm, 760Torr).\n"},
        CommandCase{false, {"--curve", "0,5atm", "1", "3", "4000", "1.5", "-8"}, "", 2, "", "",
                    "boilcalc: 숫자가 아닌 인자입니다: 0,5atm\n"
                    "압력은 숫자로 적고(소수점은 '.'), 단위는 빈칸 없이 붙이세요(예: 1atm, 760Torr).\n"},
        CommandCase{false, {"-", "--curve", "1", "2", "3"}, "", 2, "",
                    "boilcalc: '-'와 --curve는 함께 쓸 수 없습니다. 둘 가운데 하나만 적으세요.\n"}),
    command_name);


// Where the rising part of the curve ends in a maximum below p, the message gives that
// highest pressure and its temperature, in the equation's units, in every face.
TEST(CommandNoRootScripted, NamesTheHighestPressureOfTheRisingPart)
{
    const std::string peak = messages::highest_pressure("1000 K", "0.000367879 atm");
    RunOptions options;
    options.arguments = {"1", "1000", "-1", "0"};
    ScriptedRun run = run_scripted(BOILCALC, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "boilcalc: " + messages::NO_ROOT_SENTENCE + peak + messages::no_root_advice());

    options.arguments = {"-"};
    run = run_scripted(BOILCALC, "1 1000 -1 0\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "nan\n");
    EXPECT_EQ(run.err, "boilcalc: 1번째 줄: " + messages::NO_ROOT_SENTENCE + peak);

    // The metal table's three-term line in Pa and °C: the maximum in the equation's units.
    options.arguments = {"--form", "log10", "--unit", "kPa", "--celsius", "1e9", "4.911", "-9701", "-1"};
    run = run_scripted(BOILCALC, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "boilcalc: " + messages::NO_ROOT_SENTENCE +
                           messages::highest_pressure("22337.4 °C", "1.34176 kPa") + messages::no_root_advice());
}

// The curve's lines are the argument form's answers for the pressures it shows.
TEST(CommandCurveScripted, AnswersAsTheArgumentFormDoes)
{
    RunOptions options;
    options.arguments = {"--full", "--form", "dippr101", "--unit", "Pa", "--curve", "10kPa", "1MPa", "7",
                         "73.649", "-7258.2", "-7.3037", "4.1653e-6", "2"};
    ScriptedRun curve = run_scripted(BOILCALC, "", InputKind::pipe, options);
    ASSERT_EQ(curve.status, 0) << escaped(curve.err);
    int lines = 0;
    for (std::size_t at = 0; at < curve.out.size(); ++lines) {
        std::size_t tab = curve.out.find('\t', at);
        std::size_t end = curve.out.find('\n', at);
        ASSERT_NE(tab, std::string::npos);
        RunOptions one = options;
        one.arguments = {"--full", "--form", "dippr101", "--unit", "Pa", curve.out.substr(at, tab - at) + "kPa",
                         "73.649", "-7258.2", "-7.3037", "4.1653e-6", "2"};
        ScriptedRun single = run_scripted(BOILCALC, "", InputKind::pipe, one);
        EXPECT_EQ(single.out, curve.out.substr(tab + 1, end - tab)) << curve.out.substr(at, end - at);
        at = end + 1;
    }
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(curve.out.substr(0, 3), "10\t");
    EXPECT_EQ(curve.out.substr(curve.out.rfind('\n', curve.out.size() - 2) + 1, 5), "1000\t");
}

// The reasons of the lines form, one line each in the order of the lines.
TEST(CommandLinesScripted, GiveEachFailingLinesNumberAndReason)
{
    RunOptions options;
    options.arguments = {"-"};
    ScriptedRun run = run_scripted(
        BOILCALC, "1 4000 0 2\n1 4000 x -8\n\n0 1 1 1\n1 2 3\n1 2 3 4 5\n1,5 2 3 4\n", InputKind::file, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "2000.000000\nnan\n\nnan\nnan\nnan\nnan\n");
    // The bad token is named as the argument form names it.
    EXPECT_EQ(run.err,
              "boilcalc: 2번째 줄: 3번째 값이 숫자가 아닙니다(소수점은 '.'): x\n"
              "boilcalc: 4번째 줄: 이 p와 계수로는 비등온도가 없습니다.\n"
              "boilcalc: 5번째 줄: 값이 3개입니다.\np, A, B, C 네 숫자를 적으세요.\n"
              "boilcalc: 6번째 줄: 값이 5개입니다.\np, A, B, C 네 숫자를 적으세요.\n"
              "boilcalc: 7번째 줄: 1번째 값이 숫자가 아닙니다(소수점은 '.'): 1,5\n");
}

INSTANTIATE_TEST_SUITE_P(
    Compconv, CommandScripted,
    testing::Values(
        CommandCase{true, {"--to-wt", "Fe", "0.7", "Cr", "0.2", "Ni"}, "", 0,
                    "Fe\t70.613208\tCr\t18.784669\tNi\t10.602124\n", ""},
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Ni"}, "", 0, "Fe\t48.756574\tNi\t51.243426\n", ""},
        // A one-letter symbol is its letter alone, without the dialogue's zero byte.
        CommandCase{true, {"--to-wt", "C", "0.25", "Fe", "0.25", "Ni"}, "", 0,
                    "C\t6.483923\tFe\t30.146921\tNi\t63.369157\n", ""},
        CommandCase{true, {"--to-mole", "Al", "30", "Cu"}, "", 0, "Al\t0.502358\tCu\t0.497642\n", ""},
        CommandCase{true, {"--to-mole", "Fe"}, "", 0, "Fe\t1.000000\n", ""},
        CommandCase{true, {"--full", "--to-wt", "Fe"}, "", 0, "Fe\t100\n", ""},
        // A remainder that rounding alone made negative is a zero, and prints as one.
        CommandCase{true, {"--to-wt", "Fe", "0.3", "Ni", "0.6", "C", "0.1", "Cu"}, "", 0,
                    "Fe\t31.508930\tNi\t66.232116\tC\t2.258953\tCu\t0.000000\n", ""},
        // A token longer than a symbol is a formula: Carbon and Fex are none.
        CommandCase{true, {"--to-wt", "Carbon", "1", "Fe"}, "", 1, "", "compconv: 화학식을 읽을 수 없습니다: Carbon\n"},
        CommandCase{true, {"--to-wt", "Fex", "0.5", "Ni"}, "", 1, "", "compconv: 화학식을 읽을 수 없습니다: Fex\n"},
        CommandCase{true, {"--to-wt", "fe", "0.5", "Ni"}, "", 1, "", "compconv: file1.txt에 없는 원소 기호입니다: fe\n"},
        CommandCase{true, {"--to-wt", "Fe", "0,5", "Ni"}, "", 2, "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 숫자가 아닙니다:\n  0,5\n" + messages::SHARE_AS_A_NUMBER},
        CommandCase{true, {"--to-mole", "Fe", "50%", "Ni"}, "", 2, "",
                    "",
                    "compconv: 1번째 성분의 wt%가 숫자가 아닙니다:\n  50%\n" + messages::SHARE_AS_A_NUMBER},
        CommandCase{true, {"--to-wt", "Aa", "0.7", "Bb", "0.5", "Cc"}, "", 1, "",
                    "", messages::negative_remainder("Cc", "몰분율", "1.2", "1")},
        CommandCase{true, {"--to-mole", "Zz", "50", "Fe"}, "", 1, "",
                    "compconv: 원자량이 0 이하인 원소가 있어 변환할 수 없습니다.\n"},
        // Every share given lies between 0 and the total.
        CommandCase{true, {"--to-wt", "Aa", "2", "Bb"}, "", 1, "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  2\n0에서 1 사이의 값을 적으세요.\n"},
        CommandCase{true, {"--to-wt", "Cr", "-0.2", "Ni"}, "", 1, "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  -0.2\n0에서 1 사이의 값을 적으세요.\n"},
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Ni", "-1", "Cr"}, "", 1, "",
                    "",
                    "compconv: 2번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  -1\n0에서 1 사이의 값을 적으세요.\n"},
        CommandCase{true, {"--to-mole", "Fe", "100.5", "Ni"}, "", 1, "",
                    "",
                    "compconv: 1번째 성분의 wt%가 0에서 100 사이가 아닙니다:\n  100.5\n0에서 100 사이의 값을 적으세요.\n"},
        CommandCase{true, {"--to-mole", "Fe", "100", "Ni", "0", "Cr"}, "", 0,
                    "Fe\t1.000000\tNi\t0.000000\tCr\t0.000000\n", ""},
        CommandCase{true, {"--to-wt"}, "", 2, "", "compconv: 변환할 조성이 없습니다. 성분과 값을 번갈아 적고 마지막\n"},
        // An empty argument in a component's place is named as such.
        CommandCase{true, {"--to-wt", "", "0.5", "Ni"}, "", 1, "",
                    "compconv: 빈 인자가 있습니다. 빈 인자를 빼거나 성분의 화학식을 적으세요.\n"},
        CommandCase{true, {"Fe", "0.5", "Ni"}, "", 2, "", "", messages::NO_DIRECTION},
        CommandCase{true, {"--to-wt", "--to-mole", "Fe"}, "", 2, "",
                    "compconv: --to-wt와 --to-mole 가운데 하나만 적으세요.\n"},
        CommandCase{true, {"--full"}, "", 2, "", "compconv: --full은 --to-wt나 --to-mole과 함께 적으세요.\n"},
        CommandCase{true, {"--to-wt", "Fe", "--table"}, "", 2, "",
                    "compconv: --table 뒤에 file1.txt와 file2.txt가 있는 폴더를 적으세요.\n"},
        CommandCase{true, {"--to-wt", "Fe", "-", "Ni"}, "", 2, "",
                    "compconv: '-'를 쓰면 조성은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"},
        // Lines: a spreadsheet's tab-separated export, blank lines, and lines without a result.
        // A blank line is answered by a blank line, so that answers stay beside their lines;
        // every answer ends as the first line did.
        CommandCase{true, {"--to-wt", "-"}, "Fe\t0.7\tCr\t0.2\tNi\r\n\nFe 0.5 Ni\n", 0,
                    "Fe\t70.613208\tCr\t18.784669\tNi\t10.602124\r\n\r\nFe\t48.756574\tNi\t51.243426\r\n", ""},
        CommandCase{true, {"--to-wt", "-"}, "Xx 0.5 Ni\nFe 0.5 Ni\nFe 0,5 Ni\nFe 0.5 Ni 0.5\nAa 0.7 Bb 0.5 Cc\n", 1,
                    "nan\nFe\t48.756574\tNi\t51.243426\nnan\nFe\t48.756574\tNi\t51.243426\nnan\n",
                    "compconv: 1번째 줄: file1.txt에 없는 원소 기호입니다: Xx\n"},
        CommandCase{true, {"--to-mole", "--full", "-"}, "Al 30 Cu\n", 0, "Al\t0.5023583041290084\tCu\t0.49764169587099155\n",
                    ""},
        // A space inside an argument: no number.
        CommandCase{true, {"--to-wt", "Fe", "0.5 ", "Ni"}, "", 2, "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 숫자가 아닙니다:\n  0.5\\x20\n" + messages::SHARE_AS_A_NUMBER},
        // The direction given twice is an option given twice.
        CommandCase{true, {"--to-wt", "--to-wt", "Fe", "0.5", "Ni"}, "", 2, "", "", messages::option_twice("compconv", "--to-wt")},
        // The two sums of --to-mole that cannot be converted.
        CommandCase{true, {"--to-mole", "Aa", "70", "Bb", "50", "Cc"}, "", 1, "",
                    "", messages::negative_remainder("Cc", "wt%", "120", "100")},
        // A weight as small as Dd's makes the sum overflow.
        CommandCase{true, {"--to-mole", "Dd", "50", "Fe"}, "", 1, "",
                    "compconv: wt%÷몰질량의 합이 0이거나 너무 큽니다.\n"},
        // Lines: elements count from 1; each message names its own line's token, never the
        // line before's; a symbol in the wrong case gets its hint.
        CommandCase{true, {"--to-wt", "-"}, "Fe 0,5 Ni\nFe 0.2 Ni 0,5 Cr\nXx 0.5 Ni\nFe 0.5 Yy\nfe 0.5 Ni\n", 1,
                    "nan\nnan\nnan\nnan\nnan\n", "",
                    "compconv: 1번째 줄: 1번째 성분의 몰분율이 숫자가 아닙니다:\n  0,5\n" +
                    messages::SHARE_AS_A_NUMBER +
                    "compconv: 2번째 줄: 2번째 성분의 몰분율이 숫자가 아닙니다:\n  0,5\n" +
                    messages::SHARE_AS_A_NUMBER +
                    "compconv: 3번째 줄: file1.txt에 없는 원소 기호입니다: Xx\n" +
                        messages::OTHER_SYMBOL +
                    "compconv: 4번째 줄: file1.txt에 없는 원소 기호입니다: Yy\n" +
                        messages::OTHER_SYMBOL +
                    "compconv: 5번째 줄: file1.txt에 없는 원소 기호입니다: fe\n"
                    "원소 기호는 대소문자를 구별합니다. file1.txt에 있는 대로 적으세요: Fe\n"},
        // A NUL byte after a one-letter symbol (a UTF-16 file read as bytes) is no symbol.
        CommandCase{true, {"--to-wt", "-"}, std::string("C\0 0.5 Fe\n", 10), 1, "nan\n",
                    "compconv: 1번째 줄: file1.txt에 없는 원소 기호입니다: C\\x00\n"},
        // A --table folder without the table: the explanation names --table.
        CommandCase{true, {"--table", "no-such-folder", "--to-wt", "-"}, "Fe 0.5 Ni\n", 1, "", "",
                    "compconv: 원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n"
                    "file1.txt와 file2.txt는 --table로 준 폴더에 있어야 합니다. 두 파일이\n"
                    "그 폴더에 있고 읽을 수 있는 일반 파일인지 확인한 뒤 다시 실행하세요.\n" +
                        messages::OTHER_TABLES},
        // Standard input that opens but cannot be read (a folder): the message, status 1.
        CommandCase{true, {"--to-wt", "-"}, "", 1, "", "", messages::lines_unreadable("compconv", 1), "",
                    InputKind::folder}),
    command_name);

using messages::same_component;
using messages::sum_not_total;

// A component comes once; every component may carry its share where the shares add up, or
// with --normalize whatever they add up to; --mass gives each formula's molar mass.
INSTANTIATE_TEST_SUITE_P(
    CompconvSharesAndMasses, CommandScripted,
    testing::Values(
        // The same component twice, in the arguments and on a line.
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Fe"}, "", 2, "", "", same_component("Fe")},
        CommandCase{true, {"--to-mole", "Fe", "50", "Ni", "30", "Fe", "20"}, "", 2, "", "", same_component("Fe")},
        CommandCase{true, {"--to-wt", "-"}, "Fe 0.5 Fe\nFe 0.5 Ni\n", 1, "nan\nFe\t48.756574\tNi\t51.243426\n", "",
                    same_component("Fe", "compconv: 1번째 줄: ")},
        // Components that share an element are two components.
        CommandCase{true, {"--to-mole", "Fe", "50", "FeC"}, "", 0, "Fe\t0.548549\tFeC\t0.451451\n", ""},
        // Every share given: taken where they add up, refused with their sum where not.
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Ni", "0.5"}, "", 0, "Fe\t48.756574\tNi\t51.243426\n", ""},
        CommandCase{true, {"--to-mole", "Fe", "99.7", "Ni", "0.3"}, "", 0, "Fe\t0.997145\tNi\t0.002855\n", ""},
        CommandCase{true, {"--to-mole", "Fe", "100"}, "", 0, "Fe\t1.000000\n", ""},
        CommandCase{true, {"--to-mole", "Fe", "70"}, "", 1, "", "", sum_not_total("wt%", "70", "100")},
        CommandCase{true, {"--to-wt", "Fe", "0.7", "Ni", "0.2"}, "", 1, "", "", sum_not_total("몰분율", "0.9", "1")},
        CommandCase{true, {"--to-mole", "-"}, "Fe 70\nFe 70 Ni 30\n", 1, "nan\nFe\t0.710342\tNi\t0.289658\n", "",
                    sum_not_total("wt%", "70", "100", "compconv: 1번째 줄: ")},
        // A remainder's name too wide beside the line's number goes on the sum's line.
        CommandCase{true, {"--standard", "--to-wt", "-"}, "Fe 0.7 Ni 0.5 Ca3(PO4)2Ca3(PO4)2Ca3(PO4)2\n", 1, "nan\n", "",
                    "compconv: 1번째 줄: 나머지 성분의 몰분율이 음수입니다:\n"
                    "  Ca3(PO4)2Ca3(PO4)2Ca3(PO... (입력한 몰분율의 합: 1.2)\n"
                    "몰분율의 합이 1을 넘지 않게 값을 고치세요.\n"},
        // --normalize: every share given, by their proportions; a remainder is as without it.
        CommandCase{true, {"--normalize", "--to-wt", "Fe", "0.7", "Ni", "0.2"}, "", 0,
                    "Fe\t76.906082\tNi\t23.093918\n", ""},
        CommandCase{true, {"--to-mole", "--normalize", "Fe", "35", "Ni", "15"}, "", 0, "Fe\t0.710342\tNi\t0.289658\n",
                    ""},
        CommandCase{true, {"--normalize", "--to-wt", "Fe", "0.7", "Ni", "0.2", "Cr"}, "", 0,
                    "Fe\t69.769148\tNi\t20.950787\tCr\t9.280065\n", ""},
        CommandCase{true, {"--normalize", "--to-wt", "-"}, "Fe 0.7 Ni 0.2\nFe 0.5 Ni\n", 0,
                    "Fe\t76.906082\tNi\t23.093918\nFe\t48.756574\tNi\t51.243426\n", ""},
        CommandCase{true, {"--normalize", "--to-wt", "--sheet"}, "Fe,Ni\n0.5,0.25\n", 0, "Fe,Ni\n65.552161,34.447839\n",
                    "compconv: --normalize: 1줄을 적은 값의 비율대로 1에 맞췄습니다.\n"},
        CommandCase{true, {"--to-wt", "--sheet"}, "Fe,Ni\n0.5,0.25\n", 1, "Fe,Ni\n,\n",
                    "compconv: 2번째 줄: 몰분율의 합이 0.75입니다.\n"},
        CommandCase{true, {"--normalize"}, "", 2, "", "compconv: 이 옵션은 --to-wt나 --to-mole과 함께 적으세요: --normalize\n"},
        // --mass: formula TAB molar mass, one line each; nan where a formula gives none.
        CommandCase{true, {"--mass", "Fe", "NiC2", "Al2Cu"}, "", 0, "Fe\t55.845000\nNiC2\t82.715400\nAl2Cu\t117.510000\n",
                    ""},
        CommandCase{true, {"--full", "--mass", "Fe", "Cr(CFe)2", "Ni[CCu]3"}, "", 0,
                    "Fe\t55.845\nCr(CFe)2\t187.708\nNi[CCu]3\t285.3764\n", ""},
        // The hydrate's dot on a line: arguments reach a Windows program in its ANSI code page.
        CommandCase{true, {"--standard", "--mass", "-"}, "CuSO4·5H2O\nCuSO4*5H2O\n", 0,
                    "CuSO4·5H2O\t249.677000\nCuSO4*5H2O\t249.677000\n", ""},
        CommandCase{true, {"--mass", "Fe", "Xx", "Ni"}, "", 1, "Fe\t55.845000\nnan\nNi\t58.693400\n",
                    "compconv: file1.txt에 없는 원소 기호입니다: Xx\n"},
        CommandCase{true, {"--mass", "ZzFe"}, "", 1, "nan\n",
                    "compconv: 원자량이 0 이하인 원소가 있어 몰질량을 구할 수 없습니다.\n"},
        CommandCase{true, {"--mass", "-"}, "Fe\n\nNi C\nAl2\r\nQq\n", 1, "Fe\t55.845000\n\nnan\nAl2\t53.960000\nnan\n", "",
                    "compconv: 3번째 줄: 한 줄에 화학식을 하나만 적으세요.\n"
                    "compconv: 5번째 줄: file1.txt에 없는 원소 기호입니다: Qq\n" + messages::OTHER_SYMBOL},
        // A note on how a line's formula was read names the line once.
        CommandCase{true, {"--standard", "--mass", "-"}, "Fe\nNI\n", 0, "Fe\t55.845000\nNI\t140.907000\n", "",
                    messages::read_as_written("compconv: 2번째 줄: ", "NI") + messages::two_elements(1, 'N', 'I', "Ni")},
        CommandCase{true, {"--mass"}, "", 2, "",
                    "compconv: 몰질량을 구할 화학식이 없습니다. --mass 뒤에 화학식을 적거나,\n"},
        CommandCase{true, {"--mass", "--to-wt", "Fe"}, "", 2, "",
                    "compconv: --mass와 --to-wt, --to-mole 가운데 하나만 적으세요.\n"},
        CommandCase{true, {"--mass", "--sheet"}, "", 2, "", "compconv: 이 옵션은 --mass와 함께 쓸 수 없습니다: --sheet\n"},
        CommandCase{true, {"--mass", "Fe", "-"}, "", 2, "",
                    "compconv: '-'를 쓰면 화학식은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"}),
    command_name);

// 100 elements convert; the 101st is refused by name, in both forms.
TEST(CommandElementCountScripted, IsOneToAHundred)
{
    std::string hundred;
    std::vector<std::string> arguments = {"--to-mole"};
    // Each component once: Fe1 to Fe99, then Ni. Fe10 to Fe90 are written (Fe)10 to
    // (Fe)90: a zero there would be refused as the letter O.
    for (int i = 1; i <= 99; ++i) {
        std::string iron = (i % 10 == 0 ? "(Fe)" : "Fe") + std::to_string(i);
        hundred += iron + " 1 ";
        arguments.push_back(iron);
        arguments.push_back("1");
    }
    RunOptions options;
    options.directory = table_directory();
    options.arguments = arguments;
    options.arguments.push_back("Ni");
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out.substr(run.out.size() - 12), "Ni\t0.155244\n") << escaped(run.out);

    options.arguments.back() = "Cr";
    options.arguments.push_back("1");
    options.arguments.push_back("Ni");
    // Too many values make a wrong command line, as they do for boilcalc.
    run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "compconv: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");
    // Far more elements than that: the same refusal.
    for (int i = 0; i < 100; ++i) options.arguments.insert(options.arguments.end() - 1, {"Fe", "1"});
    run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "compconv: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");

    options.arguments = {"--to-mole", "-"};
    run = run_scripted(COMPCONV, hundred + "Cr 1 Ni\n" + hundred + "Ni\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.substr(0, 4), "nan\n");
    EXPECT_EQ(run.err, "compconv: 1번째 줄: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");
}

// --table reads the table from the folder it names, in the command form and the dialogue.
TEST(CommandTableScripted, IsReadFromTheFolderGiven)
{
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = {"--table", table_directory(), "--to-wt", "Fe", "0.5", "Ni"};
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out, "Fe\t48.756574\tNi\t51.243426\n");

    options.arguments = {"--table", table_directory() + "/"};
    run = run_scripted(COMPCONV, "1\n2\nFe 0.5\nNi\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_NE(run.out.find("Fe: 48.756574%\nNi: 51.243426%\n"), std::string::npos) << escaped(run.out);

    // A folder without the table: the table's messages, status 1, nothing on standard output.
    options.arguments = {"--table", options.directory, "--to-wt", "Fe"};
    run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(first_line(run.err), "compconv: 원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n");
}

// The table's messages in the command form begin with the program's name, their first line
// alone; the dialogue's stay as they are (the table cases of the compconv sessions).
struct TableMessageCase {
    const char* name;
    std::string symbols;
    std::optional<std::string> weights;  // none: no file2.txt
    int status;
    std::string err;
};

class CommandTableMessages : public testing::TestWithParam<TableMessageCase> {};

TEST_P(CommandTableMessages, BeginWithTheProgramsName)
{
    const TableMessageCase& k = GetParam();
    RunOptions options;
    options.directory = k.weights ? make_table_directory(k.symbols, *k.weights) : make_temp_directory();
    if (!k.weights) write_file(options.directory + "/file1.txt", k.symbols);
    options.arguments = {"--to-wt", "Fe"};
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.out, k.status == 0 ? "Fe\t100.000000\n" : "");
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

std::string hundred_and_thirty_symbols()
{
    std::string symbols = "Fe\n";
    for (int i = 1; i < 130; ++i) symbols += "Xx\n";
    return symbols;
}

std::string weights_of(int count)
{
    std::string weights;
    for (int i = 0; i < count; ++i) weights += "55.845\n";
    return weights;
}

const std::string PREFIX = "compconv: ";

INSTANTIATE_TEST_SUITE_P(
    Compconv, CommandTableMessages,
    testing::Values(TableMessageCase{"NoWeightFile", "Fe\n", std::nullopt, 1, messages::weights_unreadable(PREFIX)},
                    TableMessageCase{"NotANumber", "Fe\nNi\n", "55.845\nabc\n", 1,
                                     messages::weight_invalid(2, "Ni", "abc", PREFIX)},
                    TableMessageCase{"NoSymbols", "", "", 1, PREFIX + messages::NO_SYMBOLS},
                    TableMessageCase{"TooManySymbols", hundred_and_thirty_symbols(), weights_of(130), 0,
                                     messages::too_many_symbols(130, PREFIX)},
                    TableMessageCase{"ACutSymbol", "Fe\nCarbon\n", "55.845\n12.011\n", 0,
                                     messages::symbol_cut("Carbon", "Ca", false, PREFIX)}),
    [](const testing::TestParamInfo<TableMessageCase>& k) { return k.param.name; });

// ---------------------------------------------------------------- the same doubles as the dialogue

// The value after the text marker on the dialogue's screen, up to the line's end.
std::string value_after(const std::string& out, const std::string& marker)
{
    std::size_t at = out.find(marker);
    if (at == std::string::npos) return "(none)";
    at += marker.size();
    return out.substr(at, out.find_first_of("%\n", at) - at);
}

TEST(CommandAndDialogueScripted, GiveTheSameTemperatures)
{
    const char* rows[] = {"1 1000 0 1", "1 4000 0 2",   "1 4000 1.5 -8", "1 10000 -5 45", "3 6000 -3 30",
                          "1 6000 -3 30", "1 15000 -1 20", "2 12000 -1 18", "1 2000 0 5", "1 5000 -1 20",
                          "1 1000 -2.30258509299405 16.9056943314652"};
    std::string lines;
    std::string dialogue;
    for (const char* row : rows) {
        lines += std::string(row) + "\n";
        ScriptedRun run = run_scripted(BOILCALC, std::string(row) + "\n", InputKind::pipe);
        dialogue += value_after(run.out, "비등온도 : ") + "\n";
    }
    RunOptions options;
    options.arguments = {"-"};
    ScriptedRun run = run_scripted(BOILCALC, lines, InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out, dialogue);

    // --full writes the same double: rounded to six decimals, it is the dialogue's value.
    options.arguments = {"--full", "-"};
    run = run_scripted(BOILCALC, lines, InputKind::pipe, options);
    std::string rounded;
    for (std::size_t at = 0; at < run.out.size();) {
        std::size_t end = run.out.find('\n', at);
        char text[64];
        std::snprintf(text, sizeof text, "%.6f\n", std::strtod(run.out.substr(at, end - at).c_str(), nullptr));
        rounded += text;
        at = end + 1;
    }
    EXPECT_EQ(rounded, dialogue);
}

TEST(CommandAndDialogueScripted, GiveTheSameShares)
{
    struct Row {
        const char* choice;
        const char* composition;             // as the command takes it
        std::vector<std::string> answers;    // as the dialogue takes it, after the choice
        std::vector<std::string> symbols;
    };
    const Row rows[] = {
        {"1", "Fe 0.7 Cr 0.2 Ni", {"3", "Fe 0.7", "Cr 0.2", "Ni"}, {"Fe", "Cr", "Ni"}},
        {"1", "C 0.25 Fe 0.25 Ni", {"3", "C 0.25", "Fe 0.25", "Ni"}, {"C", "Fe", "Ni"}},
        {"2", "Al 30 Cu", {"2", "Al 30", "Cu"}, {"Al", "Cu"}},
        {"2", "Fe 98.9 C 0.8 Mn 0.3 Cr", {"4", "Fe 98.9", "C 0.8", "Mn 0.3", "Cr"}, {"Fe", "C", "Mn", "Cr"}},
        {"1", "Fe 0.3 Ni 0.6 C 0.1 Cu", {"4", "Fe 0.3", "Ni 0.6", "C 0.1", "Cu"}, {"Fe", "Ni", "C", "Cu"}},
    };
    RunOptions options;
    options.directory = make_table_directory("Fe\nNi\nC\nCr\nAl\nCu\nMn\n",
                                             "55.845\n58.6934\n12.011\n51.996\n26.98\n63.55\n54.938\n");
    for (const Row& row : rows) {
        std::string answers = std::string(row.choice) + "\n";
        for (const std::string& answer : row.answers) answers += answer + "\n";
        ScriptedRun dialogue = run_scripted(COMPCONV, answers + "3\n", InputKind::pipe, options);
        // The dialogue's report as the command's fields: symbol, tab, value. A one-letter
        // symbol is followed by its zero byte there.
        std::string expected;
        for (const std::string& symbol : row.symbols) {
            std::string marker = (symbol.size() == 1 ? symbol + std::string(1, '\0') : symbol) + ": ";
            expected += (expected.empty() ? "" : "\t") + symbol + "\t" + value_after(dialogue.out, marker);
        }
        RunOptions command = options;
        command.arguments = {row.choice[0] == '1' ? "--to-wt" : "--to-mole", "-"};
        ScriptedRun run = run_scripted(COMPCONV, std::string(row.composition) + "\n", InputKind::pipe, command);
        EXPECT_EQ(run.out, expected + "\n") << row.composition;
    }
}

// ---------------------------------------------------------------- bounded resources

// Linux alone: the peak memory is measured by the launcher of tools/.
TEST(CommandHugeInput, KeepsMemoryFlatAndTakesALongLineAsAnyOther)
{
    RunOptions options;
    options.arguments = {"-"};
    options.measure_memory = true;
    ScriptedRun small = run_scripted(BOILCALC, "1 4000 0 2\n", InputKind::pipe, options);
    options.output_kept = 64;
    ScriptedRun run = run_fed(
        BOILCALC,
        [](int fd) {
            std::string block;
            for (int i = 0; i < 1000; ++i) block += "1 4000 1.5 -8\n";
            for (int i = 0; i < 200; ++i) write_all_to(fd, block);
            // One line of 16 MB: the numbers far apart.
            std::string spaces(1 << 20, ' ');
            write_all_to(fd, "1");
            for (int i = 0; i < 16; ++i) write_all_to(fd, spaces);
            write_all_to(fd, "4000 0 2\n");
        },
        options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out_bytes, 200000 * std::string("1397.049601\n").size() + 12);
    EXPECT_EQ(run.out.substr(run.out.size() - 12), "2000.000000\n");
    EXPECT_LT(run.peak_rss_kb, small.peak_rss_kb + 2048) << "small run " << small.peak_rss_kb << " kB";
}

}  // namespace
