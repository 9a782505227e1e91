// Whatever the input, the programs end and their memory stays flat; signals and a closed
// terminal leave the terminal as it was; output that cannot be written ends them quietly.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <locale.h>
#include <sys/wait.h>
#include <unistd.h>

#include "expected_texts.h"
#include "session.h"
#include "terminal_test.h"

namespace {

const std::string BOILCALC = program_under_test("CHEMTOOLS_BOILCALC", BOILCALC_PATH);
const std::string COMPCONV = program_under_test("CHEMTOOLS_COMPCONV", COMPCONV_PATH);

constexpr std::size_t MEGABYTE = std::size_t(1) << 20;

// Writes count bytes of byte in large blocks.
void feed_repeated(int fd, char byte, std::size_t count)
{
    std::string block(MEGABYTE, byte);
    while (count > 0) {
        std::size_t part = count < block.size() ? count : block.size();
        if (!write_all_to(fd, block.data(), part)) return;
        count -= part;
    }
}

void feed_text(int fd, const std::string& text)
{
    write_all_to(fd, text);
}

// ---------------------------------------------------------------- bounded resources

class HugeInput : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RunOptions options = measured();
        small_boilcalc_ = run_scripted(BOILCALC, "1 1000 0 1\n", InputKind::pipe, options).peak_rss_kb;
        options.directory = make_table_directory("Fe\nNi\n", "55.845\n58.6934\n");
        small_compconv_ = run_scripted(COMPCONV, "1\n2\nFe 0.5\nNi\n3\n", InputKind::pipe, options).peak_rss_kb;
    }
    static RunOptions measured()
    {
        RunOptions options;
        options.measure_memory = true;
        return options;
    }
    // Memory does not grow with the input: the same peak as a small run, give or take
    // what the loader and allocator touch by chance.
    static void expect_flat(const ScriptedRun& run, long small_kb)
    {
        EXPECT_GT(run.peak_rss_kb, 0);
        EXPECT_LT(run.peak_rss_kb, small_kb + 2048) << "small run " << small_kb << " kB";
        std::printf("peak memory: %ld kB (small input: %ld kB)\n", run.peak_rss_kb, small_kb);
    }
    static long small_boilcalc_;
    static long small_compconv_;
};

long HugeInput::small_boilcalc_ = 0;
long HugeInput::small_compconv_ = 0;

TEST_F(HugeInput, AHundredMegabyteNumberIsRefusedAndTheDialogueGoesOn)
{
    ScriptedRun run = run_fed(
        BOILCALC,
        [](int fd) {
            feed_repeated(fd, '7', 100 * MEGABYTE);
            feed_text(fd, " 1 1 1\n1 4000 0 2\n");
        },
        measured());
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find(messages::NOT_FOUR_NUMBERS), std::string::npos);
    EXPECT_NE(run.out.find("비등온도 : 2000.000000\n"), std::string::npos);
    expect_flat(run, small_boilcalc_);
}

TEST_F(HugeInput, AGigabyteOfWhitespaceIsSkipped)
{
    ScriptedRun run = run_fed(
        BOILCALC,
        [](int fd) {
            feed_text(fd, "1");
            for (int i = 0; i < 1024; ++i) {
                feed_repeated(fd, i % 2 == 0 ? ' ' : '\n', MEGABYTE);
            }
            feed_text(fd, "4000 0 2\n");
        },
        measured());
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("비등온도 : 2000.000000\n"), std::string::npos);
    expect_flat(run, small_boilcalc_);
}

