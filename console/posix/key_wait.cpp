// The single-key wait, straight from the terminal (POSIX termios).
#include "../platform.h"
#include "terminal_charset.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace console {

namespace {

// ---------------------------------------------------------------- terminal state

int terminal_fd = -1;
termios saved_settings;
volatile std::sig_atomic_t raw_mode_on = 0;

// Every signal that would end or stop the process while the terminal is in key mode. A
// stop gives the terminal back and comes back to the wait; all the others end the process
// as they would have, after the terminal is restored. SIGKILL and SIGSTOP cannot be caught.
constexpr int FIXED_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGPIPE, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,
#ifdef SIGPWR
                                 SIGPWR,
#endif
#ifdef SIGSTKFLT
                                 SIGSTKFLT,
#endif
                                 SIGSYS, SIGTRAP, SIGABRT,
                                 // A fault of the program's own: caught only where nothing (a
                                 // sanitizer) handles it already.
                                 SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int FIXED_COUNT = sizeof FIXED_SIGNALS / sizeof FIXED_SIGNALS[0];
// The real-time signals end the process too; their range is known only at run time.
constexpr int MAX_KEY_SIGNALS = FIXED_COUNT + 64;

bool is_fault(int signal_number)
{
    return signal_number == SIGSEGV || signal_number == SIGBUS || signal_number == SIGFPE || signal_number == SIGILL;
}

// Set by a stop's handler once the process continues: the wait enters key mode again, from
// the foreground only.
volatile std::sig_atomic_t continued = 0;

int key_signals[MAX_KEY_SIGNALS];
int key_signal_count = 0;
struct sigaction previous_actions[MAX_KEY_SIGNALS];

void list_key_signals()
{
    key_signal_count = 0;
    for (int signal_number : FIXED_SIGNALS) key_signals[key_signal_count++] = signal_number;
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX && key_signal_count < MAX_KEY_SIGNALS;
         ++signal_number) {
        key_signals[key_signal_count++] = signal_number;
    }
}

// The set of all key signals.
sigset_t key_signal_set()
{
    sigset_t set;
    sigemptyset(&set);
    for (int i = 0; i < key_signal_count; ++i) sigaddset(&set, key_signals[i]);
    return set;
}

// Puts the terminal back as it was. Idempotent and async-signal-safe; pending input
// (the tail of an escape sequence, keys pressed after the one that counted) is dropped.
void restore_terminal()
{
    if (raw_mode_on) {
        tcsetattr(terminal_fd, TCSAFLUSH, &saved_settings);
        raw_mode_on = 0;
    }
}

// Switches to key-at-a-time input. Returns false where the terminal refuses.
bool enter_raw_mode()
{
    termios raw = saved_settings;
    // No line editing and no echo: a key counts as it is pressed and is not shown.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    // Ctrl-S, Ctrl-Q and Ctrl-V are keys like any other, not flow control or a literal
    // prefix that the terminal keeps for itself.
    raw.c_iflag &= static_cast<tcflag_t>(~IXON);
    raw.c_lflag &= static_cast<tcflag_t>(~IEXTEN);
    // Each read waits for one byte, with no timer.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // The flag goes up first: a signal that arrives as the mode changes restores it.
    raw_mode_on = 1;
    // TCSAFLUSH drops what was typed ahead, so only a key pressed from now on counts.
    if (tcsetattr(terminal_fd, TCSAFLUSH, &raw) != 0) {
        restore_terminal();
        return false;
    }
    return true;
}

// A signal during the wait: the terminal is restored first, then the signal takes its usual
// course. After a stop the handler returns once the process continues, and the wait enters
// key mode again itself: not here, where the ending signals are held and a job that was
// continued in the background would stop again at tcsetattr, with a SIGTERM that kill sent
// it pending.
void on_signal(int signal_number)
{
    int saved_errno = errno;
    restore_terminal();
    struct sigaction plain;
    std::memset(&plain, 0, sizeof plain);
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    struct sigaction ours;
    sigaction(signal_number, &plain, &ours);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    // The default action: the process ends with this signal, as the shell expects, or stops.
    raise(signal_number);
    // Only a stop comes back here, after SIGCONT.
    sigaction(signal_number, &ours, nullptr);
    continued = 1;
    errno = saved_errno;
}

// A signal that the program was started with ignored (nohup, a job started in the
// background) stays ignored, and a fault signal that something already handles (a
// sanitizer) stays with it. While one handler runs, the other key signals are held, so that
// handlers never nest.
void install_signal_handlers()
{
    list_key_signals();
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_signal;
    action.sa_mask = key_signal_set();
    for (int i = 0; i < key_signal_count; ++i) {
        sigaction(key_signals[i], nullptr, &previous_actions[i]);
        bool ignored = previous_actions[i].sa_handler == SIG_IGN;
        bool handled = is_fault(key_signals[i]) && previous_actions[i].sa_handler != SIG_DFL;
        if (!ignored && !handled) sigaction(key_signals[i], &action, nullptr);
    }
}

void remove_signal_handlers()
{
    for (int i = 0; i < key_signal_count; ++i) sigaction(key_signals[i], &previous_actions[i], nullptr);
}

// Holds the key signals back for the whole wait: they are taken only inside wait_ready,
// whose ppoll lets them in and shuts them out again atomically. A signal that comes while
// the terminal's mode and its flag change, or between entering key mode and waiting,
// therefore arrives in the wait and ends it with EINTR, where the wait can see that a stop
// has given the terminal back. Returns the signal mask to put back.
sigset_t hold_key_signals()
{
    sigset_t set = key_signal_set();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &set, &before);
    return before;
}

