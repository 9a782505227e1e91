// A spreadsheet's table converted as a table: its header, its rows, and their words.
#include "sheet_conversion.h"

#include <cstdio>
#include <cstring>

#include "composition_builder.h"
#include "conversion_faults.h"
#include "conversion_texts.h"
#include "formula.h"
#include "sheet.h"
#include "table_report.h"

namespace {

// The header as read: which cells are components, and their formulas.
struct SheetHeader {
    bool names;  // the first column holds the rows' names
    int cells;   // cells of a row
    int components;
    Formula formulas[MAX_COMPONENTS];
    Token texts[MAX_COMPONENTS];  // the components as written
    ElementBasis basis;           // with --elements: the elements, in the order they appear
};

// A cell's text is kept as a token's, byte for byte.
static_assert(SHEET_CELL_BYTES == TOKEN_KEPT_BYTES, "a sheet's cell is kept as a token");

Token cell_token(const SheetCell& cell)
{
    Token token;
    token.length = cell.length;
    std::memcpy(token.bytes, cell.bytes, cell.length < SHEET_CELL_BYTES ? cell.length : SHEET_CELL_BYTES);
    return token;
}

bool same_text(const Token& a, const Token& b)
{
    return a.length == b.length && a.length <= TOKEN_KEPT_BYTES && std::memcmp(a.bytes, b.bytes, a.length) == 0;
}

// Reads the header; false, after its message, where it names no component, one twice, or
// something that is no formula.
bool read_header(const SheetRecord& record, const ElementTable& table, bool elements, SheetHeader& header)
{
    const char* where = "compconv: 1번째 줄: ";
    if (record.fault != RecordFault::none) {
        report_record_fault(record, where);
        return false;
    }
    header.cells = record.cells;
    header.components = 0;
    Formula scratch;
    header.names = record.cell[0].length == 0 ||
                   read_formula(record.cell[0].bytes, record.cell[0].length, table, scratch).fault !=
                       FormulaFault::none;
    if (record.cells > MAX_COMPONENTS + (header.names ? 1 : 0)) {
        console_error(TOO_MANY_COMPONENTS, where, MAX_COMPONENTS);
        return false;
    }
    for (int i = header.names ? 1 : 0; i < record.cells; ++i) {
        int k = header.components++;
        header.texts[k] = cell_token(record.cell[i]);
        if (header.texts[k].length == 0) {
            console_error("%s%d번째 칸의 머리글이 비어 있습니다. 성분을 적으세요.\n", where, i + 1);
            return false;
        }
        FaultReport report;
        if (!read_component(table, header.texts[k], header.formulas[k], report, k, where, 0)) {
            report_fault(report, table, MOLE_TO_WT, where);
            return false;
        }
        for (int j = 0; j < k; ++j) {
            if (same_text(header.texts[j], header.texts[k])) {
                char shown[TOKEN_SHOWN_SIZE];
                describe_token(header.texts[k], shown);
                console_error("%s머리글에 같은 성분이 두 번 있습니다: %s\n성분마다 열을 하나만 두세요.\n", where,
                              shown);
                return false;
            }
        }
    }
    if (header.components == 0) {
        console_error("%s머리글에 성분이 없습니다. 성분의 화학식을 칸마다 적으세요.\n", where);
        return false;
    }
    if (elements && !start_element_basis(header.basis, header.formulas, header.components)) {
        console_error(TOO_MANY_ELEMENTS, where, MAX_ELEMENTS);
        return false;
    }
    return true;
}

void write_header(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, bool elements)
{
    if (sheet.byte_order_mark) console_bytes("\xEF\xBB\xBF", 3);
    bool first = true;
    if (header.names) {
        console_bytes(record.first, record.first_length);
        first = false;
    }
    if (elements) {
        for (int b = 0; b < header.basis.n; ++b) {
            if (!first) write_separator(sheet);
            first = false;
            Token symbol = symbol_token(header.basis.symbols[b]);
            write_cell(sheet, symbol.bytes, symbol.length, false);
        }
    } else {
        for (int i = header.names ? 1 : 0; i < record.cells; ++i) {
            if (!first) write_separator(sheet);
            first = false;
            write_cell(sheet, record.cell[i].bytes, record.cell[i].length, record.cell[i].quoted);
        }
    }
    write_line_end(record);
}

// True where a cell names the balance: bal in any case, with an optional final dot.
bool is_balance(const SheetCell& cell)
{
    std::size_t n = cell.length;
    if (n == 4 && cell.bytes[3] == '.') n = 3;
    if (n != 3) return false;
    const char* word = "bal";
    for (std::size_t i = 0; i < 3; ++i) {
        char c = cell.bytes[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// One row's conversion, and what went wrong with it.
struct SheetRow {
    CompositionEntry entry;
    FaultReport report;
    int balance;  // the component that is the balance, or -1
    bool wrong_cells;
    bool two_balances;
    bool sum_off;
    double sum;   // the shares' sum, where it is off
};

// Reads a row's shares into its entry, in column order: an empty cell is 0, bal the
// remainder. False where a cell is neither a share nor bal, or bal comes twice.
bool read_row_shares(const SheetRecord& record, const SheetHeader& header, const Direction& direction, SheetRow& row)
{
    CompositionEntry& entry = row.entry;
    entry.n = header.components;
    int first = header.names ? 1 : 0;
    for (int k = 0; k < header.components; ++k) {
        const SheetCell& cell = record.cell[first + k];
        entry.symbols[k] = make_element_symbol(header.texts[k]);
        entry.weights[k] = header.formulas[k].molar_mass;
        entry.shares[k] = 0.0;
        if (cell.length == 0) continue;
        if (is_balance(cell)) {
            if (row.balance >= 0) {
                row.two_balances = true;
                return false;
            }
            row.balance = k;
            continue;
        }
        double share = 0.0;
        bool read = cell.length <= SHEET_CELL_BYTES && parse_number(cell.bytes, cell.length, share);
        if (!read || share_out_of_range(share, direction)) {
            row.report.token = cell_token(cell);
            set_fault(row.report, read ? Fault::share_out_of_range : Fault::share_not_a_number, k);
            return false;
        }
        entry.shares[k] = share;
    }
    return true;
}

// Reads a row's shares and converts them. False where it gives no result; a row without
// bal whose sum is not the total gives none, except with normalize.
bool convert_row(const SheetRecord& record, SheetHeader& header, const Direction& direction, bool normalize,
                 SheetRow& row)
{
    row.report = FaultReport{};
    row.report.token.length = 0;
    row.balance = -1;
    row.wrong_cells = record.cells != header.cells;
    row.two_balances = false;
    row.sum_off = false;
    if (record.fault != RecordFault::none || row.wrong_cells) return false;
    if (!read_row_shares(record, header, direction, row)) return false;
    int remainder = row.balance >= 0 ? row.balance : NO_REMAINDER;
    CompositionVerdict verdict = convert_composition(row.entry, direction, remainder, header.formulas);
    if (take_weight_fault(row.report, verdict)) return false;
    if (verdict.remainder_negative) {
        row.report.token = header.texts[row.balance];
        row.report.sum = typed_sum(row.entry, row.balance);
        set_fault(row.report, Fault::negative_last, row.balance);
        return false;
    }
    if (verdict.sum_off && !normalize) {
        row.sum_off = true;
        row.sum = verdict.given_sum;
        return false;
    }
    if (!verdict.convertible ||
        (header.basis.n > 0 && !compute_element_basis(header.basis, row.entry, header.formulas, direction))) {
        set_fault(row.report, Fault::not_convertible, 0);
        return false;
    }
    return true;
}

void report_row(const SheetRecord& record, const SheetHeader& header, const SheetRow& row, const ElementTable& table,
                const Direction& direction)
{
    char where[64];
    std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", record.line);
    const ConversionTexts& texts = direction_texts(direction);
    if (record.fault != RecordFault::none) {
        report_record_fault(record, where);
    } else if (row.wrong_cells) {
        if (record.cells > MAX_SHEET_CELLS) {
            console_error("%s칸이 %d개보다 많습니다. 머리글처럼 %d칸을 적으세요.\n", where, MAX_SHEET_CELLS,
                          header.cells);
        } else {
            console_error("%s칸이 %d개입니다. 머리글처럼 %d칸을 적으세요.\n", where, record.cells, header.cells);
        }
    } else if (row.two_balances) {
        console_error("%sbal은 나머지인 성분 한 칸에만 적으세요.\n", where);
    } else if (row.sum_off) {
        char sum[VALUE_TEXT_SIZE];
        sum[format_value(row.sum, true, sum)] = '\0';
        console_error("%s%s %s입니다.\n%s이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n", where,
                      texts.share_sum_is, sum, texts.total);
        console_error("%s", NORMALIZE_HINT);
    } else {
        report_fault(row.report, table, direction, where, header.names ? 2 : 1, header.texts);
    }
}

void write_row(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, const SheetRow* row,
               bool full)
{
    bool first = true;
    if (header.names) {
        // A record that could not be split keeps no name: its first cell may run on.
        if (record.fault == RecordFault::none) console_bytes(record.first, record.first_length);
        first = false;
    }
    int values = header.basis.n > 0 ? header.basis.n : header.components;
    for (int v = 0; v < values; ++v) {
        if (!first) write_separator(sheet);
        first = false;
        if (row == nullptr) continue;
        double value = header.basis.n > 0 ? header.basis.results[v] : row->entry.results[v];
        char text[VALUE_TEXT_SIZE];
        console_bytes(text, format_value(value, full, text));
    }
    write_line_end(record);
}

}  // namespace

int answer_sheet(InputReader& input, const ElementTable& table, const Direction& direction, bool elements,
                 bool full, bool normalize)
{
    Sheet sheet;
    start_sheet(sheet, input);
    SheetRecord record;
    SheetHeader header;
    if (!read_record(sheet, record)) {
        if (input_failed(input)) return report_unreadable_lines("compconv", 1);
        console_error("compconv: 표준 입력에 표가 없습니다. 첫 줄에 성분의 화학식을 칸마다 적은\n"
                      "머리글을 두고, 줄마다 시료 하나를 적으세요.\n");
        return 1;
    }
    header.basis.n = 0;
    if (!read_header(record, table, elements, header)) return 1;
    write_header(sheet, record, header, elements);
    int status = 0;
    SheetRow row;
    while (read_record(sheet, record)) {
        if (blank_record(record)) {
            write_line_end(record);
            continue;
        }
        if (convert_row(record, header, direction, normalize, row)) {
            write_row(sheet, record, header, &row, full);
        } else {
            write_row(sheet, record, header, nullptr, full);
            report_row(record, header, row, table, direction);
            status = 1;
        }
    }
    return input_failed(input) ? report_unreadable_lines("compconv", sheet.next_line) : status;
}
