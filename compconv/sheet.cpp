// Reading and writing spreadsheet tables.
#include "sheet.h"

#include <cstring>

namespace compconv {
using namespace console;

namespace {

// ---------------------------------------------------------------- bytes, and bytes again

// Taking a byte while marking needs room to keep it: none left.
constexpr int NO_ROOM = -2;

int sheet_peek(Sheet& sheet)
{
    if (sheet.again_start < sheet.again_end) return static_cast<unsigned char>(sheet.again[sheet.again_start]);
    return peek_byte(*sheet.input);
}

// The next byte, from what is to be read again first; while marking, a byte from the input
// is kept to be read again. -1 at the input's end, NO_ROOM where it cannot be kept.
int sheet_take(Sheet& sheet)
{
    if (sheet.again_start < sheet.again_end) return static_cast<unsigned char>(sheet.again[sheet.again_start++]);
    if (!sheet.marking) return take_byte(*sheet.input);
    if (sheet.again_end == SHEET_AGAIN_BYTES) return peek_byte(*sheet.input) == -1 ? -1 : NO_ROOM;
    int c = take_byte(*sheet.input);
    if (c == -1) return c;
    sheet.again[sheet.again_end++] = static_cast<char>(c);
    sheet.again_start = sheet.again_end;
    return c;
}

// Keeps every byte taken from here on, to be read again: the bytes still to be read again
// move to the buffer's start.
void start_marking(Sheet& sheet)
{
    std::size_t left = sheet.again_end - sheet.again_start;
    std::memmove(sheet.again, sheet.again + sheet.again_start, left);
    sheet.again_start = 0;
    sheet.again_end = left;
    sheet.mark = 0;
    sheet.marking = true;
}

// The bytes taken since the mark are read again.
void read_again(Sheet& sheet)
{
    sheet.again_start = sheet.mark;
    sheet.marking = false;
}

// The header's separator: a tab where the header holds one outside quotes, else a
// semicolon, else a comma, else none. Its bytes are read again as the header.
char choose_separator(Sheet& sheet)
{
    start_marking(sheet);
    bool in_quotes = false;
    bool tab = false;
    bool semicolon = false;
    bool comma = false;
    for (int c = sheet_take(sheet); c >= 0; c = sheet_take(sheet)) {
        if (c == '"') in_quotes = !in_quotes;
        if (in_quotes) continue;
        if (c == '\n') break;
        tab = tab || c == '\t';
        semicolon = semicolon || c == ';';
        comma = comma || c == ',';
    }
    read_again(sheet);
    if (tab) return '\t';
    if (semicolon) return ';';
    return comma ? ',' : '\0';
}

// ---------------------------------------------------------------- cells

void keep_byte(SheetCell& cell, char c)
{
    if (cell.length < SHEET_CELL_BYTES) cell.bytes[cell.length] = c;
    ++cell.length;
}

void fail(SheetRecord& record, RecordFault fault)
{
    if (record.fault == RecordFault::none) record.fault = fault;
}

void keep_first(SheetRecord& record, int c)
{
    if (record.cells != 1) return;
    if (record.first_length < SHEET_FIRST_CELL_BYTES) {
        record.first[record.first_length] = static_cast<char>(c);
    } else {
        fail(record, RecordFault::first_too_long);
    }
    ++record.first_length;
}

// A space, or a tab where tabs are no separator.
bool is_blank(const Sheet& sheet, int c)
{
    return c == ' ' || (c == '\t' && sheet.separator != '\t');
}

bool is_separator(const Sheet& sheet, int c)
{
    return sheet.separator == 0 ? c == ',' || c == '\t' || c == ';' : c == sheet.separator;
}

// The cell the next bytes go to, or a scratch cell past the kept ones.
SheetCell& current_cell(SheetRecord& record, SheetCell& scratch)
{
    return record.cells <= MAX_SHEET_CELLS ? record.cell[record.cells - 1] : scratch;
}

void start_cell(SheetRecord& record, SheetCell& scratch)
{
    if (record.cells <= MAX_SHEET_CELLS) ++record.cells;
    SheetCell& cell = current_cell(record, scratch);
    cell.length = 0;
    cell.quoted = false;
}

// A byte inside quotes: a doubled quote is one quote of the text, a lone one closes them.
// Only the first cell, a name, runs on over lines: at the first line end inside its quotes
// the bytes after it begin to be kept, in case the quote was never meant to run on. A line
// end inside a later cell's quotes is a quote left open. True where the record ends.
bool take_quoted(Sheet& sheet, SheetRecord& record, SheetCell& scratch, int c, bool& in_quotes)
{
    keep_first(record, c);
    SheetCell& cell = current_cell(record, scratch);
    if (c == '"') {
        if (sheet_peek(sheet) == '"') {
            keep_first(record, sheet_take(sheet));
            keep_byte(cell, '"');
        } else {
            in_quotes = false;
        }
        return false;
    }
    keep_byte(cell, static_cast<char>(c));
    if (c != '\n') return false;
    ++sheet.next_line;
    bool crlf = cell.length >= 2 && cell.length <= SHEET_CELL_BYTES && cell.bytes[cell.length - 2] == '\r';
    if (record.cells > 1 && sheet.header_read) {
        fail(record, RecordFault::unclosed_quote);
        if (!sheet.marking) {
            // This line end is the record's: what follows has not been taken.
            record.line_end_length = 0;
            if (crlf) record.line_end[record.line_end_length++] = '\r';
            record.line_end[record.line_end_length++] = '\n';
        }
        return true;
    }
    if (sheet.marking) return false;
    sheet.quoted_line_end_length = 0;
    if (crlf) sheet.quoted_line_end[sheet.quoted_line_end_length++] = '\r';
    sheet.quoted_line_end[sheet.quoted_line_end_length++] = '\n';
    start_marking(sheet);
    return false;
}

// True where c, outside quotes, ends the record ("\n", or "\r" before "\n"): the line end
// is kept as it came.
bool take_line_end(Sheet& sheet, SheetRecord& record, int c)
{
    if (c != '\n' && !(c == '\r' && sheet_peek(sheet) == '\n')) return false;
    if (c == '\r') {
        sheet_take(sheet);
        record.line_end[record.line_end_length++] = '\r';
    }
    record.line_end[record.line_end_length++] = '\n';
    ++sheet.next_line;
    return true;
}

// A byte of a cell outside quotes, not a separator: a quote at the cell's start opens
// quotes, and after the closing one nothing but a separator or a line end may come.
void take_plain(const Sheet& sheet, SheetRecord& record, SheetCell& scratch, int c, bool at_start, bool& in_quotes)
{
    keep_first(record, c);
    SheetCell& cell = current_cell(record, scratch);
    if (c == '"' && at_start) {
        cell.quoted = true;
        in_quotes = true;
    } else if (cell.quoted && is_blank(sheet, c)) {
        // Spaces after the closing quote are no part of the cell.
    } else if (cell.quoted) {
        fail(record, RecordFault::after_quote);
    } else {
        keep_byte(cell, static_cast<char>(c));
    }
}

// Spaces around a cell's text (U+0020, U+00A0, and a tab where it is no separator) are no
// part of it; inside quotes they are.
void trim_cell(const Sheet& sheet, SheetCell& cell)
{
    if (cell.quoted || cell.length > SHEET_CELL_BYTES) return;
    std::size_t from = 0;
    std::size_t to = cell.length;
    for (;;) {
        if (from < to && is_blank(sheet, static_cast<unsigned char>(cell.bytes[from]))) {
            ++from;
        } else if (from + 1 < to && cell.bytes[from] == '\xC2' && cell.bytes[from + 1] == '\xA0') {
            from += 2;
        } else {
            break;
        }
    }
    for (;;) {
        if (to > from && is_blank(sheet, static_cast<unsigned char>(cell.bytes[to - 1]))) {
            --to;
        } else if (to >= from + 2 && cell.bytes[to - 2] == '\xC2' && cell.bytes[to - 1] == '\xA0') {
            to -= 2;
        } else {
            break;
        }
    }
    std::memmove(cell.bytes, cell.bytes + from, to - from);
    cell.length = to - from;
}

// After a record: one that ran on past a line end inside quotes and failed ends at that
// line end, a quote left open, and what came after it is read again as the next lines.
// The header is read once a record holds anything.
void settle_record(Sheet& sheet, SheetRecord& record)
{
    int kept = record.cells < MAX_SHEET_CELLS ? record.cells : MAX_SHEET_CELLS;
    for (int i = 0; i < kept; ++i) trim_cell(sheet, record.cell[i]);
    if (!empty_record(record) || record.cells > 1) sheet.header_read = true;
    sheet.ran_on = false;
    if (!sheet.marking) return;
    if (record.fault == RecordFault::none) {
        sheet.marking = false;
        sheet.ran_on = true;
        return;
    }
    read_again(sheet);
    record.fault = RecordFault::unclosed_quote;
    std::memcpy(record.line_end, sheet.quoted_line_end, 2);
    record.line_end_length = sheet.quoted_line_end_length;
    sheet.next_line = record.line + 1;
}

}  // namespace

void start_sheet(Sheet& sheet, InputReader& input)
{
    sheet.input = &input;
    sheet.separator = 0;
    sheet.next_line = 1;
    sheet.again_start = 0;
    sheet.again_end = 0;
    sheet.mark = 0;
    sheet.marking = false;
    sheet.quoted_line_end_length = 0;
    sheet.ran_on = false;
    sheet.header_read = false;
    sheet.byte_order_mark = had_byte_order_mark(input);
}

bool read_record(Sheet& sheet, SheetRecord& record)
{
    if (sheet_peek(sheet) == -1) return false;
    // The header, after any blank lines, tells the separator.
    if (!sheet.header_read && sheet_peek(sheet) != '\n' && sheet_peek(sheet) != '\r') {
        sheet.separator = choose_separator(sheet);
    }
    record.line = sheet.next_line;
    record.cells = 0;
    record.first_length = 0;
    record.line_end_length = 0;
    record.fault = RecordFault::none;
    SheetCell scratch;
    start_cell(record, scratch);
    // At a cell's start; inside quotes; after a closing quote.
    bool at_start = true;
    bool in_quotes = false;
    for (int c = sheet_take(sheet); c != -1; c = sheet_take(sheet)) {
        if (c == NO_ROOM) {
            // Longer than any cell can be: the quote was never closed. Else the record is
            // simply long, and what follows is no more kept.
            if (in_quotes) break;
            sheet.marking = false;
        } else if (in_quotes) {
            if (take_quoted(sheet, record, scratch, c, in_quotes)) {
                settle_record(sheet, record);
                return true;
            }
        } else if (take_line_end(sheet, record, c)) {
            settle_record(sheet, record);
            return true;
        } else if (is_separator(sheet, c)) {
            start_cell(record, scratch);
            while (is_blank(sheet, sheet_peek(sheet)) && sheet_take(sheet) != NO_ROOM) {
            }
            at_start = true;
        } else {
            take_plain(sheet, record, scratch, c, at_start, in_quotes);
            at_start = false;
        }
    }
    if (in_quotes) fail(record, RecordFault::unclosed_quote);
    settle_record(sheet, record);
    return true;
}

bool take_as_left_open(Sheet& sheet, SheetRecord& record)
{
    if (!sheet.ran_on) return false;
    sheet.marking = true;
    record.fault = RecordFault::unclosed_quote;
    settle_record(sheet, record);
    return true;
}

char decimal_mark(const Sheet& sheet)
{
    return sheet.separator == ';' ? ',' : '.';
}

bool empty_record(const SheetRecord& record)
{
    if (record.fault != RecordFault::none || record.cells > MAX_SHEET_CELLS) return false;
    for (int i = 0; i < record.cells; ++i) {
        if (record.cell[i].length != 0 || record.cell[i].quoted) return false;
    }
    return true;
}

void write_cell(const Sheet& sheet, const char* bytes, std::size_t length, bool quoted)
{
    for (std::size_t i = 0; i < length && !quoted; ++i) {
        char c = bytes[i];
        quoted = c == sheet.separator || c == '"' || c == '\n' || c == '\r';
    }
    if (!quoted) {
        console_bytes(bytes, length);
        return;
    }
    console_bytes("\"", 1);
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] == '"') console_bytes("\"", 1);
        console_bytes(bytes + i, 1);
    }
    console_bytes("\"", 1);
}

void write_separator(const Sheet& sheet)
{
    char separator = sheet.separator == 0 ? ',' : sheet.separator;
    console_bytes(&separator, 1);
}

void write_line_end(const SheetRecord& record)
{
    console_bytes(record.line_end, static_cast<std::size_t>(record.line_end_length));
}

}  // namespace compconv
