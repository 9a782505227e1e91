// Text output, buffered and encoded for the terminal by the platform, and the banner.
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
std::size_t output_length = 0;
Charset output_charset = {"UTF-8", CharsetKind::utf8};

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
    output_charset = platform_init_output();
}

const char* console_charset()
{
    return output_charset.name;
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

void console_error(const char* utf8_format, ...)
{
    console_flush();
    va_list arguments;
    va_start(arguments, utf8_format);
    write_formatted(ERROR_FD, utf8_format, arguments);
    va_end(arguments);
}

void console_flush()
{
    std::size_t length = output_length;
    output_length = 0;
    if (platform_write(OUTPUT_FD, output_buffer, length)) return;
    // Nothing more can be shown: say why on standard error, as far as it takes it, and end.
    const char* reason = std::strerror(errno);
    char message[FORMAT_BUFFER_SIZE];
    std::snprintf(message, sizeof message,
                  "결과를 표준 출력에 쓰지 못해 프로그램을 끝냅니다: %s\n"
                  "출력을 받는 파일이나 디스크, 파이프를 확인하고 다시 실행하세요.\n",
                  reason);
    write_text(ERROR_FD, message, std::strlen(message));
    std::_Exit(1);
}

// ---------------------------------------------------------------- key wait

void wait_for_key()
{
    console_flush();
    // Output that goes to a pipe or a file is not on a screen that anybody waits at.
    if (!platform_is_terminal(OUTPUT_FD)) return;
    platform_wait_for_key(output_charset.kind);
}

// ---------------------------------------------------------------- command line

std::optional<int> answer_command_line(int argc, char** argv, const char* program, const char* usage)
{
    if (argc < 2) return std::nullopt;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        bool known = std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0 ||
                     std::strcmp(argument, "--version") == 0;
        if (known) continue;
        Token token;
        token.length = std::strlen(argument);
        std::memcpy(token.bytes, argument, token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES);
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(token, shown);
        console_error("%s: 알 수 없는 인자입니다: %s (사용법: %s --help)\n", program, shown, program);
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        console_printf("%s (chemtools) %s, MIT 라이선스\n", program, CHEMTOOLS_VERSION);
    } else {
        console_text(usage);
    }
    return 0;
}

// ---------------------------------------------------------------- banner

int display_width(const char* utf8)
{
    int width = 0;
    for (std::size_t left = std::strlen(utf8); left > 0;) {
        char32_t code_point = 0;
        std::size_t n = utf8_character(utf8, left, code_point);
        width += n == 0 ? 1 : character_columns(code_point);
        n = n == 0 ? 1 : n;
        utf8 += n;
        left -= n;
    }
    return width;
}

void make_title_line(const char* title, char* out, std::size_t capacity)
{
    int slashes = BANNER_WIDTH - 4 - display_width(title);
    if (slashes < 0) slashes = 0;
    int left = slashes / 2;
    int right = slashes - left;
    std::snprintf(out, capacity, "%.*s  %s  %.*s\n", left, "////////////////////////////////", title,
                  right, "////////////////////////////////");
}

void print_banner(const char* title)
{
    static const char RULE[] = "////////////////////////////////////////////////////////////////\n";
    char title_line[FORMAT_BUFFER_SIZE];
    make_title_line(title, title_line, sizeof title_line);
    console_text(RULE);
    console_text(title_line);
    console_text("/////////////////////////////////////////////////  Zavrel Omdask\n");
    console_text(RULE);
}

// ---------------------------------------------------------------- tokens in messages

namespace {

// The character at the start of bytes as a message shows it: its UTF-8, its columns and the
// number of bytes it takes; or 0 where the first byte is shown escaped instead (a control
// byte or character, or no character of the terminal's set).
std::size_t showable_character(const char* bytes, std::size_t length, char (&utf8)[8], std::size_t& utf8_length,
                               int& columns)
{
    auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x20 || first == 0x7F) return 0;
    std::size_t taken = platform_decode_character(bytes, length, utf8, utf8_length);
    char32_t code_point = 0;
    if (taken == 0 || utf8_character(utf8, utf8_length, code_point) != utf8_length) return 0;
    if (code_point >= 0x80 && code_point <= 0x9F) return 0;
    columns = character_columns(code_point);
    return taken;
}

}  // namespace

void describe_token(const Token& token, char (&out)[TOKEN_SHOWN_SIZE])
{
    std::size_t kept = token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES;
    std::size_t used = 0;
    int columns = 0;
    std::size_t at = 0;
    while (at < kept) {
        char utf8[8];
        std::size_t utf8_length = 0;
        int width = 4;  // \xNN
        std::size_t taken = showable_character(token.bytes + at, kept - at, utf8, utf8_length, width);
        if (columns + width > TOKEN_SHOWN_COLUMNS) break;
        if (taken == 0) {
            std::snprintf(out + used, 5, "\\x%02X", static_cast<unsigned char>(token.bytes[at]));
            used += 4;
            taken = 1;
        } else {
            std::memcpy(out + used, utf8, utf8_length);
            used += utf8_length;
        }
        columns += width;
        at += taken;
    }
    if (at < token.length) {
        std::memcpy(out + used, "...", 3);
        used += 3;
    }
    out[used] = '\0';
}
