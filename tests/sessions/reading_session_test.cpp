// What the programs read as typed or refuse: a byte-order mark before the input, an option
// given twice, boilcalc's --range, units in the wrong case and the curve's pressures.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_files.h"
#include "test_names.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

const std::string& table_directory()
{
    static const std::string directory = make_table_directory("Fe\nNi\nCr\n", "55.845\n58.6934\n51.996\n");
    return directory;
}

struct ReadingCase {
    bool compconv;
    std::vector<std::string> arguments;
    std::string input;  // standard input
    int status;
    std::string out;  // standard output, exactly; where `in_out`, a text it holds
    std::string err;  // standard error, exactly
    bool in_out = false;
};

std::string reading_name(const testing::TestParamInfo<ReadingCase>& k)
{
    std::string text = k.param.compconv ? "compconv" : "boilcalc";
    for (const std::string& argument : k.param.arguments) text += " " + argument;
    return name_from(text, k.index);
}

class ReadingScripted : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingScripted, IsAsTypedOrRefused)
{
    const ReadingCase& k = GetParam();
    RunOptions options;
    options.directory = table_directory();
    options.arguments = k.arguments;
    ScriptedRun run = run_scripted(k.compconv ? COMPCONV : BOILCALC, k.input, InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status) << escaped(run.err);
    if (k.in_out) {
        EXPECT_NE(run.out.find(k.out), std::string::npos) << escaped(run.out);
    } else {
        EXPECT_EQ(run.out, k.out) << escaped(run.out);
    }
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

const std::string MARK = "\xEF\xBB\xBF";

// A file saved as "UTF-8 with BOM" given to every reader of standard input: the mark is no
// part of the first line or answer.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMark, ReadingScripted,
    testing::Values(
        ReadingCase{false, {"-"}, MARK + "1 4000 1.5 -8\n1 4000 0 2\n", 0, "1397.049601\n2000.000000\n", ""},
        ReadingCase{false, {"-"}, MARK + "\n1 4000 0 2\n", 0, "\n2000.000000\n", ""},
        // Only at the start: a mark on a later line is that line's first value.
        ReadingCase{false, {"-"}, "1 4000 0 2\n" + MARK + "1 4000 0 2\n", 1, "2000.000000\nnan\n",
                    "boilcalc: 2번째 줄: 1번째 값이 숫자가 아닙니다(소수점은 '.'): " + MARK + "1\n"},
        ReadingCase{false, {}, MARK + "1 4000 1.5 -8\n", 0, "비등온도 : 1397.049601\n", "", true},
        ReadingCase{true, {"--to-wt", "-"}, MARK + "Fe 0.5 Ni\n", 0, "Fe\t48.756574\tNi\t51.243426\n", ""},
        ReadingCase{true, {}, MARK + "1\n2\nFe 0.5\nNi\n3\n", 0, "Fe: 48.756574%\nNi: 51.243426%\n", "", true}),
    reading_name);

}  // namespace
