// Reading and writing spreadsheet tables.
#include "sheet.h"

namespace {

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

bool is_separator(const Sheet& sheet, int c)
{
    return sheet.separator == 0 ? c == ',' || c == '\t' : c == sheet.separator;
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
void take_quoted(Sheet& sheet, SheetRecord& record, SheetCell& scratch, int c, bool& in_quotes)
{
    InputReader& input = *sheet.input;
    keep_first(record, c);
    if (c == '"') {
        if (peek_byte(input) == '"') {
            keep_first(record, take_byte(input));
            keep_byte(current_cell(record, scratch), '"');
        } else {
            in_quotes = false;
        }
        return;
    }
    if (c == '\n') ++sheet.next_line;
    keep_byte(current_cell(record, scratch), static_cast<char>(c));
}

// True where c, outside quotes, ends the record ("\n", or "\r" before "\n"): the line end
// is kept as it came.
bool take_line_end(Sheet& sheet, SheetRecord& record, int c)
{
    InputReader& input = *sheet.input;
    if (c != '\n' && !(c == '\r' && peek_byte(input) == '\n')) return false;
    if (c == '\r') {
        take_byte(input);
        record.line_end[record.line_end_length++] = '\r';
    }
    record.line_end[record.line_end_length++] = '\n';
    ++sheet.next_line;
    return true;
}

// A byte of a cell outside quotes, not a separator: a quote at the cell's start opens
// quotes, and after the closing one nothing but a separator or a line end may come.
void take_plain(SheetRecord& record, SheetCell& scratch, int c, bool at_start, bool& in_quotes)
{
    keep_first(record, c);
    SheetCell& cell = current_cell(record, scratch);
    if (c == '"' && at_start) {
        cell.quoted = true;
        in_quotes = true;
    } else if (cell.quoted) {
        fail(record, RecordFault::after_quote);
    } else {
        keep_byte(cell, static_cast<char>(c));
    }
}

}  // namespace

void start_sheet(Sheet& sheet, InputReader& input)
{
    sheet.input = &input;
    sheet.separator = 0;
    sheet.next_line = 1;
    sheet.byte_order_mark = skip_byte_order_mark(input);
}

bool read_record(Sheet& sheet, SheetRecord& record)
{
    InputReader& input = *sheet.input;
    if (peek_byte(input) == -1) return false;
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
    for (int c = take_byte(input); c != -1; c = take_byte(input)) {
        if (in_quotes) {
            take_quoted(sheet, record, scratch, c, in_quotes);
        } else if (take_line_end(sheet, record, c)) {
            return true;
        } else if (is_separator(sheet, c)) {
            if (sheet.separator == 0) sheet.separator = static_cast<char>(c);
            start_cell(record, scratch);
            at_start = true;
        } else {
            take_plain(record, scratch, c, at_start, in_quotes);
            at_start = false;
        }
    }
    if (in_quotes) fail(record, RecordFault::unclosed_quote);
    return true;
}

bool blank_record(const SheetRecord& record)
{
    return record.cells == 1 && record.cell[0].length == 0 && !record.cell[0].quoted;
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