TEST_F(HugeInput, AHundredMegabyteSymbolCountsByItsFirstTwoBytes)
{
    RunOptions options = measured();
    options.directory = make_table_directory("Fe\nNi\n", "55.845\n58.6934\n");
    ScriptedRun run = run_fed(
        COMPCONV,
        [](int fd) {
            feed_text(fd, "1\n2\nFe");
            feed_repeated(fd, 'x', 100 * MEGABYTE);
            feed_text(fd, " 0.5\nNi\n3\n");
        },
        options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Fe: 48.756574%\nNi: 51.243426%\n"), std::string::npos);
    expect_flat(run, small_compconv_);
}

TEST_F(HugeInput, AMillionMenuAnswersAllBringTheMenuBack)
{
    const std::string& menu = messages::MENU;
    RunOptions options = measured();
    options.directory = make_table_directory("Fe\n", "55.845\n");
    options.output_kept = 4096;
    ScriptedRun first = run_scripted(COMPCONV, "3\n", InputKind::pipe, options);
    ScriptedRun run = run_fed(
        COMPCONV,
        [](int fd) {
            std::string answers;
            for (int i = 0; i < 1000; ++i) answers += "7\n";
            for (int i = 0; i < 1000; ++i) feed_text(fd, answers);
            feed_text(fd, "3\n");
        },
        options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out_bytes, first.out_bytes + 1000000 * menu.size());
    expect_flat(run, small_compconv_);
}

TEST_F(HugeInput, AMillionSymbolsInTheTableKeepTheFirstHundred)
{
    std::string symbols = "Fe\n";
    for (int i = 1; i < 1000000; ++i) symbols += "Xx\n";
    std::string weights;
    for (int i = 0; i < 100; ++i) weights += "55.845\n";
    RunOptions options = measured();
    options.directory = make_table_directory(symbols, weights);
    ScriptedRun run = run_scripted(COMPCONV, "1\n1\nFe\n3\n", InputKind::file, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, messages::too_many_symbols(1000000));
    EXPECT_NE(run.out.find("Fe: 100.000000%\n"), std::string::npos);
    expect_flat(run, small_compconv_);
}

// ---------------------------------------------------------------- signals and hang-up

class KeyWaitInterrupted : public TerminalTest {
protected:
    void start(const RunOptions& options)
    {
        session = start_in_terminal(BOILCALC, options);
        ASSERT_TRUE(wait_for_text(session, "입력하세요 : "));
        type(session, "1 4000 0 2\n");
        ASSERT_TRUE(wait_for_text(session, "2000.000000"));
        ASSERT_TRUE(wait_for_key_mode(session));
    }
    void expect_terminal_as_before() { EXPECT_TRUE(terminal_as_before(session)); }
    // A job with the library preloaded that sends a signal at the moment fault names.
    static RunOptions with_fault(const char* fault)
    {
        RunOptions options;
        options.as_job = true;
        options.environment = {"LD_PRELOAD=" KEY_WAIT_FAULTS_PATH, "ASAN_OPTIONS=verify_asan_link_order=0",
                               std::string("CHEMTOOLS_KEY_FAULT=") + fault};
        return options;
    }
};

TEST_F(KeyWaitInterrupted, AStopRestoresTheTerminalAndContinuingWaitsAgain)
{
    RunOptions options;
    options.as_job = true;
    start(options);
    kill(session.program, SIGTSTP);
    ASSERT_TRUE(wait_until_stopped(session));
    expect_terminal_as_before();
    continue_in_foreground(session);
    ASSERT_TRUE(wait_for_key_mode(session)) << "the wait goes on after SIGCONT";
    EXPECT_TRUE(still_running(session));
    type(session, "k");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_terminal_as_before();
}

// Every stop gives the terminal back, and fg brings the wait back in key mode.
struct StopCase {
    const char* name;
    int signal_number;
    bool typed;     // Ctrl-Z rather than kill
    int stops = 1;  // stop and fg this many times in the same wait
};

class StopDuringWait : public KeyWaitInterrupted, public testing::WithParamInterface<StopCase> {};

TEST_P(StopDuringWait, GivesTheTerminalBackAndWaitsAgainInTheForeground)
{
    RunOptions options;
    options.as_job = true;
    start(options);
    for (int stop = 1; stop <= GetParam().stops; ++stop) {
        if (GetParam().typed) {
            type(session, "\x1a");
        } else {
            kill(session.program, GetParam().signal_number);
        }
        ASSERT_TRUE(wait_until_stopped(session)) << "stop " << stop;
        EXPECT_TRUE(terminal_as_before(session)) << "stop " << stop;
        continue_in_foreground(session);
        ASSERT_TRUE(wait_for_key_mode(session)) << "the wait goes on after fg " << stop;
    }
    type(session, "k");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Stops, StopDuringWait,
                         testing::Values(StopCase{"CtrlZ", SIGTSTP, true}, StopCase{"Tstp", SIGTSTP, false},
                                         StopCase{"Ttin", SIGTTIN, false}, StopCase{"Ttou", SIGTTOU, false},
                                         StopCase{"CtrlZTwice", SIGTSTP, true, 2}),
                         [](const testing::TestParamInfo<StopCase>& stop) { return stop.param.name; });

// kill %1 on a stopped job: the signal, then SIGCONT. The program continues in the
// background and ends by the signal, with the terminal as before.
class StoppedJobKilled : public KeyWaitInterrupted, public testing::WithParamInterface<int> {};

TEST_P(StoppedJobKilled, EndsByTheSignal)
{
    RunOptions options;
    options.as_job = true;
    start(options);
    type(session, "\x1a");
    ASSERT_TRUE(wait_until_stopped(session));
    kill(session.program, GetParam());
    kill(session.program, SIGCONT);
    EXPECT_EQ(wait_for_exit(session), 128 + GetParam());
    expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedJobKilled, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& signal) {
                             return signal.param == SIGTERM ? "Term" : signal.param == SIGINT ? "Interrupt" : "HangUp";
                         });

