// compconv driven through pipes and redirected files, and in a pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "expected_texts.h"
#include "session.h"
#include "terminal_test.h"

namespace {

using namespace std::string_literals;

const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

const std::string& BANNER = messages::COMPCONV_BANNER;
const std::string& MENU = messages::MENU;
const std::string COUNT = "\n원소의 개수 : ";
const std::string& HYPHENS = messages::RULE;

std::string mole_pair(int k)
{
    return std::to_string(k) + "번째 원소의 이름, 몰분율 : ";
}
std::string wt_pair(int k)
{
    return std::to_string(k) + "번째 원소의 이름, wt% : ";
}
std::string last(int n)
{
    return std::to_string(n) + "번째 원소의 이름 : ";
}
std::string report(const std::string& lines)
{
    return "\n" + HYPHENS + lines + HYPHENS;
}
using messages::unknown_symbol;
const std::string& BAD_COUNT = messages::BAD_COUNT;
using messages::bad_mole_fraction;
using messages::bad_wt_percent;
const std::string& ENDED = messages::CONVERSION_ENDED;

const std::string FE_NI = report("Fe: 48.756574%\nNi: 51.243426%\n");

// The example weights of the conversions' cases; Aa and Bb, whose shares can cancel; Zz of
// weight zero and Xn of a negative weight.
std::string table_directory()
{
    static const std::string directory = make_table_directory("Fe\nNi\nC\nAl\nCu\nAa\nBb\nZz\nXn\n",
                                                              "55.845\n58.6934\n12.011\n26.98\n63.55\n10\n20\n0\n-3\n");
    return directory;
}

struct MenuCase {
    const char* name;
    std::string input;
    std::string out;  // standard output, exactly
    int status;
    std::string err;
    const char* point = "";  // the point of CONTRIBUTING.md's open inputs that the row shows
};

class CompconvScripted : public testing::TestWithParam<std::tuple<MenuCase, InputKind>> {};

TEST_P(CompconvScripted, AnswersAsTheDialogueSays)
{
    const auto& [k, kind] = GetParam();
    RunOptions options;
    options.directory = table_directory();
    ScriptedRun run = run_scripted(COMPCONV, k.input, kind, options);
    SCOPED_TRACE(k.point);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.err, k.err);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, CompconvScripted,
    testing::Combine(
        testing::Values(
            MenuCase{"EndAtOnce", "3\n", BANNER + MENU, 0, ""},
            MenuCase{"UnknownChoices", "7\n0\n-1\n3\n", BANNER + MENU + MENU + MENU + MENU, 0, ""},
            MenuCase{"NotANumber", "x\n3\n", BANNER + MENU + MENU, 0, ""},
            MenuCase{"EnterAloneIsNoAnswer", "\n\n3\n", BANNER + MENU, 0, ""},
            MenuCase{"ChoiceWithJunk", "1 junk\n2\nFe 0.5\nNi\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + last(2) + FE_NI + MENU, 0, "",
                     "compconv: pending input on a pipe: only the rest of the current line goes"},
            MenuCase{"WholeConversionOnOneLine", "1\n3 C 0.25 Fe 0.25 Ni\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + mole_pair(2) + last(3) +
                         report("C\0: 6.483923%\nFe: 30.146921%\nNi: 63.369157%\n"s) + MENU,
                     0, ""},
            MenuCase{"WeightPercentToMoleFractions", "2\n2\nAl 30\nCu\n3\n",
                     BANNER + MENU + COUNT + wt_pair(1) + last(2) + report("Al: 0.502358\nCu: 0.497642\n") + MENU, 0,
                     ""},
            MenuCase{"OneElement", "1\n1\nFe\n2\n1\nNi\n3\n",
                     BANNER + MENU + COUNT + last(1) + report("Fe: 100.000000%\n") + MENU + COUNT + last(1) +
                         report("Ni: 1.000000\n") + MENU,
                     0, ""},
            MenuCase{"LetterAfterAConversion", "1\n1\nFe\nx\n3\n",
                     BANNER + MENU + COUNT + last(1) + report("Fe: 100.000000%\n") + MENU + MENU, 0, ""},
            // A token counts by its first two bytes, with a note that says what it was read as.
            MenuCase{"TokenRunsToWhitespace", "1\n2\nFe0.5 0.5\nNix\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + last(2) + FE_NI + MENU, 0,
                     messages::symbol_read_from("Fe0.5", "Fe") + messages::symbol_read_from("Nix", "Ni")},
            MenuCase{"CountAskedAgain", "1\nabc\n0\n101\n2\nFe 0.5\nNi\n3\n",
                     BANNER + MENU + COUNT + BAD_COUNT + COUNT + BAD_COUNT + COUNT + BAD_COUNT + COUNT + mole_pair(1) +
                         last(2) + FE_NI + MENU,
                     0, "", "compconv: a count outside 1-100: message, asked again"},
            MenuCase{"UnknownSymbolsAskedAgain", "1\n2\nXx 0.5\nFe 0.5\nfe\nNi\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + unknown_symbol(1, "Xx") + mole_pair(1) + last(2) +
                         unknown_symbol(2, "fe", "Fe") + last(2) + FE_NI + MENU,
                     0, "", "compconv: a symbol not in the table: shown as typed, the same element again"},
            MenuCase{"SharesAskedAgain", "1\n2\nFe abc\nFe 0.5\nNi\n2\n2\nAl x\nAl 30\nCu\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + bad_mole_fraction(1) + mole_pair(1) + last(2) + FE_NI +
                         MENU + COUNT + wt_pair(1) + bad_wt_percent(1) + wt_pair(1) + last(2) +
                         report("Al: 0.502358\nCu: 0.497642\n") + MENU,
                     0, ""},
            // A number is all of its token; the menu alone takes the integer an answer begins with.
            MenuCase{"GluedShare", "1\n2\nFe 0,5\nFe 0.5\nNi\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + bad_mole_fraction(1) + mole_pair(1) + last(2) + FE_NI +
                         MENU,
                     0, "", "compconv: a share that is not a whole number: message, the same element again"},
            MenuCase{"PercentSignAfterAShare", "2\n2\nAl 30%\nAl 30\nCu\n3\n",
                     BANNER + MENU + COUNT + wt_pair(1) + bad_wt_percent(1) + wt_pair(1) + last(2) +
                         report("Al: 0.502358\nCu: 0.497642\n") + MENU,
                     0, ""},
            MenuCase{"FractionalCount", "1\n2.5\n2\nFe 0.5\nNi\n3\n",
                     BANNER + MENU + COUNT + BAD_COUNT + COUNT + mole_pair(1) + last(2) + FE_NI + MENU, 0, "",
                     "compconv: a count that is not a whole number: message, asked again"},
            MenuCase{"ChoiceWithLettersGlued", "3x\n", BANNER + MENU, 0, "",
                     "compconv: a menu answer that begins with an integer selects that integer"},
            MenuCase{"ChoiceWithAFraction", "1.9\n1\nFe\n3\n",
                     BANNER + MENU + COUNT + last(1) + report("Fe: 100.000000%\n") + MENU, 0, ""},
            // A symbol is shown as typed, whole or cut, with the table's symbol as a hint
            // where only the case differs.
            MenuCase{"SymbolInAnotherCase", "1\n1\nFE\nFe\n3\n",
                     BANNER + MENU + COUNT + last(1) + unknown_symbol(1, "FE", "Fe") + last(1) +
                         report("Fe: 100.000000%\n") + MENU,
                     0, "", "compconv: a symbol in another case: the table's symbol named as well"},
            // The hint for a one-letter symbol is its letter, without the zero byte it is stored with.
            MenuCase{"OneLetterInAnotherCase", "1\n1\nc\nC\n3\n",
                     BANNER + MENU + COUNT + last(1) + unknown_symbol(1, "c", "C") + last(1) +
                         report("C\0: 100.000000%\n"s) + MENU,
                     0, ""},
            MenuCase{"HangulSymbol", "1\n1\n철\nFe\n3\n",
                     BANNER + MENU + COUNT + last(1) + unknown_symbol(1, "철") + last(1) + report("Fe: 100.000000%\n") +
                         MENU,
                     0, ""},
            MenuCase{"LongSymbol", "1\n1\n" + std::string(40, 'x') + "\nFe\n3\n",
                     BANNER + MENU + COUNT + last(1) + unknown_symbol(1, std::string(24, 'x') + "...") + last(1) +
                         report("Fe: 100.000000%\n") + MENU,
                     0, ""},
            // 2·10 + (1 - 2)·20 and -100/10 + (100 + 100)/20 are both exactly zero.
            MenuCase{"ZeroSum", "1\n2\nAa 2\nBb\n2\n2\nAa -100\nBb\n3\n",
                     BANNER + MENU + COUNT + mole_pair(1) + last(2) + messages::MOLE_NOT_CONVERTIBLE + MENU + COUNT +
                         wt_pair(1) + last(2) + messages::WT_NOT_CONVERTIBLE + MENU,
                     0, "",
                     "compconv: a normalising sum of zero, a result that is not finite: a message, back to the menu"},
            MenuCase{"WeightNotAboveZero", "1\n1\nZz\n2\n3\nFe 50\nXn 20\nNi\n1\n1\nFe\n3\n",
                     BANNER + MENU + COUNT + last(1) + messages::weight_not_above_zero("Zz", "0") + MENU + COUNT +
                         wt_pair(1) + wt_pair(2) + last(3) + messages::weight_not_above_zero("Xn", "-3") + MENU +
                         COUNT + last(1) + report("Fe: 100.000000%\n") + MENU,
                     0, "", "compconv: an atomic weight not above zero: a message naming it, back to the menu"},
            MenuCase{"EndAtTheMenu", "", BANNER + MENU + "\n", 0, "",
                     "compconv: input ends at the menu: a final newline, status 0"},
            MenuCase{"EndAfterAConversion", "1\n1\nFe\n",
                     BANNER + MENU + COUNT + last(1) + report("Fe: 100.000000%\n") + MENU + "\n", 0, ""},
            MenuCase{"EndAtTheCount", "1\n", BANNER + MENU + COUNT + "\n", 1, ENDED},
            MenuCase{"EndAtAPair", "2\n2\n", BANNER + MENU + COUNT + wt_pair(1) + "\n", 1, ENDED},
            MenuCase{"EndBeforeTheShare", "1\n2\nFe", BANNER + MENU + COUNT + mole_pair(1) + "\n", 1, ENDED},
            MenuCase{"EndAtTheLastName", "1\n2\nFe 0.5\n", BANNER + MENU + COUNT + mole_pair(1) + last(2) + "\n", 1,
                     ENDED, "compconv: input ends inside a conversion: message, status 1"}),
        testing::Values(InputKind::pipe, InputKind::file)),
    [](const testing::TestParamInfo<std::tuple<MenuCase, InputKind>>& run) {
        return std::string(std::get<0>(run.param).name) +
               (std::get<1>(run.param) == InputKind::pipe ? "_Pipe" : "_File");
    });

