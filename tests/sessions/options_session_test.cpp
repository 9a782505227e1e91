// The options that main answers, --help and --version; the others are the command tables'
// (tests/commands/options_command_test.cpp).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "terminal_test.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

struct OptionCase {
    const char* name;
    bool compconv;
    std::vector<std::string> arguments;
    int status;
    std::string first_line;  // of standard output; empty where nothing goes there
    std::string err;         // standard error, exactly
};

// main answers --help and --version before anything else.
class MainOptionsScripted : public testing::TestWithParam<OptionCase> {};

// Run in an empty folder: compconv answers its options without reading a table, and
// neither program prints its banner or reads its input.
TEST_P(MainOptionsScripted, AreAnsweredWithoutTheDialogue)
{
    const OptionCase& k = GetParam();
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(k.compconv ? COMPCONV : BOILCALC, "1 4000 0 2\n3\n", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(first_line(run.out), k.first_line) << escaped(run.out);
    EXPECT_EQ(run.err, k.err);
    EXPECT_EQ(run.out.find("////"), std::string::npos) << "no banner";
}

using messages::BOILCALC_USAGE;
using messages::COMPCONV_USAGE;

INSTANTIATE_TEST_SUITE_P(
    Arguments, MainOptionsScripted,
    testing::Values(OptionCase{"BoilcalcHelp", false, {"--help"}, 0, BOILCALC_USAGE, ""},
                    OptionCase{"BoilcalcShortHelp", false, {"-h"}, 0, BOILCALC_USAGE, ""},
                    OptionCase{"BoilcalcVersion",
                               false,
                               {"--version"},
                               0,
                               "boilcalc (chemtools) " CHEMTOOLS_VERSION ", MIT 라이선스\n",
                               ""},
                    // Help answers wherever it stands, before anything else is looked at.
                    OptionCase{"BoilcalcHelpBeforeAnything", false, {"x", "--help"}, 0, BOILCALC_USAGE, ""},
                    OptionCase{"CompconvHelp", true, {"--help"}, 0, COMPCONV_USAGE, ""},
                    OptionCase{"CompconvVersion",
                               true,
                               {"--version"},
                               0,
                               "compconv (chemtools) " CHEMTOOLS_VERSION ", MIT 라이선스\n",
                               ""},
                    OptionCase{"CompconvVersionThenHelp",
                               true,
                               {"--version", "-h"},
                               0,
                               "compconv (chemtools) " CHEMTOOLS_VERSION ", MIT 라이선스\n",
                               ""}),
    [](const testing::TestParamInfo<OptionCase>& k) { return k.param.name; });

// In a terminal the usage is in the terminal's character set, and nothing waits for a key.
class CommandLineInTerminal : public TerminalTest {};

TEST_F(CommandLineInTerminal, HelpIsInTheTerminalsCharsetAndWaitsForNothing)
{
    if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
    RunOptions options;
    options.arguments = {"--help"};
    options.environment = {"LC_ALL=ko_KR.CP949", "LOCPATH=" + korean_locale_directory()};
    session = start_in_terminal(BOILCALC, options);
    EXPECT_EQ(wait_for_exit(session, 5000), 0);
    EXPECT_EQ(session.screen.substr(0, session.screen.find('\n') + 1), in_charset(on_terminal(BOILCALC_USAGE), "CP949"))
        << escaped(session.screen);
}

}  // namespace
