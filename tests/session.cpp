/*
 * Starts a program under test as a child process and drives it either through pipes or a file
 * ("scripted runs") or through a pseudo-terminal ("terminal sessions"), so that tests can check
 * its output, exit status and terminal settings. A scripted run forks once, writes all input
 * before reading, then reads standard output and error together until both close or the timeout
 * passes, and kills the child if the timeout comes first. A terminal session keeps the master and
 * slave descriptors, the child pid and the settings read before the fork. wait_for_text,
 * collect_output, wait_for_key_mode and wait_for_exit all append what the master delivers to the
 * same screen string. still_running caches the status once the child is reaped, and close_session
 * comes last.
 */
#include "session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

namespace {

using Clock = std::chrono::steady_clock;

int elapsed_ms(Clock::time_point since)
{
    // steady_clock is used so that changes to the wall clock neither shorten nor stretch a
    // timeout.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

int decode_status(int raw)
{
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    // A death by signal is reported as a shell does: SIGKILL (9) gives 137. Anything else, such as
    // a stopped child, gives -1.
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// In the child: the working directory and environment, then the program.
[[noreturn]] void exec_child(const std::string& program, const RunOptions& options)
{
    // 126 marks a directory that could not be entered, kept apart from 127 for a failed exec.
    if (chdir(options.directory.c_str()) != 0) _exit(126);
    // This is set before the options' entries, so an LC_ALL entry in options.environment replaces
    // this default.
    setenv("LC_ALL", "C.UTF-8", 1);
    // putenv keeps the pointer itself; the strings belong to options, which stay alive until exec
    // replaces the process.
    for (const std::string& entry : options.environment) putenv(const_cast<char*>(entry.c_str()));
    // execl does no PATH search, so program must be a path; the program gets no arguments beyond
    // its name.
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Appends what fd has to offer within ms to out. Returns false at end of file.
bool read_some(int fd, std::string& out, int ms)
{
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, ms);
    // A timeout or a poll error counts as "nothing yet, still open", so callers keep looping until
    // their own clock runs out.
    if (ready <= 0) return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    // Only an interrupted read keeps going; end of file (n == 0) or any other read error ends the
    // caller's loop.
    return n < 0 && errno == EINTR;
}

}  // namespace

// ---------------------------------------------------------------- scripted runs

ScriptedRun run_scripted(const std::string& program, const std::string& input, InputKind kind,
                         const RunOptions& options, int timeout_ms)
{
    ScriptedRun run;
    std::string input_path;
    int in_pipe[2] = {-1, -1};
    // File input is written before the fork so the child can open it as standard input; pipe input
    // is written by the parent after the fork.
    if (kind == InputKind::file) {
        input_path = make_temp_directory() + "/input.txt";
        write_file(input_path, input);
    } else if (pipe(in_pipe) != 0) {
        return run;
    }
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return run;

    pid_t pid = fork();
    if (pid == 0) {
        setsid();  // no controlling terminal
        int in_fd = kind == InputKind::file ? open(input_path.c_str(), O_RDONLY) : in_pipe[0];
        dup2(in_fd, 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        // Closing all inherited descriptors from 3 up includes in_pipe[1]; if the child held that
        // end open, its standard input would never reach end of file.
        for (int fd = 3; fd < 256; ++fd) close(fd);
        exec_child(program, options);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (kind == InputKind::pipe) {
        close(in_pipe[0]);
        // The program may stop reading early; its end of the pipe closing is no error here.
        std::signal(SIGPIPE, SIG_IGN);
        std::size_t done = 0;
        while (done < input.size()) {
            ssize_t n = write(in_pipe[1], input.data() + done, input.size() - done);
            // Once the program has closed its end, write fails with EPIPE instead of raising a
            // signal, and the remaining input is dropped.
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // Closing the write end is what gives the child end of file on standard input.
        close(in_pipe[1]);
    }

    auto start = Clock::now();
    bool out_open = true;
    bool err_open = true;
    while ((out_open || err_open) && elapsed_ms(start) < timeout_ms) {
        // A negative descriptor makes poll ignore that entry, so a stream already at end of file
        // is not polled again.
        pollfd p[2] = {{out_open ? out_pipe[0] : -1, POLLIN, 0}, {err_open ? err_pipe[0] : -1, POLLIN, 0}};
        // The 100 ms poll lets the loop recheck the timeout even while the child writes nothing.
        if (poll(p, 2, 100) <= 0) continue;
        char buffer[4096];
        // revents also reports a hang-up; the read then returns 0 and marks the stream closed.
        if (out_open && p[0].revents != 0) {
            ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
            if (n > 0) run.out.append(buffer, static_cast<std::size_t>(n));
            else out_open = false;
        }
        if (err_open && p[1].revents != 0) {
            ssize_t n = read(err_pipe[0], buffer, sizeof buffer);
            if (n > 0) run.err.append(buffer, static_cast<std::size_t>(n));
            else err_open = false;
        }
    }
    if (out_open || err_open) {
        run.timed_out = true;
        // The killed child is reaped below, so a timed-out run reports status 137.
        kill(pid, SIGKILL);
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    run.status = decode_status(raw);
    close(out_pipe[0]);
    close(err_pipe[0]);
    return run;
}

// ---------------------------------------------------------------- terminal sessions

TerminalSession start_in_terminal(const std::string& program, const RunOptions& options)
{
    TerminalSession session;
    // 24 rows by 80 columns.
    winsize size{24, 80, 0, 0};
    if (openpty(&session.master, &session.slave, nullptr, nullptr, &size) != 0) return session;
    // The settings are captured from the slave before the child can change them, so they can be
    // compared with same_settings after the run.
    tcgetattr(session.slave, &session.before);
    session.pid = fork();
    if (session.pid == 0) {
        close(session.master);
        // login_tty: a new session with this terminal as its controlling terminal, and as
        // standard input, output and error.
        if (login_tty(session.slave) != 0) _exit(125);
        // The parent keeps its own slave descriptor, through which the settings and the queued
        // input of the child's terminal are read later.
        exec_child(program, options);
    }
    return session;
}

bool wait_for_text(TerminalSession& session, const std::string& text, std::size_t from, int timeout_ms)
{
    auto start = Clock::now();
    // The whole screen from `from` is searched again on each pass, so text that arrives split over
    // several reads is still found.
    while (session.screen.find(text, from) == std::string::npos) {
        if (elapsed_ms(start) >= timeout_ms) return false;
        if (!read_some(session.master, session.screen, 50)) return false;
    }
    return true;
}

void collect_output(TerminalSession& session, int ms)
{
    auto start = Clock::now();
    while (elapsed_ms(start) < ms) {
        if (!read_some(session.master, session.screen, 20)) return;
    }
}

void type(TerminalSession& session, const std::string& keys)
{
    std::size_t done = 0;
    while (done < keys.size()) {
        ssize_t n = write(session.master, keys.data() + done, keys.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

bool wait_for_key_mode(TerminalSession& session, int timeout_ms)
{
    auto start = Clock::now();
    while (elapsed_ms(start) < timeout_ms) {
        termios now{};
        tcgetattr(session.slave, &now);
        // The child is in key mode once canonical input and echo are both off. Reading the master
        // in the meantime keeps the child's output flowing.
        if ((now.c_lflag & (ICANON | ECHO)) == 0) return true;
        read_some(session.master, session.screen, 10);
    }
    return false;
}

bool still_running(TerminalSession& session)
{
    // Once reaped, the cached status is returned and the pid is never waited for again.
    if (session.status >= 0) return false;
    int raw = 0;
    // WNOHANG returns 0 while the child runs; -1 also counts as still running here.
    pid_t done = waitpid(session.pid, &raw, WNOHANG);
    if (done == session.pid) {
        session.status = decode_status(raw);
        return false;
    }
    return true;
}

int wait_for_exit(TerminalSession& session, int timeout_ms)
{
    auto start = Clock::now();
    while (still_running(session)) {
        if (elapsed_ms(start) >= timeout_ms) {
            kill(session.pid, SIGKILL);
            int raw = 0;
            waitpid(session.pid, &raw, 0);
            session.status = decode_status(raw);
            break;
        }
        // Draining the master while waiting keeps the child from blocking on a full terminal
        // buffer.
        read_some(session.master, session.screen, 20);
    }
    // Output written just before exit can still sit in the terminal; 50 ms more brings it into
    // screen.
    collect_output(session, 50);
    return session.status;
}

std::string pending_terminal_input(TerminalSession& session)
{
    termios saved{};
    tcgetattr(session.slave, &saved);
    termios raw = saved;
    // With canonical mode and echo off and VMIN = VTIME = 0, each read returns at once with what
    // is queued, or 0 when nothing is, which ends the loop. The saved settings are put back
    // afterwards.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(session.slave, TCSANOW, &raw);
    std::string pending;
    char buffer[256];
    for (ssize_t n; (n = read(session.slave, buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(n));
    }
    tcsetattr(session.slave, TCSANOW, &saved);
    return pending;
}

bool same_settings(const termios& a, const termios& b)
{
    // Only the four flag words and the control characters are compared; the speed fields are left
    // out.
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

void close_session(TerminalSession& session)
{
    if (still_running(session)) {
        kill(session.pid, SIGKILL);
        int raw = 0;
        waitpid(session.pid, &raw, 0);
    }
    if (session.master >= 0) close(session.master);
    if (session.slave >= 0) close(session.slave);
    // Resetting both descriptors to -1 makes a second call skip the closes.
    session.master = session.slave = -1;
}

// ---------------------------------------------------------------- helpers

std::string on_terminal(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        // Shows text as the terminal delivers it: "a\nb" becomes "a\r\nb".
        if (c == '\n') shown += '\r';
        shown += c;
    }
    return shown;
}

std::string escaped(const std::string& bytes)
{
    std::string shown;
    for (unsigned char c : bytes) {
        if (c == '\n') {
            // A newline appears as \n and also breaks the line, so failure messages stay readable.
            shown += "\\n\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            // The escape byte shows as \x1B. Bytes from 0x80 up pass unchanged, so UTF-8 text
            // stays readable.
            std::snprintf(code, sizeof code, "\\x%02X", c);
            shown += code;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::string make_temp_directory()
{
    char pattern[] = "/tmp/chemtools-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // If mkdtemp fails, the shared /tmp is used instead.
    return made != nullptr ? std::string(made) : std::string("/tmp");
}

void write_file(const std::string& path, const std::string& contents)
{
    std::ofstream file(path, std::ios::binary);
    file << contents;
}

const std::string& korean_locale_directory()
{
    // Built once, on the first call; each charset is compiled into the directory as
    // ko_KR.<charset>, ready for LOCPATH.
    static const std::string directory = [] {
        std::string made = make_temp_directory();
        const char* charsets[] = {"UTF-8", "CP949", "EUC-KR"};
        for (const char* charset : charsets) {
            std::string command = std::string("localedef -i ko_KR -f ") + charset + " " + made +
                                  "/ko_KR." + charset + " >/dev/null 2>&1";
            // If any localedef fails, the result is the empty string, which callers treat as
            // "locales unavailable".
            if (std::system(command.c_str()) != 0) return std::string();
        }
        return made;
    }();
    return directory;
}
