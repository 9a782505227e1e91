/*
 * Makes fuzz input into a descriptor or files that the programs read, and sets up the process they
 * run in. descriptor_holding writes the bytes to an anonymous memory file and rewinds it;
 * open_answers hands that descriptor to a reader. start_with_small_table first drops the terminal,
 * then initialises the console, enters a fresh directory and writes the two table files. Any setup
 * step that fails aborts the process.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// write may take fewer bytes than asked, so it loops; a count of zero or less aborts rather than
// leaving a short file.
void write_all_or_abort(int fd, const std::uint8_t* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
}

// Filled in by mkdtemp and read again at exit by remove_temporary_directory.
char temporary_directory[4096];

// Removes the working directory that enter_temporary_directory made, and its files.
void remove_temporary_directory()
{
    DIR* directory = opendir(temporary_directory);
    if (directory == nullptr) return;
    // Every entry but . and .. is unlinked; rmdir below succeeds only once the directory is empty.
    while (dirent* entry = readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        char path[sizeof temporary_directory + 256];
        std::snprintf(path, sizeof path, "%s/%s", temporary_directory, entry->d_name);
        unlink(path);
    }
    closedir(directory);
    rmdir(temporary_directory);
}

}  // namespace

int descriptor_holding(const std::uint8_t* data, std::size_t size)
{
    int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd < 0) std::abort();
    write_all_or_abort(fd, data, size);
    // The write left the offset at the end, so it goes back to 0 and the reader starts at the
    // first byte.
    lseek(fd, 0, SEEK_SET);
    return fd;
}

int open_answers(InputReader& reader, const std::uint8_t* data, std::size_t size)
{
    int fd = descriptor_holding(data, size);
    reader_open(reader, fd);
    return fd;
}

void detach_from_terminal()
{
    int tty = open("/dev/tty", O_RDWR | O_NOCTTY);
    if (tty >= 0) {
        // Without a controlling terminal the open fails and this step is skipped.
        ioctl(tty, TIOCNOTTY);
        close(tty);
    }
    int null = open("/dev/null", O_WRONLY);
    // Only standard output goes to /dev/null; standard error is left as it was.
    dup2(null, STDOUT_FILENO);
    close(null);
}

void enter_temporary_directory()
{
    // In TMPDIR where it is set (run_target.sh sets a folder of the build tree), else in the
    // working directory: never a folder of /tmp that a crash would leave behind.
    const char* parent = std::getenv("TMPDIR");
    if (parent == nullptr || *parent == '\0') parent = ".";
    // mkdtemp replaces the six X's; a path cut short by snprintf aborts before it is used.
    int length = std::snprintf(temporary_directory, sizeof temporary_directory, "%s/chemtools-fuzz-XXXXXX", parent);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof temporary_directory) std::abort();
    if (mkdtemp(temporary_directory) == nullptr || chdir(temporary_directory) != 0) std::abort();
    // atexit runs only on a normal exit, so a crash leaves the directory behind.
    std::atexit(remove_temporary_directory);
}

void write_whole_file(const char* name, const std::uint8_t* data, std::size_t size)
{
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    write_all_or_abort(fd, data, size);
    close(fd);
}

void start_with_small_table()
{
    detach_from_terminal();
    console_init();
    enter_temporary_directory();
    // Line by line, seven symbols pair with seven weights; sizeof - 1 leaves out the closing zero
    // byte.
    const char symbols[] = "Fe\nNi\nC\nAl\nCu\nZz\nFe\n";
    const char weights[] = "55.845\n58.6934\n12.011\n26.98\n63.55\n0\n55.85\n";
    write_whole_file("file1.txt", reinterpret_cast<const std::uint8_t*>(symbols), sizeof symbols - 1);
    write_whole_file("file2.txt", reinterpret_cast<const std::uint8_t*>(weights), sizeof weights - 1);
}
