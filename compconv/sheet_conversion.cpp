// A spreadsheet's table converted as a table: its header, its rows, and their words.
// Grammar of a heading (table_columns.h): component [unit], the unit after a space, in
// parentheses or brackets after a space, or after an underscore; a total, LOI, or a
// heading of words beside the names.
#include "sheet_conversion.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "composition_builder.h"
#include "conversion_faults.h"
#include "conversion_texts.h"
#include "formula.h"
#include "sheet.h"
#include "table_columns.h"
#include "table_report.h"

namespace compconv {
using namespace console;

namespace {

// What a column after the names holds. A column of words (a rock type, a comment) beside
// the names is carried through; a heading that is no formula is one where the first row
// holds a word under it (words_unless_number), else that heading's fault.
enum class ColumnRole {
    component,
    total,
    loi,
    words_unless_number,
    words
};

// Rows held after the header until the first column's reading and the decimal mark are told.
constexpr int HELD_ROWS = 6;
// Numbered rows that tell whether a first column counts up.
constexpr int COUNTING_ROWS = 3;

// The header as read: which cells are components, and their formulas.
struct SheetHeader {
    bool names;             // the first column holds the rows' names
    bool judged_component;  // told by the header alone that the first column is a component
    bool may_count_up;      // the first column, a component by its heading, may be sample numbers
    int cells;              // cells of a row
    int components;
    Formula formulas[MAX_COMPONENTS];
    Token texts[MAX_COMPONENTS];  // the components as written, a unit after them left out
    int column[MAX_COMPONENTS];   // the cell of each component
    ColumnUnit units[MAX_COMPONENTS];
    long zero_cells[MAX_COMPONENTS][2];  // cells read as 0: below the limit, not determined
    ColumnRole roles[MAX_SHEET_CELLS];
    Heading headings[MAX_SHEET_CELLS];
    // The decimal mark of the sheet's numbers: ',' in a semicolon sheet; else told by the
    // first cell with a point ('.') or with a comma not before exactly three digits (','),
    // and 0 until then.
    char mark;
    bool points_too;   // a semicolon sheet reads a point as a decimal mark too
    long line;         // the header's line
    int total_column;  // the cell of the total, or -1
    ColumnUnit total_unit;
    int loi_column;      // the cell of LOI, or -1
    ElementBasis basis;  // with --elements: the elements, in the order they appear
    // With --normalize: the rows taken by their proportions, and their smallest and largest sum.
    long normalized;
    double smallest_sum;
    double largest_sum;
    int sum_decimals;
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

UnitKind direction_kind(const Direction& direction)
{
    return direction.entered == ShareKind::wt_percent ? UnitKind::mass : UnitKind::mole;
}

// A sample's number as a float column writes it: 1, 2, or 1.0, 2.0 (0 is no sample's).
bool is_sample_number(const SheetCell& cell, double& number)
{
    if (cell.length == 0 || cell.length > SHEET_CELL_BYTES) return false;
    std::size_t i = 0;
    for (; i < cell.length && cell.bytes[i] >= '0' && cell.bytes[i] <= '9'; ++i) {
    }
    if (i == 0) return false;
    std::size_t digits = i;
    if (i < cell.length && (cell.bytes[i] == '.' || cell.bytes[i] == ',')) {
        for (++i; i < cell.length && cell.bytes[i] == '0'; ++i) {
        }
        if (i == digits + 1) return false;
    }
    if (i != cell.length || !parse_number(cell.bytes, digits, number)) return false;
    return number > 0.0;
}

bool is_whole_number(const SheetCell& cell)
{
    double number = 0.0;
    return is_sample_number(cell, number);
}

// True where a column's share is one that a laboratory's total covers: per cent, not a trace.
bool covered_by_total(const ColumnUnit& unit)
{
    return unit.kind == UnitKind::none || unit.exponent == 0 || (unit.kind == UnitKind::mole && unit.exponent == -2);
}

// Says why a heading's unit is not read, after where; false where it is read.
bool refuse_unit(const Heading& h, const Direction& direction, int column, const char* where)
{
    if (!h.unit) return false;
    char shown[TOKEN_SHOWN_SIZE];
    if (!h.unit_known) {
        console_error("%s%d번째 칸의 단위를 읽을 수 없습니다.\n단위는 이 가운데 하나로 적으세요:\n%s\n", where, column,
                      READ_UNITS);
        return true;
    }
    if (h.read.kind == direction_kind(direction)) return false;
    describe_token(h.component, shown);
    if (h.read.kind == UnitKind::mole) {
        console_error("%s%d번째 칸(%s)은 몰 단위입니다.\n몰 단위의 표는 --to-wt로 변환하세요.\n", where, column, shown);
    } else {
        console_error("%s%d번째 칸(%s)은 질량 단위입니다.\n질량 단위의 표는 --to-mole로 변환하세요.\n", where, column,
                      shown);
    }
    return true;
}

// Says why a heading that is no formula is none.
void report_heading_fault(const ElementTable& table, const SheetHeader& header, int i)
{
    char where[64];
    std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", header.line);
    FaultReport report;
    Formula scratch;
    if (!read_component(table, header.headings[i].component, scratch, report, 0, where, 0)) {
        report_fault(report, table, MOLE_TO_WT, where);
    }
}

// Reads the heading of a column after the names: a component, the total or LOI. False,
// after its message, where it cannot be read.
bool read_column(const ElementTable& table, const Direction& direction, int i, SheetHeader& header, const char* where)
{
    const Heading& h = header.headings[i];
    if (h.component.length == 0) {
        console_error("%s%d번째 칸의 머리글이 비어 있습니다. 성분을 적으세요.\n", where, i + 1);
        return false;
    }
    bool total = is_total_heading(h.component);
    Formula scratch;
    if (header.names && !total && !is_loi_heading(h.component) && named_formula(h.component) == nullptr &&
        read_formula(h.component.bytes, h.component.length, table, scratch).fault != FormulaFault::none) {
        header.roles[i] = ColumnRole::words_unless_number;
        return true;
    }
    if (refuse_unit(h, direction, i + 1, where)) return false;
    if (total || is_loi_heading(h.component)) {
        int& place = total ? header.total_column : header.loi_column;
        if (place >= 0) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(h.component, shown);
            console_error("%s머리글에 같은 성분이 두 번 있습니다: %s\n성분마다 열을 하나만 두세요.\n", where, shown);
            return false;
        }
        if (!total && direction_kind(direction) == UnitKind::mole) {
            console_error("%s%d번째 칸의 LOI(강열감량)는 wt%% 표에만 적을 수 있습니다.\n"
                          "wt%% 표를 --to-mole로 변환하세요.\n",
                          where, i + 1);
            return false;
        }
        place = i;
        header.roles[i] = total ? ColumnRole::total : ColumnRole::loi;
        if (total) header.total_unit = h.unit ? h.read : ColumnUnit{UnitKind::none, 0, nullptr, 0};
        return true;
    }
    int k = header.components++;
    header.roles[i] = ColumnRole::component;
    header.column[k] = i;
    header.texts[k] = h.component;
    header.units[k] = h.unit ? h.read : ColumnUnit{UnitKind::none, 0, nullptr, 0};
    header.zero_cells[k][0] = 0;
    header.zero_cells[k][1] = 0;
    FaultReport report;
    if (!read_component(table, header.texts[k], header.formulas[k], report, k, where, 0)) {
        report_fault(report, table, MOLE_TO_WT, where);
        return false;
    }
    for (int j = 0; j < k; ++j) {
        if (same_text(header.texts[j], header.texts[k])) {
            char shown[TOKEN_SHOWN_SIZE];
            describe_token(header.texts[k], shown);
            console_error("%s머리글에 같은 성분이 두 번 있습니다: %s\n성분마다 열을 하나만 두세요.\n", where, shown);
            return false;
        }
    }
    return true;
}

// Reads the header; false, after its message, where it names no component, one twice, or
// something that is no formula.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
bool read_header(const SheetRecord& record, const ElementTable& table, const Direction& direction, bool elements,
                 FirstColumn first_column, SheetHeader& header)
{
    char where[64];
    std::snprintf(where, sizeof where, "compconv: %ld번째 줄: ", record.line);
    if (record.fault != RecordFault::none) {
        report_record_fault(record, where);
        return false;
    }
    header.cells = record.cells;
    header.line = record.line;
    header.components = 0;
    header.total_column = -1;
    header.loi_column = -1;
    header.normalized = 0;
    header.sum_decimals = 0;
    header.smallest_sum = 0.0;
    header.largest_sum = 0.0;
    int cells = record.cells < MAX_SHEET_CELLS ? record.cells : MAX_SHEET_CELLS;
    for (int i = 0; i < cells; ++i) {
        // A line break inside a heading's quotes (Alt+Enter in a spreadsheet) reads as a space.
        Token heading = cell_token(record.cell[i]);
        std::size_t kept = heading.length < TOKEN_KEPT_BYTES ? heading.length : TOKEN_KEPT_BYTES;
        for (std::size_t b = 0; b < kept; ++b) {
            if (heading.bytes[b] == '\n' || heading.bytes[b] == '\r') heading.bytes[b] = ' ';
        }
        header.headings[i] = split_heading(heading);
    }
    Formula scratch;
    const Token& first = header.headings[0].component;
    bool judged_names = first.length == 0 || first.length > TOKEN_KEPT_BYTES || is_total_heading(first) ||
                        is_loi_heading(first) ||
                        (named_formula(first) == nullptr &&
                         read_formula(first.bytes, first.length, table, scratch).fault != FormulaFault::none);
    header.names = first_column == FirstColumn::judged ? judged_names : first_column == FirstColumn::names;
    // One letter is a symbol as well as a sample's number's heading (N, C, S, W).
    header.judged_component =
        first_column == FirstColumn::judged && !judged_names && first.length == 1 && record.cells > 1;
    header.may_count_up = first_column == FirstColumn::judged && !judged_names && record.cells > 1;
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
        if (!read_column(table, direction, i, header, where)) return false;
    }
    if (header.total_column >= 0 && header.total_unit.kind == UnitKind::none) {
        // A total without a unit is in the unit of the columns it covers.
        for (int k = 0; k < header.components; ++k) {
            if (header.units[k].kind != UnitKind::none && covered_by_total(header.units[k])) {
                header.total_unit = header.units[k];
                break;
            }
        }
    }
    if (header.components == 0 && header.cells > 1 && header.roles[1] == ColumnRole::words_unless_number) {
        report_heading_fault(table, header, 1);
        return false;
    }
    if (header.components == 0) {
        console_error("%s머리글에 성분이 없습니다. 성분의 화학식을 칸마다 적으세요.\n", where);
        return false;
    }
    if (elements && !start_element_basis(header.basis, header.formulas, header.components)) {
        console_error(TOO_MANY_ELEMENTS, where, MAX_ELEMENTS);
        return false;
    }
    if (header.loi_column >= 0) {
        console_error("%s", LOI_LEFT_OUT);
    }
    return true;
}

// The first column, read as a component by its heading, is the samples' numbers.
void take_first_as_names(SheetHeader& header)
{
    header.names = true;
    header.judged_component = false;
    header.may_count_up = false;
    --header.components;
    for (int k = 0; k < header.components; ++k) {
        header.formulas[k] = header.formulas[k + 1];
        header.texts[k] = header.texts[k + 1];
        header.column[k] = header.column[k + 1];
        header.units[k] = header.units[k + 1];
        header.zero_cells[k][0] = header.zero_cells[k + 1][0];
        header.zero_cells[k][1] = header.zero_cells[k + 1][1];
    }
    if (header.basis.n > 0) start_element_basis(header.basis, header.formulas, header.components);
}

// A heading written back: its unit, where it has one, in the converted kind.
void write_heading(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, int i)
{
    const SheetCell& cell = record.cell[i];
    const Heading& h = header.headings[i];
    bool converted = h.unit && h.unit_known && header.roles[i] != ColumnRole::loi;
    if (!converted) {
        write_cell(sheet, cell.bytes, cell.length, cell.quoted);
        return;
    }
    char text[2 * SHEET_CELL_BYTES];
    std::size_t n = 0;
    std::memcpy(text, cell.bytes, h.unit_from);
    n = h.unit_from;
    std::size_t unit_length = std::strlen(h.read.converted);
    std::memcpy(text + n, h.read.converted, unit_length);
    n += unit_length;
    std::memcpy(text + n, cell.bytes + h.unit_to, cell.length - h.unit_to);
    n += cell.length - h.unit_to;
    write_cell(sheet, text, n, cell.quoted);
}

// The header, after the blank lines before it.
void write_header(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, bool elements,
                  long blank_before)
{
    if (sheet.byte_order_mark) console_bytes("\xEF\xBB\xBF", 3);
    for (long b = 0; b < blank_before; ++b) write_line_end(record);
    bool first = true;
    if (header.names) {
        console_bytes(record.first, record.first_length);
        first = false;
    }
    if (elements) {
        // The words beside the names, then the elements.
        for (int i = 1; i < record.cells && header.names; ++i) {
            if (header.roles[i] != ColumnRole::words) continue;
            write_separator(sheet);
            write_cell(sheet, record.cell[i].bytes, record.cell[i].length, record.cell[i].quoted);
        }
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
            write_heading(sheet, record, header, i);
        }
    }
    write_line_end(record);
}

