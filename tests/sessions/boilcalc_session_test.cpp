// boilcalc driven as a person would in a terminal, and as a script would through a pipe
// or a redirected file.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

#include "expected_texts.h"
#include "session.h"
#include "terminal_test.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);

const std::string& OPENING = messages::BOILCALC_OPENING;
const std::string& ASK = messages::BOILCALC_PROMPT;

const std::string& INVALID_MESSAGE = messages::NOT_FOUR_NUMBERS;

// A session in a terminal with the failure context printed when an expectation fails.
class BoilcalcInTerminal : public TerminalTest {
protected:
    void start(const RunOptions& options = {}) { session = start_in_terminal(BOILCALC, options); }
    // Types the answer after the prompt and waits for the result line and the key wait.
    void answer(const std::string& line, const std::string& result)
    {
        ASSERT_TRUE(wait_for_text(session, on_terminal(OPENING)));
        type(session, line);
        ASSERT_TRUE(wait_for_text(session, on_terminal(result)));
        ASSERT_TRUE(wait_for_key_mode(session));
    }
};

TEST_F(BoilcalcInTerminal, ShowsTheResultAndWaitsForOneKeyThatIsNotEchoed)
{
    start();
    answer("1 4000 1.5 -8\n", "비등온도 : 1397.049601\n");
    // The newline after the fourth number is still pending, and does not count as the key.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(still_running(session));
    type(session, "x");
    EXPECT_EQ(wait_for_exit(session), 0);
    // Before the wait, a line says that any key ends it.
    EXPECT_EQ(session.screen, on_terminal(OPENING + "1 4000 1.5 -8\n비등온도 : 1397.049601\n" + messages::KEY_NOTICE));
    EXPECT_TRUE(terminal_as_before(session)) << "the terminal is restored";
    EXPECT_EQ(pending_terminal_input(session), "");
}

