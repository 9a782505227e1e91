// The programs' limits, taken at the limit and refused one past it: a sheet's header of 100
// components, and a boiling curve of 1,000,000 points.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "session.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

// Splits a line (without its end) at sep.
std::vector<std::string> cells(const std::string& line, char sep)
{
    std::vector<std::string> result;
    std::size_t at = 0;
    for (std::size_t next; (next = line.find(sep, at)) != std::string::npos; at = next + 1) {
        result.push_back(line.substr(at, next - at));
    }
    result.push_back(line.substr(at));
    return result;
}

// A sheet of components Fe1Ni1, Fe1Ni2, ... Fe10Ni10 (count of them, each count below 100), 1 wt% each and the last the balance,
// converted by --sheet; its row must be the arguments form's answer for the same composition.
TEST(SheetComponentCount, IsAHundredAtMost)
{
    const int count = 100;
    std::string header = "name";
    std::string row = "a";
    RunOptions arguments_form;
    arguments_form.directory = make_temp_directory();
    arguments_form.arguments = {"--standard", "--to-mole"};
    for (int i = 0; i < count; ++i) {
        std::string component = "Fe" + std::to_string(i / 10 + 1) + "Ni" + std::to_string(i % 10 + 1);
        header += "," + component;
        row += i + 1 < count ? ",1" : ",bal";
        arguments_form.arguments.push_back(component);
        if (i + 1 < count) arguments_form.arguments.push_back("1");
    }
    RunOptions sheet_form;
    sheet_form.directory = arguments_form.directory;
    sheet_form.arguments = {"--standard", "--to-mole", "--sheet"};
    ScriptedRun sheet = run_scripted(COMPCONV, header + "\n" + row + "\n", InputKind::pipe, sheet_form);
    ASSERT_FALSE(sheet.timed_out);
    EXPECT_EQ(sheet.status, 0) << escaped(sheet.err);
    EXPECT_EQ(sheet.err, "");
    ScriptedRun single = run_scripted(COMPCONV, "", InputKind::pipe, arguments_form);
    ASSERT_EQ(single.status, 0) << escaped(single.err);
    // The arguments form's symbol, value pairs as the sheet's row: the name, then the values.
    std::vector<std::string> pairs = cells(single.out.substr(0, single.out.size() - 1), '\t');
    ASSERT_EQ(pairs.size(), std::size_t{2 * count});
    std::string expected_row = "a";
    for (std::size_t i = 1; i < pairs.size(); i += 2) expected_row += "," + pairs[i];
    EXPECT_EQ(sheet.out, header + "\n" + expected_row + "\n");

    // One more component: refused at the header, nothing converted.
    header += ",Fe11Ni1";
    row += ",0";
    sheet = run_scripted(COMPCONV, header + "\n" + row + "\n", InputKind::pipe, sheet_form);
    ASSERT_FALSE(sheet.timed_out);
    EXPECT_EQ(sheet.status, 1);
    EXPECT_EQ(sheet.out, "");
    EXPECT_EQ(sheet.err, "compconv: 1번째 줄: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");
}

// 1,000,000 points are drawn, every one on a line of its own; 1,000,001 are refused (the
// command table's case). Under the sanitizers this takes some seconds: the timeout is ample.
TEST(CurvePointCount, IsAMillionAtMost)
{
    RunOptions options;
    options.arguments = {"--curve", "1", "2", "1000000", "4000", "1.5", "-8"};
    ScriptedRun run = run_scripted(BOILCALC, "", InputKind::pipe, options, 100000);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.err, "");
    std::size_t lines = 0;
    for (char c : run.out) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, std::size_t{1000000});
    EXPECT_EQ(run.out.substr(0, 14), "1\t1397.049601\n");
    EXPECT_EQ(run.out.substr(run.out.size() - 14), "2\t1651.933336\n");
}

}  // namespace
