// The line-oriented reader of typed answers (and of the element table's files), with the
// scan half of the number grammar; number_grammar.cpp converts what it collects.
//
// Bytes are read into a fixed buffer and taken one at a time, so a token or a line of
// any length passes through without being held whole. A read skips leading whitespace
// and takes the longest prefix of what follows that is of the kind asked for.
#include "console.h"

#include <climits>
#include <cstring>

#include "number_grammar.h"
#include "platform.h"

namespace console {

namespace {

// ---------------------------------------------------------------- bytes

bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

bool make_available(InputReader& reader, std::size_t wanted);

int unread_byte(const InputReader& reader, std::size_t ahead)
{
    return static_cast<unsigned char>(reader.buffer[reader.position + ahead]);
}

// ---------------------------------------------------------------- the input's form

// The first line end seen: a lone CR, or CR LF, makes the answers end their lines so too,
// where they follow the input's form.
void note_line_end(InputReader& reader, bool lone_cr, bool crlf)
{
    if (reader.line_end_known) return;
    reader.line_end_known = true;
    if ((lone_cr || crlf) && reader.follows_input_form) console_write_line_ends(lone_cr);
}

// The bytes from `from` to the buffer's end as they came: each CR that a byte other than
// LF follows becomes LF, so that every reader ends a line there (the Macintosh's line
// ends). A CR that the buffer ends with is decided when the byte after it comes (peek).
void mark_line_ends(InputReader& reader, std::size_t from)
{
    if (from > reader.position && reader.buffer[from - 1] == '\r') --from;
    std::size_t i = from;
    for (; !reader.line_end_known && i < reader.length; ++i) {
        char c = reader.buffer[i];
        if (c == '\n') {
            note_line_end(reader, false, false);
        } else if (c == '\r' && i + 1 < reader.length) {
            bool lone = reader.buffer[i + 1] != '\n';
            if (lone) reader.buffer[i] = '\n';
            note_line_end(reader, lone, !lone);
            if (!lone) ++i;
        }
    }
    // Once the first line end is known, only CRs are looked for, as fast as memchr finds them.
    while (i < reader.length) {
        const void* cr = std::memchr(reader.buffer + i, '\r', reader.length - i);
        if (cr == nullptr) return;
        i = static_cast<std::size_t>(static_cast<const char*>(cr) - reader.buffer);
        bool crlf = i + 1 < reader.length && reader.buffer[i + 1] == '\n';
        if (!crlf && i + 1 < reader.length) reader.buffer[i] = '\n';
        i += crlf ? 2 : 1;
    }
}

// Refuses UTF-16 where the program does not read it, or where it has no mark: the input
// then reads as a failed one, and the refusal is said once.
void refuse_utf16(InputReader& reader)
{
    reader.utf16_refused = true;
    reader.position = reader.length;
    reader.at_end = true;
    reader.failed = true;
    // A file's reader leaves the words to its program, which names the file.
    if (reader.takes_answers) console_say_utf16_refused();
}

// The code unit at byte i of the undecoded UTF-16.
unsigned utf16_unit(const InputReader& reader, std::size_t i)
{
    unsigned a = static_cast<unsigned char>(reader.raw[i]);
    unsigned b = static_cast<unsigned char>(reader.raw[i + 1]);
    return reader.utf16 == UTF16_LITTLE ? a | b << 8 : a << 8 | b;
}

std::size_t put_utf8(unsigned c, char* out)
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | c >> 6);
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | c >> 12);
        out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | c >> 18);
    out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

// Decodes what UTF-16 has come into the buffer's free room as UTF-8, reading more where
// none is whole yet. Returns the bytes added, 0 at the end of the input, -1 on a read
// error. A unit of a surrogate pair without its other half is U+FFFD; an odd last byte goes.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
long read_utf16(InputReader& reader)
{
    for (;;) {
        std::size_t room = READER_BUFFER_SIZE - reader.length;
        std::size_t produced = 0;
        std::size_t i = 0;
        while (i + 2 <= reader.raw_length && room - produced >= 4) {
            unsigned unit = utf16_unit(reader, i);
            unsigned c = unit;
            std::size_t used = 2;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (i + 4 > reader.raw_length && !reader.raw_end) break;
                unsigned low = i + 4 <= reader.raw_length ? utf16_unit(reader, i + 2) : 0;
                c = 0xFFFD;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    c = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    used = 4;
                }
            } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                c = 0xFFFD;
            }
            produced += put_utf8(c, reader.buffer + reader.length + produced);
            i += used;
        }
        std::memmove(reader.raw, reader.raw + i, reader.raw_length - i);
        reader.raw_length -= i;
        if (produced > 0) return static_cast<long>(produced);
        if (reader.raw_end) return reader.raw_failed ? -1 : 0;
        long n = platform_read(reader.fd, reader.raw + reader.raw_length, sizeof reader.raw - reader.raw_length);
        if (n <= 0) {
            reader.raw_end = true;
            reader.raw_failed = n < 0;
        } else {
            reader.raw_length += static_cast<std::size_t>(n);
        }
    }
}