// Without a boiling temperature the program waits as well, and says so after its message.
TEST_F(BoilcalcInTerminal, SaysThatAKeyEndsTheWaitAfterTheMessage)
{
    start();
    ASSERT_TRUE(wait_for_text(session, on_terminal(OPENING)));
    type(session, "0 1 1 1\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal(messages::no_boiling_temperature() + messages::KEY_NOTICE)));
    ASSERT_TRUE(wait_for_key_mode(session));
    type(session, "x");
    EXPECT_EQ(wait_for_exit(session), 1);
}

TEST_F(BoilcalcInTerminal, TakesTheFourNumbersOnFourLines)
{
    start();
    answer("1\n6000\n-3\n30\n", "비등온도 : 539.057815\n");
    type(session, " ");
    EXPECT_EQ(wait_for_exit(session), 0);
    EXPECT_EQ(session.screen, on_terminal(OPENING + "1\n6000\n-3\n30\n비등온도 : 539.057815\n" + messages::KEY_NOTICE));
}

TEST_F(BoilcalcInTerminal, KeysTypedAheadOfTheWaitDoNotCount)
{
    start();
    answer("1 1000 0 1\nq", "비등온도 : 1000.000000\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(still_running(session));
    type(session, "k");
    EXPECT_EQ(wait_for_exit(session), 0);
}

TEST_F(BoilcalcInTerminal, AsksAgainAfterAReplyThatIsNotFourNumbers)
{
    start();
    ASSERT_TRUE(wait_for_text(session, on_terminal(OPENING)));
    type(session, "1,5 2 3 4\n");
    std::string again = INVALID_MESSAGE + ASK;
    ASSERT_TRUE(wait_for_text(session, on_terminal(again)));
    type(session, "1 4000 0 2\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal("비등온도 : 2000.000000\n")));
    ASSERT_TRUE(wait_for_key_mode(session));
    type(session, "\n");
    EXPECT_EQ(wait_for_exit(session), 0);
}

// The key wait holds only a screen: a result that goes into a pipe or a file is not waited
// at, whether the numbers were typed or piped in; a result on the screen is.
class KeyWaitAndOutput : public BoilcalcInTerminal, public testing::WithParamInterface<bool> {};

TEST_P(KeyWaitAndOutput, EndsAtOnceWhereTheResultGoesIntoAFile)
{
    bool piped = GetParam();
    RunOptions options;
    options.output_file = make_temp_directory() + "/out";
    if (piped) options.piped_input = "1 4000 1.5 -8\n";
    start(options);
    if (!piped) type(session, "1 4000 1.5 -8\n");
    EXPECT_EQ(wait_for_exit(session, 5000), 0) << "no key pressed, and none needed";
    std::ifstream file(options.output_file, std::ios::binary);
    std::string out((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(out, OPENING + "비등온도 : 1397.049601\n");
    EXPECT_TRUE(terminal_as_before(session));
}

TEST_P(KeyWaitAndOutput, WaitsWhereTheResultIsOnTheScreen)
{
    bool piped = GetParam();
    RunOptions options;
    if (piped) options.piped_input = "1 4000 1.5 -8\n";
    start(options);
    if (!piped) type(session, "1 4000 1.5 -8\n");
    ASSERT_TRUE(wait_for_text(session, on_terminal("비등온도 : 1397.049601\n")));
    ASSERT_TRUE(wait_for_key_mode(session));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(still_running(session));
    type(session, "x");
    EXPECT_EQ(wait_for_exit(session), 0);
}

INSTANTIATE_TEST_SUITE_P(Input, KeyWaitAndOutput, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& piped) { return piped.param ? "Piped" : "Typed"; });

// Keys that arrive as several bytes end the wait and leave nothing for the shell.
struct KeyCase {
    const char* name;
    const char* first;
    // Sent a little later, as a torn sequence arrives; the wait for it is then made to last
    // a minute, so that no delay of a loaded machine lets the key end without its tail.
    const char* second;
};

class MultiByteKey : public BoilcalcInTerminal, public testing::WithParamInterface<KeyCase> {};

TEST_P(MultiByteKey, EndsTheWaitAndLeavesNoStrayBytes)
{
    bool torn = GetParam().second[0] != '\0';
    RunOptions options;
    if (torn) {
        options.environment = {"LD_PRELOAD=" KEY_WAIT_FAULTS_PATH, "ASAN_OPTIONS=verify_asan_link_order=0",
                               "CHEMTOOLS_KEY_FAULT=patient_tail"};
    }
    start(options);
    answer("1 4000 0 2\n", "비등온도 : 2000.000000\n");
    type(session, GetParam().first);
    if (torn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        type(session, GetParam().second);
    }
    EXPECT_EQ(wait_for_exit(session), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(pending_terminal_input(session), "");
    EXPECT_TRUE(terminal_as_before(session));
}

INSTANTIATE_TEST_SUITE_P(Keys, MultiByteKey,
                         testing::Values(KeyCase{"CursorUp", "\x1b[A", ""}, KeyCase{"F1", "\x1bOP", ""},
                                         KeyCase{"CtrlF5", "\x1b[15;5~", ""}, KeyCase{"TornCursorKey", "\x1b[", "1;5A"},
                                         KeyCase{"TornHangulSyllable", "\xed\x95", "\x9c"},
                                         // The key typed after the one that counts goes too.
                                         KeyCase{"TwoKeysAtOnce", "xy", ""}, KeyCase{"HangulSyllable", "한", ""},
                                         // Flow control is a key too, and suspends no output.
                                         KeyCase{"CtrlS", "\x13", ""}),
                         [](const testing::TestParamInfo<KeyCase>& key) { return key.param.name; });

struct SignalCase {
    const char* name;
    int signal_number;
    bool typed;          // sent as its control key rather than with kill
    bool fault = false;  // a fault signal: the sanitizers are told to leave it to the program
};

class SignalDuringWait : public BoilcalcInTerminal, public testing::WithParamInterface<SignalCase> {};

TEST_P(SignalDuringWait, RestoresTheTerminal)
{
    RunOptions options;
    if (GetParam().fault) {
        options.environment = {"ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0",
                               "UBSAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0"};
    }
    start(options);
    answer("1 4000 0 2\n", "비등온도 : 2000.000000\n");
    if (GetParam().typed) {
        type(session, "\x03");
    } else {
        kill(session.pid, GetParam().signal_number);
    }
    EXPECT_EQ(wait_for_exit(session), 128 + GetParam().signal_number);
    EXPECT_TRUE(terminal_as_before(session));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalDuringWait,
    testing::Values(SignalCase{"CtrlC", SIGINT, true}, SignalCase{"Term", SIGTERM, false},
                    SignalCase{"HangUp", SIGHUP, false}, SignalCase{"Quit", SIGQUIT, false},
                    SignalCase{"User1", SIGUSR1, false}, SignalCase{"User2", SIGUSR2, false},
                    SignalCase{"Alarm", SIGALRM, false}, SignalCase{"VirtualAlarm", SIGVTALRM, false},
                    SignalCase{"Profile", SIGPROF, false}, SignalCase{"CpuLimit", SIGXCPU, false},
                    SignalCase{"FileSize", SIGXFSZ, false}, SignalCase{"RealTime", SIGRTMIN + 1, false},
                    SignalCase{"LastRealTime", SIGRTMAX, false},
                    // Under sh or dash nothing resets the terminal after a
                    // crash, as an interactive bash does.
                    SignalCase{"Segfault", SIGSEGV, false, true}, SignalCase{"BusError", SIGBUS, false, true},
                    SignalCase{"FloatingPoint", SIGFPE, false, true},
                    SignalCase{"IllegalInstruction", SIGILL, false, true}),
    [](const testing::TestParamInfo<SignalCase>& sig) { return sig.param.name; });

// The Korean texts reach the terminal in the character set its locale names.
struct LocaleCase {
    const char* name;
    const char* locale;  // LC_ALL
    std::string title;   // the title and prompt bytes as the terminal must receive them
    std::string prompt;
    bool generated;  // a locale that the tests compile first
};

class TerminalCharset : public BoilcalcInTerminal, public testing::WithParamInterface<LocaleCase> {};

TEST_P(TerminalCharset, CarriesTheKoreanTexts)
{
    const LocaleCase& k = GetParam();
    RunOptions options;
    options.environment.push_back(std::string("LC_ALL=") + k.locale);
    if (k.generated) {
        if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
        options.environment.push_back("LOCPATH=" + korean_locale_directory());
    }
    start(options);
    std::string expected = "////////////////////////////////////////////////////////////////\r\n"
                           "///////////////////  " +
                           k.title + "  ///////////////////\r\n";
    ASSERT_TRUE(wait_for_text(session, k.prompt));
    EXPECT_EQ(session.screen.substr(0, expected.size()), expected);
    type(session, "1 4000 0 2\n");
    ASSERT_TRUE(wait_for_text(session, ": 2000.000000\r\n"));
    ASSERT_TRUE(wait_for_key_mode(session));
    type(session, "x");
    EXPECT_EQ(wait_for_exit(session), 0);
}

const std::string TITLE_UTF8 = "비등온도 계산 프로그램";
const std::string& PROMPT_UTF8 = ASK;
// The same texts in CP949, whose Hangul syllables here are also those of EUC-KR.
const std::string TITLE_CP949 = "\xba\xf1\xb5\xee\xbf\xc2\xb5\xb5 \xb0\xe8\xbb\xea \xc7\xc1\xb7\xce\xb1\xd7\xb7\xa5";
const std::string PROMPT_CP949 = "p, A, B, C \xb8\xa6 \xc0\xd4\xb7\xc2\xc7\xcf\xbc\xbc\xbf\xe4 : ";

INSTANTIATE_TEST_SUITE_P(Locales, TerminalCharset,
                         testing::Values(LocaleCase{"PlainC", "C", TITLE_UTF8, PROMPT_UTF8, false},
                                         LocaleCase{"Utf8", "ko_KR.UTF-8", TITLE_UTF8, PROMPT_UTF8, true},
                                         LocaleCase{"Cp949", "ko_KR.CP949", TITLE_CP949, PROMPT_CP949, true},
                                         LocaleCase{"EucKr", "ko_KR.EUC-KR", TITLE_CP949, PROMPT_CP949, true}),
                         [](const testing::TestParamInfo<LocaleCase>& loc) { return loc.param.name; });

// ---------------------------------------------------------------- scripted use

struct ScriptCase {
    const char* name;
    std::string input;
    int status;
    std::string out_tail;    // what standard output ends with
    std::string err;         // standard error, exactly
    const char* point = "";  // the point of CONTRIBUTING.md's open inputs that the row shows
};

class BoilcalcScripted : public testing::TestWithParam<std::tuple<ScriptCase, InputKind>> {};

TEST_P(BoilcalcScripted, PrintsTheResultWithoutATerminal)
{
    const auto& [k, kind] = GetParam();
    ScriptedRun run = run_scripted(BOILCALC, k.input, kind);
    SCOPED_TRACE(k.point);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.out.substr(0, OPENING.size()), OPENING);
    std::string tail = k.out_tail;
    ASSERT_GE(run.out.size(), tail.size()) << escaped(run.out);
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << escaped(run.out);
    EXPECT_EQ(run.err, k.err);
}

const std::string NO_ROOT = messages::no_boiling_temperature();
const std::string& ENDED = messages::FOUR_NUMBERS_ENDED;

INSTANTIATE_TEST_SUITE_P(
    Runs, BoilcalcScripted,
    testing::Combine(
        testing::Values(
            ScriptCase{"StartIsTheRoot", "1 1000 0 1\n", 0, "입력하세요 : 비등온도 : 1000.000000\n", "",
                       "boilcalc: standard output is not a terminal: ends without waiting for the key"},
            ScriptCase{"WithoutTheLogTerm", "1 4000 0 2\n", 0, ": 2000.000000\n", ""},
            ScriptCase{"PositiveB", "1 4000 1.5 -8\n", 0, ": 1397.049601\n", ""},
            ScriptCase{"NegativeB", "1 10000 -5 45\n", 0, ": 918.660078\n", ""},
            ScriptCase{"ThreeAtmospheres", "3 6000 -3 30\n", 0, ": 626.126278\n", ""},
            ScriptCase{"FourLines", "1\n6000\n-3\n30\n", 0, ": 539.057815\n", ""},
            ScriptCase{"NoLineEnd", "1 4000 0 2", 0, ": 2000.000000\n", ""},
            ScriptCase{"NewtonCannotReach", "1 5000 0 13\n", 0, "비등온도 : 384.615385\n", ""},
            ScriptCase{"EstimateBelowZero", "1 2000 0 5\n", 0, "입력하세요 : 비등온도 : 400.000000\n", "",
                       "boilcalc: an estimate falls to zero or below: the root on the rising part"},
            ScriptCase{"StepBeyondLeavesTheRoot", "1 1000 -2.30258509299405 16.9056943314652\n", 0,
                       "입력하세요 : 비등온도 : 226.034887\n", "",
                       "boilcalc: the last Newton step leaves the root: the root on the rising part"},
            ScriptCase{"ZeroSlope", "1 0 0 0\n", 1, "입력하세요 : ", NO_ROOT,
                       "boilcalc: A = B = 0 (a zero slope): no boiling temperature, status 1"},
            ScriptCase{"NoBoilingTemperature", "1 1000 0 -1\n", 1, "입력하세요 : ", NO_ROOT},
            ScriptCase{"MaximumBelowP", "1 1000 -1 0\n", 1, "입력하세요 : ",
                       messages::NO_ROOT_SENTENCE + messages::highest_pressure("1000 K", "0.000367879 atm") +
                           messages::dialogue_no_root_advice(),
                       "boilcalc: the curve's maximum lies below p: the message names it, status 1"},
            // The iteration meets its tolerance where the curve only creeps towards p: no root.
            ScriptCase{
                "CreepsTowardsP", "1 22337 0 0\n", 1, "입력하세요 : ", NO_ROOT,
                "boilcalc: the curve only creeps towards p: no root within the tolerance's reach: bisection decides"},
            // A root where the curve falls is no boiling temperature: the rising part decides.
            ScriptCase{"NoRisingPart", "1 -1000 -1 8\n", 1, "입력하세요 : ", NO_ROOT},
            ScriptCase{"FallingRootPassedOver", "91.4 -14921 4.22 -35.46\n", 0, ": 8631.447045\n", ""},
            ScriptCase{"TooFlat", "2 1 0 0.6931471805599454\n", 1, "입력하세요 : ",
                       messages::TOO_FLAT_SENTENCE + "자세한 설명: " + messages::boilcalc_manual_note() + "\n"},
            ScriptCase{"RootFarBeyondTheIteration", "1 4000 0 1e-12\n", 0, ": 4000000000000000.000000\n", ""},
            ScriptCase{"PressureZero", "0 1000 0 1\n", 1, "입력하세요 : ", NO_ROOT,
                       "boilcalc: p at or below zero: no boiling temperature, status 1"},
            ScriptCase{"AskedAgain", "abc\n1,5 2\n1 4000 0 2\n", 0,
                       "입력하세요 : " + INVALID_MESSAGE + ASK + INVALID_MESSAGE + ASK + "비등온도 : 2000.000000\n", "",
                       "boilcalc: a reply that is not four numbers: message, rest of line dropped, asked again"},
            // A number is all of its token: anything glued to one makes the answer no number.
            ScriptCase{"CommaInTheLastNumber", "1 5000 0 13,7\n1 4000 0 2\n", 0,
                       INVALID_MESSAGE + ASK + "비등온도 : 2000.000000\n", "",
                       "boilcalc: a number with something glued to it: asked again"},
            ScriptCase{"LetterAfterANumber", "1 4000 1.5 -8x\n1 4000 1.5 -8\n", 0,
                       INVALID_MESSAGE + ASK + "비등온도 : 1397.049601\n", ""},
            ScriptCase{"TwoExponents", "1e5e5 1 1 1 1 4000 0 2\n1 1000 0 1\n", 0,
                       INVALID_MESSAGE + ASK + "비등온도 : 1000.000000\n", ""},
            ScriptCase{"GluedOnALaterLine", "1\n4000\n0\n2;\n1 4000 0 2\n", 0,
                       INVALID_MESSAGE + ASK + "비등온도 : 2000.000000\n", ""},
            ScriptCase{"EndBeforeFourNumbers", "1 2 3", 1, "입력하세요 : \n", ENDED,
                       "boilcalc: input ends before the fourth number: message, status 1"},
            ScriptCase{"EmptyInput", "", 1, "입력하세요 : \n", ENDED},
            ScriptCase{"EndAfterABadReply", "x\n", 1, INVALID_MESSAGE + ASK + "\n", ENDED}),
        testing::Values(InputKind::pipe, InputKind::file)),
    [](const testing::TestParamInfo<std::tuple<ScriptCase, InputKind>>& run) {
        return std::string(std::get<0>(run.param).name) +
               (std::get<1>(run.param) == InputKind::pipe ? "_Pipe" : "_File");
    });

// Standard input that opens but cannot be read ends the dialogue with status 1, as its end
// does, but says that the input is at fault: typing the numbers again would not help (the
// open-inputs point "standard input cannot be read").
TEST(BoilcalcUnreadableInputScripted, EndsSayingTheInputCannotBeRead)
{
    ScriptedRun run = run_scripted(BOILCALC, "", InputKind::folder);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, OPENING + "\n");
    EXPECT_EQ(run.err, messages::FOUR_NUMBERS_UNREADABLE);
}

}  // namespace
