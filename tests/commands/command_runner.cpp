#include "command_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#else
#include <csignal>
#include <unistd.h>
#endif

#include "test_files.h"

namespace {

#ifdef _WIN32
constexpr int BINARY = _O_BINARY;
int make_pipe(int (&ends)[2])
{
    return _pipe(ends, 65536, _O_BINARY | _O_NOINHERIT);
}
int duplicate(int fd)
{
    return _dup(fd);
}
int duplicate_onto(int fd, int onto)
{
    return _dup2(fd, onto);
}
int open_file(const char* path, int flags)
{
    return _open(path, flags | _O_BINARY, 0600);
}
int close_descriptor(int fd)
{
    return _close(fd);
}
long write_some(int fd, const char* bytes, std::size_t length)
{
    return _write(fd, bytes, static_cast<unsigned>(length));
}
#else
constexpr int BINARY = 0;
int make_pipe(int (&ends)[2])
{
    return pipe(ends);
}
int duplicate(int fd)
{
    return dup(fd);
}
int duplicate_onto(int fd, int onto)
{
    return dup2(fd, onto);
}
int open_file(const char* path, int flags)
{
    return open(path, flags, 0600);
}
int close_descriptor(int fd)
{
    return close(fd);
}
long write_some(int fd, const char* bytes, std::size_t length)
{
    return static_cast<long>(write(fd, bytes, length));
}
#endif

// Writes all of bytes; stops where the reader has gone (the program read no further).
void write_all(int fd, const std::string& bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        long n = write_some(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

std::string read_whole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// One folder for the whole process: each run's captured output, and its input as a file.
const std::string& scratch_directory()
{
    static const std::string directory = make_temp_directory();
    return directory;
}

// Descriptor fd goes into the file at path while the object lives.
class Capture {
public:
    Capture(int fd, const std::string& path) : fd_(fd), saved_(duplicate(fd))
    {
        int file = open_file(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        duplicate_onto(file, fd_);
        close_descriptor(file);
    }
    ~Capture()
    {
        duplicate_onto(saved_, fd_);
        close_descriptor(saved_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    int fd_;
    int saved_;
};

// Standard input of the kind given: a pipe that a thread of its own writes, so that input
// larger than the pipe holds, or that comes in two writes, reaches the program as it reads.
class Input {
public:
    Input(const std::string& input, InputKind kind, const std::string& later)
    {
        if (kind == InputKind::file) {
            std::string path = scratch_directory() + "/input";
            write_file(path, input);
            fd_ = open_file(path.c_str(), O_RDONLY | BINARY);
        } else if (kind == InputKind::folder) {
            fd_ = open_file(scratch_directory().c_str(), O_RDONLY);
        } else {
            int ends[2];
            if (make_pipe(ends) != 0) return;
            fd_ = ends[0];
            writer_ = std::make_unique<std::thread>([writer = ends[1], input, later] {
                write_all(writer, input);
                if (!later.empty()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    write_all(writer, later);
                }
                close_descriptor(writer);
            });
        }
    }
    // The reading end closes first, so that a writer the program left blocked ends.
    ~Input()
    {
        if (fd_ >= 0) close_descriptor(fd_);
        if (writer_) writer_->join();
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    int fd() const { return fd_; }

private:
    int fd_ = -1;
    std::unique_ptr<std::thread> writer_;
};

// The console as a fresh process has it: nothing buffered, no program's name, no message
// left unanswered, the character set and the descriptors learnt again.
void reset_console()
{
    console_flush();
    console_set_program(nullptr);
    console_errors_answered();
    console_init();
}

}  // namespace

bool folder_input_possible()
{
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

CommandRun run_in_process(Program program, const std::string& input, InputKind kind, const CommandOptions& options)
{
#ifndef _WIN32
    // A program that stops reading leaves the input's writer to a closed pipe.
    static const bool sigpipe_ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)sigpipe_ignored;
#endif
    for (const std::string& argument : options.arguments) {
        if (argument == "-h" || argument == "--help" || argument == "--version") {
            ADD_FAILURE() << "main answers " << argument << ": such a row belongs to the session tests";
        }
    }
    std::vector<std::string> words = {program == Program::compconv ? "compconv" : "boilcalc"};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::string out_path = scratch_directory() + "/out";
    const std::string err_path = scratch_directory() + "/err";
    CommandRun run;
    {
        std::unique_ptr<WorkingDirectory> folder;
        if (!options.directory.empty()) folder = std::make_unique<WorkingDirectory>(options.directory);
        Input standard_input(input, kind, options.input_later);
        std::fflush(stdout);
        std::fflush(stderr);
        Capture out(1, out_path);
        Capture err(2, err_path);
        reset_console();
        InputReader reader;
        reader_open(reader, standard_input.fd());
        run.status = command_entry(program, static_cast<int>(words.size()), argv.data(), reader);
        reset_console();
    }
    reset_console();
    run.out = read_whole(out_path);
    run.err = read_whole(err_path);
    return run;
}
