// compconv as a command for scripts: a composition as arguments or a line of standard input
// in, the shares alone out, a failure on standard error with its status; the table it reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "command_runner.h"
#include "command_table.h"
#include "expected_texts.h"
#include "test_files.h"

namespace {

INSTANTIATE_TEST_SUITE_P(
    Compconv, CommandScripted,
    testing::Values(
        CommandCase{true,
                    {"--to-wt", "Fe", "0.7", "Cr", "0.2", "Ni"},
                    "",
                    0,
                    "Fe\t70.613208\tCr\t18.784669\tNi\t10.602124\n",
                    ""},
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Ni"}, "", 0, "Fe\t48.756574\tNi\t51.243426\n", ""},
        // A one-letter symbol is its letter alone, without the dialogue's zero byte.
        CommandCase{true,
                    {"--to-wt", "C", "0.25", "Fe", "0.25", "Ni"},
                    "",
                    0,
                    "C\t6.483923\tFe\t30.146921\tNi\t63.369157\n",
                    ""},
        CommandCase{true, {"--to-mole", "Al", "30", "Cu"}, "", 0, "Al\t0.502358\tCu\t0.497642\n", ""},
        CommandCase{true, {"--to-mole", "Fe"}, "", 0, "Fe\t1.000000\n", ""},
        CommandCase{true, {"--full", "--to-wt", "Fe"}, "", 0, "Fe\t100\n", ""},
        // A remainder that rounding alone made negative is a zero, and prints as one.
        CommandCase{true,
                    {"--to-wt", "Fe", "0.3", "Ni", "0.6", "C", "0.1", "Cu"},
                    "",
                    0,
                    "Fe\t31.508930\tNi\t66.232116\tC\t2.258953\tCu\t0.000000\n",
                    ""},
        // A token longer than a symbol is a formula: Carbon and Fex are none.
        CommandCase{true, {"--to-wt", "Carbon", "1", "Fe"}, "", 1, "", "compconv: 화학식을 읽을 수 없습니다: Carbon\n"},
        CommandCase{true, {"--to-wt", "Fex", "0.5", "Ni"}, "", 1, "", "compconv: 화학식을 읽을 수 없습니다: Fex\n"},
        CommandCase{
            true, {"--to-wt", "fe", "0.5", "Ni"}, "", 1, "", "compconv: file1.txt에 없는 원소 기호입니다: fe\n"},
        CommandCase{true,
                    {"--to-wt", "Fe", "0,5", "Ni"},
                    "",
                    2,
                    "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 숫자가 아닙니다:\n  0,5\n" + messages::SHARE_AS_A_NUMBER},
        CommandCase{true,
                    {"--to-mole", "Fe", "50%", "Ni"},
                    "",
                    2,
                    "",
                    "",
                    "compconv: 1번째 성분의 wt%가 숫자가 아닙니다:\n  50%\n" + messages::SHARE_AS_A_NUMBER},
        CommandCase{true,
                    {"--to-wt", "Aa", "0.7", "Bb", "0.5", "Cc"},
                    "",
                    1,
                    "",
                    "",
                    messages::negative_remainder("Cc", "몰분율", "1.2", "1")},
        CommandCase{true,
                    {"--to-mole", "Zz", "50", "Fe"},
                    "",
                    1,
                    "",
                    "compconv: 원자량이 0 이하인 원소가 있어 변환할 수 없습니다.\n"},
        // Every share given lies between 0 and the total.
        CommandCase{true,
                    {"--to-wt", "Aa", "2", "Bb"},
                    "",
                    1,
                    "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  2\n0에서 1 사이의 값을 적으세요.\n"},
        CommandCase{
            true,
            {"--to-wt", "Cr", "-0.2", "Ni"},
            "",
            1,
            "",
            "",
            "compconv: 1번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  -0.2\n0에서 1 사이의 값을 적으세요.\n"},
        CommandCase{true,
                    {"--to-wt", "Fe", "0.5", "Ni", "-1", "Cr"},
                    "",
                    1,
                    "",
                    "",
                    "compconv: 2번째 성분의 몰분율이 0에서 1 사이가 아닙니다:\n  -1\n0에서 1 사이의 값을 적으세요.\n"},
        CommandCase{
            true,
            {"--to-mole", "Fe", "100.5", "Ni"},
            "",
            1,
            "",
            "",
            "compconv: 1번째 성분의 wt%가 0에서 100 사이가 아닙니다:\n  100.5\n0에서 100 사이의 값을 적으세요.\n"},
        CommandCase{
            true, {"--to-mole", "Fe", "100", "Ni", "0", "Cr"}, "", 0, "Fe\t1.000000\tNi\t0.000000\tCr\t0.000000\n", ""},
        CommandCase{true, {"--to-wt"}, "", 2, "", "compconv: 변환할 조성이 없습니다. 성분과 값을 번갈아 적고 마지막\n"},
        // An empty argument in a component's place is named as such.
        CommandCase{true,
                    {"--to-wt", "", "0.5", "Ni"},
                    "",
                    1,
                    "",
                    "compconv: 빈 인자가 있습니다. 빈 인자를 빼거나 성분의 화학식을 적으세요.\n"},
        CommandCase{true, {"Fe", "0.5", "Ni"}, "", 2, "", "", messages::NO_DIRECTION},
        CommandCase{
            true, {"--to-wt", "--to-mole", "Fe"}, "", 2, "", "compconv: --to-wt와 --to-mole 가운데 하나만 적으세요.\n"},
        CommandCase{true, {"--full"}, "", 2, "", "compconv: --full은 --to-wt나 --to-mole과 함께 적으세요.\n"},
        CommandCase{true,
                    {"--to-wt", "Fe", "--table"},
                    "",
                    2,
                    "",
                    "compconv: --table 뒤에 file1.txt와 file2.txt가 있는 폴더를 적으세요.\n"},
        CommandCase{true,
                    {"--to-wt", "Fe", "-", "Ni"},
                    "",
                    2,
                    "",
                    "compconv: '-'를 쓰면 조성은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"},
        // Lines: a spreadsheet's tab-separated export, blank lines, and lines without a result.
        // A blank line is answered by a blank line, so that answers stay beside their lines;
        // every answer ends as the first line did.
        CommandCase{true,
                    {"--to-wt", "-"},
                    "Fe\t0.7\tCr\t0.2\tNi\r\n\nFe 0.5 Ni\n",
                    0,
                    "Fe\t70.613208\tCr\t18.784669\tNi\t10.602124\r\n\r\nFe\t48.756574\tNi\t51.243426\r\n",
                    ""},
        CommandCase{true,
                    {"--to-wt", "-"},
                    "Xx 0.5 Ni\nFe 0.5 Ni\nFe 0,5 Ni\nFe 0.5 Ni 0.5\nAa 0.7 Bb 0.5 Cc\n",
                    1,
                    "nan\nFe\t48.756574\tNi\t51.243426\nnan\nFe\t48.756574\tNi\t51.243426\nnan\n",
                    "compconv: 1번째 줄: file1.txt에 없는 원소 기호입니다: Xx\n"},
        CommandCase{true,
                    {"--to-mole", "--full", "-"},
                    "Al 30 Cu\n",
                    0,
                    "Al\t0.5023583041290084\tCu\t0.49764169587099155\n",
                    ""},
        // A space inside an argument: no number.
        CommandCase{true,
                    {"--to-wt", "Fe", "0.5 ", "Ni"},
                    "",
                    2,
                    "",
                    "",
                    "compconv: 1번째 성분의 몰분율이 숫자가 아닙니다:\n  0.5\\x20\n" + messages::SHARE_AS_A_NUMBER},
        // The direction given twice is an option given twice.
        CommandCase{true,
                    {"--to-wt", "--to-wt", "Fe", "0.5", "Ni"},
                    "",
                    2,
                    "",
                    "",
                    messages::option_twice("compconv", "--to-wt")},
        // The two sums of --to-mole that cannot be converted.
        CommandCase{true,
                    {"--to-mole", "Aa", "70", "Bb", "50", "Cc"},
                    "",
                    1,
                    "",
                    "",
                    messages::negative_remainder("Cc", "wt%", "120", "100")},
        // A weight as small as Dd's makes the sum overflow.
        CommandCase{
            true, {"--to-mole", "Dd", "50", "Fe"}, "", 1, "", "compconv: wt%÷몰질량의 합이 0이거나 너무 큽니다.\n"},
        // Lines: elements count from 1; each message names its own line's token, never the
        // line before's; a symbol in the wrong case gets its hint.
        CommandCase{
            true,
            {"--to-wt", "-"},
            "Fe 0,5 Ni\nFe 0.2 Ni 0,5 Cr\nXx 0.5 Ni\nFe 0.5 Yy\nfe 0.5 Ni\n",
            1,
            "nan\nnan\nnan\nnan\nnan\n",
            "",
            "compconv: 1번째 줄: 1번째 성분의 몰분율이 숫자가 아닙니다:\n  0,5\n" + messages::SHARE_AS_A_NUMBER +
                "compconv: 2번째 줄: 2번째 성분의 몰분율이 숫자가 아닙니다:\n  0,5\n" + messages::SHARE_AS_A_NUMBER +
                "compconv: 3번째 줄: file1.txt에 없는 원소 기호입니다: Xx\n" + messages::OTHER_SYMBOL +
                "compconv: 4번째 줄: file1.txt에 없는 원소 기호입니다: Yy\n" + messages::OTHER_SYMBOL +
                "compconv: 5번째 줄: file1.txt에 없는 원소 기호입니다: fe\n"
                "원소 기호는 대소문자를 구별합니다. file1.txt에 있는 대로 적으세요: Fe\n"},
        // A NUL byte after a one-letter symbol (a UTF-16 file read as bytes) is no symbol.
        CommandCase{true,
                    {"--to-wt", "-"},
                    std::string("C\0 0.5 Fe\n", 10),
                    1,
                    "nan\n",
                    "compconv: 1번째 줄: file1.txt에 없는 원소 기호입니다: C\\x00\n"},
        // A --table folder without the table: the explanation names --table.
        CommandCase{true,
                    {"--table", "no-such-folder", "--to-wt", "-"},
                    "Fe 0.5 Ni\n",
                    1,
                    "",
                    "",
                    "compconv: 원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n"
                    "file1.txt와 file2.txt는 --table로 준 폴더에 있어야 합니다. 두 파일이\n"
                    "그 폴더에 있고 읽을 수 있는 일반 파일인지 확인한 뒤 다시 실행하세요.\n" +
                        messages::OTHER_TABLES},
        // Standard input that opens but cannot be read (a folder): the message, status 1.
        CommandCase{
            true, {"--to-wt", "-"}, "", 1, "", "", messages::lines_unreadable("compconv", 1), "", InputKind::folder}),
    command_name);

using messages::same_component;
using messages::sum_not_total;

// A component comes once; every component may carry its share where the shares add up, or
// with --normalize whatever they add up to; --mass gives each formula's molar mass.
INSTANTIATE_TEST_SUITE_P(
    CompconvSharesAndMasses, CommandScripted,
    testing::Values(
        // The same component twice, in the arguments and on a line.
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Fe"}, "", 2, "", "", same_component("Fe")},
        CommandCase{true, {"--to-mole", "Fe", "50", "Ni", "30", "Fe", "20"}, "", 2, "", "", same_component("Fe")},
        CommandCase{true,
                    {"--to-wt", "-"},
                    "Fe 0.5 Fe\nFe 0.5 Ni\n",
                    1,
                    "nan\nFe\t48.756574\tNi\t51.243426\n",
                    "",
                    same_component("Fe", "compconv: 1번째 줄: ")},
        // Components that share an element are two components.
        CommandCase{true, {"--to-mole", "Fe", "50", "FeC"}, "", 0, "Fe\t0.548549\tFeC\t0.451451\n", ""},
        // Every share given: taken where they add up, refused with their sum where not.
        CommandCase{true, {"--to-wt", "Fe", "0.5", "Ni", "0.5"}, "", 0, "Fe\t48.756574\tNi\t51.243426\n", ""},
        CommandCase{true, {"--to-mole", "Fe", "99.7", "Ni", "0.3"}, "", 0, "Fe\t0.997145\tNi\t0.002855\n", ""},
        CommandCase{true, {"--to-mole", "Fe", "100"}, "", 0, "Fe\t1.000000\n", ""},
        CommandCase{true, {"--to-mole", "Fe", "70"}, "", 1, "", "", sum_not_total("wt%", "70", "100")},
        CommandCase{true, {"--to-wt", "Fe", "0.7", "Ni", "0.2"}, "", 1, "", "", sum_not_total("몰분율", "0.9", "1")},
        CommandCase{true,
                    {"--to-mole", "-"},
                    "Fe 70\nFe 70 Ni 30\n",
                    1,
                    "nan\nFe\t0.710342\tNi\t0.289658\n",
                    "",
                    sum_not_total("wt%", "70", "100", "compconv: 1번째 줄: ")},
        // A remainder's name too wide beside the line's number goes on the sum's line.
        CommandCase{true,
                    {"--standard", "--to-wt", "-"},
                    "Fe 0.7 Ni 0.5 Ca3(PO4)2Ca3(PO4)2Ca3(PO4)2\n",
                    1,
                    "nan\n",
                    "",
                    "compconv: 1번째 줄: 나머지 성분의 몰분율이 음수입니다:\n"
                    "  Ca3(PO4)2Ca3(PO4)2Ca3(PO... (입력한 몰분율의 합: 1.2)\n"
                    "몰분율의 합이 1을 넘지 않게 값을 고치세요.\n"},
        // --normalize: every share given, by their proportions; a remainder is as without it.
        CommandCase{
            true, {"--normalize", "--to-wt", "Fe", "0.7", "Ni", "0.2"}, "", 0, "Fe\t76.906082\tNi\t23.093918\n", ""},
        CommandCase{
            true, {"--to-mole", "--normalize", "Fe", "35", "Ni", "15"}, "", 0, "Fe\t0.710342\tNi\t0.289658\n", ""},
        CommandCase{true,
                    {"--normalize", "--to-wt", "Fe", "0.7", "Ni", "0.2", "Cr"},
                    "",
                    0,
                    "Fe\t69.769148\tNi\t20.950787\tCr\t9.280065\n",
                    ""},
        CommandCase{true,
                    {"--normalize", "--to-wt", "-"},
                    "Fe 0.7 Ni 0.2\nFe 0.5 Ni\n",
                    0,
                    "Fe\t76.906082\tNi\t23.093918\nFe\t48.756574\tNi\t51.243426\n",
                    ""},
        CommandCase{true,
                    {"--normalize", "--to-wt", "--sheet"},
                    "Fe,Ni\n0.5,0.25\n",
                    0,
                    "Fe,Ni\n65.552161,34.447839\n",
                    "compconv: --normalize: 1줄은 값의 비율을 그대로 두고 합을 1에 맞췄습니다.\n"},
        CommandCase{true,
                    {"--to-wt", "--sheet"},
                    "Fe,Ni\n0.5,0.25\n",
                    1,
                    "Fe,Ni\n,\n",
                    "compconv: 2번째 줄: 몰분율의 합이 0.75입니다.\n"},
        CommandCase{
            true, {"--normalize"}, "", 2, "", "compconv: 이 옵션은 --to-wt나 --to-mole과 함께 적으세요: --normalize\n"},
        // --mass: formula TAB molar mass, one line each; nan where a formula gives none.
        CommandCase{
            true, {"--mass", "Fe", "NiC2", "Al2Cu"}, "", 0, "Fe\t55.845000\nNiC2\t82.715400\nAl2Cu\t117.510000\n", ""},
        CommandCase{true,
                    {"--full", "--mass", "Fe", "Cr(CFe)2", "Ni[CCu]3"},
                    "",
                    0,
                    "Fe\t55.845\nCr(CFe)2\t187.708\nNi[CCu]3\t285.3764\n",
                    ""},
        // The hydrate's dot on a line: arguments reach a Windows program in its ANSI code page.
        CommandCase{true,
                    {"--standard", "--mass", "-"},
                    "CuSO4·5H2O\nCuSO4*5H2O\n",
                    0,
                    "CuSO4·5H2O\t249.677000\nCuSO4*5H2O\t249.677000\n",
                    ""},
        CommandCase{true,
                    {"--mass", "Fe", "Xx", "Ni"},
                    "",
                    1,
                    "Fe\t55.845000\nnan\nNi\t58.693400\n",
                    "compconv: file1.txt에 없는 원소 기호입니다: Xx\n"},
        CommandCase{true,
                    {"--mass", "ZzFe"},
                    "",
                    1,
                    "nan\n",
                    "compconv: 원자량이 0 이하인 원소가 있어 몰질량을 구할 수 없습니다.\n"},
        CommandCase{true,
                    {"--mass", "-"},
                    "Fe\n\nNi C\nAl2\r\nQq\n",
                    1,
                    "Fe\t55.845000\n\nnan\nAl2\t53.960000\nnan\n",
                    "",
                    "compconv: 3번째 줄: 한 줄에 화학식을 하나만 적으세요.\n"
                    "compconv: 5번째 줄: file1.txt에 없는 원소 기호입니다: Qq\n" +
                        messages::OTHER_SYMBOL},
        // A note on how a line's formula was read names the line once.
        CommandCase{true,
                    {"--standard", "--mass", "-"},
                    "Fe\nNI\n",
                    0,
                    "Fe\t55.845000\nNI\t140.907000\n",
                    "",
                    messages::read_as_written("compconv: 2번째 줄: ", "NI") +
                        messages::two_elements(1, 'N', 'I', "Ni")},
        CommandCase{
            true, {"--mass"}, "", 2, "", "compconv: 몰질량을 구할 화학식이 없습니다. --mass 뒤에 화학식을 적거나,\n"},
        CommandCase{true,
                    {"--mass", "--to-wt", "Fe"},
                    "",
                    2,
                    "",
                    "compconv: --mass와 --to-wt, --to-mole 가운데 하나만 적으세요.\n"},
        CommandCase{
            true, {"--mass", "--sheet"}, "", 2, "", "compconv: 이 옵션은 --mass와 함께 쓸 수 없습니다: --sheet\n"},
        // A molar mass past the largest double is nan with status 1, never inf with 0.
        CommandCase{true,
                    {"--mass", "Jj2", "Fe"},
                    "",
                    1,
                    "nan\nFe\t55.845000\n",
                    "compconv: 몰질량이 너무 커서 구할 수 없습니다. 원소 표의 원자량을 확인하세요.\n"},
        CommandCase{true,
                    {"--mass", "Fe", "-"},
                    "",
                    2,
                    "",
                    "compconv: '-'를 쓰면 화학식은 표준 입력에서 한 줄에 하나씩 읽습니다.\n"}),
    command_name);

// 100 elements convert; the 101st is refused by name, in both forms.
TEST(CommandElementCountScripted, IsOneToAHundred)
{
    std::string hundred;
    std::vector<std::string> arguments = {"--to-mole"};
    // Each component once: Fe1 to Fe99, then Ni. Fe10 to Fe90 are written (Fe)10 to
    // (Fe)90: a zero there would be refused as the letter O.
    for (int i = 1; i <= 99; ++i) {
        std::string iron = (i % 10 == 0 ? "(Fe)" : "Fe") + std::to_string(i);
        hundred += iron + " 1 ";
        arguments.push_back(iron);
        arguments.push_back("1");
    }
    CommandOptions options;
    options.directory = table_directory();
    options.arguments = arguments;
    options.arguments.push_back("Ni");
    CommandRun run = run_in_process(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out.substr(run.out.size() - 12), "Ni\t0.155244\n") << escaped(run.out);

    options.arguments.back() = "Cr";
    options.arguments.push_back("1");
    options.arguments.push_back("Ni");
    // Too many values make a wrong command line, as they do for boilcalc.
    run = run_in_process(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "compconv: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");
    // Far more elements than that: the same refusal.
    for (int i = 0; i < 100; ++i) options.arguments.insert(options.arguments.end() - 1, {"Fe", "1"});
    run = run_in_process(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "compconv: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");

    options.arguments = {"--to-mole", "-"};
    run = run_in_process(COMPCONV, hundred + "Cr 1 Ni\n" + hundred + "Ni\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.substr(0, 4), "nan\n");
    EXPECT_EQ(run.err, "compconv: 1번째 줄: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");
}

// --table reads the table from the folder it names, in the command form and the dialogue.
TEST(CommandTableScripted, IsReadFromTheFolderGiven)
{
    CommandOptions options;
    options.directory = make_temp_directory();
    options.arguments = {"--table", table_directory(), "--to-wt", "Fe", "0.5", "Ni"};
    CommandRun run = run_in_process(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out, "Fe\t48.756574\tNi\t51.243426\n");

    options.arguments = {"--table", table_directory() + "/"};
    run = run_in_process(COMPCONV, "1\n2\nFe 0.5\nNi\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_NE(run.out.find("Fe: 48.756574%\nNi: 51.243426%\n"), std::string::npos) << escaped(run.out);

    // A folder without the table: the table's messages, status 1, nothing on standard output.
    options.arguments = {"--table", options.directory, "--to-wt", "Fe"};
    run = run_in_process(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(first_line(run.err), "compconv: 원소 기호 파일 file1.txt를 열거나 읽을 수 없습니다.\n");
}

// The table's messages in the command form begin with the program's name, their first line
// alone; the dialogue's stay as they are (the table cases of the compconv sessions).
struct TableMessageCase {
    const char* name;
    std::string symbols;
    std::optional<std::string> weights;  // none: no file2.txt
    int status;
    std::string err;
};

class CommandTableMessages : public testing::TestWithParam<TableMessageCase> {};

TEST_P(CommandTableMessages, BeginWithTheProgramsName)
{
    const TableMessageCase& k = GetParam();
    CommandOptions options;
    options.directory = k.weights ? make_table_directory(k.symbols, *k.weights) : make_temp_directory();
    if (!k.weights) write_file(options.directory + "/file1.txt", k.symbols);
    options.arguments = {"--to-wt", "Fe"};
    CommandRun run = run_in_process(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.out, k.status == 0 ? "Fe\t100.000000\n" : "");
    EXPECT_EQ(run.err, k.err) << escaped(run.err);
}

std::string hundred_and_thirty_symbols()
{
    std::string symbols = "Fe\n";
    for (int i = 1; i < 130; ++i) symbols += "Xx\n";
    return symbols;
}

std::string weights_of(int count)
{
    std::string weights;
    for (int i = 0; i < count; ++i) weights += "55.845\n";
    return weights;
}

const std::string PREFIX = "compconv: ";

INSTANTIATE_TEST_SUITE_P(Compconv, CommandTableMessages,
                         testing::Values(TableMessageCase{"NoWeightFile", "Fe\n", std::nullopt, 1,
                                                          messages::weights_unreadable(PREFIX)},
                                         TableMessageCase{"NotANumber", "Fe\nNi\n", "55.845\nabc\n", 1,
                                                          messages::weight_invalid(2, "Ni", "abc", PREFIX)},
                                         TableMessageCase{"NoSymbols", "", "", 1, PREFIX + messages::NO_SYMBOLS},
                                         TableMessageCase{"TooManySymbols", hundred_and_thirty_symbols(),
                                                          weights_of(130), 0, messages::too_many_symbols(130, PREFIX)},
                                         TableMessageCase{"ACutSymbol", "Fe\nCarbon\n", "55.845\n12.011\n", 0,
                                                          messages::symbol_cut("Carbon", "Ca", false, PREFIX)}),
                         [](const testing::TestParamInfo<TableMessageCase>& k) { return k.param.name; });

// ---------------------------------------------------------------- limits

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
    CommandOptions arguments_form;
    arguments_form.directory = make_temp_directory();
    arguments_form.arguments = {"--standard", "--to-mole"};
    for (int i = 0; i < count; ++i) {
        std::string component = "Fe" + std::to_string(i / 10 + 1) + "Ni" + std::to_string(i % 10 + 1);
        header += "," + component;
        row += i + 1 < count ? ",1" : ",bal";
        arguments_form.arguments.push_back(component);
        if (i + 1 < count) arguments_form.arguments.push_back("1");
    }
    CommandOptions sheet_form;
    sheet_form.directory = arguments_form.directory;
    sheet_form.arguments = {"--standard", "--to-mole", "--sheet"};
    CommandRun sheet = run_in_process(COMPCONV, header + "\n" + row + "\n", InputKind::pipe, sheet_form);
    EXPECT_EQ(sheet.status, 0) << escaped(sheet.err);
    EXPECT_EQ(sheet.err, "");
    CommandRun single = run_in_process(COMPCONV, "", InputKind::pipe, arguments_form);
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
    sheet = run_in_process(COMPCONV, header + "\n" + row + "\n", InputKind::pipe, sheet_form);
    EXPECT_EQ(sheet.status, 1);
    EXPECT_EQ(sheet.out, "");
    EXPECT_EQ(sheet.err, "compconv: 1번째 줄: 성분은 100개까지 적을 수 있습니다.\n성분을 줄여 다시 실행하세요.\n");
}

}  // namespace