// True where a cell names the balance: bal (balance, rest, rem) in any case, with an
// optional final dot.
bool is_balance(const SheetCell& cell)
{
    return cell.length <= SHEET_CELL_BYTES && is_balance_word(cell.bytes, cell.length);
}

// One row's conversion, and what went wrong with it.
struct SheetRow {
    CompositionEntry entry;
    FaultReport report;
    int balance;  // the component that is the balance, or -1
    bool wrong_cells;
    bool two_balances;
    bool sum_off;
    bool iron_twice;  // total iron beside FeO or Fe2O3
    int iron[2];      // and their components
    bool total_off;
    bool ambiguous;        // a cell's commas could be thousands' or a decimal one
    int ambiguous_column;  // and its cell
    double sum;            // the shares' sum, where it is off
    double loi;
    double total;        // the total cell's value, in the base
    bool total_given;    // the total cell holds a number
    double covered_sum;  // the sum of the columns the total covers, in the base
    TypedRounding covered_typed;
    int nothing[MAX_COMPONENTS];  // 1 where a cell was below the limit, 2 not determined
};

// The mark that the sheet's numbers are written with: '.' until the sheet tells.
char written_mark(const SheetHeader& header)
{
    return header.mark == '\0' ? '.' : header.mark;
}

// A cell's share, with the sheet's decimal mark; the first cell that tells the mark sets
// it. False where it is no number, and ambiguous where its commas all stand before exactly
// three digits while the mark is not yet told (1,234: a thousands' comma or a decimal one).
// What a cell's marks tell: a point, a comma, and a comma not before exactly three digits.
struct CellMarks {
    bool point;
    bool comma;
    bool telling_comma;
};

