// A spreadsheet's table converted as a table: its header, its rows, and their words.
#include "sheet_conversion.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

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
    bool judged_component;  // told by the header alone that the first column is a component
    int cells;   // cells of a row
    int components;
    Formula formulas[MAX_COMPONENTS];
    Token texts[MAX_COMPONENTS];  // the components as written, a unit after them left out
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

// True where text[from, length) is a unit as spreadsheets write it after a component: in
// parentheses or brackets, or a percent word (wt%, wt.%, at%, mol%, mass%, %).
bool is_unit(const char* text, std::size_t from, std::size_t length)
{
    std::size_t n = length - from;
    const char* unit = text + from;
    if (n >= 2 && ((unit[0] == '(' && unit[n - 1] == ')') || (unit[0] == '[' && unit[n - 1] == ']'))) return true;
    for (const char* word : {"wt%", "wt.%", "at%", "at.%", "mol%", "mass%", "%"}) {
        if (std::strlen(word) == n && std::memcmp(word, unit, n) == 0) return true;
    }
    return false;
}

// A header cell's component: its text up to a space that a unit follows.
Token component_text(const SheetCell& cell)
{
    Token token = cell_token(cell);
    std::size_t kept = token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES;
    std::size_t space = 0;
    while (space < kept && token.bytes[space] != ' ') ++space;
    std::size_t unit = space;
    while (unit < kept && token.bytes[unit] == ' ') ++unit;
    if (space > 0 && unit < kept && token.length == kept && is_unit(token.bytes, unit, kept)) token.length = space;
    return token;
}

// True where a cell is a whole number: digits alone.
bool is_whole_number(const SheetCell& cell)
{
    if (cell.length == 0 || cell.length > SHEET_CELL_BYTES) return false;
    for (std::size_t i = 0; i < cell.length; ++i) {
        if (cell.bytes[i] < '0' || cell.bytes[i] > '9') return false;
    }
    return true;
}

// Reads the header; false, after its message, where it names no component, one twice, or
// something that is no formula.
bool read_header(const SheetRecord& record, const ElementTable& table, bool elements, FirstColumn first_column,
                 SheetHeader& header)
{
    const char* where = "compconv: 1번째 줄: ";
    if (record.fault != RecordFault::none) {
        report_record_fault(record, where);
        return false;
    }
    header.cells = record.cells;
    header.components = 0;
    Formula scratch;
    Token first = component_text(record.cell[0]);
    bool judged_names = first.length == 0 || first.length > TOKEN_KEPT_BYTES ||
                        read_formula(first.bytes, first.length, table, scratch).fault != FormulaFault::none;
    header.names = first_column == FirstColumn::judged ? judged_names : first_column == FirstColumn::names;
    // One letter is a symbol as well as a sample's number's heading (N, C, S, W).
    header.judged_component = first_column == FirstColumn::judged && !judged_names && first.length == 1 &&
                              record.cells > 1;
    if (record.cells == 1 && judged_names && first_column == FirstColumn::judged) {
        console_error("%s머리글을 칸으로 나눌 수 없습니다.\n"
                      "칸은 쉼표(,)나 탭, 세미콜론(;)으로 나누세요.\n",
                      where);
        return false;
    }
    if (record.cells > MAX_COMPONENTS + (header.names ? 1 : 0)) {
        console_error(TOO_MANY_COMPONENTS, where, MAX_COMPONENTS);
        return false;
    }
    for (int i = header.names ? 1 : 0; i < record.cells; ++i) {
        int k = header.components++;
        header.texts[k] = component_text(record.cell[i]);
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

// A cell's share, with the sheet's decimal mark. False where it is no number.
bool read_cell_share(const Sheet& sheet, const SheetCell& cell, double& share)
{
    if (cell.length > SHEET_CELL_BYTES) return false;
    char text[SHEET_CELL_BYTES];
    char mark = decimal_mark(sheet);
    for (std::size_t i = 0; i < cell.length; ++i) text[i] = cell.bytes[i] == mark ? '.' : cell.bytes[i];
    return parse_number(text, cell.length, share);
}

// Reads a row's shares into its entry, in column order: an empty cell is 0, bal the
// remainder. False where a cell is neither a share nor bal, or bal comes twice. Each
// share's typed decimals go with it, for the sum's allowance.
bool read_row_shares(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header,
                     const Direction& direction, SheetRow& row)
{
    CompositionEntry& entry = row.entry;
    entry.n = header.components;
    entry.typed = NOTHING_TYPED;
    entry.remainder_as_it_comes = false;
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
        bool read = read_cell_share(sheet, cell, share);
        if (!read || share_out_of_range(share, direction)) {
            row.report.token = cell_token(cell);
            set_fault(row.report, read ? Fault::share_out_of_range : Fault::share_not_a_number, k);
            return false;
        }
        entry.shares[k] = share;
        note_typed_share(entry.typed, cell.bytes, cell.length);
    }
    return true;
}

// Reads a row's shares and converts them. False where it gives no result; a row without
// bal whose sum is not the total gives none, except with normalize.
bool convert_row(const Sheet& sheet, const SheetRecord& record, SheetHeader& header, const Direction& direction,
                 bool normalize,
                 SheetRow& row)
{
    row.report = FaultReport{};
    row.report.token.length = 0;
    row.balance = -1;
    row.wrong_cells = record.cells != header.cells;
    row.two_balances = false;
    row.sum_off = false;
    if (record.fault != RecordFault::none || row.wrong_cells) return false;
    if (!read_row_shares(sheet, record, header, direction, row)) return false;
    int remainder = row.balance >= 0 ? row.balance : NO_REMAINDER;
    CompositionVerdict verdict = convert_composition(row.entry, direction, remainder, header.formulas);
    if (take_weight_fault(row.report, verdict)) return false;
    if (verdict.remainder_negative) {
        row.report.token = header.texts[row.balance];
        row.report.sum = typed_sum(row.entry, row.balance);
        row.report.sum_decimals = row.entry.typed.decimals;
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

// A number's text as the sheet writes it: its decimal point as the sheet's decimal mark.
void use_decimal_mark(const Sheet& sheet, char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '.') text[i] = decimal_mark(sheet);
    }
}

// A sum as precise as its shares were typed (99.98, not 99.97999999999999), with the
// sheet's decimal mark.
void write_typed_sum(const Sheet& sheet, const SheetRow& row, char (&out)[VALUE_TEXT_SIZE])
{
    write_share_sum(row.sum, row.entry.typed.decimals, out);
    use_decimal_mark(sheet, out, std::strlen(out));
}

void report_row(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, const SheetRow& row,
                const ElementTable& table, const Direction& direction)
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
        write_typed_sum(sheet, row, sum);
        console_error("%s%s %s입니다.\n%s이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n", where,
                      texts.share_sum_is, sum, texts.total);
        console_error("%s", NORMALIZE_HINT);
    } else {
        report_fault(row.report, table, direction, where, header.names ? 2 : 1, header.texts, decimal_mark(sheet));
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
        std::size_t length = format_value(value, full, text);
        use_decimal_mark(sheet, text, length);
        console_bytes(text, length);
    }
    write_line_end(record);
}

