// Runs a program with this process's standard streams and writes the program's peak
// resident memory, in kB, to a file. Started small, so that the figure is the program's
// own and not that of whatever forked this launcher.
#include <cstdio>
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) return 125;
    pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int raw = 0;
    rusage usage{};
    if (wait4(child, &raw, 0, &usage) != child) return 125;
    if (FILE* out = std::fopen(argv[1], "w")) {
        std::fprintf(out, "%ld\n", usage.ru_maxrss);
        std::fclose(out);
    }
    if (WIFSIGNALED(raw)) {
        std::signal(WTERMSIG(raw), SIG_DFL);
        raise(WTERMSIG(raw));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 125;
}
