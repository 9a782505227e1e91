// Text output in the terminal's character set, and the banner.
#include "console.h"

#include <cerrno>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------- character set

constexpr std::size_t CHARSET_NAME_SIZE = 64;

char charset_name[CHARSET_NAME_SIZE] = "UTF-8";
iconv_t converter = reinterpret_cast<iconv_t>(-1);  // none: texts go out as UTF-8

bool names_utf8_or_nothing(const char* codeset)
{
    // The plain C locale names ASCII only; the terminal then gets UTF-8.
    return codeset == nullptr || codeset[0] == '\0' || std::strcmp(codeset, "UTF-8") == 0 ||
           std::strcmp(codeset, "utf8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
           std::strcmp(codeset, "ASCII") == 0 || std::strcmp(codeset, "US-ASCII") == 0;
}

// ---------------------------------------------------------------- buffered writes

constexpr std::size_t OUTPUT_BUFFER_SIZE = 8192;

char output_buffer[OUTPUT_BUFFER_SIZE];
std::size_t output_length = 0;

// Writes all of bytes to fd, retrying interrupted and partial writes.
// Returns false when the descriptor refuses them (closed pipe, full disk).
bool write_all(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        ssize_t written = write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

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
        std::size_t n = console_encode(utf8, part, encoded, sizeof encoded);
        if (fd == STDOUT_FILENO) {
            append_output(encoded, n);
        } else if (!write_all(fd, encoded, n)) {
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

// The name of the locale that LC_CTYPE takes from the environment, as setlocale reads it.
const char* ctype_locale_name()
{
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return "";
}

// True where the locale's name alone settles that the terminal gets UTF-8: the C locale,
// or a name that says UTF-8 (installed, its set is UTF-8; missing, setlocale falls back
// to C). Loading a locale costs more than all the rest of a run.
bool name_settles_utf8(const char* locale)
{
    if (locale[0] == '\0' || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0) return true;
    const char* dot = std::strchr(locale, '.');
    if (dot == nullptr) return false;
    std::size_t length = std::strcspn(dot + 1, "@");
    return (length == 5 && (std::strncmp(dot + 1, "UTF-8", 5) == 0 || std::strncmp(dot + 1, "utf-8", 5) == 0)) ||
           (length == 4 && (std::strncmp(dot + 1, "utf8", 4) == 0 || std::strncmp(dot + 1, "UTF8", 4) == 0));
}

}  // namespace

void console_init()
{
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        iconv_close(converter);
        converter = reinterpret_cast<iconv_t>(-1);
    }
    if (name_settles_utf8(ctype_locale_name())) {
        std::snprintf(charset_name, sizeof charset_name, "UTF-8");
        return;
    }
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (names_utf8_or_nothing(codeset)) {
        std::snprintf(charset_name, sizeof charset_name, "UTF-8");
        return;
    }
    converter = iconv_open(codeset, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        std::snprintf(charset_name, sizeof charset_name, "UTF-8");
        return;
    }
    std::snprintf(charset_name, sizeof charset_name, "%s", codeset);
}

const char* console_charset()
{
    return charset_name;
}

std::size_t console_encode(const char* utf8, std::size_t length, char* out, std::size_t capacity)
{
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        char* in = const_cast<char*>(utf8);
        std::size_t in_left = length;
        char* to = out;
        std::size_t out_left = capacity;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        std::size_t result = iconv(converter, &in, &in_left, &to, &out_left);
        if (result != static_cast<std::size_t>(-1) &&
            iconv(converter, nullptr, nullptr, &to, &out_left) != static_cast<std::size_t>(-1)) {
            return capacity - out_left;
        }
        // A character the terminal's set cannot hold: the text goes out as UTF-8.
    }
    std::size_t n = length < capacity ? length : capacity;
    std::memcpy(out, utf8, n);
    return n;
}

void console_text(const char* utf8)
{
    write_text(STDOUT_FILENO, utf8, std::strlen(utf8));
}

void console_printf(const char* utf8_format, ...)
{
    va_list arguments;
    va_start(arguments, utf8_format);
    write_formatted(STDOUT_FILENO, utf8_format, arguments);
    va_end(arguments);
}

void console_bytes(const char* bytes, std::size_t length)
{
    append_output(bytes, length);
}

void console_error(const char* utf8_format, ...)
{
    console_flush();
    va_list arguments;
    va_start(arguments, utf8_format);
    write_formatted(STDERR_FILENO, utf8_format, arguments);
    va_end(arguments);
}

void console_flush()
{
    std::size_t length = output_length;
    output_length = 0;
    if (!write_all(STDOUT_FILENO, output_buffer, length)) std::_Exit(1);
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
