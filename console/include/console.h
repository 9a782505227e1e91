// The console layer: everything in both programs that meets the terminal.
//
// Fixed texts are written in the source as UTF-8 and converted to the terminal's
// character set on the way out; typed answers come in through one line-oriented
// reader; the key wait reads straight from the terminal. Each section below has a source
// of its own: output.cpp, command_line.cpp, value_text.cpp, banner.cpp, input_reader.cpp
// (with number_grammar.cpp), token_display.cpp, key_wait.cpp.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

namespace console {

// ---------------------------------------------------------------- output

// Learns the terminal's character set from the locale (LC_CTYPE only, so numbers
// keep '.' as their decimal point), and starts standard output in its own form (no input's
// UTF-16 or line ends followed). Call once, before anything is printed; the tests that run
// the command forms in their process call it before each run. A program passes its
// arguments, which are then in the set its input is read in (on Windows, where the system
// hands them in another code page).
void console_init(int argc = 0, char** argv = nullptr);

// Writes a fixed UTF-8 text to standard output in the terminal's character set.
void console_text(const char* utf8);

// printf-style formatting of a fixed UTF-8 text, then as console_text.
void console_printf(const char* utf8_format, ...) __attribute__((format(printf, 1, 2)));

// Writes bytes unchanged (the user's own bytes, such as a typed symbol).
void console_bytes(const char* bytes, std::size_t length);

// printf-style, to standard error, in the terminal's character set. Standard output
// is flushed first so that the two streams keep their order on one screen. Best effort:
// a standard error that cannot be written (closed, full) stops nothing.
void console_error(const char* utf8_format, ...) __attribute__((format(printf, 1, 2)));

// True once console_error has written a message, until an answer comes after it.
bool console_errors_shown();

// The reader of answers met an answer on a line begun after the messages so far: the
// person who typed it has read them, and only a later message counts as unread.
void console_errors_answered();

// Puts everything written so far on the screen. Output that cannot be written (a
// closed pipe, a full disk) ends the process with status 1, after a message on standard
// error that gives the reason (in words for a full disk, an I/O error and the like, else
// the system's own on a line of its own), after the program's name where one is set.
void console_flush();

// The command forms' name before that message ("boilcalc"); the dialogues set none.
void console_set_program(const char* program);

// ---------------------------------------------------------------- command line

// Answers the options that every program takes, wherever they stand among the arguments:
// -h or --help prints usage (a UTF-8 text) and --version the program, the package, its
// version and the licence, both on standard output; the first of them decides. Returns 0
// where it answered, nothing where none of them was given.
std::optional<int> answer_help_or_version(int argc, char** argv, const char* program, const char* usage);

// True where an argument is an option (--name, or - and a letter) rather than a value: a
// number such as -8 or -.5 is a value, and so is "-", which stands for standard input.
bool is_option(const char* argument);

// One line on standard error that names an option the program does not take, with the
// way to its help. Returns 2, the status of a wrong command line.
int refuse_argument(const char* program, const char* argument);

// A long option as a program knows it: its name and how many values follow it.
struct OptionName {
    const char* name;
    int values;
};

// A long option given GNU's way, "--name=value", for a name among the count options: the
// option (with the list's own name) and the text after the first '='. Nothing for any other
// argument, so that "--name value" and an unknown "--x=1" are read as before.
struct InlineOption {
    const OptionName* option;
    const char* value;
};
std::optional<InlineOption> inline_option(const char* argument, const OptionName* options, int count);

// "--name=value" where name takes no value, or more than one: a message on standard error,
// and 2, the status of a wrong command line.
int refuse_inline_option(const char* program, const InlineOption& given, const char* argument);

// The options a command line has given so far, in order: each at most once, since a second
// is refused. More than any program has.
constexpr int MAX_OPTIONS_SEEN = 32;
struct OptionsSeen {
    const char* given[MAX_OPTIONS_SEEN] = {};
    int count = 0;
};

// An option (an argument read as one, not an option's value) met on the command line: where
// seen holds it already, its message on standard error and 2, the status of a wrong command
// line; otherwise it is noted in seen, and nothing is returned.
std::optional<int> refuse_option_twice(const char* program, OptionsSeen& seen, const char* option);

// The end of a lines form whose standard input could not be read at line: a message on
// standard error. Returns 1, the status of a run that could not answer every line.
int report_unreadable_lines(const char* program, long line);

// ---------------------------------------------------------------- values for scripts

// The text of a value that a command form writes: "%.6f", where a value that rounds to
// zero is 0.000000 and never -0.000000; or, with full, the shortest decimal that reads
// back as the same double (std::to_chars), 0 for either zero. nan where the value is not
// a number, inf or -inf where it is infinite. Returns the length, without a zero byte;
// the buffer has room after it for a separator or a newline.
constexpr std::size_t VALUE_TEXT_SIZE = 330;  // "%.6f" of the largest double is 317 bytes
std::size_t format_value(double value, bool full, char (&out)[VALUE_TEXT_SIZE]);

// ---------------------------------------------------------------- banner

constexpr int BANNER_WIDTH = 64;

// Display width of a UTF-8 text: a wide character (Hangul, CJK, fullwidth forms) counts two
// columns, anything else one.
int display_width(const char* utf8);

// Builds the title line: the title between two spaces on each side, centred in
// slashes to BANNER_WIDTH columns (an odd slash goes to the right), with a newline.
void make_title_line(const char* title, char* out, std::size_t capacity);

// Prints the four banner lines: rule, title line, credit line, rule.
void print_banner(const char* title);

// ---------------------------------------------------------------- input

enum class ReadStatus {
    ok,       // a value was read
    invalid,  // the next thing in the input is not of the kind asked for, has something
              // glued to it, or is out of range; the caller drops the rest of the line
    end,      // the input ended before anything but whitespace
    error,    // the input could not be read (an I/O error, a folder); nothing more comes
};

// True where no answer can come any more: the end of the input, or a read error.
inline bool input_over(ReadStatus status)
{
    return status == ReadStatus::end || status == ReadStatus::error;
}

constexpr std::size_t READER_BUFFER_SIZE = 4096;

// A line-oriented reader over one file descriptor, with a fixed buffer.
struct InputReader {
    int fd = -1;
    bool is_terminal = false;
    // The reader takes answers to prompts: what was printed is flushed before a read
    // that may wait. A table file's reader does not flush.
    bool takes_answers = false;
    char buffer[READER_BUFFER_SIZE];
    std::size_t position = 0;
    std::size_t length = 0;
    bool at_end = false;
    bool failed = false;  // the end came from a read error
    // A byte of the current line has been read or looked at by a read.
    bool line_started = false;
    // discard_pending_input asked for the rest of the current line to go; done lazily
    // by the next read, so that discarding never waits for input.
    bool drop_to_line_end = false;
    // The start of the input has been looked at for a byte-order mark, and whether one
    // was there (and taken).
    bool start_looked_at = false;
    bool byte_order_mark = false;
    // The input's form. A lone CR ends a line as LF does, whatever reads it; where the
    // program answers in the input's form (answer_in_input_form), UTF-16 with its mark is
    // read as text, and standard output follows the input's encoding and line ends.
    // Elsewhere UTF-16 is refused, as it is without a mark (its zero bytes show it).
    bool follows_input_form = false;
    unsigned char utf16 = 0;  // UTF16_LITTLE or UTF16_BIG where the input is UTF-16
    bool utf16_refused = false;
    bool start_decided = false;   // the start's mark and encoding have been looked at
    bool line_end_known = false;  // the first line end has been seen
    // The UTF-16 input's bytes not yet decoded into the buffer, and how it ended.
    char raw[READER_BUFFER_SIZE];
    std::size_t raw_length = 0;
    bool raw_end = false;
    bool raw_failed = false;
};

constexpr unsigned char UTF16_LITTLE = 1;
constexpr unsigned char UTF16_BIG = 2;

// Bytes of a token kept for messages: more than the widest a message shows of it.
constexpr std::size_t TOKEN_KEPT_BYTES = 128;

// A whitespace-delimited token: its first bytes and its whole length.
struct Token {
    char bytes[TOKEN_KEPT_BYTES];  // the first min(length, TOKEN_KEPT_BYTES) bytes
    std::size_t length;
};

// Starts reading answers from fd (standard input, or a pipe in a test), from its current
// position.
void reader_open(InputReader& reader, int fd);

// Opens a file by a path relative to the working directory and starts reading it.
// Returns false where it cannot be opened.
bool reader_open_file(InputReader& reader, const char* path);

// Every reader takes a UTF-8 byte-order mark (EF BB BF) at the very start of its input
// before its first read, as editors put one there in a file saved as "UTF-8 with BOM":
// the answers typed or piped to a dialogue, the lines forms and the files alike. Returns
// true where there was one (looking at the start now if no read has yet).
bool had_byte_order_mark(InputReader& reader);

// The lines forms and the sheet answer in their input's form: where it is UTF-16 with its
// mark (either order), it is read as text and standard output is written in the same
// encoding, mark first; where its first line ends in CR alone, or in CR LF, so does every
// line written (not on a terminal, which shows them as the program's other texts); with utf8_mark, a UTF-8 mark at its start is written back first. Call before
// the first read and the first write. Standard error stays in the console's encoding.
void answer_in_input_form(InputReader& reader, bool utf8_mark);

// True where the reader refused its input as UTF-16 (it then reads as a failed input, and
// the refusal has been said on standard error).
inline bool input_refused_utf16(const InputReader& reader)
{
    return reader.utf16_refused;
}

// The output layer's half of answer_in_input_form: standard output in UTF-16 of that
// order (UTF16_LITTLE, UTF16_BIG), its mark first; every LF not after a CR written as CR
// (lone_cr) or as CR LF.
void console_write_utf16(unsigned char order);
void console_write_line_ends(bool lone_cr);
// The refusal of UTF-16, after the command form's program name.
void console_say_utf16_refused();

// Closes a file that reader_open_file opened.
void reader_close_file(InputReader& reader);

// The reader of standard input that both programs use for every answer.
InputReader& standard_input();

// Every number is its whole token: it must end at whitespace or at the end of the input,
// and anything glued to it (13,7, 0.5;, 2.5 for an int) makes it invalid.

// "%d": optional sign and digits, as a whole token. A value outside int is invalid.
ReadStatus read_int(InputReader& reader, int& value);

// "%d" as the menu reads it: the integer that the answer begins with, whatever follows
// (3x gives 3, 1.9 gives 1); what follows stays unread.
ReadStatus read_leading_int(InputReader& reader, int& value);

// "%lf": optional sign, digits with at most one '.', optional exponent (e or E, optional
// sign, digits), as a whole token. No inf, nan or hex. Correctly rounded, whatever the
// locale; a value too large for a double is invalid, one too small becomes zero.
ReadStatus read_number(InputReader& reader, double& value);

// "%lf" as read_number, for the lines forms that name a bad token: where the next token is
// no number (invalid), it is taken whole and its first bytes and length are in bad.
ReadStatus read_number_or_token(InputReader& reader, double& value, Token& bad);

// "%s": a whitespace-delimited token of any length.
ReadStatus read_token(InputReader& reader, Token& token);

// The next token's first bytes, without taking them: whitespace before it is skipped, and
// length is what could be seen of it (at most TOKEN_KEPT_BYTES); 0 at the end of input.
// Waits for no input past the token's end.
void peek_token(InputReader& reader, Token& token);

// One more of a count that cannot overflow: it stays at the largest value of its type.
template <typename Count> constexpr Count count_one_more(Count n)
{
    return n < std::numeric_limits<Count>::max() ? n + 1 : n;
}

// A whole text (a command-line argument) as "%lf" reads a token: true, with the value,
// where the text is one number and nothing else.
bool parse_number(const char* text, std::size_t length, double& value);

// How a whole text that is a number in the grammar of typed numbers fits a double:
// too_large where its magnitude is beyond every double (1e400), which parse_number refuses;
// too_small where it is not zero but rounds to zero (1e-400), which parse_number reads as 0;
// fits otherwise, and for a text that is no number at all.
enum class NumberSize {
    fits,
    too_large,
    too_small
};
NumberSize number_size(const char* text, std::size_t length);

// Lines of tokens, for the command forms that read a line per task.

// Skips spaces and tabs within the current line; true where the line has nothing more
// (its end, or the end of the input, is next).
bool line_ended(InputReader& reader);

// Drops the bytes up to the next whitespace: the rest of a token that a read stopped in.
void skip_token(InputReader& reader);

// Drops the rest of the current line and its end. True where another line follows.
bool next_line(InputReader& reader);

// True where the input holds anything more.
bool input_left(InputReader& reader);

// The next byte, taken, or -1 at the end of the input (or where it failed): for a reader
// of its own grammar, such as a spreadsheet's table.
int take_byte(InputReader& reader);

// The next byte without taking it, or -1.
int peek_byte(InputReader& reader);

// True where the input ended by a read error rather than at its end.
inline bool input_failed(const InputReader& reader)
{
    return reader.failed;
}

// Drops what has been taken in and not yet read, up to and including the end of the
// current line, and never waits. On a terminal that is everything pending.
void discard_pending_input(InputReader& reader);
void discard_pending_input();

// ---------------------------------------------------------------- token display

// An ASCII letter in lower case; every other byte as it is.
inline char ascii_lower_case(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Columns of a token that a message shows at most; a longer one is cut and marked "...".
constexpr int TOKEN_SHOWN_COLUMNS = 24;

// A token as a message shows it, in UTF-8: its characters as they were typed (in the
// terminal's character set), control bytes and bytes that are no character of that set as
// \xNN, cut after TOKEN_SHOWN_COLUMNS columns with "..." after it.
constexpr std::size_t TOKEN_SHOWN_SIZE = 4 * TOKEN_SHOWN_COLUMNS + 8;
void describe_token(const Token& token, char (&out)[TOKEN_SHOWN_SIZE]);

// A command-line argument as a token: its first bytes and its length.
Token argument_token(const char* argument);

// True where the token's first `bytes` bytes end inside a character of the set that typed
// bytes come in (the first two bytes of 첨 in UTF-8, which takes three): such a prefix is
// no whole text of its own.
bool cuts_a_character(const Token& token, std::size_t bytes);

// ---------------------------------------------------------------- key wait

// Waits for one key straight from the terminal, without echo and without Enter, after the
// notice (a fixed UTF-8 text) that says so. Typed-ahead input does not count; a function
// or cursor key ends the wait and leaves nothing behind. Returns at once, and shows no
// notice, where standard output is not a terminal (a pipe, a file: nobody reads the result
// on a screen) or the process has no terminal.
void wait_for_key(const char* notice);

// True where the program's window would close on messages nobody had time to read: the
// console is the program's own (its only process; a double-click on Windows), a message
// was shown that no answer and no key wait followed (a message of the ending itself).
bool window_closes_unread(unsigned console_processes, bool messages_shown, bool key_waited);

// The end of a run, in every program's main: everything shown is put on the screen, and
// where the window would close on an unread message, a line says so and a key is waited
// for first.
void console_end();

}  // namespace console