CellMarks cell_marks(const SheetCell& cell)
{
    CellMarks marks{false, false, false};
    std::size_t n = cell.length < SHEET_CELL_BYTES ? cell.length : SHEET_CELL_BYTES;
    for (std::size_t i = 0; i < n; ++i) {
        if (cell.bytes[i] == '.') marks.point = true;
        if (cell.bytes[i] != ',') continue;
        marks.comma = true;
        std::size_t j = i + 1;
        while (j < n && cell.bytes[j] >= '0' && cell.bytes[j] <= '9') ++j;
        marks.telling_comma = marks.telling_comma || j - i - 1 != 3;
    }
    return marks;
}

// Before a row is read, while the mark is not told: the row's first value cell that tells it.
void tell_mark(const SheetRecord& record, SheetHeader& header)
{
    for (int i = header.names ? 1 : 0; i < record.cells && i < header.cells && header.mark == '\0'; ++i) {
        ColumnRole role = header.roles[i];
        if (role != ColumnRole::component && role != ColumnRole::total && role != ColumnRole::loi) continue;
        CellMarks marks = cell_marks(record.cell[i]);
        if (marks.point && !marks.comma) header.mark = '.';
        if (marks.telling_comma && !marks.point) header.mark = ',';
    }
}

bool read_cell_share(SheetHeader& header, const SheetCell& cell, double& share, bool& ambiguous)
{
    ambiguous = false;
    if (cell.length > SHEET_CELL_BYTES) return false;
    CellMarks marks = cell_marks(cell);
    bool point = marks.point;
    bool comma = marks.comma;
    bool telling_comma = marks.telling_comma;
    if (point && comma) return false;
    if (header.mark == '\0') {
        if (comma && !telling_comma) {
            ambiguous = true;
            return false;
        }
        if (point) header.mark = '.';
        if (comma) header.mark = ',';
    }
    if ((point && header.mark != '.' && !header.points_too) || (comma && header.mark != ',')) return false;
    char text[SHEET_CELL_BYTES];
    for (std::size_t i = 0; i < cell.length; ++i) text[i] = cell.bytes[i] == ',' ? '.' : cell.bytes[i];
    return parse_number(text, cell.length, share);
}

