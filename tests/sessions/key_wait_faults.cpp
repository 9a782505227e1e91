// Loaded into boilcalc with LD_PRELOAD by a session test, to send a signal at the moment
// the key wait is most exposed. CHEMTOOLS_KEY_FAULT says which:
//   stop_after_key      once the key wait has put the terminal back, the next change of a
//                       signal's action first raises SIGTSTP, so that a stop arrives after
//                       the key and before the wait's signal handlers are gone;
//   term_after_reentry  the second switch into key mode (the one after SIGCONT) raises
//                       SIGTERM right after the terminal has changed;
//   stop_entering       the first switch into key mode raises SIGTSTP right after the
//                       terminal has changed, so that a stop lands while key mode is entered,
//                       before the wait for the key has begun;
//   patient_tail        a wait for the rest of a key (a poll or ppoll of a descriptor with a
//                       timeout) lasts a minute
//                       instead, so that a torn key's tail, typed a moment later, arrives
//                       inside it however loaded the machine is.
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>

namespace {

bool fault_is(const char* name)
{
    const char* chosen = std::getenv("CHEMTOOLS_KEY_FAULT");
    return chosen != nullptr && std::strcmp(chosen, name) == 0;
}

int raw_mode_entries = 0;
bool terminal_restored = false;
bool stop_raised = false;

}  // namespace

extern "C" int tcsetattr(int fd, int actions, const struct termios* settings)
{
    using Real = int (*)(int, int, const struct termios*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "tcsetattr"));
    int result = real(fd, actions, settings);
    if ((settings->c_lflag & ICANON) == 0) {
        ++raw_mode_entries;
        if (raw_mode_entries == 2 && fault_is("term_after_reentry")) raise(SIGTERM);
        if (raw_mode_entries == 1 && fault_is("stop_entering")) raise(SIGTSTP);
    } else if (raw_mode_entries > 0) {
        terminal_restored = true;
    }
    return result;
}

extern "C" int sigaction(int signal_number, const struct sigaction* action, struct sigaction* previous)
{
    using Real = int (*)(int, const struct sigaction*, struct sigaction*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "sigaction"));
    if (terminal_restored && !stop_raised && action != nullptr && fault_is("stop_after_key")) {
        stop_raised = true;
        raise(SIGTSTP);
    }
    return real(signal_number, action, previous);
}

extern "C" int poll(struct pollfd* fds, nfds_t count, int timeout_ms)
{
    using Real = int (*)(struct pollfd*, nfds_t, int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "poll"));
    if (count > 0 && timeout_ms > 0 && fault_is("patient_tail")) timeout_ms = 60000;
    return real(fds, count, timeout_ms);
}

extern "C" int ppoll(struct pollfd* fds, nfds_t count, const struct timespec* timeout, const sigset_t* mask)
{
    using Real = int (*)(struct pollfd*, nfds_t, const struct timespec*, const sigset_t*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "ppoll"));
    const struct timespec minute {
        60, 0
    };
    bool timed = timeout != nullptr && (timeout->tv_sec > 0 || timeout->tv_nsec > 0);
    if (count > 0 && timed && fault_is("patient_tail")) timeout = &minute;
    return real(fds, count, timeout, mask);
}
