// The command line that both programs answer: an option neither takes, a word that is no
// option. --help and --version are main's, and their rows run as processes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "command_runner.h"
#include "expected_texts.h"
#include "test_files.h"

namespace {

struct OptionCase {
    const char* name;
    bool compconv;
    std::vector<std::string> arguments;
    int status;
    std::string first_line;  // of standard output; empty where nothing goes there
    std::string err;         // standard error, exactly
};

class CommandLineScripted : public testing::TestWithParam<OptionCase> {};

// Run in an empty folder: compconv answers its options without reading a table, and
// neither program prints its banner or reads its input.
TEST_P(CommandLineScripted, IsAnsweredWithoutTheDialogue)
{
    const OptionCase& k = GetParam();
    static const std::string empty_folder = make_temp_directory();
    CommandOptions options;
    options.directory = empty_folder;
    options.arguments = k.arguments;
    CommandRun run = run_in_process(k.compconv ? COMPCONV : BOILCALC, "1 4000 0 2\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(first_line(run.out), k.first_line) << escaped(run.out);
    EXPECT_EQ(run.err, k.err);
    EXPECT_EQ(run.out.find("////"), std::string::npos) << "no banner";
}

using messages::NO_DIRECTION;

std::string unknown(const char* program, const std::string& shown)
{
    return std::string(program) + ": 알 수 없는 옵션입니다: " + shown + " (도움말: " + program + " --help)\n";
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineScripted,
    testing::ValuesIn(rows_of_tested_program<OptionCase>(
        {OptionCase{"BoilcalcUnknown", false, {"--verbose"}, 2, "", unknown("boilcalc", "--verbose")},
         OptionCase{"BoilcalcControlBytes", false, {"--\x1b[2J"}, 2, "", unknown("boilcalc", "--\\x1B[2J")},
         OptionCase{"CompconvUnknown", true, {"--tables"}, 2, "", unknown("compconv", "--tables")},
         // A word that is no option is a composition without its direction.
         OptionCase{"CompconvNoDirection", true, {"file1.txt"}, 2, "", NO_DIRECTION},
         OptionCase{"CompconvEmptyArgument", true, {""}, 2, "", NO_DIRECTION}})),
    [](const testing::TestParamInfo<OptionCase>& k) { return k.param.name; });

}  // namespace