TEST_F(KeyWaitInterrupted, InTheBackgroundLeavesTheTerminalToTheShellUntilFg)
{
    RunOptions options;
    options.as_job = true;
    start(options);
    type(session, "\x1a");
    ASSERT_TRUE(wait_until_stopped(session));
    continue_in_background(session);
    ASSERT_TRUE(wait_until_running(session));
    long processor_before = processor_ms(session);
    EXPECT_FALSE(wait_until_stopped(session, 1000)) << "bg: running, not stopped again at tcsetattr";
    // A wait that spun instead would burn most of that second.
    EXPECT_LT(processor_ms(session) - processor_before, 150) << "waiting in the background costs no processor time";
    EXPECT_TRUE(still_running(session));
    expect_terminal_as_before();
    continue_in_foreground(session);
    ASSERT_TRUE(wait_for_key_mode(session)) << "fg: the wait in key mode again";
    type(session, "k");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_terminal_as_before();
}

TEST_F(KeyWaitInterrupted, AStopWhileKeyModeIsEnteredWaitsAgainInKeyMode)
{
    // The preloaded library raises SIGTSTP right after the terminal first changes to key
    // mode, before the wait for the key has begun.
    session = start_in_terminal(BOILCALC, with_fault("stop_entering"));
    ASSERT_TRUE(wait_for_text(session, "입력하세요 : "));
    type(session, "1 4000 0 2\n");
    ASSERT_TRUE(wait_until_stopped(session));
    expect_terminal_as_before();
    continue_in_foreground(session);
    ASSERT_TRUE(wait_for_key_mode(session)) << "after fg: keys count without Enter and do not echo";
    type(session, "k");
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_terminal_as_before();
}

// A program that is not in the terminal's foreground when the wait begins (timeout starts
// it in a process group of its own) has nobody typing to it: it shows no notice and ends.
TEST_F(KeyWaitInterrupted, OutsideTheForegroundThereIsNoWait)
{
    RunOptions options;
    options.as_job = true;
    options.job_in_background = true;
    options.piped_input = "1 4000 1.5 -8\n";
    session = start_in_terminal(BOILCALC, options);
    EXPECT_EQ(wait_for_exit(session, 5000), 0) << "the program ends without a key";
    EXPECT_NE(session.screen.find("1397.049601"), std::string::npos) << escaped(session.screen);
    EXPECT_EQ(session.screen.find("아무 키나"), std::string::npos) << escaped(session.screen);
    expect_terminal_as_before();
}

TEST_F(KeyWaitInterrupted, AStopRightAfterTheKeyLeavesTheTerminalAsItWas)
{
    // The preloaded library raises SIGTSTP after the key has ended the wait and the
    // terminal is restored, before the wait's signal handlers are removed.
    start(with_fault("stop_after_key"));
    type(session, "k");
    ASSERT_TRUE(wait_until_stopped(session));
    expect_terminal_as_before();
    continue_in_foreground(session);
    EXPECT_EQ(wait_for_exit(session), 0);
    expect_terminal_as_before();
}

TEST_F(KeyWaitInterrupted, ATerminationAsTheWaitResumesLeavesTheTerminalAsItWas)
{
    // The preloaded library raises SIGTERM right after the terminal is switched back into
    // key mode on continuing: the handlers must not nest, and the mode's flag must already
    // be up.
    start(with_fault("term_after_reentry"));
    kill(session.program, SIGTSTP);
    ASSERT_TRUE(wait_until_stopped(session));
    continue_in_foreground(session);
    EXPECT_EQ(wait_for_exit(session), 128 + SIGTERM);
    expect_terminal_as_before();
}

TEST_F(KeyWaitInterrupted, AClosedTerminalEndsTheWait)
{
    RunOptions options;
    options.sighup_ignored = true;  // so that the hang-up itself, not its signal, ends the wait
    start(options);
    hang_up(session);
    EXPECT_EQ(wait_for_exit(session, 5000), 0) << "the program ends instead of spinning";
}

