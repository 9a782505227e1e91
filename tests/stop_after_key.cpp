// Loaded into boilcalc with LD_PRELOAD by a session test: once the key wait has put the
// terminal back, the next change of a signal's action first raises SIGTSTP, so that a stop
// arrives after the key and before the wait's signal handlers are gone.
#include <dlfcn.h>
#include <signal.h>
#include <termios.h>

namespace {

bool raw_mode_seen = false;
bool terminal_restored = false;
bool stop_raised = false;

}  // namespace

extern "C" int tcsetattr(int fd, int actions, const struct termios* settings)
{
    using Real = int (*)(int, int, const struct termios*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "tcsetattr"));
    int result = real(fd, actions, settings);
    if ((settings->c_lflag & ICANON) == 0) {
        raw_mode_seen = true;
    } else if (raw_mode_seen) {
        terminal_restored = true;
    }
    return result;
}

extern "C" int sigaction(int signal_number, const struct sigaction* action, struct sigaction* previous)
{
    using Real = int (*)(int, const struct sigaction*, struct sigaction*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "sigaction"));
    if (terminal_restored && !stop_raised && action != nullptr) {
        stop_raised = true;
        raise(SIGTSTP);
    }
    return real(signal_number, action, previous);
}
