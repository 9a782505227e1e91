// Command lines whose fault is the command line itself, as a person types them: the
// program says which argument stands where and ends with status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

// A working folder with a table of two elements, for --table=. .
const std::string& table_directory()
{
    static const std::string directory = make_table_directory("Fe\nNi\n", "55.845\n58.693\n");
    return directory;
}

// Where a row is about standard error alone: its dialogue's screen is the dialogue tests'.
const std::string DIALOGUE_SCREEN = "(the dialogue's screen)";

struct PlaceCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
    std::string input = "";  // standard input
};

class CompconvArgumentsScripted : public testing::TestWithParam<PlaceCase> {};

// A number where a component belongs is no formula: a second value after a component, or
// a value first, is a wrong command line; a value on the last component is a share.
TEST_P(CompconvArgumentsScripted, SaysWhatIsWrongWithTheArgument)
{
    const PlaceCase& k = GetParam();
    RunOptions options;
    options.directory = table_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(COMPCONV, k.input, InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << run.err;
    if (k.out != DIALOGUE_SCREEN) {
        EXPECT_EQ(run.out, k.out);
    }
    EXPECT_EQ(run.err, k.err);
}

INSTANTIATE_TEST_SUITE_P(
    Compconv, CompconvArgumentsScripted,
    testing::Values(
        PlaceCase{{"--standard", "--to-wt", "Fe", "0.5", "Ni", "0.5", "0.3"},
                  2,
                  "",
                  messages::value_in_component_place(3, "0.3")},
        PlaceCase{{"--standard", "--to-wt", "0.5", "Fe"}, 2, "", messages::value_in_component_place(1, "0.5")},
        PlaceCase{{"--standard", "--to-mole", "SiO2", "50", "Al2O3", "30", "-1e3", "MgO"},
                  2,
                  "",
                  messages::value_in_component_place(3, "-1e3")},
        PlaceCase{{"--standard", "--to-wt", "Fe", "0.5", "Ni", "0.5"}, 0, "Fe\t48.756744\tNi\t51.243256\n", ""},
        // GNU's --table=DIR; an option of no value takes no '='.
        PlaceCase{{"--table=.", "--to-wt", "Fe", "0.5", "Ni"}, 0, "Fe\t48.756744\tNi\t51.243256\n", ""},
        PlaceCase{{"--standard=yes", "--to-wt", "Fe", "0.5", "Ni"},
                  2,
                  "",
                  messages::inline_no_value("compconv", "--standard", "--standard=yes")},
        // 1e400 is a number beyond any total, not "no number".
        PlaceCase{{"--standard", "--to-wt", "Fe", "1e400", "Ni"},
                  2,
                  "",
                  "compconv: 1번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  1e400\n0에서 1 사이의 값을 적으세요.\n"},
        PlaceCase{{"--standard", "--to-mole", "--sheet"},
                  1,
                  "sample,Cr,Fe\n1,,\n",
                  "compconv: 2번째 줄: 2번째 칸(Cr)의 wt%가 0에서 100 사이가 아닙니다:\n  1e400\n"
                  "0에서 100 사이의 값을 적으세요.\n",
                  "sample,Cr,Fe\n1,1e400,bal\n"},
        // A semicolon sheet's numbers have a decimal comma, and its hint says so.
        PlaceCase{
            {"--standard", "--to-mole", "--sheet"},
            1,
            "sample;Cr;Fe\n1;;\n",
            "compconv: 2번째 줄: 2번째 칸(Cr)의 wt%가 숫자가 아닙니다:\n  18,5x\n값은 숫자로 적으세요(소수점은 ',').\n",
            "sample;Cr;Fe\n1;18,5x;bal\n"},
        // A trailing space (a quoted "SiO2 ") is shown by its code, not left invisible.
        PlaceCase{{"--standard", "--to-wt", "SiO2 ", "0.5", "Fe"},
                  1,
                  "",
                  "compconv: 화학식을 읽을 수 없습니다: SiO2\\x20\n"
                  "5번째 글자: 화학식에는 원소 기호, 개수, 괄호와 수화물의 · 또는 *만\n적으세요(예: CuSO4·5H2O).\n"},
        // The dialogue reads SiO2 as Si, and says that formulas are the command form's.
        PlaceCase{{"--standard"},
                  0,
                  DIALOGUE_SCREEN,
                  messages::symbol_read_from("SiO2", "Si") + messages::FORMULAS_IN_COMMAND_FORM,
                  "1\n2\nSiO2 0.7\nFe\n3\n"},
        // Zeros before a decimal point were likely a decimal count: both readings are offered.
        PlaceCase{
            {"--standard", "--to-wt", "Ni00.8Cr0.2", "0.5", "Fe"},
            1,
            "",
            "compconv: 화학식을 읽을 수 없습니다: Ni00.8Cr0.2\n3번째 글자: 개수는 0으로 시작하지 않습니다.\n"
            "글자 O를 숫자 0으로 적었다면 이렇게 적으세요: NiO0.8Cr0.2\n개수 앞의 0을 빼고 적으세요(소수는 0.8처럼).\n"},
        PlaceCase{{"--standard", "--to-wt", "Si02", "0.5", "Fe"},
                  1,
                  "",
                  "compconv: 화학식을 읽을 수 없습니다: Si02\n3번째 글자: 개수는 0으로 시작하지 않습니다.\n"
                  "글자 O를 숫자 0으로 적었다면 이렇게 적으세요: SiO2\n"}));

// A number too large for a double is a number all the same, and a pressure typed above zero
// that rounds to zero is not told that p must be above zero; a long bad token at a line of six
// digits keeps the message within 80 columns, its value on a line of its own.
struct SizeCase {
    std::vector<std::string> arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

class BoilcalcArgumentsScripted : public testing::TestWithParam<SizeCase> {};

TEST_P(BoilcalcArgumentsScripted, SaysWhatIsWrongWithTheArgument)
{
    const SizeCase& k = GetParam();
    RunOptions options;
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(BOILCALC, k.input, InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << run.err;
    EXPECT_EQ(run.out, k.out);
    EXPECT_EQ(run.err, k.err);
}

const std::string LONG_TOKEN = "abcdefghijklmnopqrstuvwxyz0123456789";
const std::string LONG_SHOWN = "abcdefghijklmnopqrstuvwx...";

INSTANTIATE_TEST_SUITE_P(
    Boilcalc, BoilcalcArgumentsScripted,
    testing::Values(
        SizeCase{{"1e400", "4000", "1.5", "-8"}, "", 2, "", messages::too_large("boilcalc: ", "1e400")},
        SizeCase{{"1", "4000", "-1e400", "-8"}, "", 2, "", messages::too_large("boilcalc: ", "-1e400")},
        SizeCase{{"1e400kPa", "4000", "1.5", "-8"}, "", 2, "", messages::too_large("boilcalc: ", "1e400kPa")},
        SizeCase{{"1e-400", "4000", "1.5", "-8"}, "", 2, "", messages::pressure_too_small("1e-400")},
        SizeCase{
            {"--curve", "1e-400", "1", "3", "4000", "1.5", "-8"}, "", 2, "", messages::pressure_too_small("1e-400")},
        // A pressure of zero as typed is no boiling temperature, as before.
        SizeCase{{"0.0e-400", "4000", "1.5", "-8"},
                 "",
                 1,
                 "",
                 "boilcalc: " + messages::NO_ROOT_SENTENCE + messages::no_root_advice()},
        // GNU's --name=value for an option of one value; any case for a form's name.
        SizeCase{{"--form=log10", "1atm", "4.911", "-9701"}, "", 0, "1975.361434\n", ""},
        SizeCase{{"--form=Antoine", "--unit=mmHg", "--celsius", "760", "8.07131", "1730.63", "233.426"},
                 "",
                 0,
                 "99.996830\n",
                 ""},
        SizeCase{{"--form", "DIPPR101", "--unit", "Pa", "1atm", "73.649", "-7258.2", "-7.3037", "4.1653e-6", "2"},
                 "",
                 0,
                 "373.167839\n",
                 ""},
        SizeCase{{"--full=yes", "1", "4000", "1.5", "-8"},
                 "",
                 2,
                 "",
                 messages::inline_no_value("boilcalc", "--full", "--full=yes")},
        SizeCase{{"--curve=1e-4", "1", "3", "4000", "1.5", "-8"},
                 "",
                 2,
                 "",
                 messages::inline_values("boilcalc", "--curve", 3, "--curve=1e-4")},
        SizeCase{{"--range=379", "573", "1", "4000", "1.5", "-8"},
                 "",
                 2,
                 "",
                 messages::inline_values("boilcalc", "--range", 2, "--range=379")},
        // --form=x and --form y are the same option given twice.
        SizeCase{{"--form=log10", "--form", "log10", "1", "4.911", "-9701"},
                 "",
                 2,
                 "",
                 "boilcalc: 같은 옵션을 두 번 적었습니다: --form\n옵션마다 한 번만 적고 다시 실행하세요.\n"},
        // A curve's points without an answer: the reason once, with the first of them, and a
        // last line that counts them; --header names the columns with their units.
        SizeCase{{"--header", "--curve", "1e-4", "1", "5", "1000", "-1", "0"},
                 "",
                 1,
                 "p/atm\tT/K\n1e-4\t279.551996\n0.001\tnan\n0.01\tnan\n0.1\tnan\n1\tnan\n",
                 "boilcalc: 2번째 점: " + messages::NO_ROOT_SENTENCE +
                     messages::highest_pressure("1000 K", "0.000367879 atm") + messages::curve_without_answers(5, 4)},
        // Two reasons, each with the first point it holds for.
        SizeCase{{"--range", "200", "270", "--curve", "1e-4", "1e-3", "3", "1000", "-1", "0"},
                 "",
                 1,
                 "1e-4\tnan\n0.000316228\tnan\n1e-3\tnan\n",
                 "boilcalc: 1번째 점: 이 p의 비등온도가 --range로 준 범위 밖입니다.\n  찾은 비등온도: 279.551996 K\n"
                 "  범위: 200 K ~ 270 K\n범위 밖에서는 식이 맞지 않습니다. p와 식, --range를 확인하세요.\n"
                 "boilcalc: 3번째 점: " +
                     messages::NO_ROOT_SENTENCE + messages::highest_pressure("1000 K", "0.000367879 atm") +
                     messages::curve_without_answers(3, 3)},
        SizeCase{{"--celsius", "--form", "antoine", "--unit", "mmHg", "--header", "--curve", "100", "760", "2",
                  "8.07131", "1730.63", "233.426"},
                 "",
                 0,
                 "p/mmHg\tT/°C\n100\t51.624508\n760\t99.996830\n",
                 ""},
        SizeCase{{"--header", "1", "4000", "1.5", "-8"}, "", 2, "", messages::HEADER_WITHOUT_CURVE},
        // An unknown unit's message says what its letters likely were: a letter O in
        // the number, an exponent's e without digits, a prefixed unit that is none of the
        // units (no hint of MPa for mPa, a factor of 10⁹ away).
        SizeCase{
            {"76O", "4000", "1.5", "-8"},
            "",
            2,
            "",
            "boilcalc: 알 수 없는 압력 단위입니다: 76O\n숫자에 글자 O가 있습니다. 숫자 0이라면 이렇게 적으세요: 760\n"},
        SizeCase{
            {"1", "4OOO", "1.5", "-8"},
            "",
            2,
            "",
            "boilcalc: 숫자가 아닌 인자입니다: 4OOO\n숫자에 글자 O가 있습니다. 숫자 0이라면 이렇게 적으세요: 4000\n"},
        SizeCase{
            {"1e", "4000", "1.5", "-8"},
            "",
            2,
            "",
            "boilcalc: 알 수 없는 압력 단위입니다: 1e\n숫자 뒤의 e는 지수입니다. 지수의 숫자까지 적으세요(예: 1e5).\n"},
        SizeCase{
            {"1mPa", "4000", "1.5", "-8"},
            "",
            2,
            "",
            "boilcalc: 알 수 없는 압력 단위입니다: 1mPa\n밀리파스칼은 쓸 수 있는 단위가 아닙니다. 아래 단위로 바꿔 적으세요.\n"
            "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi\n"},
        SizeCase{
            {"-"},
            "1Mbar 4000 1.5 -8\n",
            1,
            "nan\n",
            "boilcalc: 1번째 줄: 알 수 없는 압력 단위입니다: 1Mbar\n메가바는 쓸 수 있는 단위가 아닙니다. 아래 단위로 바꿔 적으세요.\n"
            "쓸 수 있는 단위: atm, Pa, hPa, kPa, MPa, bar, mbar, Torr, mmHg, psi\n"},
        // A unit in another case still gets its hint.
        SizeCase{
            {"760torr", "4000", "1.5", "-8"},
            "",
            2,
            "",
            "boilcalc: 알 수 없는 압력 단위입니다: 760torr\n단위는 대소문자를 가립니다. 대소문자만 다른 단위: Torr (토르)\n"
            "그 단위라면 대소문자를 맞춰 다시 적으세요.\n"},
        // An antoine equation with no root in kelvin but one in °C: --celsius was likely missing.
        SizeCase{{"--form", "antoine", "--unit", "mmHg", "1", "8.07131", "1730.63", "233.426"},
                 "",
                 1,
                 "",
                 "boilcalc: " + messages::NO_ROOT_SENTENCE +
                     "식의 온도가 °C라면(--celsius) 비등온도는 -19.008514 °C입니다.\n"
                     "표의 식이 °C로 적혀 있으면 --celsius를 붙이세요.\n" +
                     messages::no_root_advice()},
        // A p above the curve's maximum by the rounding alone: the equation cannot tell, and a p
        // "below 0.000367879" would be another p.
        SizeCase{{"0.000367879441171443", "1000", "-1", "0"},
                 "",
                 1,
                 "",
                 "boilcalc: " + messages::NO_ROOT_SENTENCE +
                     "증기압은 1000 K에서 최고 0.0003678794411714424 atm이고, p는 계산의\n"
                     "반올림 오차 안에서 이 값과 같습니다. 이 식으로는 비등온도가 있는지 정할 수\n"
                     "없습니다. 최고 증기압보다 분명히 작은 p를 적으세요.\n" +
                     messages::no_root_advice()},
        SizeCase{{"0.00036787944118", "1000", "-1", "0"},
                 "",
                 1,
                 "",
                 "boilcalc: " + messages::NO_ROOT_SENTENCE + messages::highest_pressure("1000 K", "0.000367879 atm") +
                     messages::no_root_advice()},
        // An empty argument has nothing to show after a colon.
        SizeCase{{"", "4000", "1.5", "-8"}, "", 2, "", messages::BOILCALC_EMPTY_ARGUMENT},
        SizeCase{{"1", "4000", "", "-8"}, "", 2, "", messages::BOILCALC_EMPTY_ARGUMENT},
        SizeCase{{"-"},
                 "1 4000 1.5 -8\n1e400 4000 1.5 -8\n",
                 1,
                 "1397.049601\nnan\n",
                 messages::too_large("boilcalc: 2번째 줄: ", "1e400")},
        SizeCase{
            {"-"}, "1 4000 1.5 x\n", 1, "nan\n", "boilcalc: 1번째 줄: 4번째 값이 숫자가 아닙니다(소수점은 '.'): x\n"},
        SizeCase{{"-"},
                 std::string(99999, '\n') + "1 4000 1.5 " + LONG_TOKEN + "\n",
                 1,
                 std::string(99999, '\n') + "nan\n",
                 "boilcalc: 100000번째 줄: 4번째 값이 숫자가 아닙니다(소수점은 '.'):\n  " + LONG_SHOWN + "\n"}));

}  // namespace
