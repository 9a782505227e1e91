// Text output: standard output buffered, standard error at once, both encoded for the
// terminal by the platform.
#include "console.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"
#include "utf8.h"

namespace {

constexpr int OUTPUT_FD = 1;  // standard output, buffered
constexpr int ERROR_FD = 2;   // standard error, written at once

// ---------------------------------------------------------------- buffered writes

constexpr std::size_t OUTPUT_BUFFER_SIZE = 8192;

char output_buffer[OUTPUT_BUFFER_SIZE];
const char* program_name = nullptr;  // the command form's, before its messages; none in a dialogue
bool errors_shown = false;  // console_error wrote a message that no answer came after
std::size_t output_length = 0;

void append_output(const char* bytes, std::size_t length)
{
    while (length > 0) {
        if (output_length == OUTPUT_BUFFER_SIZE) console_flush();
        std::size_t room = OUTPUT_BUFFER_SIZE - output_length;
        std::size_t part = length < room ? length : room;
        std::memcpy(output_buffer + output_length, bytes, part);
        output_length += part;
        bytes += part;
        length -= part;
    }
}

constexpr std::size_t FORMAT_BUFFER_SIZE = 1024;
constexpr std::size_t ENCODED_BUFFER_SIZE = 2 * FORMAT_BUFFER_SIZE;

// Standard output is buffered, and a failed write ends the program; standard error is
// written at once and as best it can be: a message that cannot be shown stops nothing.
void write_text(int fd, const char* utf8, std::size_t length)
{
    char encoded[ENCODED_BUFFER_SIZE];
    while (length > 0) {
        // Fixed texts are short; a longer one goes in pieces that end after a whole
        // character (whole_utf8_characters never cuts more than three bytes away).
        std::size_t part = length > FORMAT_BUFFER_SIZE ? whole_utf8_characters(utf8, FORMAT_BUFFER_SIZE) : length;
        std::size_t n = platform_encode_text(fd, utf8, part, encoded, sizeof encoded);
        if (fd == OUTPUT_FD) {
            append_output(encoded, n);
        } else {
            platform_write(fd, encoded, n);
        }
        utf8 += part;
        length -= part;
    }
}

// Formats a fixed text and writes it as write_text. A text longer than the buffer is cut
// after its last whole character.
void write_formatted(int fd, const char* utf8_format, va_list arguments)
{
    char formatted[FORMAT_BUFFER_SIZE];
    int n = std::vsnprintf(formatted, sizeof formatted, utf8_format, arguments);
    if (n < 0) return;
    std::size_t length = static_cast<std::size_t>(n);
    if (length >= sizeof formatted) length = whole_utf8_characters(formatted, sizeof formatted - 1);
    write_text(fd, formatted, length);
}

}  // namespace

void console_init()
{
    platform_init_output();
}

void console_text(const char* utf8)
{
    write_text(OUTPUT_FD, utf8, std::strlen(utf8));
}

void console_printf(const char* utf8_format, ...)
{
    va_list arguments;
    va_start(arguments, utf8_format);
    write_formatted(OUTPUT_FD, utf8_format, arguments);
    va_end(arguments);
}

void console_bytes(const char* bytes, std::size_t length)
{
    char encoded[ENCODED_BUFFER_SIZE];
    while (length > 0) {
        std::size_t part = length < FORMAT_BUFFER_SIZE ? length : FORMAT_BUFFER_SIZE;
        append_output(encoded, platform_encode_bytes(OUTPUT_FD, bytes, part, encoded, sizeof encoded));
        bytes += part;
        length -= part;
    }
}

bool console_errors_shown()
{
    return errors_shown;
}

void console_errors_answered()
{
    errors_shown = false;
}

void console_error(const char* utf8_format, ...)
{
    errors_shown = true;
    console_flush();
    va_list arguments;
    va_start(arguments, utf8_format);
    write_formatted(ERROR_FD, utf8_format, arguments);
    va_end(arguments);
}

void console_set_program(const char* program)
{
    program_name = program;
}

namespace {

// The reasons a user meets, in the messages' own words; nothing for the rest.
const char* reason_in_words(int errnum)
{
    switch (errnum) {
    case ENOSPC:
        return "디스크가 가득 찼습니다";
#ifdef EDQUOT
    case EDQUOT:
        return "디스크 할당량을 넘었습니다";
#endif
    case EIO:
        return "입출력 오류";
    case EFBIG:
        return "파일이 너무 큽니다";
    case EBADF:
        return "표준 출력이 닫혀 있습니다";
    default:
        return nullptr;
    }
}

}  // namespace

void console_flush()
{
    std::size_t length = output_length;
    output_length = 0;
    if (platform_write(OUTPUT_FD, output_buffer, length)) return;
    // Nothing more can be shown: say why on standard error, as far as it takes it, and end.
    int errnum = errno;
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%s%s", program_name != nullptr ? program_name : "",
                  program_name != nullptr ? ": " : "");
    char message[FORMAT_BUFFER_SIZE];
    if (const char* words = reason_in_words(errnum)) {
        std::snprintf(message, sizeof message,
                      "%s표준 출력에 쓸 수 없어 프로그램을 끝냅니다: %s\n"
                      "출력을 받는 파일이나 디스크, 파이프를 확인하고 다시 실행하세요.\n",
                      prefix, words);
    } else {
        char reason[256];
        platform_error_reason(errnum, reason, sizeof reason);
        std::snprintf(message, sizeof message,
                      "%s표준 출력에 쓸 수 없어 프로그램을 끝냅니다.\n시스템이 알려 준 이유: %s\n"
                      "출력을 받는 파일이나 디스크, 파이프를 확인하고 다시 실행하세요.\n",
                      prefix, reason);
    }
    write_text(ERROR_FD, message, std::strlen(message));
    std::_Exit(1);
}