// UTF-16 with its mark, where the program reads it: what has come after the mark is moved
// to be decoded, and the answers are written in the same order.
void start_utf16(InputReader& reader, unsigned char order)
{
    reader.utf16 = order;
    reader.position += 2;
    reader.raw_length = reader.length - reader.position;
    std::memcpy(reader.raw, reader.buffer + reader.position, reader.raw_length);
    reader.raw_end = reader.at_end;
    reader.raw_failed = reader.failed;
    reader.at_end = false;
    reader.failed = false;
    reader.length = reader.position;
    console_write_utf16(order);
}

void look_at_start(InputReader& reader);

// Looks at the start of the input once: its mark and encoding, and then its CRs.
void take_byte_order_mark(InputReader& reader)
{
    reader.start_looked_at = true;
    look_at_start(reader);
    reader.start_decided = true;
    if (reader.utf16 == 0 && !reader.utf16_refused) mark_line_ends(reader, reader.position);
    if (reader.at_end && reader.length > reader.position && reader.buffer[reader.length - 1] == '\r') {
        reader.buffer[reader.length - 1] = '\n';
        note_line_end(reader, true, false);
    }
}

// Takes a byte-order mark at the start of the input, looking at one byte at a time so that
// nothing past a short first line is waited for (EF, FF and FE are no ASCII bytes: a line
// that starts with one goes on). UTF-16 without a mark shows by its first two units, each
// an ASCII byte beside a zero: looked at where the first byte ends no line, so that a
// second byte is sure to come, and never on a terminal.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
void look_at_start(InputReader& reader)
{
    if (!make_available(reader, 1)) return;
    int first = unread_byte(reader, 0);
    if (first == 0xFF || first == 0xFE) {
        int mark = first == 0xFF ? 0xFE : 0xFF;
        if (!make_available(reader, 2) || unread_byte(reader, 1) != mark) return;
        if (!reader.follows_input_form) {
            refuse_utf16(reader);
        } else {
            start_utf16(reader, first == 0xFF ? UTF16_LITTLE : UTF16_BIG);
        }
        return;
    }
    if (first != 0xEF) {
        if (reader.is_terminal || first == '\n' || !make_available(reader, 2)) return;
        // Only where a zero byte is there already are two more looked at: ASCII text never
        // waits for them.
        bool little = first != 0 && unread_byte(reader, 1) == 0;
        if ((!little && first != 0) || !make_available(reader, 4)) return;
        int zero = little ? 1 : 0;
        bool units = unread_byte(reader, zero) == 0 && unread_byte(reader, zero + 2) == 0 &&
                     unread_byte(reader, 1 - zero) < 0x80 && unread_byte(reader, 3 - zero) < 0x80 &&
                     unread_byte(reader, 1 - zero) != 0 && unread_byte(reader, 3 - zero) != 0;
        if (units) refuse_utf16(reader);
        return;
    }
    const unsigned char MARK[] = {0xEF, 0xBB, 0xBF};
    for (std::size_t i = 1; i < sizeof MARK; ++i) {
        if (!make_available(reader, i + 1) || unread_byte(reader, i) != MARK[i]) return;
    }
    reader.position += sizeof MARK;
    reader.byte_order_mark = true;
}

