// boilcalc as a command for scripts: the arguments or lines of standard input in, the
// answers alone out, a failure on standard error with its status.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "command_runner.h"
#include "command_table.h"
#include "expected_texts.h"
#include "test_files.h"

namespace {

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
        CommandCase{false, {"0", "1", "1", "1"}, "", 1, "", "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false,
                    {"1", "4000", "1.5"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: 숫자가 3개뿐입니다. p, A, B, C 네 숫자를 모두 적으세요\n" + BOIL_HINT + ".\n"},
        CommandCase{false,
                    {"1", "4000", "1.5", "-8", "9"},
                    "",
                    2,
                    "",
                    "boilcalc: 숫자는 p, A, B, C 네 개만 적으세요. 남는 인자: 9\n"},
        CommandCase{false,
                    {"1", "4000", "1,5", "-8"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: 숫자가 아닌 인자입니다: 1,5\n"
                    "소수점은 '.'으로 쓰고 숫자 뒤에 글자나 기호를 붙이지 마세요\n" +
                        BOIL_HINT + ".\n"},
        CommandCase{false, {"1", "4000", "1.5", "inf"}, "", 2, "", "boilcalc: 숫자가 아닌 인자입니다: inf\n"},
        CommandCase{false, {"1", "4000", "1.5", "1e999"}, "", 2, "", "", messages::too_large("boilcalc: ", "1e999")},
        CommandCase{false, {"--full"}, "", 2, "", "", "boilcalc: p, A, B, C 네 숫자를 적으세요" + BOIL_HINT + ".\n"},
        CommandCase{false,
                    {"--fast", "1", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "boilcalc: 알 수 없는 옵션입니다: --fast (도움말: boilcalc --help)\n"},
        CommandCase{false,
                    {"-", "1"},
                    "",
                    2,
                    "",
                    "boilcalc: '-'를 쓰면 p, A, B, C는 표준 입력에서 한 줄에 네 개씩 읽습니다.\n"},
        // Lines: good, blank, malformed and no-result lines mixed; \r\n and tabs are whitespace.
        // A blank line is answered by a blank line, so that the answers stand beside their lines.
        CommandCase{false,
                    {"-"},
                    "0.01 4000 1.5 -8\n\n  \n0.1\t4000 1.5 -8\r\n1 4000 1.5 -8",
                    0,
                    "636.109440\n\n\n890.737660\n1397.049601\n",
                    ""},
        CommandCase{false,
                    {"-"},
                    "1 4000 0 2\n1 4000 x -8\n0 1 1 1\n1 2 3\n1,5 2 3 4\n1 4000 1.5 -8 9\n3 6000 -3 30\n",
                    1,
                    "2000.000000\nnan\nnan\nnan\nnan\nnan\n626.126278\n",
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
        CommandCase{false,
                    {"-"},
                    "1,5 2,5 3 4\n",
                    1,
                    "nan\n",
                    "",
                    "boilcalc: 1번째 줄: 1번째 값이 숫자가 아닙니다(소수점은 '.'): 1,5\n"},
        // Input in two writes with a pause between: every line answered, also where the
        // first read ends exactly after a line's end, or inside a line.
        CommandCase{false, {"-"}, "1 4000 1.5 -8\n", 0, "1397.049601\n2000.000000\n", "", std::nullopt, "1 4000 0 2\n"},
        CommandCase{false, {"-"}, "1 4000 1.5 -8\n1 4000 0", 0, "1397.049601\n2000.000000\n", "", std::nullopt, " 2\n"},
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
        CommandCase{false,
                    {"--form", "antoine", "--unit", "mmHg", "--celsius", "760", "8.07131", "1730.63", "233.426"},
                    "",
                    0,
                    "99.996830\n",
                    ""},
        // 1 atm is 759.99989 mmHg, not 760: the millimetre of mercury is not the Torr.
        CommandCase{false,
                    {"--celsius", "--unit", "mmHg", "--form", "antoine", "1atm", "8.07131", "1730.63", "233.426"},
                    "",
                    0,
                    "99.996826\n",
                    ""},
        CommandCase{false,
                    {"--celsius", "--unit", "mmHg", "--form", "antoine", "760Torr", "8.07131", "1730.63", "233.426"},
                    "",
                    0,
                    "99.996826\n",
                    ""},
        CommandCase{false,
                    {"--form", "antoine", "--unit", "bar", "1atm", "5.08354", "1663.125", "-45.622"},
                    "",
                    0,
                    "373.149146\n",
                    ""},
        CommandCase{
            false,
            {"--form", "dippr101", "--unit", "Pa", "101.325kPa", "73.649", "-7258.2", "-7.3037", "4.1653e-6", "2"},
            "",
            0,
            "373.167839\n",
            ""},
        // A root where the curve falls is no boiling temperature: no part of this curve rises; the
        // next one rises only above 3536 K; the third falls through p near 765 K.
        CommandCase{false, {"1", "-1000", "-1", "8"}, "", 1, "", "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false, {"91.4", "-14921", "4.22", "-35.46"}, "", 0, "8631.447045\n", ""},
        CommandCase{false, {"--full", "2151.67", "-21141", "0.613", "-24.02"}, "", 0, "2.8468888121683594e+22\n", ""},
        // p = 1000 is past the reach of the dialogue's iteration (20,293 K for these A and B).
        CommandCase{false, {"1000", "4000", "1.5", "-8"}, "", 0, "23232.037666\n", ""},
        // An asymptote: C one double above ln 2, B = 0. The rounding of C alone moves T far.
        CommandCase{false,
                    {"2", "1", "0", "0.6931471805599454"},
                    "",
                    1,
                    "",
                    "",
                    "boilcalc: " + messages::TOO_FLAT_SENTENCE + "자세한 설명: " + messages::boilcalc_manual_note() +
                        "\n"},
        // C a little further above ln 2 is still too flat: a looser share of the curve's
        // steepness would print 2940702346.009871.
        CommandCase{false,
                    {"2", "1", "0", "0.6931471809"},
                    "",
                    1,
                    "",
                    "",
                    "boilcalc: " + messages::TOO_FLAT_SENTENCE + "자세한 설명: " + messages::boilcalc_manual_note() +
                        "\n"},
        CommandCase{false,
                    {"-"},
                    "2 1 0 0.6931471805599454\n1 4000 1.5 -8\n",
                    1,
                    "nan\n1397.049601\n",
                    "",
                    "boilcalc: 1번째 줄: " + messages::TOO_FLAT_SENTENCE},
        // DIPPR-101: a D needs its E.
        CommandCase{false,
                    {"--form", "dippr101", "--unit", "Pa", "101325", "82.718", "-6904.5", "-8.8622", "7.4664e-6"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: dippr101 식에는 계수를 2개, 3개, 5개 적으세요. 적은 계수: 4개\n" +
                        messages::MISSING_EXPONENT +
                        "예: boilcalc --form dippr101 --unit Pa 1atm 73.649 -7258.2 -7.3037 4.1653e-6 2\n"},
        CommandCase{false,
                    {"--form", "dippr101", "--unit", "Pa", "101325", "82.718", "-6904.5", "-8.8622", "7.4664e-6", "2"},
                    "",
                    0,
                    "337.684760\n",
                    ""},
        // C = 0 with a fractional E: T^E still needs ln T (without it, 119.709459).
        CommandCase{false,
                    {"--form", "dippr101", "--unit", "Pa", "1atm", "70", "-7000", "0", "1e-3", "0.7"},
                    "",
                    0,
                    "119.653227\n",
                    ""},
        CommandCase{false,
                    {"--form", "dippr101", "-"},
                    "1 1 2 3 4\n",
                    1,
                    "nan\n",
                    "",
                    "boilcalc: 1번째 줄: 값이 5개입니다.\np 뒤에 계수를 2개, 3개, 5개 적으세요.\n" +
                        messages::MISSING_EXPONENT},
        // The metal tables' D·10⁻³·T: iron's solid line gives 1 Pa near 1729 K.
        CommandCase{
            false, {"--form", "log10", "1Pa", "7.100", "-21723", "0.4536", "-0.5846"}, "", 0, "1729.044551\n", ""},
        // A unit on the pressure of the ln form; the equation's unit stays atm.
        CommandCase{false, {"101.325kPa", "4000", "1.5", "-8"}, "", 0, "1397.049601\n", ""},
        CommandCase{false, {"--full", "760Torr", "4000", "1.5", "-8"}, "", 0, "1397.0496009004335\n", ""},
        // The curve: p in FROM's unit, a line each, nan where the rising part's maximum is below p;
        // the ends as typed, the pressures between them to 6 significant digits.
        CommandCase{false,
                    {"--form", "log10", "--curve", "1e-4", "1", "5", "4.911", "-9701"},
                    "",
                    0,
                    "1e-4\t1088.654472\n0.001\t1226.267223\n0.01\t1403.704240\n0.1\t1641.177466\n1\t1975.361434\n",
                    ""},
        CommandCase{false,
                    {"--curve", "1e-5", "1", "3", "1000", "-1", "0"},
                    "",
                    1,
                    "1e-5\t154.493240\n0.00316228\tnan\n1\tnan\n",
                    "boilcalc: 2번째 점: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false,
                    {"--full", "--form", "antoine", "--unit", "mmHg", "--celsius", "--curve", "1atm", "10mmHg", "2",
                     "8.07131", "1730.63", "233.426"},
                    "",
                    0,
                    "1\t99.99682576221257\n0.0131579\t11.313663142050288\n",
                    ""},
        // An Antoine pole below absolute zero: no root rather than a negative kelvin temperature;
        // a root 0.05 K above absolute zero is still found.
        CommandCase{false,
                    {"--full", "--form", "antoine", "1e-30", "8", "1000", "50"},
                    "",
                    1,
                    "",
                    "boilcalc: " + messages::NO_ROOT_SENTENCE},
        CommandCase{false,
                    {"--full", "--form", "antoine", "--celsius", "6.7e-30", "8", "1000", "300"},
                    "",
                    0,
                    "-273.09942399968423\n",
                    ""},
        // A root near 0 °C is not too flat: the reach is a millionth of T in kelvin, not in °C.
        CommandCase{false,
                    {"--full", "--form", "antoine", "--unit", "mmHg", "--celsius", "4.542225794593088", "8.07131",
                     "1730.63", "233.426"},
                    "",
                    0,
                    "1.4210854715202004e-14\n",
                    ""},
        // The logarithm of 0x1.b3c1f77a2d2eep-1 lies near a midpoint between doubles: the slow path decides it.
        CommandCase{false, {"--full", "0.85108922354137717", "10", "0.5", "0"}, "", 0, "8.229690549768936\n", ""},
        // The nearer of the two neighbouring doubles.
        CommandCase{
            false,
            {"--full", "--form", "dippr101", "--unit", "Pa", "1atm", "73.649", "-7258.2", "-7.3037", "4.1653e-6", "2"},
            "",
            0,
            "373.1678389916408\n",
            ""},
        // TO in another unit than FROM: the points lie between the ends, in FROM's unit (sqrt 2 atm,
        // to 6 digits).
        CommandCase{false,
                    {"--curve", "1atm", "202650Pa", "3", "4000", "1.5", "-8"},
                    "",
                    0,
                    "1\t1397.049601\n1.41421\t1515.761065\n2\t1651.933336\n",
                    ""},
        // A line with fewer coefficients after one with more: the fourth is not kept from before.
        CommandCase{
            false, {"--form", "log10", "-"}, "1 4.911 -9701 -1\n1 4.911 -9701\n", 0, "11315.322252\n1975.361434\n", ""},
        // Lines of the chosen form; a blank line answered by a blank line.
        CommandCase{false,
                    {"--form", "log10", "-"},
                    "1atm 4.911 -9701\n\n1 4.911\n1 4.704 -5377 0 0\n",
                    1,
                    "1975.361434\n\nnan\n1143.069728\n",
                    "",
                    "boilcalc: 3번째 줄: 값이 2개입니다.\np 뒤에 계수를 2개에서 4개까지 적으세요.\n"},
        CommandCase{
            false, {"-"}, "1xbar 4000 1.5 -8\n", 1, "nan\n", "boilcalc: 1번째 줄: 알 수 없는 압력 단위입니다: 1xbar\n"},
        CommandCase{false,
                    {"-"},
                    "1 4000K 1.5 -8\n",
                    1,
                    "nan\n",
                    "boilcalc: 1번째 줄: 2번째 값이 숫자가 아닙니다(소수점은 '.'): 4000K\n"},
        CommandCase{false,
                    {"--form", "antoine", "-"},
                    "1 5 1663kPa 45\n",
                    1,
                    "nan\n",
                    "boilcalc: 1번째 줄: 계수에는 단위를 붙이지 마세요: 1663kPa\n"},
        // Wrong command lines: status 2 and what is wrong.
        CommandCase{
            false, {"--form", "log", "1", "2", "3", "4"}, "", 2, "", "boilcalc: 알 수 없는 식의 꼴입니다: log\n"},
        CommandCase{false,
                    {"1", "2", "3", "4", "--form"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: --form 뒤에 식의 꼴을 적으세요(예: --form log10).\n"
                    "쓸 수 있는 꼴: ln, log10, antoine, dippr101, wagner, wagner36, antoine-ln\n"},
        CommandCase{false,
                    {"1", "2", "3", "4", "--unit"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: --unit 뒤에 식의 압력 단위를 적으세요(예: --unit mmHg).\n" + UNITS_LISTED + "\n"},
        CommandCase{
            false, {"--unit", "kg", "1", "2", "3", "4"}, "", 2, "", "boilcalc: 알 수 없는 압력 단위입니다: kg\n"},
        CommandCase{
            false, {"--unit", "torr", "1", "2", "3", "4"}, "", 2, "", "boilcalc: 알 수 없는 압력 단위입니다: torr\n"},
        CommandCase{false, {"1atmx", "4000", "1.5", "-8"}, "", 2, "", "boilcalc: 알 수 없는 압력 단위입니다: 1atmx\n"},
        CommandCase{false, {"atm", "4000", "1.5", "-8"}, "", 2, "", "boilcalc: 숫자가 아닌 인자입니다: atm\n"},
        CommandCase{false,
                    {"--form", "antoine", "1", "5.08354", "1663.125"},
                    "",
                    2,
                    "",
                    "boilcalc: antoine 식에는 계수를 3개 적으세요. 적은 계수: 2개\n"},
        CommandCase{false,
                    {"--form", "log10", "1", "1", "2", "3", "4", "5"},
                    "",
                    2,
                    "",
                    "boilcalc: log10 식에는 계수를 2개에서 4개까지 적으세요. 적은 계수: 5개\n"},
        CommandCase{false,
                    {"--form", "antoine", "1", "5.08354", "1663.125", "-45.6atm"},
                    "",
                    2,
                    "",
                    "boilcalc: 계수에는 단위를 붙이지 마세요: -45.6atm\n"},
        CommandCase{false,
                    {"--curve", "1", "2", "1", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "boilcalc: --curve의 점의 수로 쓸 수 없는 값입니다: 1\n"},
        CommandCase{false,
                    {"--curve", "1", "2", "1000001", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "boilcalc: --curve의 점의 수로 쓸 수 없는 값입니다: 1000001\n"},
        CommandCase{false,
                    {"--curve", "1", "2", "2.5", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "boilcalc: --curve의 점의 수로 쓸 수 없는 값입니다: 2.5\n"},
        CommandCase{false,
                    {"--curve", "0", "2", "3", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "boilcalc: --curve의 압력은 0보다 커야 합니다: 0\n"},
        CommandCase{false,
                    {"--curve", "1", "-2atm", "3", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "boilcalc: --curve의 압력은 0보다 커야 합니다: -2atm\n"},
        CommandCase{false,
                    {"--curve", "1", "2"},
                    "",
                    2,
                    "",
                    "boilcalc: --curve 뒤에 처음 압력, 끝 압력, 점의 수 세 값을 적으세요\n"},
        CommandCase{false,
                    {"--curve", "1", "2", "3", "4000", "1.5"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: ln 식에는 계수를 3개 적으세요. 적은 계수: 2개\n"
                    "예: boilcalc --curve 0.01 1 20 4000 1.5 -8\n"},
        CommandCase{false,
                    {"--form", "dippr101", "--curve", "1", "2", "3", "4000"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: dippr101 식에는 계수를 2개, 3개, 5개 적으세요. 적은 계수: 1개\n"
                    "예: boilcalc --form dippr101 --unit Pa --curve 1e3 1e5 20 \\\n"
                    "    73.649 -7258.2 -7.3037 4.1653e-6 2\n"},
        // A decimal comma in a pressure: the decimal point is named, in both places a pressure stands.
        CommandCase{false,
                    {"1,5", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: 숫자가 아닌 인자입니다: 1,5\n"
                    "압력은 숫자로 적고(소수점은 '.'), 단위는 빈칸 없이 붙이세요(예: 1atm, 760Torr).\n"},
        CommandCase{false,
                    {"--curve", "0,5atm", "1", "3", "4000", "1.5", "-8"},
                    "",
                    2,
                    "",
                    "",
                    "boilcalc: 숫자가 아닌 인자입니다: 0,5atm\n"
                    "압력은 숫자로 적고(소수점은 '.'), 단위는 빈칸 없이 붙이세요(예: 1atm, 760Torr).\n"},
        CommandCase{false,
                    {"-", "--curve", "1", "2", "3"},
                    "",
                    2,
                    "",
                    "boilcalc: '-'와 --curve는 함께 쓸 수 없습니다. 둘 가운데 하나만 적으세요.\n"}),
    command_name);

// Where the rising part of the curve ends in a maximum below p, the message gives that
// highest pressure and its temperature, in the equation's units, in every face.
TEST(CommandNoRootScripted, NamesTheHighestPressureOfTheRisingPart)
{
    const std::string peak = messages::highest_pressure("1000 K", "0.000367879 atm");
    CommandOptions options;
    options.arguments = {"1", "1000", "-1", "0"};
    CommandRun run = run_in_process(BOILCALC, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "boilcalc: " + messages::NO_ROOT_SENTENCE + peak + messages::no_root_advice());

    options.arguments = {"-"};
    run = run_in_process(BOILCALC, "1 1000 -1 0\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "nan\n");
    EXPECT_EQ(run.err, "boilcalc: 1번째 줄: " + messages::NO_ROOT_SENTENCE + peak);

    // The metal table's three-term line in Pa and °C: the maximum in the equation's units.
    options.arguments = {"--form", "log10", "--unit", "kPa", "--celsius", "1e9", "4.911", "-9701", "-1"};
    run = run_in_process(BOILCALC, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "boilcalc: " + messages::NO_ROOT_SENTENCE +
                           messages::highest_pressure("22337.4 °C", "1.34176 kPa") + messages::no_root_advice());
}

// The curve's lines are the argument form's answers for the pressures it shows.
TEST(CommandCurveScripted, AnswersAsTheArgumentFormDoes)
{
    CommandOptions options;
    options.arguments = {"--full", "--form", "dippr101", "--unit",  "Pa",      "--curve",   "10kPa",
                         "1MPa",   "7",      "73.649",   "-7258.2", "-7.3037", "4.1653e-6", "2"};
    CommandRun curve = run_in_process(BOILCALC, "", InputKind::pipe, options);
    ASSERT_EQ(curve.status, 0) << escaped(curve.err);
    int lines = 0;
    for (std::size_t at = 0; at < curve.out.size(); ++lines) {
        std::size_t tab = curve.out.find('\t', at);
        std::size_t end = curve.out.find('\n', at);
        ASSERT_NE(tab, std::string::npos);
        CommandOptions one = options;
        one.arguments = {"--full", "--form",  "dippr101", "--unit",    "Pa", curve.out.substr(at, tab - at) + "kPa",
                         "73.649", "-7258.2", "-7.3037",  "4.1653e-6", "2"};
        CommandRun single = run_in_process(BOILCALC, "", InputKind::pipe, one);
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
    CommandOptions options;
    options.arguments = {"-"};
    CommandRun run = run_in_process(BOILCALC, "1 4000 0 2\n1 4000 x -8\n\n0 1 1 1\n1 2 3\n1 2 3 4 5\n1,5 2 3 4\n",
                                    InputKind::file, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "2000.000000\nnan\n\nnan\nnan\nnan\nnan\n");
    // The bad token is named as the argument form names it.
    EXPECT_EQ(run.err, "boilcalc: 2번째 줄: 3번째 값이 숫자가 아닙니다(소수점은 '.'): x\n"
                       "boilcalc: 4번째 줄: 이 p와 계수로는 비등온도가 없습니다.\n"
                       "boilcalc: 5번째 줄: 값이 3개입니다.\np, A, B, C 네 숫자를 적으세요.\n"
                       "boilcalc: 6번째 줄: 값이 5개입니다.\np, A, B, C 네 숫자를 적으세요.\n"
                       "boilcalc: 7번째 줄: 1번째 값이 숫자가 아닙니다(소수점은 '.'): 1,5\n");
}

// ---------------------------------------------------------------- limits

// 1,000,000 points are drawn, every one on a line of its own; 1,000,001 are refused (the
// command table's case).
TEST(CurvePointCount, IsAMillionAtMost)
{
    CommandOptions options;
    options.arguments = {"--curve", "1", "2", "1000000", "4000", "1.5", "-8"};
    CommandRun run = run_in_process(BOILCALC, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.err, "");
    std::size_t lines = 0;
    for (char c : run.out) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, std::size_t{1000000});
    EXPECT_EQ(run.out.substr(0, 14), "1\t1397.049601\n");
    EXPECT_EQ(run.out.substr(run.out.size() - 14), "2\t1651.933336\n");
}

}  // namespace
