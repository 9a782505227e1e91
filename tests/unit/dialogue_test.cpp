// Both dialogues in-process, handed a reader over a pipe, with standard output and standard
// error captured. The session tests drive the built programs; these show that the dialogues
// are routines of their own over any reader of answers.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "boiling_dialogue.h"
#include "captured_output.h"
#include "conversion_menu.h"
#include "expected_texts.h"
#include "test_files.h"

using namespace console;
using namespace boilcalc;
using namespace compconv;

namespace {

struct DialogueCase {
    const char* name;
    int (*dialogue)(InputReader&);
    std::string answers;
    int status;
    std::string out;
    std::string err;
};

struct DialogueRun {
    int status;
    std::string out;
    std::string err;
};

DialogueRun run_dialogue(int (*dialogue)(InputReader&), const std::string& answers)
{
    PipedAnswers input(answers);
    CapturedOutput out(1);
    CapturedOutput err(2);
    int status = dialogue(input.reader);
    std::string err_text = err.finish();
    return {status, out.finish(), err_text};
}

using messages::BOILCALC_OPENING;
using messages::COMPCONV_BANNER;
using messages::MENU;
using messages::RULE;

// Each case runs in a fresh working directory, where compconv's menu finds its table.
class Dialogue : public testing::TestWithParam<DialogueCase> {
protected:
    void SetUp() override { here_.emplace(make_table_directory("Fe\nNi\n", "55.845\n58.6934\n")); }
    void TearDown() override { here_.reset(); }
    std::optional<WorkingDirectory> here_;
};

TEST_P(Dialogue, AnswersOnItsReader)
{
    const DialogueCase& k = GetParam();
    DialogueRun run = run_dialogue(k.dialogue, k.answers);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.out, k.out);
    EXPECT_EQ(run.err, k.err);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Dialogue,
    testing::Values(DialogueCase{"BoilcalcResult", boiling_dialogue, "1 4000 1.5 -8\n", 0,
                                 BOILCALC_OPENING + "비등온도 : 1397.049601\n", ""},
                    DialogueCase{"BoilcalcAskedAgain", boiling_dialogue, "1,5 2 3 4\n1 4000 0 2\n", 0,
                                 BOILCALC_OPENING + messages::NOT_FOUR_NUMBERS +
                                     "p, A, B, C 를 입력하세요 : 비등온도 : 2000.000000\n",
                                 ""},
                    DialogueCase{"BoilcalcEndBeforeFourNumbers", boiling_dialogue, "1 2 3", 1, BOILCALC_OPENING + "\n",
                                 messages::FOUR_NUMBERS_ENDED},
                    DialogueCase{"CompconvConversion", conversion_menu, "1\n2\nFe 0.5\nNi\n3\n", 0,
                                 COMPCONV_BANNER + MENU +
                                     "\n원소의 개수 : 1번째 원소의 이름, 몰분율 : 2번째 원소의 이름 : \n" + RULE +
                                     "Fe: 48.756574%\nNi: 51.243426%\n" + RULE + MENU,
                                 ""},
                    DialogueCase{"CompconvEndInAConversion", conversion_menu, "2\n2\n", 1,
                                 COMPCONV_BANNER + MENU + "\n원소의 개수 : 1번째 원소의 이름, wt% : \n",
                                 messages::CONVERSION_ENDED}),
    [](const testing::TestParamInfo<DialogueCase>& k) { return k.param.name; });

// A window of its own waits for a key only where the ending showed a message: one that an
// answer came after (the menu's choice 3 after a warning) has been read.
struct UnreadCase {
    const char* name;
    std::string answers;
    bool unread;
};

class MessagesAtTheEnd : public testing::TestWithParam<UnreadCase> {
protected:
    void SetUp() override { here_.emplace(make_table_directory("Fe\nNi\n", "55.845\n58.6934\n")); }
    void TearDown() override { here_.reset(); }
    std::optional<WorkingDirectory> here_;
};

TEST_P(MessagesAtTheEnd, CountOnlyWhereNoAnswerCameAfter)
{
    const UnreadCase& k = GetParam();
    DialogueRun run = run_dialogue(conversion_menu, k.answers);
    ASSERT_NE(run.err, "") << "a message was shown";
    EXPECT_EQ(console_errors_shown(), k.unread);
    EXPECT_EQ(window_closes_unread(1, console_errors_shown(), false), k.unread);
}