// ---------------------------------------------------------------- the element table's files

struct TableCase {
    const char* name;
    std::optional<std::string> symbols;  // none: no file1.txt
    std::optional<std::string> weights;  // none: no file2.txt
    int status;
    std::string out;
    std::string err;
    const char* point = "";  // the point of CONTRIBUTING.md's open inputs that the row shows
};

class TableFilesScripted : public testing::TestWithParam<TableCase> {};

TEST_P(TableFilesScripted, AreLoadedOrNamedInAMessage)
{
    const TableCase& k = GetParam();
    RunOptions options;
    options.directory = make_temp_directory();
    if (k.symbols) write_file(options.directory + "/file1.txt", *k.symbols);
    if (k.weights) write_file(options.directory + "/file2.txt", *k.weights);
    ScriptedRun run = run_scripted(COMPCONV, "1\n1\nFe\n3\n", InputKind::pipe, options);
    SCOPED_TRACE(k.point);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.out, k.out) << escaped(run.out);
    EXPECT_EQ(run.err, k.err);
}

std::string many_symbols(int count)
{
    std::string symbols = "Fe\n";
    for (int i = 1; i < count; ++i) symbols += "Xx\n";
    return symbols;
}

std::string hundred_weights()
{
    std::string weights;
    for (int i = 0; i < 100; ++i) weights += "55.845\n";
    return weights;
}

