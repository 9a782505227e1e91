// compconv as a process where the command tables cannot say it: a Korean code page's
// hydrate dots, the way on where no table is found, a cut symbol, the dialogue's notes, and
// a sheet's memory. The formula and sheet tables run in the process (tests/commands/).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_texts.h"
#include "session.h"
#include "test_files.h"
#include "test_names.h"

namespace {

const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

// M(CuSO4·5H2O) = 249.677, Fe 55.845: the shares of 0.5 each, as the formula table has them.
const std::string CUSO4_5H2O_WITH_FE = "\t81.721447\tFe\t18.278553\n";

using namespace messages;

// In a CP949 terminal, the typed or argument bytes of · (A1 A4) and ㆍ (A4 FD) are the
// hydrate's dot, and the messages come in CP949.
TEST(FormulaReadingInCp949, TakesTheSetsDotsAndSaysSoInIt)
{
    if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
    RunOptions options;
    options.directory = make_temp_directory();
    options.environment = {"LC_ALL=ko_KR.CP949", "LOCPATH=" + korean_locale_directory()};
    options.arguments = {"--standard", "--to-wt",
                         "CuSO4\xA1\xA4"
                         "5H2O",
                         "0.5", "Fe"};
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_EQ(run.out, "CuSO4\xA1\xA4"
                       "5H2O" +
                           CUSO4_5H2O_WITH_FE);
    EXPECT_EQ(run.err, "");

    options.arguments = {"--standard", "--to-wt", "-"};
    run = run_scripted(COMPCONV,
                       "CuSO4\xA4\xFD"
                       "5H2O 0.5 Fe\nCuSO4.5H2O 0.5 Fe\n",
                       InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "CuSO4\xA4\xFD"
                       "5H2O" +
                           CUSO4_5H2O_WITH_FE + "nan\n");
    EXPECT_EQ(run.err, in_charset(formula_unreadable("compconv: 2번째 줄: ", "CuSO4.5H2O") + formula_ambiguous_stop(6) +
                                      hydrate_meant("CuSO4*5H2O"),
                                  "CP949"));
}

// The missing-table message names both ways on; the built-in table works without one.
TEST(StandardTableScripted, IsTheWayOnWhereNoTableIsFound)
{
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = {"--to-wt", "Fe", "0.5", "Ni"};
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, messages::symbols_unreadable("compconv: "));
    EXPECT_NE(run.err.find("--table 폴더"), std::string::npos);
    EXPECT_NE(run.err.find("--standard"), std::string::npos);

    // The dialogue with the built-in table, from a folder without one.
    options.arguments = {"--standard"};
    run = run_scripted(COMPCONV, "2\n2\nAl 30\nCu\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_NE(run.out.find("Al: 0.502324\nCu: 0.497676\n"), std::string::npos) << escaped(run.out);
}

// A name in file1.txt is read by its first two bytes, with one warning, in both faces; the
// command form then finds nothing by the cut name.
TEST(CutSymbolScripted, IsNamedAtLoadAndFoundOnlyByTheDialogue)
{
    RunOptions options;
    options.directory = make_table_directory("Carbon\nFe\n", "12.011\n55.845\n");
    const std::string warning = messages::symbol_cut("Carbon", "Ca");
    options.arguments = {"--to-wt", "Ca", "0.5", "Fe"};
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::pipe, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, messages::symbol_cut("Carbon", "Ca", false, "compconv: ") +
                           "compconv: file1.txt에 없는 원소 기호입니다: Ca\n" + messages::OTHER_SYMBOL);

    options.arguments = {};
    run = run_scripted(COMPCONV, "1\n2\nCa 0.5\nFe\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Ca: 17.700719%\nFe: 82.299281%\n"), std::string::npos) << escaped(run.out);
    EXPECT_EQ(run.err, warning);
}

// The dialogue converts as it always has, and says where a share was negative or not used.
TEST(DialogueNotesScripted, WarnOfANegativeShareAndOfAShareAfterTheLastSymbol)
{
    RunOptions options;
    options.directory = make_table_directory("Fe\nNi\nCr\n", "55.845\n58.6934\n51.996\n");
    ScriptedRun run = run_scripted(COMPCONV, "1\n3\nCr -0.2\nNi 0.5\nFe\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(messages::RULE + "Cr: "), std::string::npos) << escaped(run.out);
    EXPECT_EQ(run.err, "경고: 1번째 원소의 몰분율이 음수입니다. 입력한 값을 확인하고 다시 변환하세요.\n");

    run = run_scripted(COMPCONV, "1\n2\nFe 0.6\nNi 0.5\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Fe: 58.800345%\nNi: 41.199655%\n"), std::string::npos) << escaped(run.out);
    EXPECT_EQ(run.err, "알림: 마지막 원소의 몰분율은 나머지 값입니다: 0.400000\n"
                       "마지막 원소 기호 뒤에 입력한 값은 쓰지 않았습니다: 0.5\n");
}

// 100,000 rows through a fixed record: the peak memory of a run of one row.
TEST(SheetHugeInput, KeepsMemoryFlat)
{
    RunOptions options;
    options.directory = make_temp_directory();
    options.arguments = {"--standard", "--to-mole", "--sheet"};
    options.measure_memory = true;
    const std::string header = "sample,SiO2,Na2O,CaO,Al2O3,MgO\n";
    ScriptedRun small = run_scripted(COMPCONV, header + "a,72,14,8,2,bal\n", InputKind::pipe, options);
    options.output_kept = 64;
    ScriptedRun run = run_fed(
        COMPCONV,
        [&header](int fd) {
            write_all_to(fd, header);
            std::string block;
            for (int i = 0; i < 1000; ++i) block += "a,72,14,8,2,bal\n";
            for (int i = 0; i < 100; ++i) write_all_to(fd, block);
        },
        options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0) << escaped(run.err);
    EXPECT_LT(run.peak_rss_kb, small.peak_rss_kb + 2048) << "small run " << small.peak_rss_kb << " kB";
}

}  // namespace