// Makes at least `wanted` unread bytes available, reading more as needed.
// Returns false where the input ends (or fails) first.
bool make_available(InputReader& reader, std::size_t wanted)
{
    if (!reader.start_looked_at) take_byte_order_mark(reader);
    while (reader.length - reader.position < wanted) {
        if (reader.at_end) return false;
        if (reader.position > 0) {
            std::size_t unread = reader.length - reader.position;
            std::memmove(reader.buffer, reader.buffer + reader.position, unread);
            reader.position = 0;
            reader.length = unread;
        }
        // Whatever was asked is on the screen before the program waits for the answer.
        if (reader.takes_answers) console_flush();
        long n = reader.utf16 != 0
                     ? read_utf16(reader)
                     : platform_read(reader.fd, reader.buffer + reader.length, READER_BUFFER_SIZE - reader.length);
        if (n <= 0) {
            reader.at_end = true;
            reader.failed = n < 0;
            // A CR that ended the input is a lone one.
            if (reader.start_decided && reader.length > reader.position && reader.buffer[reader.length - 1] == '\r') {
                reader.buffer[reader.length - 1] = '\n';
                note_line_end(reader, true, false);
            }
            return false;
        }
        std::size_t from = reader.length;
        reader.length += static_cast<std::size_t>(n);
        // The start's bytes are looked at as they came, UTF-16 perhaps, before their CRs are.
        if (reader.start_decided) mark_line_ends(reader, from);
    }
    return true;
}

// The byte `ahead` places after the next unread one, or -1 past the end of input. A CR
// that the buffer ends with is decided by the byte after it: LF after a lone one.
int peek(InputReader& reader, std::size_t ahead = 0)
{
    if (!make_available(reader, ahead + 1)) return -1;
    if (reader.buffer[reader.position + ahead] == '\r' && reader.position + ahead + 1 == reader.length) {
        make_available(reader, ahead + 2);
    }
    return static_cast<unsigned char>(reader.buffer[reader.position + ahead]);
}

void take(InputReader& reader)
{
    reader.line_started = reader.buffer[reader.position] != '\n';
    ++reader.position;
}

// What a read reports where the input has nothing more: its end, or the error that ended it.
ReadStatus no_more_input(const InputReader& reader)
{
    return reader.failed ? ReadStatus::error : ReadStatus::end;
}

// True where a number read so far is a whole token: whitespace or the end of the input
// follows it.
bool token_ends(InputReader& reader)
{
    int c = peek(reader);
    return c == -1 || is_space(c);
}

// Skips whitespace (after finishing a pending discard). Returns false at the end of input.
bool skip_space(InputReader& reader)
{
    if (reader.drop_to_line_end) {
        reader.drop_to_line_end = false;
        for (int c = peek(reader); c != -1; c = peek(reader)) {
            take(reader);
            if (c == '\n') break;
        }
    }
    // Whitespace is skipped a buffer at a time: inputs may hold a great deal of it.
    for (;;) {
        if (!make_available(reader, 1)) return false;
        std::size_t at = reader.position;
        while (at < reader.length && is_space(reader.buffer[at])) ++at;
        if (at > reader.position) reader.line_started = reader.buffer[at - 1] != '\n';
        reader.position = at;
        if (at < reader.length) break;
    }
    // An answer on a line typed after the messages so far: whoever typed it has read them.
    if (reader.takes_answers && !reader.line_started) console_errors_answered();
    // The read now looks at this line, so a discard after it drops the line.
    reader.line_started = true;
    return true;
}

// ---------------------------------------------------------------- numbers