const std::string FE_SESSION = BANNER + MENU + COUNT + last(1) + report("Fe: 100.000000%\n") + MENU;

INSTANTIATE_TEST_SUITE_P(
    Cases, TableFilesScripted,
    testing::Values(
        TableCase{"NoSymbolFile", std::nullopt, "1\n", 1, "", messages::symbols_unreadable(),
                  "compconv: file1.txt or file2.txt cannot be opened: message, status 1"},
        TableCase{"NoWeightFile", "Fe\n", std::nullopt, 1, "", messages::weights_unreadable()},
        TableCase{"TooFewWeights", "Fe\nNi\nC\n", "55.845\n58.6934\n", 1, "", messages::weight_invalid(3, "C"),
                  "compconv: too few weights: the first entry not read named, status 1"},
        TableCase{"NotANumber", "Fe\nNi\n", "55.845\nabc\n", 1, "", messages::weight_invalid(2, "Ni", "abc")},
        TableCase{"CommaInTheFirstWeight", "Fe\nNi\n", "55,845 58.693\n", 1, "",
                  messages::weight_invalid(1, "Fe", "55,845")},
        TableCase{"CommaInTheLastWeight", "Fe\nNi\n", "55.845\n58,693", 1, "",
                  messages::weight_invalid(2, "Ni", "58,693"),
                  "compconv: a weight that is not a whole number, the last one too: the same"},
        TableCase{"LettersAfterTheLastWeight", "Fe\nNi\n", "55.845\n58.693abc\n", 1, "",
                  messages::weight_invalid(2, "Ni", "58.693abc")},
        TableCase{"SymbolShownWhole", "Fe\n니켈\n", "55.845\n", 1, "", messages::weight_invalid(2, "니켈")},
        TableCase{"MoreThanAHundred", many_symbols(130), "55.845\n", 1, "", messages::weight_invalid(2, "Xx")},
        TableCase{"ExactlyAHundred", many_symbols(100), hundred_weights(), 0, FE_SESSION, "",
                  "compconv: more than 100 symbols: 100 are no more, and warn nothing"},
        // A byte-order mark at the very start of a file, as Notepad writes UTF-8 (BOM).
        TableCase{"ByteOrderMarks",
                  "\xEF\xBB\xBF"
                  "Fe\n",
                  "\xEF\xBB\xBF"
                  "55.845\n",
                  0, FE_SESSION, "", "compconv: a UTF-8 byte-order mark at the start of a table file: skipped"},
        // The mark is part of the token there, which is longer than two bytes: it is named.
        TableCase{"ByteOrderMarkOnlyAtTheStart",
                  "Ni\n\xEF\xBB\xBF"
                  "Fe\n",
                  "58.6934\n55.845\n", 1,
                  BANNER + MENU + COUNT + last(1) + unknown_symbol(1, "Fe") + last(1) + unknown_symbol(1, "3") +
                      last(1) + "\n",
                  messages::symbol_cut("\xEF\xBB\xBF"
                                       "Fe",
                                       "\\xEF\\xBB", true) +
                      ENDED},
        // Nothing can be converted: the program ends at once, and file2.txt is not read.
        TableCase{"EmptySymbolFile", "", std::nullopt, 1, "", messages::NO_SYMBOLS}),
    [](const testing::TestParamInfo<TableCase>& table) { return table.param.name; });

