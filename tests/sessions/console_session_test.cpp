// Both programs in a terminal as their users sit at one, compared by what the screen shows
// rather than by the bytes: the Linux programs in a pseudo-terminal, and the Windows
// programs in the console that wine gives a program started in a terminal (with its
// own cursor movements and line erasures). Every suite here is named Console, which is
// how the Windows build finds them.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "expected_texts.h"
#include "screen.h"
#include "session.h"
#include "terminal_test.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

const std::string& ASK = messages::BOILCALC_PROMPT;

// True where the programs under test are the Windows ones, under wine.
bool under_wine()
{
    const char* launcher = std::getenv("CHEMTOOLS_PROGRAM_LAUNCHER");
    return launcher != nullptr && launcher[0] != '\0';
}

// A session whose screen is printed, and compared, as a user sees it.
class ConsoleSession : public TerminalTest {
protected:
    void start(const std::string& program, RunOptions options = {})
    {
        session = start_in_terminal(program, options);
        // Wine's console takes the terminal into raw mode itself once it runs; a key typed
        // before that would meet the terminal's own line editing (Enter made a line feed).
        if (under_wine()) {
            ASSERT_TRUE(wait_for_key_mode(session, 60000));
        }
    }
    // A failure prints the screen as a user sees it.
    std::string shown_screen() const override { return screen_text(session.screen); }
    // The screen shows exactly what the lines of expected (answers echoed as typed) show.
    void expect_screen(const std::string& expected)
    {
        EXPECT_EQ(screen_text(session.screen), screen_text(on_terminal(expected)));
    }
    // The program still runs a while after its last output: it waits for a key.
    void expect_waiting()
    {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        collect_output(session, 50);
        EXPECT_TRUE(still_running(session)) << "the wait was skipped";
    }
};

// ---------------------------------------------------------------- boilcalc

class ConsoleBoilcalc : public ConsoleSession {
protected:
    // Asks again after a bad answer, shows the result and waits for one key.
    void run_to_the_key_wait(const RunOptions& options = {})
    {
        start(BOILCALC, options);
        ASSERT_TRUE(wait_for_screen(session, "입력하세요 :"));
        type(session, "1 4000 1,5 -8\r");
        ASSERT_TRUE(wait_for_screen(session, "입력하세요 :", 2));
        type(session, "1 4000 1.5 -8\r");
        ASSERT_TRUE(wait_for_screen(session, "비등온도 : 1397.049601"));
        expect_waiting();
    }
    const std::string shown = messages::BOILCALC_OPENING + "1 4000 1,5 -8\n" + messages::NOT_FOUR_NUMBERS + ASK +
                              "1 4000 1.5 -8\n비등온도 : 1397.049601\n" + messages::KEY_NOTICE;
};

TEST_F(ConsoleBoilcalc, AsksAgainShowsTheResultAndEndsOnOneKeyNotEchoed)
{
    run_to_the_key_wait();
    expect_screen(shown);
    type(session, "x");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_screen(shown);
    EXPECT_TRUE(terminal_as_before(session));
}

TEST_F(ConsoleBoilcalc, AFunctionKeyIsOneKey)
{
    run_to_the_key_wait();
    type(session, "\x1bOP");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_screen(shown);
}

TEST_F(ConsoleBoilcalc, KeysTypedAheadOfTheWaitDoNotCount)
{
    start(BOILCALC);
    ASSERT_TRUE(wait_for_screen(session, "입력하세요 :"));
    type(session, "1 4000 0 2\rq");
    ASSERT_TRUE(wait_for_screen(session, "비등온도 : 2000.000000"));
    expect_waiting();
    type(session, "k");
    EXPECT_EQ(wait_for_exit(session), 0);
}

// With wine set to a Korean locale, the console's code page is 949: the texts still arrive
// right on the screen (the Linux program runs in ko_KR.UTF-8).
TEST_F(ConsoleBoilcalc, ShowsTheSameScreenInAKoreanCodePage)
{
    if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
    RunOptions options;
    options.environment = {"LC_ALL=ko_KR.UTF-8", "LOCPATH=" + korean_locale_directory()};
    run_to_the_key_wait(options);
    expect_screen(shown);
    type(session, "x");
    EXPECT_EQ(wait_for_exit(session), 0);
}

// Ctrl-C ends a program as an interrupt does: by SIGINT on Linux; on Windows with
// STATUS_CONTROL_C_EXIT (0xC000013A), which wine hands on as its low byte.
class ConsoleInterrupt : public ConsoleSession {
protected:
    static int interrupted() { return under_wine() ? 0xC000013A & 0xFF : 128 + SIGINT; }
};

TEST_F(ConsoleInterrupt, CtrlCAtThePromptEndsTheProgramAsAnInterrupt)
{
    start(BOILCALC);
    ASSERT_TRUE(wait_for_screen(session, "입력하세요 :"));
    type(session, "\x03");
    EXPECT_EQ(wait_for_exit(session), interrupted()) << "an interrupt, not the end of the input";
    EXPECT_TRUE(terminal_as_before(session));
}

