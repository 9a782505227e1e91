// In-process capture of what the console layer writes to a descriptor (1 or 2), and
// answers fed to a dialogue through a pipe. POSIX only.
#pragma once

#ifndef _WIN32
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "console.h"
#include "test_files.h"

using namespace console;

// The descriptor fd goes into a temporary file while the object lives.
class CapturedOutput {
public:
    explicit CapturedOutput(int fd = 1) : fd_(fd), path_(make_temp_directory() + "/out")
    {
        console_flush();
        saved_ = dup(fd_);
        int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, fd_);
        close(file);
    }
    ~CapturedOutput() { restore(); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    // Everything written so far, with the descriptor back where it was.
    std::string finish()
    {
        restore();
        std::ifstream file(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    void restore()
    {
        if (saved_ < 0) return;
        console_flush();
        dup2(saved_, fd_);
        close(saved_);
        saved_ = -1;
    }
    int fd_;
    std::string path_;
    int saved_ = -1;
};

// A reader of answers over a pipe that holds the given text and then ends.
class PipedAnswers {
public:
    explicit PipedAnswers(const std::string& text)
    {
        int ends[2];
        if (pipe(ends) != 0) return;
        // The answers of a test fit in the pipe's buffer, so this write never blocks.
        for (std::size_t done = 0; done < text.size();) {
            ssize_t n = write(ends[1], text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(ends[1]);
        fd_ = ends[0];
        reader_open(reader, fd_);
    }
    ~PipedAnswers()
    {
        if (fd_ >= 0) close(fd_);
    }
    PipedAnswers(const PipedAnswers&) = delete;
    PipedAnswers& operator=(const PipedAnswers&) = delete;

    InputReader reader;

private:
    int fd_ = -1;
};
#endif