// One more typed share, its rounding scaled as the value is.
void note_scaled_share(TypedRounding& typed, const SheetCell& cell, const ColumnUnit& unit)
{
    TypedRounding one = NOTHING_TYPED;
    note_typed_share(one, cell.bytes, cell.length);
    int decimals = one.decimals - (unit.kind == UnitKind::none ? 0 : unit.exponent);
    if (decimals > 22) decimals = 22;
    if (typed.shares == 0 || decimals > typed.decimals) typed.decimals = decimals;
    ++typed.shares;
    int scale = unit.kind == UnitKind::none ? 0 : -unit.exponent;
    if (scale < 0 || scale >= TYPED_SCALES) scale = TYPED_SCALES - 1;
    typed.by_scale = true;
    int& finest = typed.scale_decimals[scale];
    if (typed.scale_shares[scale] == 0 || decimals > finest) finest = decimals;
    ++typed.scale_shares[scale];
}

// Reads a row's shares into its entry, in column order, from component from: an empty
// cell is 0, and so is one below the detection limit or not determined; bal is the
// remainder. False where a cell is neither a share nor bal, or bal comes twice. Each
// share's typed decimals go with it, for the sum's allowance.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
bool read_row_shares(const SheetRecord& record, SheetHeader& header, const Direction& direction, int from,
                     SheetRow& row)
{
    if (header.mark == '\0') tell_mark(record, header);
    CompositionEntry& entry = row.entry;
    entry.n = header.components - from;
    entry.typed = NOTHING_TYPED;
    entry.remainder_as_it_comes = false;
    row.covered_typed = NOTHING_TYPED;
    row.covered_sum = 0.0;
    row.loi = 0.0;
    row.total = 0.0;
    row.total_given = false;
    for (int c = from; c < header.components; ++c) {
        int k = c - from;
        const SheetCell& cell = record.cell[header.column[c]];
        const ColumnUnit& unit = header.units[c];
        entry.symbols[k] = make_element_symbol(header.texts[c]);
        entry.weights[k] = header.formulas[c].molar_mass;
        entry.shares[k] = 0.0;
        row.nothing[k] = 0;
        bool below_limit = false;
        if (cell.length == 0) continue;
        if (is_nothing_found(cell.bytes, cell.length, below_limit)) {
            row.nothing[k] = below_limit ? 1 : 2;
            continue;
        }
        if (is_balance(cell)) {
            if (row.balance >= 0) {
                row.two_balances = true;
                return false;
            }
            row.balance = k;
            continue;
        }
        double share = 0.0;
        bool read = read_cell_share(header, cell, share, row.ambiguous);
        if (read) share = to_base(share, unit);
        if (!read || share_out_of_range(share, direction)) {
            row.ambiguous_column = header.column[c];
            row.report.token = cell_token(cell);
            set_fault(row.report, read ? Fault::share_out_of_range : Fault::share_not_a_number, k);
            return false;
        }
        entry.shares[k] = share;
        note_scaled_share(entry.typed, cell, unit);
        if (covered_by_total(unit)) {
            row.covered_sum = row.covered_sum + share;
            note_scaled_share(row.covered_typed, cell, unit);
        }
    }
    for (int i = header.names || from > 0 ? 1 : 0; i < header.cells; ++i) {
        if (header.roles[i] != ColumnRole::total && header.roles[i] != ColumnRole::loi) continue;
        const SheetCell& cell = record.cell[i];
        bool below_limit = false;
        if (cell.length == 0 || is_nothing_found(cell.bytes, cell.length, below_limit)) continue;
        double value = 0.0;
        bool loi = header.roles[i] == ColumnRole::loi;
        ColumnUnit unit = loi ? ColumnUnit{UnitKind::none, 0, nullptr, 0} : header.total_unit;
        // In range once scaled: a total in at% is 100 of them.
        bool read = read_cell_share(header, cell, value, row.ambiguous);
        if (read) value = to_base(value, unit);
        if (!read || !(value >= -direction.total && value <= 2 * direction.total)) {
            row.ambiguous_column = i;
            row.report.token = cell_token(cell);
            set_fault(row.report, Fault::share_not_a_number, -1 - i);
            return false;
        }
        if (loi) {
            row.loi = value;
            note_scaled_share(entry.typed, cell, unit);
            row.covered_sum = row.covered_sum + value;
            note_scaled_share(row.covered_typed, cell, unit);
        } else {
            row.total = value;
            row.total_given = true;
            note_scaled_share(row.covered_typed, cell, unit);
        }
    }
    return true;
}

// Total iron beside FeO or Fe2O3, both with a share in the row: the iron would count twice.
bool iron_counts_twice(const SheetRecord& record, const SheetHeader& header, int from, SheetRow& row)
{
    int total = -1;
    int plain = -1;
    for (int c = from; c < header.components; ++c) {
        const SheetCell& cell = record.cell[header.column[c]];
        bool no_share = row.entry.shares[c - from] == 0.0 && !is_balance(cell);
        if (cell.length == 0 || row.nothing[c - from] != 0 || no_share) continue;
        const Token& text = header.texts[c];
        if (is_total_iron(text)) total = c;
        bool oxide = (text.length == 3 && std::memcmp(text.bytes, "FeO", 3) == 0) ||
                     (text.length == 5 && std::memcmp(text.bytes, "Fe2O3", 5) == 0);
        if (oxide) plain = c;
    }
    if (total < 0 || plain < 0) return false;
    row.iron[0] = total;
    row.iron[1] = plain;
    return true;
}