INSTANTIATE_TEST_SUITE_P(Endings, MessagesAtTheEnd,
                         testing::Values(UnreadCase{"WarningThenChoice3", "1\n2\nFe 1.5\nNi\n3\n", false},
                                         UnreadCase{"WarningThenTheEnd", "1\n2\nFe 1.5\nNi\n", true},
                                         UnreadCase{"TheEndInAConversion", "1\n2\n", true}),
                         [](const testing::TestParamInfo<UnreadCase>& k) { return k.param.name; });

// A read that fails in the middle of a conversion says so, not that the input ended: the
// answers so far are in the reader, and its descriptor is a folder, which no read takes.
TEST(DialogueReadError, InAConversionIsNoEndOfInput)
{
    WorkingDirectory here(make_table_directory("Fe\nNi\n", "55.845\n58.6934\n"));
    for (const char* answers : {"1\n2\nFe 0.5\n", "2\n"}) {
        int folder = open(".", O_RDONLY | O_DIRECTORY);
        ASSERT_GE(folder, 0);
        InputReader reader;
        reader_open(reader, folder);
        std::size_t length = std::strlen(answers);
        std::memcpy(reader.buffer, answers, length);
        reader.length = length;
        CapturedOutput out(1);
        CapturedOutput err(2);
        int status = conversion_menu(reader);
        std::string err_text = err.finish();
        out.finish();
        close(folder);
        EXPECT_EQ(status, 1) << answers;
        EXPECT_EQ(err_text, messages::CONVERSION_UNREADABLE) << answers;
    }
}

}  // namespace
#endif

// ---------------------------------------------------------------- the report line

#include <cstring>
#include <string>

#include "conversion_dialogue.h"

using namespace console;
using namespace compconv;

namespace {

CompositionEntry converted_entry(const char* first, double first_weight, double first_share, const char* last,
                                 double last_weight)
{
    CompositionEntry entry{};
    entry.n = 2;
    entry.symbols[0] = ElementSymbol{{first[0], first[1]}};
    entry.symbols[1] = ElementSymbol{{last[0], last[1]}};
    entry.weights[0] = first_weight;
    entry.weights[1] = last_weight;
    entry.shares[0] = first_share;
    EXPECT_TRUE(convert_composition(entry, MOLE_TO_WT, entry.n - 1).convertible);
    return entry;
}

// The two stored bytes of the symbol, a one-letter one with its zero byte; the value with
// six decimals and the unit.
TEST(ReportLine, ShowsTheSymbolsTwoBytesAndTheUnit)
{
    using namespace std::string_literals;
    CompositionEntry entry = converted_entry("C", 12.011, 0.5, "Fe", 55.845);
    char line[400];
    std::size_t n = format_report_line(entry, MOLE_TO_WT, 0, line, sizeof line);
    EXPECT_EQ(std::string(line, n), "C\0: 17.700719%\n"s);
    entry.shares[0] = 30;
    entry.weights[0] = 26.98;
    entry.weights[1] = 63.55;
    entry.symbols[0] = ElementSymbol{{'A', 'l'}};
    entry.symbols[1] = ElementSymbol{{'C', 'u'}};
    ASSERT_TRUE(convert_composition(entry, WT_TO_MOLE, entry.n - 1).convertible);
    n = format_report_line(entry, WT_TO_MOLE, 1, line, sizeof line);
    EXPECT_EQ(std::string(line, n), "Cu: 0.497642\n");
}

TEST(ReportLine, NeverWritesPastItsCapacityNorCountsWhatItDidNotWrite)
{
    CompositionEntry entry = converted_entry("Fe", 55.845, 0.5, "Ni", 58.6934);
    const std::string whole = "Fe: 48.756574%\n";
    for (std::size_t capacity = 0; capacity <= whole.size() + 2; ++capacity) {
        char line[64];
        std::memset(line, '#', sizeof line);
        std::size_t n = format_report_line(entry, MOLE_TO_WT, 0, line, capacity);
        EXPECT_LE(n, capacity) << capacity;
        EXPECT_EQ(std::string(line, n), whole.substr(0, n)) << capacity;
        if (capacity > whole.size()) {
            EXPECT_EQ(n, whole.size()) << "the whole line where it fits";
        }
        EXPECT_EQ(std::string(line + capacity, sizeof line - capacity), std::string(sizeof line - capacity, '#'))
            << "nothing written past the capacity " << capacity;
    }
}

}  // namespace