// The open-inputs point "more than 100 symbols".
TEST(HundredSymbolsScripted, AreKeptWithAWarning)
{
    RunOptions options;
    std::string weights;
    for (int i = 0; i < 130; ++i) weights += "55.845\n";
    options.directory = make_table_directory(many_symbols(130), weights);
    ScriptedRun run = run_scripted(COMPCONV, "1\n1\nFe\n3\n", InputKind::file, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, FE_SESSION);
    EXPECT_EQ(run.err, messages::too_many_symbols(130));
}

// A table file must be a regular file: a folder, a FIFO (which would wait for a writer) or
// a device behind a link (/dev/zero never ends) is named as a file that cannot be read, at
// once.
enum class NotAFile {
    folder,
    fifo,
    device
};

class TableFileKinds : public testing::TestWithParam<std::tuple<NotAFile, int>> {};

TEST_P(TableFileKinds, ThatAreNoRegularFileAreNamedInAMessage)
{
    const auto& [kind, which] = GetParam();
    RunOptions options;
    options.directory = make_table_directory("Fe\n", "55.845\n");
    std::string path = options.directory + "/file" + std::to_string(which) + ".txt";
    std::remove(path.c_str());
    if (kind == NotAFile::folder) {
        ASSERT_TRUE(std::filesystem::create_directory(path));
    } else if (kind == NotAFile::fifo) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
        std::filesystem::create_symlink("/dev/zero", path);
    }
    ScriptedRun run = run_scripted(COMPCONV, "1\n1\nFe\n3\n", InputKind::pipe, options, 5000);
    SCOPED_TRACE("compconv: a table file that is no regular file: message, status 1");
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, which == 1 ? messages::symbols_unreadable() : messages::weights_unreadable());
}

