// The command table: a row of either program's command form, and its test. Each program's
// tables include this, in the binary that links that program alone.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "command_runner.h"
#include "test_files.h"
#include "test_names.h"

namespace {

const std::string& table_directory()
{
    static const std::string directory =
        make_table_directory("Fe\nNi\nC\nCr\nAl\nCu\nAa\nBb\nCc\nZz\nDd\nJj\n",
                             "55.845\n58.6934\n12.011\n51.996\n26.98\n63.55\n10\n20\n30\n0\n1e-307\n1e308\n");
    return directory;
}

struct CommandCase {
    bool compconv;
    std::vector<std::string> arguments;
    std::string input;  // standard input
    int status;
    std::string out;                                // standard output, exactly
    std::string first_err;                          // the first line of standard error; empty where nothing goes there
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
    if (k.kind == InputKind::folder && !folder_input_possible()) GTEST_SKIP() << "no folder as standard input here";
    CommandOptions options;
    options.directory = table_directory();
    options.arguments = k.arguments;
    // The program has read the first write, and waits, when the second comes.
    options.input_later = k.input_later;
    CommandRun run = run_in_process(k.compconv ? COMPCONV : BOILCALC, k.input, k.kind, options);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    if (k.err) {
        EXPECT_EQ(run.err, *k.err) << escaped(run.err);
    } else {
        EXPECT_EQ(first_line(run.err), k.first_err) << escaped(run.err);
    }
}

}  // namespace