TEST_F(ConsoleInterrupt, CtrlCDuringTheKeyWaitEndsTheProgramAsAnInterrupt)
{
    start(BOILCALC);
    ASSERT_TRUE(wait_for_screen(session, "입력하세요 :"));
    type(session, "1 4000 0 2\r");
    ASSERT_TRUE(wait_for_screen(session, "비등온도 : 2000.000000"));
    expect_waiting();
    type(session, "\x03");
    EXPECT_EQ(wait_for_exit(session), interrupted());
    EXPECT_TRUE(terminal_as_before(session));
}

TEST_F(ConsoleInterrupt, CtrlCAtTheMenuEndsCompconvAsAnInterrupt)
{
    RunOptions options;
    options.directory = make_table_directory("Fe\n", "55.845\n");
    start(COMPCONV, options);
    ASSERT_TRUE(wait_for_screen(session, "선택하세요 :"));
    type(session, "\x03");
    EXPECT_EQ(wait_for_exit(session), interrupted());
    // No end-of-input newline: the screen ends on the prompt's line (where a terminal may
    // echo ^C).
    std::string seen = screen_text(session.screen);
    EXPECT_EQ(seen.substr(seen.rfind('\n') + 1).rfind("선택하세요 :", 0), 0u) << "no end-of-input newline";
}

// ---------------------------------------------------------------- compconv

// A message at the end stays readable. Under wine the console is the program's alone, as
// after a double-click on Windows, where the window closes with the program: a line says
// that a key closes it, and the program waits. A terminal stays open: nothing waits there.
TEST_F(ConsoleSession, AMessageAtTheEndOutlivesAWindowOfItsOwn)
{
    RunOptions options;
    options.directory = make_temp_directory();  // no table here
    start(COMPCONV, options);
    ASSERT_TRUE(wait_for_screen(session, "file1.txt를 열거나 읽을 수 없습니다."));
    if (under_wine()) {
        ASSERT_TRUE(wait_for_screen(session, "아무 키나 누르면 창이 닫힙니다."));
        expect_waiting();
        type(session, "x");
    }
    EXPECT_EQ(wait_for_exit(session), 1);
    if (!under_wine()) {
        EXPECT_EQ(screen_text(session.screen).find("창이 닫힙니다"), std::string::npos) << "a terminal stays open";
    }
}

class ConsoleCompconv : public ConsoleSession {
protected:
    void SetUp() override
    {
        options.directory = make_table_directory("Fe\nNi\nAl\nCu\n", "55.845\n58.6934\n26.98\n63.55\n");
    }
    // Types each answer once its prompt is on the screen, as a person does: the console
    // drops what was typed ahead of the count.
    void answer(const std::string& prompt, int occurrence, const std::string& line)
    {
        ASSERT_TRUE(wait_for_screen(session, prompt, occurrence)) << prompt;
        type(session, line + "\r");
        typed += line + "\n";
    }
    RunOptions options;
    std::string typed;
};

using messages::RULE;

TEST_F(ConsoleCompconv, ConvertsEachWayAndEndsOnChoiceThree)
{
    start(COMPCONV, options);
    answer("선택하세요 :", 1, "1");
    answer("원소의 개수 :", 1, "2");
    answer("1번째 원소의 이름, 몰분율 :", 1, "Fe 0.5");
    answer("2번째 원소의 이름 :", 1, "Ni");
    answer("선택하세요 :", 2, "2");
    answer("원소의 개수 :", 2, "2");
    answer("1번째 원소의 이름, wt% :", 1, "Al 30");
    answer("2번째 원소의 이름 :", 2, "Cu");
    answer("선택하세요 :", 3, "3");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_screen(messages::COMPCONV_BANNER + messages::MENU + "1\n\n원소의 개수 : 2\n" +
                  "1번째 원소의 이름, 몰분율 : Fe 0.5\n2번째 원소의 이름 : Ni\n\n" + RULE +
                  "Fe: 48.756574%\nNi: 51.243426%\n" + RULE + messages::MENU + "2\n\n원소의 개수 : 2\n" +
                  "1번째 원소의 이름, wt% : Al 30\n2번째 원소의 이름 : Cu\n\n" + RULE + "Al: 0.502358\nCu: 0.497642\n" +
                  RULE + messages::MENU + "3\n");
}

// A symbol typed in Hangul appears in the message as typed. It needs a console whose input
// code page holds Hangul: wine in a Korean locale (code page 949), Linux in ko_KR.UTF-8.
TEST_F(ConsoleCompconv, ShowsASymbolTypedInHangulAsTyped)
{
    if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
    options.environment = {"LC_ALL=ko_KR.UTF-8", "LOCPATH=" + korean_locale_directory()};
    start(COMPCONV, options);
    answer("선택하세요 :", 1, "1");
    answer("원소의 개수 :", 1, "1");
    answer("1번째 원소의 이름 :", 1, "철");
    answer("1번째 원소의 이름 :", 2, "Fe");
    answer("선택하세요 :", 2, "3");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_screen(messages::COMPCONV_BANNER + messages::MENU + "1\n\n원소의 개수 : 1\n1번째 원소의 이름 : 철\n" +
                  messages::unknown_symbol(1, "철") + "1번째 원소의 이름 : Fe\n\n" + RULE + "Fe: 100.000000%\n" + RULE +
                  messages::MENU + "3\n");
}

}  // namespace