void start_row(const SheetRecord& record, const SheetHeader& header, SheetRow& row)
{
    row.report = FaultReport{};
    row.report.token.length = 0;
    row.balance = -1;
    row.wrong_cells = record.cells != header.cells;
    row.two_balances = false;
    row.sum_off = false;
    row.iron_twice = false;
    row.total_off = false;
    row.ambiguous = false;
}

// True where a row's shares, from component from on, add up: bal among them, or their sum
// (LOI's with it) the total within its typed rounding.
bool row_adds_up(const SheetRecord& record, SheetHeader& header, const Direction& direction, int from, SheetRow& row)
{
    start_row(record, header, row);
    if (record.fault != RecordFault::none || row.wrong_cells) return false;
    if (!read_row_shares(record, header, direction, from, row)) return false;
    if (row.balance >= 0) return true;
    double sum = row.loi;
    for (int k = 0; k < row.entry.n; ++k) sum = sum + row.entry.shares[k];
    return std::fabs(sum - direction.total) <= sum_allowance(row.entry.typed, direction);
}

// Reads a row's shares and converts them. False where it gives no result; a row without
// bal whose sum is not the total gives none, except with normalize.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
bool convert_row(const SheetRecord& record, SheetHeader& header, const Direction& direction, bool normalize,
                 SheetRow& row)
{
    start_row(record, header, row);
    if (record.fault != RecordFault::none || row.wrong_cells) return false;
    if (!read_row_shares(record, header, direction, 0, row)) return false;
    if (iron_counts_twice(record, header, 0, row)) {
        row.iron_twice = true;
        return false;
    }
    // LOI is part of the total, and no part of what is converted.
    Direction without_loi = direction;
    without_loi.total = direction.total - row.loi;
    int remainder = row.balance >= 0 ? row.balance : NO_REMAINDER;
    CompositionVerdict verdict = convert_composition(row.entry, without_loi, remainder, header.formulas);
    if (take_weight_fault(row.report, verdict)) return false;
    if (verdict.remainder_negative) {
        row.report.token = header.texts[row.balance];
        row.report.sum = typed_sum(row.entry, row.balance) + row.loi;
        row.report.sum_decimals = row.entry.typed.decimals;
        set_fault(row.report, Fault::negative_last, row.balance);
        return false;
    }
    row.sum = verdict.given_sum + row.loi;
    if (verdict.sum_off && !normalize) {
        row.sum_off = true;
        return false;
    }
    if (!verdict.convertible ||
        (header.basis.n > 0 && !compute_element_basis(header.basis, row.entry, header.formulas, direction))) {
        set_fault(row.report, Fault::not_convertible, 0);
        return false;
    }
    if (row.balance >= 0) row.covered_sum = row.covered_sum + row.entry.shares[row.balance];
    if (row.total_given && std::fabs(row.covered_sum - row.total) > sum_allowance(row.covered_typed, direction)) {
        row.total_off = true;
        return false;
    }
    if (verdict.sum_off) {
        if (header.normalized == 0 || row.sum < header.smallest_sum) header.smallest_sum = row.sum;
        if (header.normalized == 0 || row.sum > header.largest_sum) header.largest_sum = row.sum;
        if (header.normalized == 0 || row.entry.typed.decimals > header.sum_decimals) {
            header.sum_decimals = row.entry.typed.decimals;
        }
        ++header.normalized;
    }
    for (int k = 0; k < header.components; ++k) {
        if (row.nothing[k] != 0) ++header.zero_cells[k][row.nothing[k] - 1];
    }
    return true;
}

// A number's text as the sheet writes it: its decimal point as the sheet's decimal mark.
void use_decimal_mark(const SheetHeader& header, char* text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '.') text[i] = written_mark(header);
    }
}

