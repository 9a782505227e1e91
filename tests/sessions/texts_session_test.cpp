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

struct PlaceCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

class CompconvArgumentsScripted : public testing::TestWithParam<PlaceCase> {};

// A number where a component belongs is no formula: a second value after a component, or
// a value first, is a wrong command line; a value on the last component is a share.
TEST_P(CompconvArgumentsScripted, SaysWhatIsWrongWithTheArgument)
{
    const PlaceCase& k = GetParam();
    RunOptions options;
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << run.err;
    EXPECT_EQ(run.out, k.out);
    EXPECT_EQ(run.err, k.err);
}

INSTANTIATE_TEST_SUITE_P(
    Compconv, CompconvArgumentsScripted,
    testing::Values(
        PlaceCase{{"--standard", "--to-wt", "Fe", "0.5", "Ni", "0.5", "0.3"}, 2, "",
                  messages::value_in_component_place(3, "0.3")},
        PlaceCase{{"--standard", "--to-wt", "0.5", "Fe"}, 2, "", messages::value_in_component_place(1, "0.5")},
        PlaceCase{{"--standard", "--to-mole", "SiO2", "50", "Al2O3", "30", "-1e3", "MgO"}, 2, "",
                  messages::value_in_component_place(3, "-1e3")},
        PlaceCase{{"--standard", "--to-wt", "Fe", "0.5", "Ni", "0.5"}, 0, "Fe\t48.756744\tNi\t51.243256\n", ""},
        // Zeros before a decimal point were likely a decimal count: both readings are offered.
        PlaceCase{{"--standard", "--to-wt", "Ni00.8Cr0.2", "0.5", "Fe"}, 1, "",
                  "compconv: 화학식을 읽을 수 없습니다: Ni00.8Cr0.2\n3번째 글자: 개수는 0으로 시작하지 않습니다.\n"
                  "글자 O를 숫자 0으로 적었다면 이렇게 적으세요: NiO0.8Cr0.2\n개수 앞의 0을 빼고 적으세요(소수는 0.8처럼).\n"},
        PlaceCase{{"--standard", "--to-wt", "Si02", "0.5", "Fe"}, 1, "",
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
        SizeCase{{"--curve", "1e-400", "1", "3", "4000", "1.5", "-8"}, "", 2, "", messages::pressure_too_small("1e-400")},
        // A pressure of zero as typed is no boiling temperature, as before.
        SizeCase{{"0.0e-400", "4000", "1.5", "-8"}, "", 1, "", "boilcalc: " + messages::NO_ROOT_SENTENCE +
                                                                   messages::no_root_advice()},
        // An empty argument has nothing to show after a colon.
        SizeCase{{"", "4000", "1.5", "-8"}, "", 2, "", messages::BOILCALC_EMPTY_ARGUMENT},
        SizeCase{{"1", "4000", "", "-8"}, "", 2, "", messages::BOILCALC_EMPTY_ARGUMENT},
        SizeCase{{"-"}, "1 4000 1.5 -8\n1e400 4000 1.5 -8\n", 1, "1397.049601\nnan\n",
                 messages::too_large("boilcalc: 2번째 줄: ", "1e400")},
        SizeCase{{"-"}, "1 4000 1.5 x\n", 1, "nan\n", "boilcalc: 1번째 줄: 4번째 값이 숫자가 아닙니다(소수점은 '.'): x\n"},
        SizeCase{{"-"}, std::string(99999, '\n') + "1 4000 1.5 " + LONG_TOKEN + "\n", 1, std::string(99999, '\n') + "nan\n",
                 "boilcalc: 100000번째 줄: 4번째 값이 숫자가 아닙니다(소수점은 '.'):\n  " + LONG_SHOWN + "\n"}));

}  // namespace