ReadStatus read_integer(InputReader& reader, int& value, bool whole_token)
{
    if (!skip_space(reader)) return no_more_input(reader);
    std::size_t digits_at = (peek(reader) == '+' || peek(reader) == '-') ? 1 : 0;
    if (!is_digit(peek(reader, digits_at))) return ReadStatus::invalid;
    bool negative = peek(reader) == '-';
    if (digits_at == 1) take(reader);
    long long magnitude = 0;
    bool too_large = false;
    for (int c = peek(reader); is_digit(c); c = peek(reader)) {
        take(reader);
        if (!too_large) {
            magnitude = magnitude * 10 + (c - '0');
            too_large = magnitude > static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (whole_token && !token_ends(reader)) return ReadStatus::invalid;
    long long signed_value = negative ? -magnitude : magnitude;
    if (too_large || signed_value > INT_MAX || signed_value < INT_MIN) return ReadStatus::invalid;
    value = static_cast<int>(signed_value);
    return ReadStatus::ok;
}

// ---------------------------------------------------------------- the number scan

// The scan of "%lf" over any source of bytes: the reader's input, or a command-line
// argument. A source gives peek(ahead), the byte that many places on or -1, and take().
struct ReaderSource {
    InputReader& reader;
    int peek(std::size_t ahead = 0) { return console::peek(reader, ahead); }
    void take() { console::take(reader); }
};

// The reader's input, with the bytes taken kept as a token's.
struct RecordingSource {
    InputReader& reader;
    Token& token;
    int peek(std::size_t ahead = 0) { return console::peek(reader, ahead); }
    void take()
    {
        if (token.length < TOKEN_KEPT_BYTES) token.bytes[token.length] = reader.buffer[reader.position];
        ++token.length;
        console::take(reader);
    }
};

struct TextSource {
    const char* text;
    std::size_t length;
    std::size_t position;
    int peek(std::size_t ahead = 0)
    {
        return position + ahead < length ? static_cast<unsigned char>(text[position + ahead]) : -1;
    }
    void take() { ++position; }
};

// Takes the digits that come next, adding them to the number: those of its fraction where
// `fraction` is true.
template <typename Source> void scan_digits(Source& in, DecimalNumber& number, bool fraction)
{
    for (int c = in.peek(); is_digit(c); c = in.peek()) {
        in.take();
        add_digit(number, static_cast<char>(c), fraction);
    }
}

// Takes an exponent where one comes next: it counts only where digits follow the e and its
// sign, and nothing is taken otherwise.
template <typename Source> void scan_exponent(Source& in, DecimalNumber& number)
{
    int e = in.peek();
    if (e != 'e' && e != 'E') return;
    std::size_t sign_at = (in.peek(1) == '+' || in.peek(1) == '-') ? 1 : 0;
    if (!is_digit(in.peek(1 + sign_at))) return;
    in.take();
    number.exponent_negative = in.peek() == '-';
    if (sign_at == 1) in.take();
    for (int c = in.peek(); is_digit(c); c = in.peek()) {
        in.take();
        add_exponent_digit(number, static_cast<char>(c));
    }
}

// Takes the longest prefix of the source that is a number; ok where it is a whole token
// (whitespace or the end follows it) and a double can hold it, else invalid.
// The parts of a number written at in: [sign] digits [. digits] [exponent]. A number starts
// with [sign] digit or [sign] '.' digit; where none starts, false, and nothing is taken.
template <typename Source> bool scan_decimal(Source& in, DecimalNumber& number)
{
    std::size_t at = (in.peek() == '+' || in.peek() == '-') ? 1 : 0;
    if (!(is_digit(in.peek(at)) || (in.peek(at) == '.' && is_digit(in.peek(at + 1))))) return false;
    number.negative = in.peek() == '-';
    if (at == 1) in.take();
    scan_digits(in, number, false);
    if (in.peek() == '.') {
        in.take();
        scan_digits(in, number, true);
    }
    scan_exponent(in, number);
    return true;
}

template <typename Source> ReadStatus scan_number(Source& in, double& value)
{
    DecimalNumber number;
    if (!scan_decimal(in, number)) return ReadStatus::invalid;
    int after = in.peek();
    if (after != -1 && !is_space(after)) return ReadStatus::invalid;
    std::optional<double> converted = decimal_value(number);
    if (!converted) return ReadStatus::invalid;
    value = *converted;
    return ReadStatus::ok;
}

// A short number's mantissa as it is read: its significant digits' whole number.
struct ShortNumber {
    unsigned long long w = 0;
    int count = 0;   // significant digits, leading zeros dropped
    int point = 0;   // the value is 0.digits × 10^(point + exponent)
    int digits = 0;  // every digit, leading zeros too
};

// The digits and the point of a short number's mantissa from text[i] on; false past
// EXACT_DIGITS significant digits, or where there is no digit.
bool scan_short_mantissa(const char* text, std::size_t available, std::size_t& i, ShortNumber& n)
{
    bool fraction = false;
    for (; i < available; ++i) {
        char c = text[i];
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (!is_digit(c)) break;
        ++n.digits;
        if (n.count == 0 && c == '0') {
            if (fraction) --n.point;
            continue;
        }
        if (n.count == static_cast<int>(EXACT_DIGITS)) return false;
        n.w = n.w * 10 + static_cast<unsigned>(c - '0');
        ++n.count;
        if (!fraction) ++n.point;
    }
    return n.digits > 0;
}

// A short number's exponent where one comes next, at text[i]: e [sign] digits, four digits at
// most; false where an e is not followed by such an exponent.
bool scan_short_exponent(const char* text, std::size_t available, std::size_t& i, int& exponent)
{
    exponent = 0;
    if (i >= available || (text[i] != 'e' && text[i] != 'E')) return true;
    std::size_t at = i + 1;
    bool negative = at < available && text[at] == '-';
    if (at < available && (text[at] == '-' || text[at] == '+')) ++at;
    std::size_t first = at;
    for (; at < available && is_digit(text[at]); ++at) {
        if (at - first == 4) return false;
        exponent = exponent * 10 + (text[at] - '0');
    }
    if (at == first) return false;
    if (negative) exponent = -exponent;
    i = at;
    return true;
}

// The number most tokens are, read in one pass from bytes the buffer holds: [sign] digits
// [. digits] [e [sign] digits] with at most EXACT_DIGITS significant digits, a short
// exponent and a value that exact_decimal decides, followed by whitespace (or the input's
// end, where `ends` says it is there). taken is the bytes read; false where the token is
// anything else, and the whole grammar must decide.
bool scan_short_number(const char* text, std::size_t available, bool ends, double& value, std::size_t& taken)
{
    std::size_t i = 0;
    bool negative = available > 0 && text[0] == '-';
    if (available > 0 && (text[0] == '-' || text[0] == '+')) ++i;
    ShortNumber n;
    int exponent = 0;
    if (!scan_short_mantissa(text, available, i, n) || !scan_short_exponent(text, available, i, exponent)) return false;
    if (i < available ? !is_space(text[i]) : !ends) return false;
    std::optional<double> exact = negative ? -0.0 : 0.0;
    if (n.count > 0) {
        int q = n.point + exponent - n.count;
        if (q < -SUMMED_POWER || q > SUMMED_POWER) return false;
        exact = exact_decimal(negative, n.w, q);
    }
    if (!exact) return false;
    value = *exact;
    taken = i;
    return true;
}

// ---------------------------------------------------------------- lines

bool is_line_space(int c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

void start_reading(InputReader& reader, int fd, bool takes_answers)
{
    reader.fd = fd;
    reader.is_terminal = platform_is_terminal(fd);
    reader.takes_answers = takes_answers;
    reader.position = 0;
    reader.length = 0;
    reader.at_end = false;
    reader.failed = false;
    reader.line_started = false;
    reader.drop_to_line_end = false;
    reader.start_looked_at = false;
    reader.byte_order_mark = false;
    reader.follows_input_form = false;
    reader.utf16 = 0;
    reader.utf16_refused = false;
    reader.start_decided = false;
    reader.line_end_known = false;
    reader.raw_length = 0;
    reader.raw_end = false;
    reader.raw_failed = false;
}

}  // namespace

void reader_open(InputReader& reader, int fd)
{
    start_reading(reader, fd, true);
}

bool reader_open_file(InputReader& reader, const char* path)
{
    int fd = platform_open_file(path);
    if (fd < 0) return false;
    start_reading(reader, fd, false);
    return true;
}

void answer_in_input_form(InputReader& reader, bool utf8_mark)
{
    reader.follows_input_form = true;
    if (had_byte_order_mark(reader) && utf8_mark) console_bytes("\xEF\xBB\xBF", 3);
}

bool had_byte_order_mark(InputReader& reader)
{
    if (!reader.start_looked_at) take_byte_order_mark(reader);
    return reader.byte_order_mark;
}

void reader_close_file(InputReader& reader)
{
    platform_close_file(reader.fd);
    reader.fd = -1;
}

InputReader& standard_input()
{
    static InputReader reader = [] {
        InputReader r;
        reader_open(r, 0);
        return r;
    }();
    return reader;
}

ReadStatus read_int(InputReader& reader, int& value)
{
    return read_integer(reader, value, true);
}

ReadStatus read_leading_int(InputReader& reader, int& value)
{
    return read_integer(reader, value, false);
}

ReadStatus read_number(InputReader& reader, double& value)
{
    if (!skip_space(reader)) return no_more_input(reader);
    ReaderSource source{reader};
    return scan_number(source, value);
}

ReadStatus read_number_or_token(InputReader& reader, double& value, Token& bad)
{
    if (!skip_space(reader)) return no_more_input(reader);
    bad.length = 0;
    // A token that the buffer holds whole, with the whitespace or the input's end after it,
    // is read from there: the same bytes taken and the same status, without a look at the
    // input for each byte; the common short number in one pass.
    const char* text = reader.buffer + reader.position;
    std::size_t available = reader.length - reader.position;
    std::size_t taken = 0;
    if (scan_short_number(text, available, reader.at_end, value, taken)) {
        reader.position += taken;
        return ReadStatus::ok;
    }
    std::size_t length = 0;
    while (length < available && !is_space(text[length])) ++length;
    if (length < available || reader.at_end) {
        TextSource source{text, length, 0};
        ReadStatus status = scan_number(source, value);
        if (status != ReadStatus::ok) {
            std::memcpy(bad.bytes, text, length < TOKEN_KEPT_BYTES ? length : TOKEN_KEPT_BYTES);
            bad.length = length;
        }
        reader.position += length;
        return status;
    }
    RecordingSource source{reader, bad};
    ReadStatus status = scan_number(source, value);
    if (status == ReadStatus::invalid) {
        for (int c = source.peek(); c != -1 && !is_space(c); c = source.peek()) source.take();
    }
    return status;
}

bool parse_number(const char* text, std::size_t length, double& value)
{
    TextSource source{text, length, 0};
    double scanned = 0.0;
    // The text must be the number and nothing else: no whitespace around it either.
    if (length == 0 || is_space(text[0]) || scan_number(source, scanned) != ReadStatus::ok) return false;
    if (source.position != length) return false;
    value = scanned;
    return true;
}

NumberSize number_size(const char* text, std::size_t length)
{
    TextSource in{text, length, 0};
    DecimalNumber number;
    if (!scan_decimal(in, number)) return NumberSize::fits;
    if (in.position != length) return NumberSize::fits;
    std::optional<double> value = decimal_value(number);
    if (!value) return NumberSize::too_large;
    // Leading zeros are no digits: a number with a digit is not zero.
    return *value == 0 && number.count > 0 ? NumberSize::too_small : NumberSize::fits;
}

ReadStatus read_token(InputReader& reader, Token& token)
{
    if (!skip_space(reader)) return no_more_input(reader);
    token.length = 0;
    for (int c = peek(reader); c != -1 && !is_space(c); c = peek(reader)) {
        take(reader);
        if (token.length < TOKEN_KEPT_BYTES) token.bytes[token.length] = static_cast<char>(c);
        ++token.length;
    }
    return ReadStatus::ok;
}

void discard_pending_input(InputReader& reader)
{
    if (reader.is_terminal) {
        // Everything typed ahead goes: what the reader holds and what the terminal holds.
        reader.position = reader.length;
        platform_drop_typed_ahead(reader.fd);
        // What comes after is no longer the start of the input.
        reader.start_looked_at = true;
        reader.line_started = false;
        reader.drop_to_line_end = false;
        return;
    }
    // A file or a pipe behaves as its lines typed one by one: the rest of the current
    // line goes, and a line not yet begun stays.
    if (reader.line_started) reader.drop_to_line_end = true;
}

bool line_ended(InputReader& reader)
{
    int c = peek(reader);
    while (is_line_space(c)) {
        take(reader);
        c = peek(reader);
    }
    return c == -1 || c == '\n';
}

void peek_token(InputReader& reader, Token& token)
{
    token.length = 0;
    if (!skip_space(reader)) return;
    // Byte by byte, so that nothing past the token's end is waited for: a line typed at a
    // terminal, or sent down a pipe by a program that waits for the answer, is all there is.
    for (int c = peek(reader); c != -1 && !is_space(c) && token.length < TOKEN_KEPT_BYTES;
         c = peek(reader, token.length)) {
        token.bytes[token.length++] = static_cast<char>(c);
    }
}

void skip_token(InputReader& reader)
{
    for (int c = peek(reader); c != -1 && !is_space(c); c = peek(reader)) take(reader);
}

bool next_line(InputReader& reader)
{
    // The rest of the line goes a buffer at a time, as whitespace does.
    for (;;) {
        if (!make_available(reader, 1)) return false;
        const char* start = reader.buffer + reader.position;
        const void* end = std::memchr(start, '\n', reader.length - reader.position);
        if (end != nullptr) {
            reader.position += static_cast<std::size_t>(static_cast<const char*>(end) - start) + 1;
            reader.line_started = false;
            return make_available(reader, 1);
        }
        // A CR at the buffer's end may be a lone one: the byte after it decides.
        reader.position = reader.length;
        if (reader.buffer[reader.length - 1] == '\r') {
            --reader.position;
            peek(reader);
            if (reader.buffer[reader.position] == '\r') ++reader.position;
        }
    }
}

bool input_left(InputReader& reader)
{
    return peek(reader) != -1;
}

int take_byte(InputReader& reader)
{
    int c = peek(reader);
    if (c != -1) take(reader);
    return c;
}

int peek_byte(InputReader& reader)
{
    return peek(reader);
}

void discard_pending_input()
{
    discard_pending_input(standard_input());
}

}  // namespace console