// A sum as precise as its shares were typed (99.98, not 99.97999999999999), with the
// sheet's decimal mark.
void write_typed_sum(const SheetHeader& header, double sum, int decimals, char (&out)[VALUE_TEXT_SIZE])
{
    write_share_sum(sum, decimals, out);
    use_decimal_mark(header, out, std::strlen(out));
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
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
    } else if (row.iron_twice) {
        char total[TOKEN_SHOWN_SIZE];
        char plain[TOKEN_SHOWN_SIZE];
        describe_token(header.texts[row.iron[0]], total);
        describe_token(header.texts[row.iron[1]], plain);
        console_error("%s전체 철과 산화철 칸을 모두 채우면 철을 두 번 셉니다:\n  %s, %s\n"
                      "둘 가운데 한 칸만 채우고 다시 실행하세요.\n",
                      where, total, plain);
    } else if (row.sum_off) {
        char sum[VALUE_TEXT_SIZE];
        write_typed_sum(header, row.sum, row.entry.typed.decimals, sum);
        console_error("%s%s %s입니다.\n%s이 되게 고치거나, 나머지인 성분이 있으면 그 칸에 bal을 적으세요.\n", where,
                      texts.share_sum_is, sum, texts.total);
        console_error("%s", NORMALIZE_HINT);
    } else if (row.total_off) {
        int exponent = header.total_unit.kind == UnitKind::none ? 0 : header.total_unit.exponent;
        double scale = 1.0;
        for (int e = exponent; e < 0; ++e) scale = scale * 10.0;
        char typed[VALUE_TEXT_SIZE];
        char sum[VALUE_TEXT_SIZE];
        const SheetCell& cell = record.cell[header.total_column];
        std::size_t n = cell.length < SHEET_CELL_BYTES ? cell.length : SHEET_CELL_BYTES - 1;
        std::memcpy(typed, cell.bytes, n);
        typed[n] = '\0';
        // As many decimals as show the sum apart from the total (99.988, not 100.0 beside 100).
        int decimals = row.covered_typed.decimals + exponent;
        for (;; ++decimals) {
            char total[VALUE_TEXT_SIZE];
            write_share_sum(row.total * scale, decimals, total);
            write_share_sum(row.covered_sum * scale, decimals, sum);
            if (decimals >= 6 || std::strcmp(total, sum) != 0) break;
        }
        write_typed_sum(header, row.covered_sum * scale, decimals, sum);
        console_error("%s합계 칸의 값과 다른 칸을 더한 값이 다릅니다.\n  합계 칸: %s, 더한 값: %s\n"
                      "합계 칸이나 값을 고치고 다시 실행하세요.\n",
                      where, typed, sum);
    } else if (row.ambiguous) {
        const SheetCell& cell = record.cell[row.ambiguous_column];
        char thousands[SHEET_CELL_BYTES + 1];
        char decimal[SHEET_CELL_BYTES + 1];
        std::size_t t = 0;
        for (std::size_t i = 0; i < cell.length; ++i) {
            if (cell.bytes[i] != ',') thousands[t++] = cell.bytes[i];
            decimal[i] = cell.bytes[i] == ',' ? '.' : cell.bytes[i];
        }
        thousands[t] = '\0';
        decimal[cell.length] = '\0';
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(cell_token(cell), shown);
        console_error("%s%d번째 칸의 쉼표가 천 단위인지 소수점인지 알 수 없습니다:\n"
                      "  %s (%s 또는 %s)\n"
                      "천 단위 쉼표는 지우고, 소수점은 '.'으로 적으세요.\n",
                      where, row.ambiguous_column + 1, shown, thousands, decimal);
    } else if (row.report.element < 0) {
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(row.report.token, shown);
        console_error("%s%d번째 칸의 값이 숫자가 아닙니다:\n  %s\n", where, -row.report.element, shown);
        console_error("값은 숫자로 적으세요(소수점은 '%c').\n", written_mark(header));
    } else {
        // A share's fault names its own cell: other columns may stand between components.
        bool share = row.report.fault == Fault::share_not_a_number || row.report.fault == Fault::share_out_of_range;
        if (share) {
            FaultReport report = row.report;
            int k = report.element;
            report.element = 0;
            report_fault(report, table, direction, where, header.column[k] + 1, &header.texts[k], written_mark(header));
        } else {
            report_fault(row.report, table, direction, where, header.names ? 2 : 1, header.texts);
        }
    }
}

// The value that a column writes: its result in its unit, converted.
double written_value(const SheetHeader& header, const SheetRow& row, int k)
{
    return from_base(row.entry.results[k], header.units[k]);
}

// A value with the sheet's decimal mark: in quotes where that is its separator too.
void write_value(const Sheet& sheet, const SheetHeader& header, double value, bool full)
{
    char text[VALUE_TEXT_SIZE];
    std::size_t length = format_value(value, full, text);
    use_decimal_mark(header, text, length);
    bool quoted = written_mark(header) == sheet.separator;
    if (quoted) console_bytes("\"", 1);
    console_bytes(text, length);
    if (quoted) console_bytes("\"", 1);
}

// A word cell as it came, where the record could be read.
void write_words(const Sheet& sheet, const SheetRecord& record, int i)
{
    if (record.fault != RecordFault::none || i >= record.cells) return;
    write_cell(sheet, record.cell[i].bytes, record.cell[i].length, record.cell[i].quoted);
}

// A row written back in the header's shape, the results where it has them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
void write_row(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, const SheetRow* row, bool full)
{
    bool first = true;
    if (header.names) {
        // A record that could not be split keeps no name: its first cell may run on.
        if (record.fault == RecordFault::none) console_bytes(record.first, record.first_length);
        first = false;
    }
    if (header.basis.n > 0) {
        for (int i = 1; i < header.cells && header.names; ++i) {
            if (header.roles[i] != ColumnRole::words) continue;
            write_separator(sheet);
            write_words(sheet, record, i);
        }
        for (int v = 0; v < header.basis.n; ++v) {
            if (!first) write_separator(sheet);
            first = false;
            if (row != nullptr) write_value(sheet, header, header.basis.results[v], full);
        }
        write_line_end(record);
        return;
    }
    int k = 0;
    for (int i = header.names ? 1 : 0; i < header.cells; ++i) {
        if (!first) write_separator(sheet);
        first = false;
        ColumnRole role = header.roles[i];
        if (role == ColumnRole::component) {
            if (row != nullptr) write_value(sheet, header, written_value(header, *row, k), full);
            ++k;
        } else if (role == ColumnRole::words) {
            write_words(sheet, record, i);
        } else if (role == ColumnRole::total && row != nullptr) {
            // The sum of the values written in the columns it covers.
            double sum = 0.0;
            for (int c = 0; c < header.components; ++c) {
                if (!covered_by_total(header.units[c])) continue;
                char text[VALUE_TEXT_SIZE];
                std::size_t length = format_value(written_value(header, *row, c), full, text);
                double written = 0.0;
                if (parse_number(text, length, written)) sum = sum + written;
            }
            write_value(sheet, header, sum, full);
        }
    }
    write_line_end(record);
}

// Says that the first column could be sample numbers or a component's shares.
void report_numbers_or_shares(const SheetRecord& record, const SheetHeader& header)
{
    char shown[TOKEN_SHOWN_SIZE];
    describe_token(header.headings[0].component, shown);
    console_error("compconv: %ld번째 줄: 첫 열이 시료 번호인지 성분인지 알 수 없습니다: %s\n"
                  "시료 번호이면 --names를, 성분이면 --no-names를 붙여 다시 실행하세요.\n",
                  record.line, shown);
}

