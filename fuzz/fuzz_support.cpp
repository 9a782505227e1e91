#include "fuzz_support.h"

#include "console.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void write_all_or_abort(int fd, const std::uint8_t* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

int descriptor_holding(const std::uint8_t* data, std::size_t size)
{
    int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0) std::abort();
    write_all_or_abort(fd, data, size);
    lseek(fd, 0, SEEK_SET);
    return fd;
}

void use_as_standard_input(const std::uint8_t* data, std::size_t size)
{
    int fd = descriptor_holding(data, size);
    dup2(fd, STDIN_FILENO);
    close(fd);
    reader_open(standard_input(), STDIN_FILENO);
}

void detach_from_terminal()
{
    int tty = open("/dev/tty", O_RDWR | O_NOCTTY);
    if (tty >= 0) {
        ioctl(tty, TIOCNOTTY);
        close(tty);
    }
    int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    close(null);
}

void enter_temporary_directory()
{
    char pattern[] = "/tmp/chemtools-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
}

void write_whole_file(const char* name, const std::uint8_t* data, std::size_t size)
{
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    write_all_or_abort(fd, data, size);
    close(fd);
}