// ---------------------------------------------------------------- output that cannot be written

struct BrokenOutputCase {
    const char* name;
    bool compconv;
    OutputTarget target;
    bool sigpipe_ignored;
    int status;
    std::string err;  // all of standard error; empty where a signal ends the program
    // The command form's arguments; none for the dialogue.
    std::vector<std::string> arguments = {};
};

class BrokenOutput : public testing::TestWithParam<BrokenOutputCase> {};

TEST_P(BrokenOutput, EndsQuietlyWithAFailureStatus)
{
    const BrokenOutputCase& k = GetParam();
    RunOptions options;
    options.output = k.target;
    options.sigpipe_ignored = k.sigpipe_ignored;
    options.directory = make_table_directory("Fe\nNi\n", "55.845\n58.6934\n");
    options.arguments = k.arguments;
    std::string input = !k.arguments.empty() ? "" : k.compconv ? "1\n2\nFe 0.5\nNi\n3\n" : "1 4000 0 2\n";
    ScriptedRun run = run_scripted(k.compconv ? COMPCONV : BOILCALC, input, InputKind::pipe, options, 10000);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, k.status);
    EXPECT_EQ(run.err, k.err);
}

const std::string FULL = "No space left on device";
const std::string BROKEN = "Broken pipe";
using messages::DISK_FULL;
using messages::output_failed;
using messages::output_failed_system;

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenOutput,
    testing::Values(
        BrokenOutputCase{"BoilcalcFullDisk", false, OutputTarget::full_disk, false, 1, output_failed(DISK_FULL)},
        BrokenOutputCase{"CompconvFullDisk", true, OutputTarget::full_disk, false, 1, output_failed(DISK_FULL)},
        // The command forms name their program, as their other messages do.
        BrokenOutputCase{"BoilcalcCommandFullDisk",
                         false,
                         OutputTarget::full_disk,
                         false,
                         1,
                         output_failed(DISK_FULL, "boilcalc: "),
                         {"1", "4000", "0", "2"}},
        BrokenOutputCase{"CompconvCommandFullDisk",
                         true,
                         OutputTarget::full_disk,
                         false,
                         1,
                         output_failed(DISK_FULL, "compconv: "),
                         {"--to-wt", "Fe", "0.5", "Ni"}},
        BrokenOutputCase{"CompconvMassClosedPipeSigpipeIgnored",
                         true,
                         OutputTarget::closed_pipe,
                         true,
                         1,
                         output_failed_system(BROKEN, "compconv: "),
                         {"--mass", "Fe"}},
        BrokenOutputCase{"BoilcalcClosedPipe", false, OutputTarget::closed_pipe, false, 128 + SIGPIPE, ""},
        BrokenOutputCase{"CompconvClosedPipe", true, OutputTarget::closed_pipe, false, 128 + SIGPIPE, ""},
        BrokenOutputCase{"BoilcalcClosedPipeSigpipeIgnored", false, OutputTarget::closed_pipe, true, 1,
                         output_failed_system(BROKEN)},
        BrokenOutputCase{"CompconvClosedPipeSigpipeIgnored", true, OutputTarget::closed_pipe, true, 1,
                         output_failed_system(BROKEN)}),
    [](const testing::TestParamInfo<BrokenOutputCase>& broken) { return broken.param.name; });

// The C library's reason for errnum in the Korean UTF-8 locale, found by a child process of
// its own, so that the locale loaded for it stays out of this one (and out of its leak check).
std::string korean_reason(int errnum)
{
    int channel[2];
    if (pipe(channel) != 0) return "";
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        setenv("LOCPATH", korean_locale_directory().c_str(), 1);
        locale_t korean = newlocale(LC_ALL_MASK, "ko_KR.UTF-8", static_cast<locale_t>(0));
        const char* reason = korean != static_cast<locale_t>(0) ? strerror_l(errnum, korean) : "";
        write_all_to(channel[1], reason, std::strlen(reason));
        _exit(0);
    }
    close(channel[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return reason;
}

// A reason that the programs do not put in words is the system's, in the user's language
// where the system has one, in the terminal's set, as the message around it is.
TEST(BrokenOutputReason, IsInTheUsersLanguage)
{
    if (korean_locale_directory().empty()) GTEST_SKIP() << "localedef cannot make the ko_KR locales here";
    std::string reason = korean_reason(EPIPE);
    ASSERT_FALSE(reason.empty());
    if (reason == BROKEN) GTEST_SKIP() << "the C library has no Korean messages here (libc-l10n)";
    for (const char* charset : {"UTF-8", "CP949"}) {
        RunOptions options;
        options.output = OutputTarget::closed_pipe;
        options.sigpipe_ignored = true;
        options.environment = {std::string("LC_ALL=ko_KR.") + charset, "LOCPATH=" + korean_locale_directory()};
        ScriptedRun run = run_scripted(BOILCALC, "1 4000 0 2\n", InputKind::pipe, options);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, in_charset(messages::output_failed_system(reason), charset)) << escaped(run.err);
    }
}

