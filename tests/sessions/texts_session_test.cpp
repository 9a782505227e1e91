// Command lines whose fault is the command line itself, as a person types them: the
// program says which argument stands where and ends with status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"

namespace {

const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

struct PlaceCase {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
};

class ComponentPlaceScripted : public testing::TestWithParam<PlaceCase> {};

// A number where a component belongs is no formula: a second value after a component, or
// a value first, is a wrong command line; a value on the last component is a share.
TEST_P(ComponentPlaceScripted, ANumberInAComponentsPlaceIsAWrongCommandLine)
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
    Compconv, ComponentPlaceScripted,
    testing::Values(
        PlaceCase{{"--standard", "--to-wt", "Fe", "0.5", "Ni", "0.5", "0.3"}, 2, "",
                  messages::value_in_component_place(3, "0.3")},
        PlaceCase{{"--standard", "--to-wt", "0.5", "Fe"}, 2, "", messages::value_in_component_place(1, "0.5")},
        PlaceCase{{"--standard", "--to-mole", "SiO2", "50", "Al2O3", "30", "-1e3", "MgO"}, 2, "",
                  messages::value_in_component_place(3, "-1e3")},
        PlaceCase{{"--standard", "--to-wt", "Fe", "0.5", "Ni", "0.5"}, 0, "Fe\t48.756744\tNi\t51.243256\n", ""}));

}  // namespace
