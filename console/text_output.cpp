// Text output, buffered and encoded for the terminal by the platform, and the banner.
#include "console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace {

constexpr int OUTPUT_FD = 1;  // standard output, buffered
constexpr int ERROR_FD = 2;   // standard error, written at once

// ---------------------------------------------------------------- buffered writes

constexpr std::size_t OUTPUT_BUFFER_SIZE = 8192;

char output_buffer[OUTPUT_BUFFER_SIZE];
std::size_t output_length = 0;
const char* output_charset = "UTF-8";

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

void write_text(int fd, const char* utf8, std::size_t length)
{
    char encoded[ENCODED_BUFFER_SIZE];
    while (length > 0) {
        // Fixed texts are short; a longer one goes in pieces cut at character starts.
        std::size_t part = length;
        if (part > FORMAT_BUFFER_SIZE) {
            part = FORMAT_BUFFER_SIZE;
            while (part > 0 && (static_cast<unsigned char>(utf8[part]) & 0xC0) == 0x80) --part;
        }
        std::size_t n = platform_encode_text(fd, utf8, part, encoded, sizeof encoded);
        if (fd == OUTPUT_FD) {
            append_output(encoded, n);
        } else if (!platform_write(fd, encoded, n)) {
            std::_Exit(1);
        }
        utf8 += part;
        length -= part;
    }
}

// Formats a fixed text (cut at FORMAT_BUFFER_SIZE - 1 bytes) and writes it as write_text.
void write_formatted(int fd, const char* utf8_format, va_list arguments)
{
    char formatted[FORMAT_BUFFER_SIZE];
    int n = std::vsnprintf(formatted, sizeof formatted, utf8_format, arguments);
    if (n < 0) return;
    std::size_t length = static_cast<std::size_t>(n) < sizeof formatted ? static_cast<std::size_t>(n)
                                                                         : sizeof formatted - 1;
    write_text(fd, formatted, length);
}

}  // namespace

void console_init()
{
    output_charset = platform_init_output();
}

const char* console_charset()
{
    return output_charset;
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
    if (!platform_write(OUTPUT_FD, output_buffer, length)) std::_Exit(1);
}

// ---------------------------------------------------------------- banner

int display_width(const char* utf8)
{
    int width = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p != 0) {
        unsigned code = *p;
        int extra = 0;
        if (code >= 0xF0) {
            code &= 0x07;
            extra = 3;
        } else if (code >= 0xE0) {
            code &= 0x0F;
            extra = 2;
        } else if (code >= 0xC0) {
            code &= 0x1F;
            extra = 1;
        }
        ++p;
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p) code = (code << 6) | (*p & 0x3F);
        width += (code >= 0xAC00 && code <= 0xD7A3) ? 2 : 1;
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