// Where a row shows it, says that the first column could be sample numbers or a
// component's shares: a whole number there beside a share that is not whole, and no row
// before with anything but a whole number there. A row with a share there that is not
// whole tells that the column is a component.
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
    report_numbers_or_shares(record, header);
    return true;
}

// A first column that counts up by one over its first numbered rows (1, 2, 3 or 101, 102,
// 103) is the samples' numbers where only that reading lets those rows add up, a component
// where only that one does, and either where both do: false, after its message, then.
// With normalize every sum is taken, and such a column is never told.
bool judge_counting_up(const SheetRecord* held, int count, SheetHeader& header, const Direction& direction,
                       bool normalize, SheetRow& row)
{
    if (!header.may_count_up) return true;
    const SheetRecord* numbered[COUNTING_ROWS];
    int n = 0;
    for (int r = 0; r < count && n < COUNTING_ROWS; ++r) {
        if (held[r].fault == RecordFault::none && held[r].cells == header.cells && held[r].cell[0].length > 0) {
            numbered[n++] = &held[r];
        }
    }
    if (n < COUNTING_ROWS) return true;
    double last = 0.0;
    for (int r = 0; r < COUNTING_ROWS; ++r) {
        double number = 0.0;
        if (!is_sample_number(numbered[r]->cell[0], number) || (r > 0 && number != last + 1.0)) return true;
        last = number;
    }
    if (normalize) {
        report_numbers_or_shares(*numbered[COUNTING_ROWS - 1], header);
        return false;
    }
    bool as_names = true;
    bool as_shares = true;
    for (int r = 0; r < COUNTING_ROWS; ++r) {
        as_names = as_names && row_adds_up(*numbered[r], header, direction, 1, row);
        as_shares = as_shares && row_adds_up(*numbered[r], header, direction, 0, row);
    }
    if (as_names && as_shares) {
        report_numbers_or_shares(*numbered[COUNTING_ROWS - 1], header);
        return false;
    }
    if (as_names) {
        take_first_as_names(header);
    } else {
        header.judged_component = false;
        header.may_count_up = false;
    }
    return true;
}

// A name's quote that ran on over rows: a first cell that holds a line end and, inside its
// quotes, as many separators as the header. The rows it took are written empty, each with
// its line end, and named on standard error.
bool answer_stray_quote(const Sheet& sheet, const SheetRecord& record, const SheetHeader& header, bool full)
{
    if (!header.names || record.fault != RecordFault::none || sheet.separator == 0) return false;
    int separators = 0;
    long lines = 1;
    for (std::size_t i = 0; i < record.first_length; ++i) {
        if (record.first[i] == sheet.separator) ++separators;
        if (record.first[i] == '\n') ++lines;
    }
    if (lines == 1 || separators < header.cells - 1) return false;
    SheetRecord empty;
    empty.fault = RecordFault::unclosed_quote;
    empty.cells = header.cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < record.first_length; ++i) {
        if (record.first[i] != '\n') continue;
        empty.line_end_length = 0;
        if (i > start && record.first[i - 1] == '\r') empty.line_end[empty.line_end_length++] = '\r';
        empty.line_end[empty.line_end_length++] = '\n';
        write_row(sheet, empty, header, nullptr, full);
        start = i + 1;
    }
    std::memcpy(empty.line_end, record.line_end, 2);
    empty.line_end_length = record.line_end_length;
    write_row(sheet, empty, header, nullptr, full);
    console_error("compconv: %ld번째 줄 첫 칸의 큰따옴표가 %ld번째 줄에서야 닫혀 %ld줄이\n"
                  "한 칸으로 읽혔습니다. 이 줄들은 변환하지 않았습니다.\n"
                  "이름의 큰따옴표를 닫거나 지우고 다시 실행하세요.\n",
                  record.line, record.line + lines - 1, lines);
    return true;
}

// True where a cell holds a word: text that is no share, bal or empty analysis.
bool is_word(const SheetCell& cell)
{
    if (cell.length == 0 || cell.length > SHEET_CELL_BYTES || is_balance(cell)) return false;
    bool below_limit = false;
    if (is_nothing_found(cell.bytes, cell.length, below_limit)) return false;
    char text[SHEET_CELL_BYTES];
    for (std::size_t i = 0; i < cell.length; ++i) text[i] = cell.bytes[i] == ',' ? '.' : cell.bytes[i];
    double number = 0.0;
    return !parse_number(text, cell.length, number);
}

// At the first row: a heading that is no formula heads words where the row has one under
// it. False, after the heading's fault, where it has not.
bool tell_word_columns(const SheetRecord& record, SheetHeader& header, const ElementTable& table)
{
    for (int i = 1; i < header.cells; ++i) {
        if (header.roles[i] != ColumnRole::words_unless_number) continue;
        if (record.fault != RecordFault::none || record.cells != header.cells || !is_word(record.cell[i])) {
            report_heading_fault(table, header, i);
            return false;
        }
        header.roles[i] = ColumnRole::words;
    }
    return true;
}

