// Both programs as commands for scripts, as processes: main's exit status for each kind of
// run, and the answers that the dialogue gives for the same numbers. The command tables
// themselves run in the process (tests/commands/).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_names.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

// A table of real elements and made-up ones, one of them with a weight not above zero.
// ---------------------------------------------------------------- main's exit status

const std::string& table_directory()
{
    static const std::string directory = make_table_directory("Fe\nNi\n", "55.845\n58.6934\n");
    return directory;
}

// A few rows of the command tables, run by the programs' own main: what the command form
// returns is the process's status, its output all written at the end.
struct ProcessCase {
    bool compconv;
    std::vector<std::string> arguments;
    std::string input;  // standard input
    int status;
    std::string out;        // standard output, exactly
    std::string first_err;  // the first line of standard error; empty where nothing goes there
};

class CommandProcessScripted : public testing::TestWithParam<ProcessCase> {};

TEST_P(CommandProcessScripted, EndsWithTheStatusOfTheCommandForm)
{
    const ProcessCase& k = GetParam();
    RunOptions options;
    options.directory = table_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(k.compconv ? COMPCONV : BOILCALC, k.input, InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(first_line(run.err), k.first_err) << escaped(run.err);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandProcessScripted,
    testing::Values(ProcessCase{false, {"1", "4000", "1.5", "-8"}, "", 0, "1397.049601\n", ""},
                    ProcessCase{false,
                                {"-"},
                                "1 4000 0 2\n0 1 1 1\n",
                                1,
                                "2000.000000\nnan\n",
                                "boilcalc: 2번째 줄: " + messages::NO_ROOT_SENTENCE},
                    ProcessCase{false,
                                {"1", "4000", "1.5"},
                                "",
                                2,
                                "",
                                "boilcalc: 숫자가 3개뿐입니다. p, A, B, C 네 숫자를 모두 적으세요\n"},
                    ProcessCase{true, {"--to-wt", "Fe", "0.5", "Ni"}, "", 0, "Fe\t48.756574\tNi\t51.243426\n", ""},
                    ProcessCase{true,
                                {"--to-wt", "-"},
                                "Fe 0.5 Ni\nFe 2 Ni\n",
                                1,
                                "Fe\t48.756574\tNi\t51.243426\nnan\n",
                                "compconv: 2번째 줄: 1번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n"},
                    ProcessCase{
                        true, {"--to-wt", "Fe", "0.5", "Fe"}, "", 2, "", first_line(messages::same_component("Fe"))}),
    [](const testing::TestParamInfo<ProcessCase>& k) {
        return command_row_name(k.param.compconv, k.param.arguments, k.index);
    });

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
    const char* rows[] = {"1 1000 0 1",
                          "1 4000 0 2",
                          "1 4000 1.5 -8",
                          "1 10000 -5 45",
                          "3 6000 -3 30",
                          "1 6000 -3 30",
                          "1 15000 -1 20",
                          "2 12000 -1 18",
                          "1 2000 0 5",
                          "1 5000 -1 20",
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
        const char* composition;           // as the command takes it
        std::vector<std::string> answers;  // as the dialogue takes it, after the choice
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
    options.directory =
        make_table_directory("Fe\nNi\nC\nCr\nAl\nCu\nMn\n", "55.845\n58.6934\n12.011\n51.996\n26.98\n63.55\n54.938\n");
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
