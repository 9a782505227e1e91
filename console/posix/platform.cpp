// The console layer on POSIX: the terminal's character set from the locale (iconv for
// the sets other than UTF-8), and plain descriptors for reading and writing.
#include "../platform.h"
#include "../utf8.h"
#include "terminal_charset.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace console {

namespace {

// ---------------------------------------------------------------- character set

CharsetKind charset_kind = CharsetKind::utf8;
const iconv_t NO_CONVERTER = reinterpret_cast<iconv_t>(-1);
iconv_t converter = NO_CONVERTER;  // UTF-8 to the terminal's set; none: texts go out as UTF-8
iconv_t decoder = NO_CONVERTER;    // the terminal's set to UTF-8; none: the user's bytes are UTF-8

bool names_utf8_or_nothing(const char* codeset)
{
    // The plain C locale names ASCII only; the terminal then gets UTF-8.
    return codeset == nullptr || codeset[0] == '\0' || std::strcmp(codeset, "UTF-8") == 0 ||
           std::strcmp(codeset, "utf8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
           std::strcmp(codeset, "ASCII") == 0 || std::strcmp(codeset, "US-ASCII") == 0;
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

std::size_t copy_bytes(const char* bytes, std::size_t length, char* out, std::size_t capacity)
{
    std::size_t n = length < capacity ? length : capacity;
    std::memcpy(out, bytes, n);
    return n;
}

void close_converter(iconv_t& handle)
{
    if (handle != NO_CONVERTER) iconv_close(handle);
    handle = NO_CONVERTER;
}

}  // namespace

// The arguments arrive in the locale's set, as the input does.
void platform_arguments(int, char**) {}

void platform_init_output()
{
    close_converter(converter);
    close_converter(decoder);
    charset_kind = CharsetKind::utf8;
    if (name_settles_utf8(ctype_locale_name())) return;
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (names_utf8_or_nothing(codeset)) return;
    converter = iconv_open(codeset, "UTF-8");
    decoder = iconv_open("UTF-8", codeset);
    if (converter == NO_CONVERTER || decoder == NO_CONVERTER) {
        close_converter(converter);
        close_converter(decoder);
        return;
    }
    charset_kind = MB_CUR_MAX > 1 ? CharsetKind::double_byte : CharsetKind::single_byte;
}

CharsetKind terminal_charset_kind()
{
    return charset_kind;
}

std::size_t platform_decode_character(const char* bytes, std::size_t length, char* out, std::size_t& out_length)
{
    out_length = 0;
    if (decoder == NO_CONVERTER) return copy_utf8_character(bytes, length, out, out_length);
    // The shortest prefix that converts whole is the character; an invalid one fails at once.
    for (std::size_t n = 1; n <= 4 && n <= length; ++n) {
        char* in = const_cast<char*>(bytes);
        std::size_t in_left = n;
        char* to = out;
        std::size_t out_left = 8;
        iconv(decoder, nullptr, nullptr, nullptr, nullptr);
        if (iconv(decoder, &in, &in_left, &to, &out_left) != static_cast<std::size_t>(-1) && in_left == 0) {
            out_length = 8 - out_left;
            return out_length > 0 ? n : 0;
        }
        if (errno != EINVAL) return 0;  // not a character of the set
    }
    return 0;
}

std::size_t platform_encode_text(int, const char* utf8, std::size_t length, char* out, std::size_t capacity)
{
    if (converter != NO_CONVERTER) {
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
    return copy_bytes(utf8, length, out, capacity);
}

std::size_t platform_encode_bytes(int, const char* bytes, std::size_t length, char* out, std::size_t capacity)
{
    // The user's bytes are already in the terminal's set.
    return copy_bytes(bytes, length, out, capacity);
}

namespace {

// Waits until fd is ready for events, where another program left it non-blocking.
void wait_until_ready(int fd, short events)
{
    pollfd wanted{fd, events, 0};
    while (poll(&wanted, 1, -1) < 0 && errno == EINTR) {
    }
}

bool write_all(int fd, const char* bytes, std::size_t length)
{
    while (length > 0) {
        ssize_t written = write(fd, bytes, length);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                wait_until_ready(fd, POLLOUT);
                continue;
            }
            return false;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

// Standard error is best effort: a reader that has gone raises no SIGPIPE there. The
// signal is held while writing and taken back if the write raised it.
bool write_without_sigpipe(int fd, const char* bytes, std::size_t length)
{
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    bool already_pending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    bool written = write_all(fd, bytes, length);
    int saved_errno = errno;
    if (!written && errno == EPIPE && !already_pending) {
        timespec no_wait{0, 0};
        while (sigtimedwait(&pipe_signal, nullptr, &no_wait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = saved_errno;
    return written;
}

}  // namespace

bool platform_write(int fd, const char* bytes, std::size_t length)
{
    return fd == 2 ? write_without_sigpipe(fd, bytes, length) : write_all(fd, bytes, length);
}

long platform_read(int fd, char* buffer, std::size_t capacity)
{
    for (;;) {
        ssize_t n = read(fd, buffer, capacity);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            wait_until_ready(fd, POLLIN);
            continue;
        }
        return static_cast<long>(n);
    }
}

bool platform_is_terminal(int fd)
{
    return isatty(fd) == 1;
}

void platform_drop_typed_ahead(int fd)
{
    tcflush(fd, TCIFLUSH);
}

int platform_open_file(const char* path)
{
    // Opened without waiting, so that a FIFO does not hang the program before it is seen
    // to be no regular file; a device, a FIFO or a socket is no table.
    // O_NOCTTY: a terminal named as a table file never becomes the controlling terminal.
    int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

void platform_close_file(int fd)
{
    close(fd);
}

void platform_error_reason(int errnum, char* out, std::size_t capacity)
{
    if (capacity == 0) return;
    // The translation comes in LC_CTYPE's set: both categories from the environment.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    const char* reason = std::strerror(errnum);
    const char* codeset = nl_langinfo(CODESET);
    if (!names_utf8_or_nothing(codeset)) {
        iconv_t to_utf8 = iconv_open("UTF-8", codeset);
        bool converted = false;
        if (to_utf8 != NO_CONVERTER) {
            char* in = const_cast<char*>(reason);
            std::size_t in_left = std::strlen(reason);
            char* to = out;
            std::size_t out_left = capacity - 1;
            converted = iconv(to_utf8, &in, &in_left, &to, &out_left) != static_cast<std::size_t>(-1);
            iconv_close(to_utf8);
            if (converted) *to = '\0';
        }
        if (converted) return;
        // No way to UTF-8: the C locale's English reason.
        std::setlocale(LC_MESSAGES, "C");
        reason = std::strerror(errnum);
    }
    std::size_t length = std::strlen(reason);
    std::size_t kept = length < capacity - 1 ? length : capacity - 1;
    std::memcpy(out, reason, kept);
    out[kept] = '\0';
}

}  // namespace console