// Standard error is written as best it can be: a warning that cannot be shown stops
// nothing, and the conversion goes on as with the warning shown (the open-inputs point
// "standard error closed or full").
class BrokenErrorOutput : public testing::TestWithParam<OutputTarget> {};

TEST_P(BrokenErrorOutput, StopsNothing)
{
    std::string symbols = "Fe\n";
    std::string weights = "55.845\n";
    for (int i = 1; i < 150; ++i) {
        symbols += "Xx\n";
        weights += "1\n";
    }
    RunOptions options;
    options.directory = make_table_directory(symbols, weights);
    options.error = GetParam();
    ScriptedRun run = run_scripted(COMPCONV, "1\n1\nFe\n1\n2\nFe 2\nXx\n3\n", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Fe: 100.000000%\n"), std::string::npos) << escaped(run.out);
    EXPECT_NE(run.out.find("Xx: -"), std::string::npos) << "the report before the second warning";
    EXPECT_TRUE(run.out.ends_with("\n선택하세요 : ")) << "the menu after both conversions";
}

INSTANTIATE_TEST_SUITE_P(Targets, BrokenErrorOutput,
                         testing::Values(OutputTarget::no_descriptor, OutputTarget::closed_pipe,
                                         OutputTarget::full_disk),
                         [](const testing::TestParamInfo<OutputTarget>& target) {
                             return target.param == OutputTarget::no_descriptor ? "Closed"
                                    : target.param == OutputTarget::closed_pipe ? "ReaderGone"
                                                                                : "FullDisk";
                         });

// ---------------------------------------------------------------- descriptors left non-blocking

// Another program may leave a shared pipe non-blocking: a read or write that would wait
// then fails with EAGAIN, and the program waits for the descriptor instead of taking that
// for the end of its input or a failed write.
TEST(NonBlockingDescriptors, InputThatComesLaterIsWaitedFor)
{
    // What the same run costs where the input is there at once: the program's start and end.
    long plain_ms = run_scripted(BOILCALC, "1 4000 1.5 -8\n", InputKind::pipe).cpu_ms;
    RunOptions options;
    options.nonblocking_input = true;
    ScriptedRun run = run_scripted(BOILCALC, "1 4000 1.5 -8\n", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.ends_with("비등온도 : 1397.049601\n")) << escaped(run.out);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.input_waited_for) << "the read met EAGAIN and waited in poll";
    // A read that spun on EAGAIN instead would burn the processor until the input came, two
    // seconds later (the feeder waits that long for a program that never polls).
    EXPECT_LT(run.cpu_ms, plain_ms + 500) << "waiting costs no processor time (" << plain_ms << " ms without waiting)";

    options.directory = make_table_directory("Fe\nNi\n", "55.845\n58.6934\n");
    run = run_scripted(COMPCONV, "1\n2\nFe 0.5\nNi\n3\n", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Fe: 48.756574%\nNi: 51.243426%\n"), std::string::npos) << escaped(run.out);
    EXPECT_EQ(run.err, "");
}

TEST(NonBlockingDescriptors, OutputThatFillsThePipeWaitsForRoom)
{
    RunOptions options;
    options.nonblocking_output = true;
    options.directory = make_table_directory("Fe\n", "55.845\n");
    std::string answers;
    for (int i = 0; i < 20000; ++i) answers += "7\n";
    ScriptedRun first = run_scripted(COMPCONV, "3\n", InputKind::pipe, options);
    ScriptedRun run = run_scripted(COMPCONV, answers + "3\n", InputKind::pipe, options);
    ASSERT_FALSE(run.timed_out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string& menu = messages::MENU;
    EXPECT_EQ(run.out_bytes, first.out_bytes + 20000 * menu.size()) << "every byte, well past a pipe's 64 kB";
}

}  // namespace