// One row after the header, converted and written, or written empty with its reason. A
// row that ran on over lines and gives no result, with no name to keep its line ends, is
// a quote left open (where it is the row read last): its other lines are rows of their own.
bool answer_row(Sheet& sheet, SheetRecord& record, SheetHeader& header, SheetRow& row, const ElementTable& table,
                const Direction& direction, bool full, bool normalize, bool last_read)
{
    if (empty_record(record)) {
        // A blank line stays one; empty cells are an empty row of the answer's shape.
        if (record.cells > 1) write_row(sheet, record, header, nullptr, full);
        if (record.cells == 1) write_line_end(record);
        return true;
    }
    if (answer_stray_quote(sheet, record, header, full)) return false;
    if (convert_row(record, header, direction, normalize, row)) {
        write_row(sheet, record, header, &row, full);
        return true;
    }
    if (!header.names && last_read) take_as_left_open(sheet, record);
    write_row(sheet, record, header, nullptr, full);
    report_row(record, header, row, table, direction);
    return false;
}

// After the rows: each column's cells read as 0, and why.
void report_zero_cells(const SheetHeader& header)
{
    for (int k = 0; k < header.components; ++k) {
        long below = header.zero_cells[k][0];
        long not_determined = header.zero_cells[k][1];
        if (below == 0 && not_determined == 0) continue;
        char shown[TOKEN_SHOWN_SIZE];
        describe_token(header.texts[k], shown);
        console_error("compconv: %d번째 열(%s)에서 %ld칸을 0으로 읽었습니다:\n ", header.column[k] + 1, shown,
                      below + not_determined);
        if (below > 0) console_error(" 검출 한계 미만(<, b.d.l.) %ld칸", below);
        if (below > 0 && not_determined > 0) console_error(",");
        if (not_determined > 0) console_error(" 분석하지 않은 값(n.d., -) %ld칸", not_determined);
        console_error("\n");
    }
}

// After the rows, with --normalize: how far the rows taken by their proportions were from
// their total.
void report_normalized(const SheetHeader& header, const Direction& direction)
{
    if (header.normalized == 0) return;
    char smallest[VALUE_TEXT_SIZE];
    char largest[VALUE_TEXT_SIZE];
    write_typed_sum(header, header.smallest_sum, header.sum_decimals, smallest);
    write_typed_sum(header, header.largest_sum, header.sum_decimals, largest);
    console_error("compconv: --normalize: %ld줄은 값의 비율을 그대로 두고 합을 %s에 맞췄습니다.\n"
                  "  맞추기 전 %s: 가장 작은 값 %s, 가장 큰 값 %s\n",
                  header.normalized, direction_texts(direction).total, direction_texts(direction).share_sum_name,
                  smallest, largest);
}

}  // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): to be split into the steps it takes
int answer_sheet(InputReader& input, const ElementTable& table, const Direction& direction, bool elements, bool full,
                 bool normalize, FirstColumn first_column)
{
    Sheet sheet;
    answer_in_input_form(input, false);  // the sheet writes its UTF-8 mark with its header
    start_sheet(sheet, input);
    SheetRecord header_record;
    SheetHeader header;
    bool read = read_record(sheet, header_record);
    long blank_before = 0;
    while (read && empty_record(header_record) && header_record.cells == 1) {
        ++blank_before;
        read = read_record(sheet, header_record);
    }
    if (!read) {
        if (input_failed(input)) return report_unreadable_lines("compconv", 1);
        console_error("compconv: 표준 입력에 표가 없습니다. 첫 줄에 성분의 화학식을 칸마다 적은\n"
                      "머리글을 두고, 줄마다 시료 하나를 적으세요.\n");
        return 1;
    }
    header.basis.n = 0;
    if (!read_header(header_record, table, direction, elements, first_column, header)) return 1;
    header.mark = decimal_mark(sheet) == ',' ? ',' : '\0';
    header.points_too = header.mark == ',';
    // The first rows are held until they tell what the first column holds, where it may be
    // sample numbers, and the decimal mark, where the sheet has not told it: the rows before
    // are then written with it too.
    SheetRecord held[HELD_ROWS];
    int count = 0;
    int numbered = 0;
    bool more = true;
    while (count < HELD_ROWS && ((header.may_count_up && numbered < COUNTING_ROWS) || header.mark == '\0')) {
        if (!read_record(sheet, held[count])) {
            more = false;
            break;
        }
        const SheetRecord& h = held[count++];
        if (h.fault == RecordFault::none && h.cells == header.cells && h.cell[0].length > 0) ++numbered;
        if (h.fault == RecordFault::none) tell_mark(h, header);
        if (sheet.ran_on) break;
    }
    SheetRow row;
    if (!judge_counting_up(held, count, header, direction, normalize, row)) return 1;
    // The header waits for the first row where that row could refuse the sheet: nothing
    // is written of a sheet refused at its first row.
    bool written = false;
    long blank_lines = 0;
    int status = 0;
    SheetRecord record;
    for (int r = 0;; ++r) {
        SheetRecord* current = &record;
        bool last_read = true;
        if (r < count) {
            current = &held[r];
            last_read = r == count - 1;
        } else if (!more || !read_record(sheet, record)) {
            break;
        }
        if (report_sample_numbers(*current, header)) return 1;
        if (!written) {
            if (header.judged_component && empty_record(*current) && current->cells == 1) {
                ++blank_lines;
                continue;
            }
            if (!tell_word_columns(*current, header, table)) return 1;
            write_header(sheet, header_record, header, elements, blank_before);
            for (long b = 0; b < blank_lines; ++b) write_line_end(header_record);
            written = true;
        }
        if (!answer_row(sheet, *current, header, row, table, direction, full, normalize, last_read)) status = 1;
    }
    if (!written) {
        if (header.cells > 1 && !tell_word_columns(header_record, header, table)) return 1;
        write_header(sheet, header_record, header, elements, blank_before);
        for (long b = 0; b < blank_lines; ++b) write_line_end(header_record);
    }
    report_zero_cells(header);
    report_normalized(header, direction);
    return input_failed(input) ? report_unreadable_lines("compconv", sheet.next_line) : status;
}

}  // namespace compconv
