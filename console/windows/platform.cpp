// The console layer on Windows: texts go to a console as UTF-16, whatever its code page,
// and to a file or pipe in the active code page; input is read as bytes, CR LF and all.
#include "../platform.h"
#include "../utf8.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace console {

namespace {

// ---------------------------------------------------------------- where output goes

bool to_console[3];  // by descriptor: 1 standard output, 2 standard error
UINT text_code_page = CP_UTF8;
// The set of the user's bytes: typed at a console, its input code page; from a pipe or a
// file, the active code page where it holds the Korean texts, else UTF-8, in which the
// texts then go out too.
UINT user_code_page = CP_UTF8;

HANDLE handle_of(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

bool is_console(int fd)
{
    DWORD mode = 0;
    HANDLE handle = handle_of(fd);
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

std::size_t copy_bytes(const char* bytes, std::size_t length, char* out, std::size_t capacity)
{
    std::size_t n = length < capacity ? length : capacity;
    std::memcpy(out, bytes, n);
    return n;
}

// Converts between two code pages through UTF-16. Returns false where the text is not
// valid in the first or cannot be held by the second.
bool convert(UINT from, UINT to, const char* text, std::size_t length, char* out, std::size_t capacity,
             std::size_t& written)
{
    constexpr int WIDE_SIZE = 4096;
    wchar_t wide[WIDE_SIZE];
    if (length == 0) {
        written = 0;
        return true;
    }
    int wide_length = MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text, static_cast<int>(length), wide, WIDE_SIZE);
    if (wide_length <= 0) return false;
    BOOL lossy = FALSE;
    int n = WideCharToMultiByte(to, 0, wide, wide_length, out, static_cast<int>(capacity), nullptr,
                                to == CP_UTF8 ? nullptr : &lossy);
    if (n <= 0 || lossy) return false;
    written = static_cast<std::size_t>(n);
    return true;
}

// ---------------------------------------------------------------- console writes

constexpr std::size_t CONSOLE_CHUNK = 4096;

// The start of a UTF-8 character that a buffer boundary cut off, kept for the next write.
char carried_bytes[3][4];
std::size_t carried_length[3];

bool write_console(int fd, const char* bytes, std::size_t length)
{
    HANDLE handle = handle_of(fd);
    char joined[CONSOLE_CHUNK + 4];
    wchar_t wide[CONSOLE_CHUNK + 4];
    while (length > 0) {
        std::size_t carried = carried_length[fd];
        std::size_t part = length < CONSOLE_CHUNK ? length : CONSOLE_CHUNK;
        std::memcpy(joined, carried_bytes[fd], carried);
        std::memcpy(joined + carried, bytes, part);
        bytes += part;
        length -= part;
        std::size_t total = carried + part;
        std::size_t complete = whole_utf8_characters(joined, total);
        carried_length[fd] = total - complete;
        std::memcpy(carried_bytes[fd], joined + complete, total - complete);
        int wide_length = complete == 0 ? 0
                                        : MultiByteToWideChar(CP_UTF8, 0, joined, static_cast<int>(complete), wide,
                                                              static_cast<int>(CONSOLE_CHUNK + 4));
        for (int done = 0; done < wide_length;) {
            DWORD written = 0;
            if (!WriteConsoleW(handle, wide + done, static_cast<DWORD>(wide_length - done), &written, nullptr) ||
                written == 0) {
                return false;
            }
            done += static_cast<int>(written);
        }
    }
    return true;
}

// Ctrl-C or Ctrl-Break: the process ends as Windows ends a console program on an interrupt,
// with STATUS_CONTROL_C_EXIT, whatever the console host's own default does (wine's ends
// with status 0). The key wait's handler, added later, runs first and restores the mode.
BOOL WINAPI on_interrupt(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

// The arguments made again from the wide command line, one after another.
char argument_bytes[3 * 32768 + 1024];

}  // namespace

void platform_init_output()
{
    SetConsoleCtrlHandler(on_interrupt, TRUE);
    // Bytes in and out as they are: no CR LF translation, no end at Ctrl-Z in files.
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    to_console[1] = is_console(1);
    to_console[2] = is_console(2);
    text_code_page = GetACP();
    char probe[8];
    std::size_t probe_length = 0;
    bool holds_hangul = convert(CP_UTF8, text_code_page, "\xED\x95\x9C", 3, probe, sizeof probe, probe_length);
    user_code_page = is_console(0) ? GetConsoleCP() : holds_hangul ? text_code_page : CP_UTF8;
}

std::size_t platform_encode_text(int fd, const char* utf8, std::size_t length, char* out, std::size_t capacity)
{
    // A console gets UTF-8 here and UTF-16 on the way out.
    std::size_t written = 0;
    if (!to_console[fd] && text_code_page != CP_UTF8 &&
        convert(CP_UTF8, text_code_page, utf8, length, out, capacity, written)) {
        return written;
    }
    return copy_bytes(utf8, length, out, capacity);
}

std::size_t platform_encode_bytes(int fd, const char* bytes, std::size_t length, char* out, std::size_t capacity)
{
    // The user's bytes are in the set settled at start (the console's input code page where
    // they were typed there); on their way to a console they are made UTF-8 like the texts
    // around them.
    std::size_t written = 0;
    if (to_console[fd] && convert(user_code_page, CP_UTF8, bytes, length, out, capacity, written)) return written;
    return copy_bytes(bytes, length, out, capacity);
}

std::size_t platform_decode_character(const char* bytes, std::size_t length, char* out, std::size_t& out_length)
{
    out_length = 0;
    UINT code_page = user_code_page;
    if (code_page == CP_UTF8) return copy_utf8_character(bytes, length, out, out_length);
    std::size_t n = IsDBCSLeadByteEx(code_page, static_cast<BYTE>(bytes[0])) ? 2 : 1;
    if (n > length) return 0;
    wchar_t wide[2];
    int wide_length = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(n), wide, 2);
    if (wide_length <= 0) return 0;
    int written = WideCharToMultiByte(CP_UTF8, 0, wide, wide_length, out, 8, nullptr, nullptr);
    if (written <= 0) return 0;
    out_length = static_cast<std::size_t>(written);
    return n;
}

bool platform_write(int fd, const char* bytes, std::size_t length)
{
    if (to_console[fd]) {
        if (write_console(fd, bytes, length)) return true;
        errno = EIO;
        return false;
    }
    while (length > 0) {
        unsigned part = length < 65536 ? static_cast<unsigned>(length) : 65536u;
        int written = _write(fd, bytes, part);
        if (written <= 0) return false;
        bytes += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

long platform_read(int fd, char* buffer, std::size_t capacity)
{
    unsigned part = capacity < 65536 ? static_cast<unsigned>(capacity) : 65536u;
    SetLastError(ERROR_SUCCESS);
    int n = _read(fd, buffer, part);
    // Ctrl-C aborts a console read, which then returns no bytes: that is an interrupt, not
    // the end of the input, and the process ends as the default Ctrl-C handling ends it
    // (the handler runs on a thread of its own and may not have done so yet).
    if (n <= 0 && GetLastError() == ERROR_OPERATION_ABORTED && platform_is_terminal(fd)) {
        ExitProcess(STATUS_CONTROL_C_EXIT);
    }
    // At a console, Ctrl-Z at the start of a line ends the input.
    if (n > 0 && buffer[0] == 0x1A && platform_is_terminal(fd)) return 0;
    return n;
}

bool platform_is_terminal(int fd)
{
    return is_console(fd);
}

void platform_drop_typed_ahead(int fd)
{
    FlushConsoleInputBuffer(handle_of(fd));
}

int platform_open_file(const char* path)
{
    int fd = _open(path, _O_RDONLY | _O_BINARY);
    if (fd < 0) return -1;
    // A table is a file on a disk, not a pipe or a device (CON, NUL).
    if (GetFileType(handle_of(fd)) != FILE_TYPE_DISK) {
        _close(fd);
        return -1;
    }
    return fd;
}

void platform_close_file(int fd)
{
    _close(fd);
}

void platform_error_reason(int errnum, char* out, std::size_t capacity)
{
    if (capacity == 0) return;
    // The C runtime's reasons are English, in ASCII.
    const char* reason = std::strerror(errnum);
    std::size_t length = std::strlen(reason);
    std::size_t kept = length < capacity - 1 ? length : capacity - 1;
    std::memcpy(out, reason, kept);
    out[kept] = '\0';
}

// The C runtime hands main the arguments in the active code page, its best fit for what it
// cannot hold (H₂O becomes H2O). Where the user's bytes are taken in another set (UTF-8
// from a pipe, where the active code page holds no Hangul), the arguments are made again
// from the wide command line in that set, so that they read as the input's lines do.
void platform_arguments(int argc, char** argv)
{
    if (argv == nullptr || user_code_page == GetACP()) return;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return;
    std::size_t used = 0;
    bool whole = count == argc;
    for (int i = 1; whole && i < count; ++i) {
        BOOL lossy = FALSE;
        int n = WideCharToMultiByte(user_code_page, 0, wide[i], -1, argument_bytes + used,
                                    static_cast<int>(sizeof argument_bytes - used), nullptr,
                                    user_code_page == CP_UTF8 ? nullptr : &lossy);
        whole = n > 0 && !lossy;
        used += whole ? static_cast<std::size_t>(n) : 0;
    }
    // Every argument or none: the runtime's own where one cannot be held.
    for (int i = 1, at = 0; whole && i < count; ++i) {
        argv[i] = argument_bytes + at;
        at += static_cast<int>(std::strlen(argv[i])) + 1;
    }
    LocalFree(wide);
}

}  // namespace console
