// Spreadsheet tables, CSV or TSV, read a record at a time and written back in the same
// shape: RFC 4180's rules (a field in double quotes may hold the separator, a line end or a
// doubled quote), a UTF-8 byte-order mark at the start, line ends as they come; as
// spreadsheets write them, spaces around a cell are no part of it, blank lines may come
// before the header, a heading's quotes may hold a line break, and the separator may be a
// semicolon (where the decimal mark is a comma). A quote left open costs
// its own line alone: a record that runs on past a line end inside quotes and then cannot
// be read is read again from that line end.
#pragma once

#include <cstddef>

#include "console.h"
#include "composition.h"

namespace compconv {
using namespace console;

// Bytes kept of a cell's text (a value or a component); a longer one keeps its length.
constexpr std::size_t SHEET_CELL_BYTES = 128;
// Bytes of the first cell kept as they came, quotes included, to be written back.
constexpr std::size_t SHEET_FIRST_CELL_BYTES = 1024;
// Cells of a record: a name and a component a column.
constexpr int MAX_SHEET_CELLS = MAX_COMPONENTS + 1;
// Bytes that can be read again: more than a whole header or record of kept cells.
constexpr std::size_t SHEET_AGAIN_BYTES = 16384;

struct SheetCell {
    char bytes[SHEET_CELL_BYTES];  // the text, quotes taken off, doubled quotes made one
    std::size_t length;            // the text's whole length
    bool quoted;
};

enum class RecordFault {
    none,
    unclosed_quote,  // a quoted field not closed before the input's end or a record's failure
    after_quote,     // something other than a separator or a line end after a closing quote
    first_too_long,  // the first cell is longer than SHEET_FIRST_CELL_BYTES
};

struct SheetRecord {
    long line;  // the line of the input it starts on, from 1
    int cells;  // counted on past MAX_SHEET_CELLS, saturating; only the first are kept
    int line_end_length;
    SheetCell cell[MAX_SHEET_CELLS];
    std::size_t first_length;
    RecordFault fault;
    char line_end[2];                    // "\r\n", "\n", or nothing where the input ended
    char first[SHEET_FIRST_CELL_BYTES];  // the first cell's bytes as they came
};

struct Sheet {
    InputReader* input;
    char separator;  // ',', '\t' or ';', told by the header; 0 before it or where it has none
    bool byte_order_mark;
    long next_line;  // the line the next record starts on
    // Bytes to be read again, again[again_start] to again[again_end]; while a record runs on
    // past a line end inside quotes (marking), the bytes after that line end from mark on.
    char again[SHEET_AGAIN_BYTES];
    std::size_t again_start;
    std::size_t again_end;
    std::size_t mark;
    bool marking;
    char quoted_line_end[2];  // the line end inside quotes that marking began after
    int quoted_line_end_length;
    bool ran_on;       // the record just read ran on past a line end inside its first cell's quotes
    bool header_read;  // a record that holds anything has been read: the header (blank lines before it aside)
};

// Starts reading a sheet on input: a byte-order mark is taken (and noted, to be written
// back).
void start_sheet(Sheet& sheet, InputReader& input);

// Reads the next record. The first, the header, tells the separator: a tab where it holds
// one outside quotes, else a semicolon, else a comma. Returns false where the input holds
// nothing more.
bool read_record(Sheet& sheet, SheetRecord& record);

// Where the record just read ran on past a line end inside its first cell's quotes, takes
// it as a quote left open instead: the record ends at that line end, and what came after
// it is read again. False where it did not run on (or ran on too far to be read again).
bool take_as_left_open(Sheet& sheet, SheetRecord& record);

// The decimal mark of the sheet's numbers: ',' in a semicolon sheet, else '.'.
char decimal_mark(const Sheet& sheet);

// True where the record holds nothing: a blank line (one cell) or empty cells alone, none
// quoted.
bool empty_record(const SheetRecord& record);

// Writes a cell's text, in quotes where it was quoted or holds the separator, a quote or
// a line end, with its quotes doubled.
void write_cell(const Sheet& sheet, const char* bytes, std::size_t length, bool quoted);

// Writes the separator, and the record's line end.
void write_separator(const Sheet& sheet);
void write_line_end(const SheetRecord& record);

}  // namespace compconv