// Says that the first column could be sample numbers or a component's shares, where a
// row shows it: a whole number there beside a share that is not whole, and no row before
// with anything but a whole number there. A row with a share there that is not whole
// tells that the column is a component.
bool report_sample_numbers(const SheetRecord& record, SheetHeader& header)
{
    if (!header.judged_component || record.fault != RecordFault::none || record.cells != header.cells) return false;
    if (!is_whole_number(record.cell[0])) {
        header.judged_component = record.cell[0].length == 0;
        return false;
    }
    bool shares_not_whole = false;
    for (int i = 1; i < record.cells; ++i) {
        shares_not_whole = shares_not_whole || (record.cell[i].length > 0 && !is_whole_number(record.cell[i]));
    }
    if (!shares_not_whole) return false;
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(header.texts[0], shown);
    console_error("compconv: %ld번째 줄: 첫 열이 시료 번호인지 성분인지 알 수 없습니다: %s\n"
                  "시료 번호이면 --names를, 성분이면 --no-names를 붙여 다시 실행하세요.\n",
                  record.line, shown);
    return true;
}

// One row after the header, converted and written, or written empty with its reason. A
// row that ran on over lines and gives no result, with no name to keep its line ends, is
// a quote left open: its other lines are rows of their own.
bool answer_row(Sheet& sheet, SheetRecord& record, SheetHeader& header, SheetRow& row, const ElementTable& table,
                const Direction& direction, bool full, bool normalize)
{
    if (empty_record(record)) {
        // A blank line stays one; empty cells are an empty row of the answer's shape.
        if (record.cells > 1) write_row(sheet, record, header, nullptr, full);
        if (record.cells == 1) write_line_end(record);
        return true;
    }
    if (convert_row(sheet, record, header, direction, normalize, row)) {
        write_row(sheet, record, header, &row, full);
        return true;
    }
    if (!header.names) take_as_left_open(sheet, record);
    write_row(sheet, record, header, nullptr, full);
    report_row(sheet, record, header, row, table, direction);
    return false;
}

}  // namespace

int answer_sheet(InputReader& input, const ElementTable& table, const Direction& direction, bool elements,
                 bool full, bool normalize, FirstColumn first_column)
{
    Sheet sheet;
    start_sheet(sheet, input);
    SheetRecord header_record;
    SheetHeader header;
    if (!read_record(sheet, header_record)) {
        if (input_failed(input)) return report_unreadable_lines("compconv", 1);
        console_error("compconv: 표준 입력에 표가 없습니다. 첫 줄에 성분의 화학식을 칸마다 적은\n"
                      "머리글을 두고, 줄마다 시료 하나를 적으세요.\n");
        return 1;
    }
    header.basis.n = 0;
    if (!read_header(header_record, table, elements, first_column, header)) return 1;
    // The header waits for the first row where that row could refuse the sheet.
    SheetRecord record;
    long blank_lines = 0;
    bool more = read_record(sheet, record);
    while (header.judged_component && more && empty_record(record) && record.cells == 1) {
        ++blank_lines;
        more = read_record(sheet, record);
    }
    if (more && report_sample_numbers(record, header)) return 1;
    // Nothing is written of a sheet refused at its first row.
    write_header(sheet, header_record, header, elements);
    for (long b = 0; b < blank_lines; ++b) write_line_end(header_record);
    int status = 0;
    SheetRow row;
    for (; more; more = read_record(sheet, record)) {
        if (report_sample_numbers(record, header)) return 1;
        if (!answer_row(sheet, record, header, row, table, direction, full, normalize)) status = 1;
    }
    return input_failed(input) ? report_unreadable_lines("compconv", sheet.next_line) : status;
}
