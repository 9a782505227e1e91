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

namespace console {

namespace {

constexpr int OUTPUT_FD = 1;  // standard output, buffered
constexpr int ERROR_FD = 2;   // standard error, written at once

// ---------------------------------------------------------------- buffered writes

constexpr std::size_t OUTPUT_BUFFER_SIZE = 8192;

char output_buffer[OUTPUT_BUFFER_SIZE];
const char* program_name = nullptr;  // the command form's, before its messages; none in a dialogue
bool errors_shown = false;           // console_error wrote a message that no answer came after
std::size_t output_length = 0;

// The input's form that standard output follows (answer_in_input_form).
unsigned char output_utf16 = 0;    // UTF16_LITTLE or UTF16_BIG: standard output in UTF-16
bool output_mark_pending = false;  // its mark is yet to be written
bool output_lone_cr = false;       // an LF not after a CR is written as CR
bool output_crlf = false;          // an LF not after a CR is written as CR LF
bool output_after_cr = false;      // the last byte written was a CR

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

void console_init(int argc, char** argv)
{
    platform_init_output();
    platform_arguments(argc, argv);
    // Standard output starts in its own form: UTF-8 with LF, until an input asks otherwise.
    output_utf16 = 0;
    output_mark_pending = false;
    output_lone_cr = false;
    output_crlf = false;
    output_after_cr = false;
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
    case ENOSPC: return "디스크가 가득 찼습니다";
#ifdef EDQUOT
    case EDQUOT: return "디스크 할당량을 넘었습니다";
#endif
    case EIO: return "입출력 오류";
    case EFBIG: return "파일이 너무 큽니다";
    case EBADF: return "표준 출력이 닫혀 있습니다";
    default: return nullptr;
    }
}

}  // namespace

namespace {

void put_utf16(unsigned c, char* out, std::size_t& n)
{
    unsigned units[2] = {c, 0};
    int count = 1;
    if (c >= 0x10000) {
        units[0] = 0xD800 + ((c - 0x10000) >> 10);
        units[1] = 0xDC00 + ((c - 0x10000) & 0x3FF);
        count = 2;
    }
    for (int i = 0; i < count; ++i) {
        char high = static_cast<char>(units[i] >> 8);
        char low = static_cast<char>(units[i] & 0xFF);
        out[n++] = output_utf16 == UTF16_LITTLE ? low : high;
        out[n++] = output_utf16 == UTF16_LITTLE ? high : low;
    }
}

// The character at text (length bytes left) as UTF-8 decodes it, and its bytes; U+FFFD of
// one byte where the bytes are no character.
unsigned utf8_character(const unsigned char* text, std::size_t length, std::size_t& bytes)
{
    unsigned c = text[0];
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bytes = 1;
    if (n == 1) return c;
    if (n == 0 || n > length) return 0xFFFD;
    unsigned value = c & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((text[i] & 0xC0) != 0x80) return 0xFFFD;
        value = value << 6 | (text[i] & 0x3F);
    }
    bytes = n;
    return value;
}

// Standard output's bytes in the input's form: LF after no CR as CR, or as CR LF, where the
// input's lines end so; in UTF-16 where the input came so. Returns the bytes written into
// out (room for four times length and a mark); kept is what stays for the next flush, a character cut at the
// buffer's end.
std::size_t in_input_form(const char* bytes, std::size_t length, char* out, std::size_t& kept)
{
    std::size_t n = 0;
    kept = 0;
    if (output_mark_pending) {
        put_utf16(0xFEFF, out, n);
        output_mark_pending = false;
    }
    const unsigned char* text = reinterpret_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < length;) {
        std::size_t taken = 1;
        unsigned c = text[i];
        if (output_utf16 != 0) {
            if (c >= 0x80 && length - i < 4 && whole_utf8_characters(bytes + i, length - i) == 0) {
                kept = length - i;  // a character that the next flush completes
                break;
            }
            c = utf8_character(text + i, length - i, taken);
        }
        // A sheet writes back its CR LF lines' ends as they came; a lone CR's came as LF.
        bool line_end = c == '\n' && (output_lone_cr || !output_after_cr);
        if (line_end && output_lone_cr) c = '\r';
        output_after_cr = c == '\r';
        if (output_utf16 != 0) {
            if (line_end && output_crlf) put_utf16('\r', out, n);
            put_utf16(c, out, n);
        } else {
            if (line_end && output_crlf) out[n++] = '\r';
            out[n++] = static_cast<char>(c);
        }
        i += taken;
    }
    return n;
}

char form_buffer[4 * OUTPUT_BUFFER_SIZE + 4];

}  // namespace

// A terminal shows standard output as it shows the program's texts: in its own set, each
// line on a line of its own.
void console_write_utf16(unsigned char order)
{
    if (platform_is_terminal(OUTPUT_FD)) return;
    output_utf16 = order;
    output_mark_pending = true;
}

void console_write_line_ends(bool lone_cr)
{
    if (platform_is_terminal(OUTPUT_FD)) return;
    output_lone_cr = lone_cr;
    output_crlf = !lone_cr;
}

void console_say_utf16_refused()
{
    console_error("%s%sUTF-16으로 저장된 파일은 읽을 수 없습니다.\n"
                  "파일을 UTF-8로 저장한 뒤 다시 실행하세요.\n",
                  program_name != nullptr ? program_name : "", program_name != nullptr ? ": " : "");
}

void console_flush()
{
    std::size_t length = output_length;
    output_length = 0;
    const char* bytes = output_buffer;
    if (output_utf16 != 0 || output_lone_cr || output_crlf) {
        std::size_t kept = 0;
        std::size_t n = in_input_form(output_buffer, length, form_buffer, kept);
        std::memmove(output_buffer, output_buffer + length - kept, kept);
        output_length = kept;
        bytes = form_buffer;
        length = n;
    }
    if (platform_write(OUTPUT_FD, bytes, length)) return;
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

}  // namespace console
