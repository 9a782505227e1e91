#include "session.h"

#include "screen.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

namespace {

using Clock = std::chrono::steady_clock;

int elapsed_ms(Clock::time_point since)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// True once process pid is seen blocked in poll or ppoll (its current system call, as
// /proc shows it), false after timeout_ms.
bool wait_until_polling(pid_t pid, int timeout_ms)
{
    auto start = Clock::now();
    std::string path = "/proc/" + std::to_string(pid) + "/syscall";
    while (elapsed_ms(start) < timeout_ms) {
        std::ifstream syscall(path);
        long number = -1;
        if (syscall >> number) {
#ifdef SYS_poll
            if (number == SYS_poll) return true;
#endif
            if (number == SYS_ppoll) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

int decode_status(int raw)
{
    if (WIFEXITED(raw)) return WEXITSTATUS(raw);
    if (WIFSIGNALED(raw)) return 128 + WTERMSIG(raw);
    return -1;
}

// In the child: the working directory and environment, then the program, started through
// the launchers before it (the peak-memory launcher's command, say), if any.
[[noreturn]] void exec_child(const std::string& program, const RunOptions& options,
                             const std::vector<std::string>& launchers = {})
{
    if (chdir(options.directory.c_str()) != 0) _exit(126);
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const std::string& entry : options.environment) putenv(const_cast<char*>(entry.c_str()));
    if (options.sighup_ignored) std::signal(SIGHUP, SIG_IGN);
    // A signal that dumps core ends a test's program often enough: no core files.
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    // Programs of another platform run through its launcher (wine for a Windows build).
    const char* launcher = std::getenv("CHEMTOOLS_PROGRAM_LAUNCHER");
    std::vector<char*> argv;
    for (const std::string& part : launchers) argv.push_back(const_cast<char*>(part.c_str()));
    if (launcher != nullptr && launcher[0] != '\0') argv.push_back(const_cast<char*>(launcher));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Where a measuring run's launcher writes the program's peak memory.
std::string memory_report_path()
{
    static const std::string path = make_temp_directory() + "/peak_rss";
    return path;
}

// Appends what fd has to offer within ms to out. Returns false at end of file.
bool read_some(int fd, std::string& out, int ms)
{
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, ms);
    if (ready <= 0) return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    return n < 0 && errno == EINTR;
}

}  // namespace

std::string program_under_test(const char* variable, const char* built_path)
{
    const char* chosen = std::getenv(variable);
    return chosen != nullptr && chosen[0] != '\0' ? chosen : built_path;
}

// ---------------------------------------------------------------- scripted runs

namespace {

// Starts program without a terminal: standard input from in_fd, standard output and error
// as the options say. Collects output until both streams end or timeout_ms pass.
ScriptedRun run_without_terminal(const std::string& program, int in_fd, const InputFeeder& feed,
                                 const RunOptions& options, int timeout_ms)
{
    ScriptedRun run;
    int out_pipe[2];
    int err_pipe[2];
    int feed_pipe[2] = {-1, -1};
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return run;
    if (feed && pipe(feed_pipe) != 0) return run;
    std::string report = options.measure_memory ? memory_report_path() : std::string();

    pid_t pid = fork();
    if (pid == 0) {
        setsid();  // no controlling terminal
        dup2(feed ? feed_pipe[0] : in_fd, 0);
        if (options.nonblocking_input) fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
        // Descriptor fd as target says; collected ones go into the pipe collect.
        auto direct = [](int fd, OutputTarget target, int collect) {
            if (target == OutputTarget::full_disk) {
                dup2(open("/dev/full", O_WRONLY), fd);
            } else if (target == OutputTarget::closed_pipe) {
                int gone[2];
                if (pipe(gone) != 0) _exit(125);
                close(gone[0]);
                dup2(gone[1], fd);
            } else if (target == OutputTarget::pipe) {
                dup2(collect, fd);
            }
        };
        direct(1, options.output, out_pipe[1]);
        direct(2, options.error, err_pipe[1]);
        if (options.nonblocking_output) fcntl(1, F_SETFL, fcntl(1, F_GETFL) | O_NONBLOCK);
        for (int fd = 3; fd < 256; ++fd) close(fd);
        if (options.output == OutputTarget::no_descriptor) close(1);
        if (options.error == OutputTarget::no_descriptor) close(2);
        std::signal(SIGPIPE, options.sigpipe_ignored ? SIG_IGN : SIG_DFL);
        // A forked child's peak counts the memory of this test process it began as; a small
        // launcher in between reports the program's own.
        if (options.measure_memory) exec_child(program, options, {PEAK_RSS_PATH, report});
        exec_child(program, options);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (in_fd >= 0) close(in_fd);
    // The program may stop reading early; its end of the pipe closing is no error here.
    std::signal(SIGPIPE, SIG_IGN);
    std::thread feeder;
    // While the input is still going in, the program is taking it: the time limit counts from
    // the end of the input, however long a loaded machine takes to read a gigabyte.
    std::atomic<bool> fed{!feed};
    if (feed) {
        close(feed_pipe[0]);
        int write_end = feed_pipe[1];
        bool pause = options.nonblocking_input;
        bool* waited = &run.input_waited_for;
        feeder = std::thread([feed, write_end, pause, pid, waited, &fed] {
            // The input comes only once the program is seen waiting for it (or after a
            // while, where it never is), however slowly it started.
            if (pause) *waited = wait_until_polling(pid, 2000);
            feed(write_end);
            close(write_end);
            fed = true;
        });
    }

    if (options.nonblocking_output) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto start = Clock::now();
    bool out_open = true;
    bool err_open = true;
    auto keep = [&](std::string& into, const char* bytes, std::size_t n, std::size_t limit) {
        into.append(bytes, n);
        if (into.size() > limit) into.erase(0, into.size() - limit);
    };
    while ((out_open || err_open) && elapsed_ms(start) < timeout_ms) {
        if (!fed) start = Clock::now();
        pollfd p[2] = {{out_open ? out_pipe[0] : -1, POLLIN, 0}, {err_open ? err_pipe[0] : -1, POLLIN, 0}};
        if (poll(p, 2, 100) <= 0) continue;
        char buffer[65536];
        if (out_open && p[0].revents != 0) {
            ssize_t n = read(out_pipe[0], buffer, sizeof buffer);
            if (n > 0) {
                run.out_bytes += static_cast<std::size_t>(n);
                keep(run.out, buffer, static_cast<std::size_t>(n), options.output_kept);
            } else {
                out_open = false;
            }
        }
        if (err_open && p[1].revents != 0) {
            ssize_t n = read(err_pipe[0], buffer, sizeof buffer);
            if (n > 0)
                keep(run.err, buffer, static_cast<std::size_t>(n), 65536);
            else
                err_open = false;
        }
    }
    if (out_open || err_open) {
        run.timed_out = true;
        kill(pid, SIGKILL);
    }
    int raw = 0;
    rusage usage{};
    wait4(pid, &raw, 0, &usage);
    run.status = decode_status(raw);
    run.cpu_ms = usage.ru_utime.tv_sec * 1000L + usage.ru_utime.tv_usec / 1000 + usage.ru_stime.tv_sec * 1000L +
                 usage.ru_stime.tv_usec / 1000;
    if (options.measure_memory) {
        std::ifstream figure(report);
        figure >> run.peak_rss_kb;
    }
    close(out_pipe[0]);
    close(err_pipe[0]);
    if (feeder.joinable()) feeder.join();
    return run;
}

}  // namespace

ScriptedRun run_scripted(const std::string& program, const std::string& input, InputKind kind,
                         const RunOptions& options, int timeout_ms)
{
    if (kind == InputKind::folder) {
        return run_without_terminal(program, open(make_temp_directory().c_str(), O_RDONLY), nullptr, options,
                                    timeout_ms);
    }
    if (kind == InputKind::file) {
        std::string path = make_temp_directory() + "/input.txt";
        write_file(path, input);
        return run_without_terminal(program, open(path.c_str(), O_RDONLY), nullptr, options, timeout_ms);
    }
    InputFeeder feed = [&input](int fd) { write_all_to(fd, input); };
    return run_without_terminal(program, -1, feed, options, timeout_ms);
}

ScriptedRun run_fed(const std::string& program, const InputFeeder& feed, const RunOptions& options, int timeout_ms)
{
    return run_without_terminal(program, -1, feed, options, timeout_ms);
}

// ---------------------------------------------------------------- terminal sessions

namespace {

// What the test asks of the job's shell: fg or bg.
volatile std::sig_atomic_t job_request = 0;
constexpr std::sig_atomic_t REQUEST_FOREGROUND = 1;
constexpr std::sig_atomic_t REQUEST_BACKGROUND = 2;

void on_job_request(int signal_number)
{
    job_request = signal_number == SIGUSR1 ? REQUEST_FOREGROUND : REQUEST_BACKGROUND;
}

// The job's shell, as an interactive shell treats a job: it waits for the program through
// stops, takes the terminal back when the program stops, continues it in the foreground
// (SIGUSR1, as fg) or in the background (SIGUSR2, as bg), and ends as it ends.
[[noreturn]] void run_job_shell(pid_t program)
{
    struct sigaction action {};
    action.sa_handler = on_job_request;  // no SA_RESTART: a request ends the wait
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, nullptr);
    sigaction(SIGUSR2, &action, nullptr);
    std::signal(SIGTTOU, SIG_IGN);
    for (;;) {
        int raw = 0;
        pid_t changed = waitpid(program, &raw, WUNTRACED);
        if (changed < 0 && errno != EINTR) _exit(125);
        if (changed == program) {
            if (WIFEXITED(raw)) _exit(WEXITSTATUS(raw));
            if (WIFSIGNALED(raw)) _exit(128 + WTERMSIG(raw));
            if (WIFSTOPPED(raw)) tcsetpgrp(0, getpgrp());
        }
        if (job_request != 0) {
            // A stop that has not been reported yet comes first, or it would take the
            // terminal back after the program was given it.
            if (waitpid(program, &raw, WUNTRACED | WNOHANG) == program && WIFSTOPPED(raw)) tcsetpgrp(0, getpgrp());
            if (job_request == REQUEST_FOREGROUND) tcsetpgrp(0, program);
            job_request = 0;
            kill(program, SIGCONT);
        }
    }
}

}  // namespace

TerminalSession start_in_terminal(const std::string& program, const RunOptions& options)
{
    TerminalSession session;
    winsize size{24, 80, 0, 0};
    if (openpty(&session.master, &session.slave, nullptr, nullptr, &size) != 0) return session;
    tcgetattr(session.slave, &session.before);
    int report[2];
    if (pipe(report) != 0) return session;
    session.pid = fork();
    if (session.pid == 0) {
        close(session.master);
        close(report[0]);
        // login_tty: a new session with this terminal as its controlling terminal, and as
        // standard input, output and error.
        if (login_tty(session.slave) != 0) _exit(125);
        if (options.piped_input) {
            int input[2];
            if (pipe(input) != 0) _exit(125);
            if (!write_all_to(input[1], *options.piped_input)) _exit(125);
            close(input[1]);
            dup2(input[0], 0);
            close(input[0]);
        }
        if (!options.output_file.empty()) {
            int file = open(options.output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file < 0) _exit(125);
            dup2(file, 1);
            close(file);
        }
        pid_t program_pid = options.as_job ? fork() : getpid();
        if (program_pid == 0) {
            // The job: its own process group, made the terminal's foreground group before
            // the program starts (SIGTTOU ignored meanwhile, as a shell does).
            std::signal(SIGTTOU, SIG_IGN);
            setpgid(0, 0);
            if (!options.job_in_background) tcsetpgrp(0, getpid());
            std::signal(SIGTTOU, SIG_DFL);
            exec_child(program, options);
        }
        if (write(report[1], &program_pid, sizeof program_pid) != sizeof program_pid) _exit(125);
        close(report[1]);
        if (!options.as_job) exec_child(program, options);
        run_job_shell(program_pid);
    }
    close(report[1]);
    if (read(report[0], &session.program, sizeof session.program) != sizeof session.program) session.program = -1;
    close(report[0]);
    return session;
}

bool wait_for_text(TerminalSession& session, const std::string& text, std::size_t from, int timeout_ms)
{
    auto start = Clock::now();
    while (session.screen.find(text, from) == std::string::npos) {
        if (elapsed_ms(start) >= timeout_ms) return false;
        if (!read_some(session.master, session.screen, 50)) return false;
    }
    return true;
}

bool wait_for_screen(TerminalSession& session, const std::string& text, int occurrence, int timeout_ms)
{
    auto start = Clock::now();
    for (;;) {
        std::string seen = screen_text(session.screen);
        int found = 0;
        for (std::size_t at = seen.find(text); at != std::string::npos; at = seen.find(text, at + 1)) ++found;
        if (found >= occurrence) return true;
        if (elapsed_ms(start) >= timeout_ms) return false;
        if (!read_some(session.master, session.screen, 50)) return false;
    }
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
    write_all_to(session.master, keys);
}

bool wait_for_key_mode(TerminalSession& session, int timeout_ms)
{
    auto start = Clock::now();
    while (elapsed_ms(start) < timeout_ms) {
        termios now{};
        tcgetattr(session.slave, &now);
        if ((now.c_lflag & (ICANON | ECHO)) == 0) return true;
        read_some(session.master, session.screen, 10);
    }
    return false;
}

bool still_running(TerminalSession& session)
{
    if (session.status >= 0 || session.pid <= 0) return false;
    int raw = 0;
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
        read_some(session.master, session.screen, 20);
    }
    collect_output(session, 50);
    return session.status;
}

namespace {

// The program's state letter from /proc (R, S, T, ...), or 0 where it is gone.
char program_state(const TerminalSession& session)
{
    std::ifstream stat("/proc/" + std::to_string(session.program) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t after_name = line.rfind(')');
    return after_name != std::string::npos && after_name + 2 < line.size() ? line[after_name + 2] : '\0';
}

// Reads output until the program's state is stopped (or not), false after timeout_ms.
bool wait_for_state(TerminalSession& session, bool stopped, int timeout_ms)
{
    auto start = Clock::now();
    while (elapsed_ms(start) < timeout_ms) {
        char state = program_state(session);
        if (state != '\0' && (state == 'T') == stopped) return true;
        read_some(session.master, session.screen, 10);
    }
    return false;
}

}  // namespace

bool wait_until_stopped(TerminalSession& session, int timeout_ms)
{
    return wait_for_state(session, true, timeout_ms);
}

bool wait_until_running(TerminalSession& session, int timeout_ms)
{
    return wait_for_state(session, false, timeout_ms);
}

long processor_ms(const TerminalSession& session)
{
    std::ifstream stat("/proc/" + std::to_string(session.program) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t after_name = line.rfind(')');
    if (after_name == std::string::npos) return -1;
    // After the name: state, then ten fields, then utime and stime in clock ticks.
    std::istringstream fields(line.substr(after_name + 2));
    std::string field;
    for (int i = 0; i < 11; ++i) fields >> field;
    long user = -1, system = -1;
    fields >> user >> system;
    if (!fields) return -1;
    return (user + system) * 1000L / sysconf(_SC_CLK_TCK);
}

void hang_up(TerminalSession& session)
{
    if (session.master >= 0) close(session.master);
    session.master = -1;
}

std::string pending_terminal_input(TerminalSession& session)
{
    termios saved{};
    tcgetattr(session.slave, &saved);
    termios raw = saved;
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

bool terminal_as_before(TerminalSession& session)
{
    termios a{};
    tcgetattr(session.slave, &a);
    const termios& b = session.before;
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

void close_session(TerminalSession& session)
{
    if (session.pid <= 0) return;  // never started (a test skipped before it began)
    if (session.program > 0 && session.program != session.pid) kill(session.program, SIGKILL);
    if (still_running(session)) {
        kill(session.pid, SIGKILL);
        int raw = 0;
        waitpid(session.pid, &raw, 0);
    }
    if (session.master >= 0) close(session.master);
    if (session.slave >= 0) close(session.slave);
    session.master = session.slave = -1;
}

// ---------------------------------------------------------------- helpers

bool write_all_to(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool write_all_to(int fd, const std::string& bytes)
{
    return write_all_to(fd, bytes.data(), bytes.size());
}

std::string on_terminal(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '\n') shown += '\r';
        shown += c;
    }
    return shown;
}

void continue_in_foreground(TerminalSession& session)
{
    kill(session.pid, SIGUSR1);
}

void continue_in_background(TerminalSession& session)
{
    kill(session.pid, SIGUSR2);
}