void release_key_signals(const sigset_t& before)
{
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// The mask from before the wait: the key signals are let in (a signal that the program
// was started with blocked stays blocked, as it would be without the wait).
sigset_t open_mask;

// Waits for the descriptors (none: only the timeout) at most timeout_ms (forever where
// negative), with the key signals let in meanwhile.
int wait_ready(pollfd* wanted, nfds_t count, int timeout_ms)
{
    timespec timeout{timeout_ms / 1000, static_cast<long>(timeout_ms % 1000) * 1000000L};
    return ppoll(wanted, count, timeout_ms < 0 ? nullptr : &timeout, &open_mask);
}

// Whether the process is in the terminal's foreground, where it may change the terminal
// and read keys from it; nothing where the terminal is gone (hung up).
std::optional<bool> in_foreground()
{
    pid_t foreground = tcgetpgrp(terminal_fd);
    if (foreground < 0) return std::nullopt;
    return foreground == getpgrp();
}

// Enters key mode from the foreground, waiting while the process is in the background (a
// job continued with bg). Returns false where the terminal refuses or is gone. The key
// signals are held: a stop meanwhile is taken in the next wait.
bool enter_key_mode()
{
    constexpr int BACKGROUND_POLL_MS = 100;
    for (;;) {
        continued = 0;
        std::optional<bool> foreground = in_foreground();
        if (!foreground) return false;
        if (*foreground) return enter_raw_mode();
        wait_ready(nullptr, 0, BACKGROUND_POLL_MS);
    }
}

// ---------------------------------------------------------------- reading keys

constexpr int SEQUENCE_TIMEOUT_MS = 100;
constexpr int STOPPED = -2;                   // read_byte: a stop came and the process has continued
CharsetKind key_charset = CharsetKind::utf8;  // how a key's character is built
constexpr int MAX_SEQUENCE_BYTES = 32;

// Reads one byte, waiting at most timeout_ms (forever where negative).
// Returns the byte, STOPPED where the process was stopped and has continued (the terminal
// is then out of key mode), or -1 on timeout, hang-up or error.
int read_byte(int timeout_ms)
{
    for (;;) {
        pollfd wanted{terminal_fd, POLLIN, 0};
        int ready = wait_ready(&wanted, 1, timeout_ms);
        if (ready < 0 && errno == EINTR) {
            if (continued) return STOPPED;
            continue;
        }
        if (ready <= 0) return -1;
        if ((wanted.revents & POLLIN) == 0) return -1;  // hang-up or error
        unsigned char byte;
        ssize_t n = read(terminal_fd, &byte, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return -1;
        return byte;
    }
}

// Takes the rest of an escape sequence (cursor and function keys) after its ESC.
void swallow_escape_sequence()
{
    int next = read_byte(SEQUENCE_TIMEOUT_MS);
    if (next == '[') {
        // Control sequence: parameter bytes up to one final byte in 0x40..0x7E.
        for (int i = 0; i < MAX_SEQUENCE_BYTES; ++i) {
            int c = read_byte(SEQUENCE_TIMEOUT_MS);
            if (c < 0 || (c >= 0x40 && c <= 0x7E)) break;
        }
    } else if (next == 'O') {
        read_byte(SEQUENCE_TIMEOUT_MS);
    }
}

// The bytes that follow `first` in a character of the key's set.
int continuation_bytes(int first)
{
    if (first < 0x80 || key_charset == CharsetKind::single_byte) return 0;
    if (key_charset != CharsetKind::utf8) return 1;  // the trail byte of a two-byte character (CP949, EUC-KR)
    return first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
}

// Takes the rest of a key that arrives as several bytes: an escape sequence, or a character
// of a multibyte set.
void swallow_rest_of_key(int first)
{
    if (first == 0x1B) {
        swallow_escape_sequence();
        return;
    }
    int continuation = continuation_bytes(first);
    for (int i = 0; i < continuation; ++i) {
        if (read_byte(SEQUENCE_TIMEOUT_MS) < 0) break;
    }
}

}  // namespace

bool platform_open_keyboard()
{
    terminal_fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_fd < 0) return false;  // no terminal: nobody to press a key
    // A program started outside the terminal's foreground (by timeout, say, which gives
    // itself a process group of its own) has nobody typing to it: no wait, and no notice.
    if (isatty(terminal_fd) != 1 || !in_foreground().value_or(false) || tcgetattr(terminal_fd, &saved_settings) != 0) {
        close(terminal_fd);
        terminal_fd = -1;
        return false;
    }
    return true;
}

void platform_wait_for_key()
{
    if (terminal_fd < 0) return;
    static bool restore_registered = false;
    if (!restore_registered) {
        std::atexit(restore_terminal);
        restore_registered = true;
    }
    key_charset = terminal_charset_kind();
    install_signal_handlers();
    sigset_t before = hold_key_signals();
    open_mask = before;
    // A stop during the wait gives the terminal back; on continuing, the wait starts again.
    int first = STOPPED;
    while (first == STOPPED && enter_key_mode()) first = read_byte(-1);
    if (first >= 0) swallow_rest_of_key(first);
    // A signal from here on finds the terminal as it was and the handlers gone.
    restore_terminal();
    remove_signal_handlers();
    close(terminal_fd);
    terminal_fd = -1;
    release_key_signals(before);
}

unsigned platform_console_processes()
{
    return 0;  // a terminal outlives the program: nothing on it vanishes at the end
}

}  // namespace console
