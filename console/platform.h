// What the console layer asks of the platform: one implementation for POSIX terminals
// (console/posix) and one for the Windows console (console/windows), chosen at build time.
// Private to the console library; the programs see console.h alone.
#pragma once

#include <cstddef>

namespace console {

// Learns how texts reach standard output and standard error (the terminal's character set,
// or the console) and keeps it for the calls below. Call once, before anything is printed.
void platform_init_output();

// Makes the arguments argv[1] to argv[argc - 1] bytes in the set that the user's bytes
// are read in, where the system hands them in another. Call after platform_init_output.
void platform_arguments(int argc, char** argv);

// Encodes a fixed UTF-8 text for descriptor fd (1 or 2) into out (capacity bytes); returns
// the length. What the target set cannot hold goes out as UTF-8.
std::size_t platform_encode_text(int fd, const char* utf8, std::size_t length, char* out, std::size_t capacity);

// The same for the user's own bytes (a typed or read symbol).
std::size_t platform_encode_bytes(int fd, const char* bytes, std::size_t length, char* out, std::size_t capacity);

// Decodes the character at the start of the user's bytes (typed, or read from a file), in
// the set that such bytes come in, into UTF-8: out (8 bytes) and out_length. Returns the
// number of bytes the character takes, or 0 where they do not start a valid character.
std::size_t platform_decode_character(const char* bytes, std::size_t length, char* out, std::size_t& out_length);

// Writes encoded bytes to fd (1 or 2), all of them, waiting where fd was left
// non-blocking. Returns false, with errno set, where they cannot be written (a closed
// pipe, a full disk). A closed pipe on standard error raises no SIGPIPE.
bool platform_write(int fd, const char* bytes, std::size_t length);

// The system's reason for error number errnum, in the user's language where the system has
// it (LC_MESSAGES), as UTF-8 in out (capacity bytes, with its zero byte). For a message just
// before the program ends: it sets the locale's categories it needs.
void platform_error_reason(int errnum, char* out, std::size_t capacity);

// Reads up to capacity bytes, waiting where fd was left non-blocking. Returns the count,
// 0 at the end of input, -1 on an error other than an interrupted call. On Windows, a
// Ctrl-C during a console read ends the process as an interrupt does.
long platform_read(int fd, char* buffer, std::size_t capacity);

// True where fd is a terminal or console (typed input).
bool platform_is_terminal(int fd);

// Drops what has been typed on the terminal and not yet read.
void platform_drop_typed_ahead(int fd);

// The number of processes attached to the console of this process: 1 where the window is
// the program's own (started by a double-click) and closes when it ends; 0 where there is
// no such console (POSIX terminals, pipes).
unsigned platform_console_processes();

// Opens the terminal or console that a key comes from. Returns false where the process has
// none (nobody can press a key).
bool platform_open_keyboard();

// Waits for one key from the keyboard that platform_open_keyboard opened, without echo and
// without Enter, then closes it; keys typed ahead do not count, and a function or cursor
// key is one key. Returns at once where none was opened.
void platform_wait_for_key();

// Opens a regular file for reading (symbolic links followed), by a path relative to the
// working directory. Returns a descriptor, or -1 where it cannot be opened or is no regular
// file (a folder, a FIFO, a device).
int platform_open_file(const char* path);
void platform_close_file(int fd);

}  // namespace console
