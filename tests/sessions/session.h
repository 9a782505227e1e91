// Drives the built programs as a person or a script would: in a pseudo-terminal that is
// the child's controlling terminal, or with standard input from a pipe or a file and no
// terminal at all.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "test_files.h"
#include "test_texts.h"
#include <termios.h>

// Where a scripted run's standard output goes.
enum class OutputTarget {
    pipe,           // collected into ScriptedRun::out (or err)
    full_disk,      // /dev/full: every write fails with ENOSPC
    closed_pipe,    // a pipe whose reader has gone
    no_descriptor,  // no descriptor at all, as with 2>&-
};

// The program to test: the path in the environment variable variable where it is set (a
// cross-built .exe, say), else built_path.
std::string program_under_test(const char* variable, const char* built_path);

struct RunOptions {
    std::string directory = ".";           // working directory of the child
    std::vector<std::string> environment;  // NAME=value entries added to the child's
    std::vector<std::string> arguments;    // the program's command-line arguments
    OutputTarget output = OutputTarget::pipe;
    // Scripted runs: where standard error goes.
    OutputTarget error = OutputTarget::pipe;
    // Scripted runs: standard input a pipe left non-blocking, as a program that set
    // O_NONBLOCK on a shared pipe leaves it, whose input comes only once the program is seen
    // waiting in poll (ScriptedRun::input_waited_for).
    bool nonblocking_input = false;
    // Scripted runs: standard output a pipe left non-blocking, read only after a pause, so
    // that the program fills it first.
    bool nonblocking_output = false;
    std::size_t output_kept = std::string::npos;  // keep only the last this many bytes of out
    bool sigpipe_ignored = false;                 // start the child with SIGPIPE ignored
    bool sighup_ignored = false;                  // start the child with SIGHUP ignored (as nohup does)
    bool measure_memory = false;                  // scripted runs: fill ScriptedRun::peak_rss_kb
    // In a terminal: run the program as a job of a small shell, in a foreground process
    // group of its own, so that it can be stopped and continued.
    bool as_job = false;
    // With as_job: the job's process group is not made the terminal's foreground, as
    // timeout (without --foreground) starts a program from an interactive shell.
    bool job_in_background = false;
    // In a terminal: standard input from a pipe that holds this text, not from the terminal
    // (as in echo ... | boilcalc).
    std::optional<std::string> piped_input;
    // In a terminal: standard output into this file, not onto the terminal (as in
    // boilcalc > file, or boilcalc | tail).
    std::string output_file;
};

// ---------------------------------------------------------------- scripted runs

enum class InputKind {
    pipe,
    file,
    folder,  // a folder: it opens, and every read of it fails
};

struct ScriptedRun {
    std::string out;
    std::size_t out_bytes = 0;  // all of standard output, also what was not kept
    std::string err;
    int status = -1;  // exit status, or 128 + signal
    bool timed_out = false;
    long peak_rss_kb = 0;           // the program's peak resident memory, where measured
    long cpu_ms = 0;                // the program's processor time, user and system
    bool input_waited_for = false;  // nonblocking_input: the program was seen polling first
};

// Writes a run's standard input to fd; returns when all is written.
using InputFeeder = std::function<void(int fd)>;

// Runs program in a new session without a terminal, with input on standard input, and
// collects both output streams. Kills it after timeout_ms.
ScriptedRun run_scripted(const std::string& program, const std::string& input, InputKind kind,
                         const RunOptions& options = {}, int timeout_ms = 20000);

// The same with standard input from a pipe that feed writes, for inputs too large to hold.
ScriptedRun run_fed(const std::string& program, const InputFeeder& feed, const RunOptions& options = {},
                    int timeout_ms = 120000);

// ---------------------------------------------------------------- terminal sessions

struct TerminalSession {
    pid_t pid = -1;      // the child: the program, or the shell of its job
    pid_t program = -1;  // the program itself
    int master = -1;
    int slave = -1;      // kept open here, so the terminal's settings can be read
    std::string screen;  // everything the program has written so far
    int status = -1;
    termios before{};  // the terminal's settings when the program started
};

// Starts program with a new pseudo-terminal as its controlling terminal.
TerminalSession start_in_terminal(const std::string& program, const RunOptions& options = {});

// Reads output until screen contains text after position from. Returns false on timeout
// or when the program ends first.
bool wait_for_text(TerminalSession& session, const std::string& text, std::size_t from = 0, int timeout_ms = 10000);

// Reads output until the screen it makes (screen.h) shows text, the occurrence-th time.
// Returns false on timeout or when the program ends first.
bool wait_for_screen(TerminalSession& session, const std::string& text, int occurrence = 1, int timeout_ms = 20000);

// Reads whatever output comes within ms.
void collect_output(TerminalSession& session, int ms);

void type(TerminalSession& session, const std::string& keys);

// True once the terminal is in key-at-a-time mode without echo.
bool wait_for_key_mode(TerminalSession& session, int timeout_ms = 10000);

bool still_running(TerminalSession& session);

// True once the program is stopped (as_job only), false after timeout_ms. The job's shell
// then has the terminal back, as an interactive shell takes it.
bool wait_until_stopped(TerminalSession& session, int timeout_ms = 10000);

// The program's processor time so far, user and system, in milliseconds; -1 where it has
// ended.
long processor_ms(const TerminalSession& session);

// True once the program runs (is not stopped), false after timeout_ms.
bool wait_until_running(TerminalSession& session, int timeout_ms = 10000);

// The job's shell continues the program as fg does: in the terminal's foreground.
void continue_in_foreground(TerminalSession& session);

// The job's shell continues the program as bg does: in the background.
void continue_in_background(TerminalSession& session);

// Closes the terminal's master side, as when a terminal window is closed.
void hang_up(TerminalSession& session);

// Waits for the program to end, reading its output; kills it after timeout_ms.
// Returns the exit status, or 128 + signal.
int wait_for_exit(TerminalSession& session, int timeout_ms = 10000);

// Bytes typed but not read by anybody, left in the terminal's input queue.
std::string pending_terminal_input(TerminalSession& session);

// True where the terminal's settings are those it had when the program started.
bool terminal_as_before(TerminalSession& session);

void close_session(TerminalSession& session);

// ---------------------------------------------------------------- helpers

// Writes all of bytes to fd (a pipe or a terminal's master side). Returns false where the
// reader has gone first.
bool write_all_to(int fd, const char* bytes, std::size_t length);
bool write_all_to(int fd, const std::string& bytes);

// The text with every "\n" as "\r\n", as a terminal shows program output.
std::string on_terminal(const std::string& text);