std::string kind_name(const testing::TestParamInfo<std::tuple<NotAFile, int>>& k)
{
    NotAFile kind = std::get<0>(k.param);
    std::string name = kind == NotAFile::folder ? "Folder" : kind == NotAFile::fifo ? "Fifo" : "Device";
    return name + "AsFile" + std::to_string(std::get<1>(k.param));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TableFileKinds,
                         testing::Combine(testing::Values(NotAFile::folder, NotAFile::fifo, NotAFile::device),
                                          testing::Values(1, 2)),
                         kind_name);

// Shares beyond the total give the report as it comes, and a warning after it (the
// open-inputs point "a negative last share").
TEST(NegativeLastShareScripted, IsReportedAndThenWarnedAbout)
{
    RunOptions options;
    options.directory = make_table_directory("Aa\nBb\nCc\n", "10\n20\n30\n");
    ScriptedRun run = run_scripted(COMPCONV, "1\n3\nAa 0.7\nBb 0.5\nCc\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, BANNER + MENU + COUNT + mole_pair(1) + mole_pair(2) + last(3) +
                           report("Aa: 63.636364%\nBb: 90.909091%\nCc: -54.545455%\n") + MENU);
    EXPECT_EQ(run.err, messages::MOLE_NEGATIVE_LAST);
    run = run_scripted(COMPCONV, "2\n2\nAa 120\nBb\n2\n2\nAa 100\nBb\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, BANNER + MENU + COUNT + wt_pair(1) + last(2) + report("Aa: 1.090909\nBb: -0.090909\n") + MENU +
                           COUNT + wt_pair(1) + last(2) + report("Aa: 1.000000\nBb: 0.000000\n") + MENU);
    EXPECT_EQ(run.err, messages::WT_NEGATIVE_LAST) << "once: a remainder of zero is not negative";
    // Shares that add up to the total: 100 - 99.7 - 0.3 is -2.8e-15 by rounding alone, and
    // 1 - 0.8 - 0.2 is -5.6e-17. Neither warns.
    run = run_scripted(COMPCONV, "2\n3\nAa 99.7\nBb 0.3\nCc\n1\n3\nAa 0.8\nBb 0.2\nCc\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "") << escaped(run.out);
    // The bound is the typed rounding: half a unit in the finest typed place for each
    // share. Three shares of six decimals may pass 1 by 1.5e-6: by 1e-6 they do not warn,
    // by 2e-6 they do (the report is as it comes either way).
    run = run_scripted(
        COMPCONV,
        "1\n4\nAa 0.333334\nBb 0.333333\nAa 0.333334\nCc\n1\n4\nAa 0.333335\nBb 0.333333\nAa 0.333334\nCc\n3\n",
        InputKind::pipe, options);
    EXPECT_EQ(run.err, messages::MOLE_NEGATIVE_LAST) << "once";
    EXPECT_NE(run.out.find("Cc: -0.000225%\n"), std::string::npos) << escaped(run.out);
}

// In a UTF-8 terminal the first two bytes of a Hangul syllable cut it: no symbol at all,
// where they would find another syllable that begins with the same two bytes (첨 and 철).
TEST(CutCharacterInUtf8, IsNoSymbol)
{
    RunOptions options;
    options.directory = make_table_directory("철\nFe\n", "55.845\n55.845\n");
    ScriptedRun run = run_scripted(COMPCONV, "1\n1\n첨\nFe\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              BANNER + MENU + COUNT + last(1) + unknown_symbol(1, "첨") + last(1) + report("Fe: 100.000000%\n") + MENU);
    // 철 takes three bytes in UTF-8: the table names what it is read as.
    EXPECT_EQ(run.err, messages::symbol_cut("철", "\\xEC\\xB2", true));
}

// A hundred elements are the most a conversion takes, and they are taken.
TEST(HundredElementsScripted, AreConverted)
{
    RunOptions options;
    options.directory = table_directory();
    std::string answers = "1\n100\n";
    for (int k = 1; k < 100; ++k) answers += "Aa 0.01\n";
    ScriptedRun run = run_scripted(COMPCONV, answers + "Bb\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find(BAD_COUNT), std::string::npos) << "100 is a count";
    EXPECT_NE(run.out.find(last(100)), std::string::npos);
    EXPECT_NE(run.out.find("Aa: 0.990099%\nBb: 1.980198%\n" + HYPHENS), std::string::npos) << escaped(run.out);
}

// Standard input that opens but cannot be read ends the menu on a fresh line, as its end
// does, but with a message and status 1: it is no success.
TEST(CompconvUnreadableInputScripted, EndsWithAMessageAndStatusOne)
{
    RunOptions options;
    options.directory = table_directory();
    ScriptedRun run = run_scripted(COMPCONV, "", InputKind::folder, options);
    SCOPED_TRACE("compconv: input cannot be read at the menu: message (stderr), status 1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, BANNER + MENU + "\n");
    EXPECT_EQ(run.err, messages::MENU_UNREADABLE);
}

TEST(SampleTableScripted, ConvertsIronNickelCarbon)
{
    RunOptions options;
    options.directory = EXAMPLES_DIR;
    ScriptedRun run = run_scripted(COMPCONV, "2\n3\nNi 30\nC 0.8\nFe\n3\n", InputKind::pipe, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find(report("Ni: 0.281325\nC\0: 0.036659\nFe: 0.682016\n"s)), std::string::npos)
        << escaped(run.out);
}

// ---------------------------------------------------------------- in a terminal

class CompconvInTerminal : public TerminalTest {
protected:
    void SetUp() override
    {
        RunOptions options;
        options.directory = table_directory();
        session = start_in_terminal(COMPCONV, options);
        ASSERT_TRUE(wait_for_text(session, on_terminal(BANNER + MENU)));
    }
    // Nothing more is shown within a while: the program waits for an answer.
    void expect_waiting_with(const std::string& shown)
    {
        collect_output(session, 300);
        EXPECT_TRUE(still_running(session));
        EXPECT_EQ(session.screen, on_terminal(shown));
    }
};

TEST_F(CompconvInTerminal, RunsAConversionTypedOnOneLineAndEndsAtChoiceThree)
{
    type(session, "1 junk\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(COUNT)));
    type(session, "2 Fe 0.5 Ni\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(FE_NI + MENU)));
    type(session, "3\n");
    EXPECT_EQ(wait_for_exit(session), 0);
    EXPECT_EQ(session.screen, on_terminal(BANNER + MENU + "1 junk\n" + COUNT + "2 Fe 0.5 Ni\n" + mole_pair(1) +
                                          last(2) + FE_NI + MENU + "3\n"));
}

// A share typed after the last symbol: the report and the note come at once, without
// waiting for more than the line typed.
TEST_F(CompconvInTerminal, NotesAShareAfterTheLastSymbolWithoutWaitingForMore)
{
    type(session, "1\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(COUNT)));
    type(session, "2 Fe 0.5 Ni 0.5\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal("마지막 원소 기호 뒤에 입력한 값은 쓰지 않았습니다: 0.5\n")));
    EXPECT_NE(session.screen.find(on_terminal(FE_NI)), std::string::npos) << escaped(session.screen);
    // The menu drops what was typed ahead of it: answer it once it is shown.
    ASSERT_TRUE(wait_for_text(session, on_terminal("마지막 원소 기호 뒤에 입력한 값은 쓰지 않았습니다: 0.5\n" + MENU)));
    type(session, "3\n");
    EXPECT_EQ(wait_for_exit(session), 0);
}

// On one screen the warning about a negative last share follows the report it is about.
TEST_F(CompconvInTerminal, ShowsTheReportBeforeItsWarning)
{
    type(session, "1\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(COUNT)));
    type(session, "2 Aa 1.5 Bb\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(messages::MOLE_NEGATIVE_LAST)));
    std::string seen = session.screen;
    std::string reported = on_terminal(report("Aa: 300.000000%\nBb: -200.000000%\n"));
    ASSERT_NE(seen.find(reported), std::string::npos) << escaped(seen);
    EXPECT_LT(seen.find(reported), seen.find(on_terminal(messages::MOLE_NEGATIVE_LAST)));
    // The menu drops what is typed ahead of it: the answer goes after its prompt.
    ASSERT_TRUE(wait_for_text(session, on_terminal(MENU), seen.find(on_terminal(messages::MOLE_NEGATIVE_LAST))));
    type(session, "3\n");
    EXPECT_EQ(wait_for_exit(session), 0);
}

TEST_F(CompconvInTerminal, EnterAloneIsNoAnswer)
{
    type(session, "\n\n");
    expect_waiting_with(BANNER + MENU + "\n\n");
    type(session, "x\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal("x\n" + MENU)));
    type(session, "3\n");
    EXPECT_EQ(wait_for_exit(session), 0);
}

TEST_F(CompconvInTerminal, DropsEverythingTypedAheadOfTheCountPrompt)
{
    // Two lines at once: the first is the choice; the second was typed ahead of the
    // count prompt and is dropped there.
    type(session, "1\n2 Fe 0.5 Ni\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(COUNT)));
    expect_waiting_with(BANNER + MENU + "1\n2 Fe 0.5 Ni\n" + COUNT);
    type(session, "1 Fe\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(report("Fe: 100.000000%\n") + MENU)));
    type(session, "3\n");
    EXPECT_EQ(wait_for_exit(session), 0);
}

TEST_F(CompconvInTerminal, EndOfInputAtTheMenuEndsOnAFreshLine)
{
    type(session, "\x04");  // Ctrl-D at the start of a line
    EXPECT_EQ(wait_for_exit(session), 0);
    EXPECT_EQ(session.screen, on_terminal(BANNER + MENU + "\n"));
}

// A typed symbol appears in the message as typed, in the terminal's own character set;
// what is no character of that set is shown escaped.
struct SymbolCharsetCase {
    const char* name;
    const char* locale;
    std::string typed;    // bytes as the terminal sends them
    std::string shown;    // the symbol's bytes in the message (or the report), in the same set
    bool listed = false;  // the table holds the typed bytes as a symbol: found, not refused
};

class SymbolInTerminalCharset : public TerminalTest, public testing::WithParamInterface<SymbolCharsetCase> {};

TEST_P(SymbolInTerminalCharset, IsShownAsTyped)
{
    const SymbolCharsetCase& k = GetParam();
    if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
    RunOptions options;
    options.directory = k.listed ? make_table_directory(k.typed + "\nFe\n", "10\n55.845\n") : table_directory();
    options.environment = {std::string("LC_ALL=") + k.locale, "LOCPATH=" + korean_locale_directory()};
    session = start_in_terminal(COMPCONV, options);
    // A locale that is not installed names no set: the texts go out as UTF-8.
    const char* dot = std::strchr(k.locale, '.');
    const char* charset = dot != nullptr ? dot + 1 : "UTF-8";
    // Each answer after its prompt: a terminal drops what is typed ahead of the count.
    ASSERT_TRUE(wait_for_text(session, in_charset("선택하세요 : ", charset)));
    type(session, "1\n");
    ASSERT_TRUE(wait_for_text(session, in_charset("원소의 개수 : ", charset)));
    type(session, "1\n");
    ASSERT_TRUE(wait_for_text(session, in_charset("원소의 이름 : ", charset)));
    type(session, k.typed + "\n");
    if (k.listed) {
        std::string report = "\r\n" + k.shown + ": 100.000000%\r\n";
        ASSERT_TRUE(wait_for_text(session, report)) << escaped(session.screen);
        ASSERT_TRUE(wait_for_text(session, in_charset("선택하세요 : ", charset), session.screen.find(report)));
        type(session, "3\n");
        EXPECT_EQ(wait_for_exit(session), 0);
        return;
    }
    std::string message = in_charset("file1.txt에 없는 원소 기호입니다: ", charset) + k.shown + "\r\n" +
                          in_charset("1번째 원소를 원소 기호(Fe, C 등)부터 다시 입력하세요.", charset);
    ASSERT_TRUE(wait_for_text(session, message)) << escaped(session.screen);
    // The prompt asks again once what was typed ahead is dropped: answer after it.
    std::size_t message_at = session.screen.find(message);
    ASSERT_TRUE(wait_for_text(session, in_charset("1번째 원소의 이름 : ", charset), message_at));
    std::size_t after_message = session.screen.size();
    type(session, "Fe\n");
    ASSERT_TRUE(wait_for_text(session, in_charset("선택하세요 : ", charset), after_message));
    type(session, "3\n");
    EXPECT_EQ(wait_for_exit(session), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, SymbolInTerminalCharset,
                         testing::Values(SymbolCharsetCase{"Utf8Hangul", "ko_KR.UTF-8", "철", "철"},
                                         SymbolCharsetCase{"Utf8Latin", "ko_KR.UTF-8", "é", "é"},
                                         SymbolCharsetCase{"Utf8CutShort", "ko_KR.UTF-8", "\xEC\xB2", "\\xEC\\xB2"},
                                         SymbolCharsetCase{"Cp949Hangul", "ko_KR.CP949", "\xC3\xB6", "\xC3\xB6"},
                                         SymbolCharsetCase{"Cp949Extended", "ko_KR.CP949", "\x8C\x63", "\x8C\x63"},
                                         SymbolCharsetCase{"Cp949LoneLead", "ko_KR.CP949", "\xC3", "\\xC3"},
                                         SymbolCharsetCase{"EucKrHangul", "ko_KR.EUC-KR", "\xC3\xB6", "\xC3\xB6"},
                                         SymbolCharsetCase{"EucKrNotInTheSet", "ko_KR.EUC-KR", "\x8C\x63", "\\x8Cc"},
                                         SymbolCharsetCase{"EscapeSequence", "ko_KR.UTF-8", "\x1B[2J", "\\x1B[2J"},
                                         SymbolCharsetCase{"LocaleNotInstalled", "xx_XX", "철", "철"},
                                         // A symbol that is one whole two-byte character is found.
                                         SymbolCharsetCase{"Utf8LatinListed", "ko_KR.UTF-8", "é", "é", true},
                                         SymbolCharsetCase{"Cp949HangulListed", "ko_KR.CP949", "\xC3\xB6", "\xC3\xB6",
                                                           true}),
                         [](const testing::TestParamInfo<SymbolCharsetCase>& k) { return k.param.name; });

}  // namespace
