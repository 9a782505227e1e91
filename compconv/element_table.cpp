// Loading the element table and looking symbols up in it.
#include "element_table.h"

#include <cstdio>
#include <cstring>

#include "standard_table.h"

namespace compconv {
using namespace console;

namespace {

// Longer than any path the system opens.
constexpr std::size_t PATH_CAPACITY = 8192;

// The path of a table file: its bare name in the working directory, or the name in
// directory. False where the path would not fit.
bool table_file_path(const char* directory, const char* name, char (&path)[PATH_CAPACITY])
{
    // Without a directory the bare name is used, so the file is opened from the working directory,
    // and a name of this length always fits.
    if (directory == nullptr) {
        std::snprintf(path, sizeof path, "%s", name);
        return true;
    }
    std::size_t length = std::strlen(directory);
    // A directory that already ends in a slash or backslash gets no extra separator, so "data/"
    // and "data" both give "data/file1.txt".
    bool separated = length > 0 && (directory[length - 1] == '/' || directory[length - 1] == '\\');
    int n = std::snprintf(path, sizeof path, "%s%s%s", directory, separated ? "" : "/", name);
    // snprintf returns the length it would have written, so a result of PATH_CAPACITY or more
    // means the path was cut short and is refused.
    return n > 0 && static_cast<std::size_t>(n) < sizeof path;
}

// The lookup by first byte, once the entries are in.
void index_symbols(ElementTable& table)
{
    // -1 marks a first byte with no entry, and it ends the chain walk in find_whole_symbol.
    for (short& last : table.last_with_first) last = -1;
    // Going in file order, each entry links to the one before it with the same first byte, so a
    // chain followed from last_with_first runs from the last entry to the first. For Fe, F, Fe:
    // last_with_first['F'] is 2, then previous_with_first gives 1, 0, -1.
    for (int i = 0; i < table.count; ++i) {
        // The cast makes bytes above 0x7F index slots 128 to 255 instead of negative ones.
        unsigned char first = static_cast<unsigned char>(table.symbols[i].bytes[0]);
        table.previous_with_first[i] = table.last_with_first[first];
        table.last_with_first[first] = static_cast<short>(i);
    }
    table.indexed = true;
}

}  // namespace

ElementSymbol make_element_symbol(const Token& token)
{
    // A token of length 0 gives two zero bytes, and a token longer than two is cut to its first
    // two.
    return ElementSymbol{{token.length > 0 ? token.bytes[0] : '\0', token.length > 1 ? token.bytes[1] : '\0'}};
}

Token symbol_token(ElementSymbol symbol)
{
    Token token;
    token.bytes[0] = symbol.bytes[0];
    token.bytes[1] = symbol.bytes[1];
    // A zero second byte is read as a one-letter symbol.
    token.length = symbol.bytes[1] == '\0' ? 1 : 2;
    return token;
}

bool same_symbol(ElementSymbol a, ElementSymbol b)
{
    return a.bytes[0] == b.bytes[0] && a.bytes[1] == b.bytes[1];
}

LoadReport load_element_table(ElementTable& table, const char* directory)
{
    // The table is reset first, so any failed load leaves count 0 and indexed false.
    table.count = 0;
    table.built_in = false;
    table.indexed = false;
    // Field by field: the cut tokens' array is large, and only its first cut_count are read.
    LoadReport report;
    report.status = LoadStatus::loaded;
    report.symbols_found = 0;
    report.failed_index = 0;
    report.failed_symbol.length = 0;
    report.failed_weight.length = 0;
    report.cut_count = 0;
    InputReader reader;
    // The tokens as read, so that a message can name the one whose weight is missing.
    Token tokens[MAX_ELEMENTS];

    char path[PATH_CAPACITY];
    if (!table_file_path(directory, "file1.txt", path) || !reader_open_file(reader, path)) {
        report.status = LoadStatus::symbols_unreadable;
        return report;
    }
    Token token;
    ReadStatus status;
    // Every token is counted, even past MAX_ELEMENTS, so the report can say how many the file
    // held. Only the first MAX_ELEMENTS are stored.
    while ((status = read_token(reader, token)) == ReadStatus::ok) {
        if (report.symbols_found < MAX_ELEMENTS) {
            tokens[report.symbols_found] = token;
            table.symbols[report.symbols_found] = make_element_symbol(token);
            table.cut[report.symbols_found] = token.length > 2;
            // cut_count rises only for stored entries, so it stays within MAX_ELEMENTS.
            if (token.length > 2) report.cut_tokens[report.cut_count++] = token;
        }
        ++report.symbols_found;
    }
    reader_close_file(reader);
    if (status == ReadStatus::error) {
        // A UTF-16 refusal is told apart from other read errors so that the message can say so.
        report.status = input_refused_utf16(reader) ? LoadStatus::symbols_utf16 : LoadStatus::symbols_unreadable;
        return report;
    }
    // For example, 120 tokens give a count of 100, and only 100 numbers are then read from
    // file2.txt. Any numbers after those are ignored.
    int count = report.symbols_found < MAX_ELEMENTS ? static_cast<int>(report.symbols_found) : MAX_ELEMENTS;
    if (count == 0) {
        report.status = LoadStatus::no_symbols;
        return report;
    }

    if (!table_file_path(directory, "file2.txt", path) || !reader_open_file(reader, path)) {
        report.status = LoadStatus::weights_unreadable;
        return report;
    }
    for (int i = 0; i < count; ++i) {
        // The peek comes before the read so that failed_weight keeps the token that failed. At the
        // end of the file its length is 0.
        peek_token(reader, report.failed_weight);  // what a message shows where it is no number
        status = read_number(reader, table.weights[i]);
        if (status != ReadStatus::ok) {
            reader_close_file(reader);
            // UTF-16 is checked first, then a read error. Anything else is weight_invalid, which
            // covers both an early end and a token that is not a number.
            report.status = input_refused_utf16(reader)   ? LoadStatus::weights_utf16
                            : status == ReadStatus::error ? LoadStatus::weights_unreadable
                                                          : LoadStatus::weight_invalid;
            report.failed_index = i;
            report.failed_symbol = tokens[i];
            return report;
        }
    }
    reader_close_file(reader);
    // count is set only after all the weights are read.
    table.count = count;
    index_symbols(table);
    return report;
}

void load_standard_table(ElementTable& table)
{
    for (int i = 0; i < STANDARD_ELEMENT_COUNT; ++i) {
        const char* symbol = STANDARD_ELEMENTS[i].symbol;
        // For a one-character symbol, [1] is already the zero byte. For an empty string, [1] is
        // never read.
        table.symbols[i] = ElementSymbol{{symbol[0], symbol[0] != '\0' ? symbol[1] : '\0'}};
        table.weights[i] = STANDARD_ELEMENTS[i].weight;
        table.cut[i] = false;
    }
    table.count = STANDARD_ELEMENT_COUNT;
    table.built_in = true;
    index_symbols(table);
}

const char* table_name(const ElementTable& table)
{
    return table.built_in ? "표준 원자량 표" : "file1.txt";
}

// Unlike find_whole_symbol, this lookup also matches cut entries.
std::optional<double> find_atomic_weight(const ElementTable& table, ElementSymbol symbol)
{
    // The last match in file order is the first from the end.
    for (int i = table.count - 1; i >= 0; --i) {
        if (same_symbol(table.symbols[i], symbol)) return table.weights[i];
    }
    return std::nullopt;
}

std::optional<double> find_whole_symbol(const ElementTable& table, ElementSymbol symbol)
{
    // Later entries first, so that the last match in file order is found.
    if (table.indexed) {
        // Only entries with the same first byte are visited, newest first. Their first byte
        // matches by construction, so only the second byte and the cut flag are checked.
        for (int i = table.last_with_first[static_cast<unsigned char>(symbol.bytes[0])]; i >= 0;
             i = table.previous_with_first[i]) {
            if (table.symbols[i].bytes[1] == symbol.bytes[1] && !table.cut[i]) return table.weights[i];
        }
        return std::nullopt;
    }
    // This path is for a table made by hand with indexed false: the whole table is scanned from
    // the end.
    for (int i = table.count - 1; i >= 0; --i) {
        if (same_symbol(table.symbols[i], symbol) && !table.cut[i]) return table.weights[i];
    }
    return std::nullopt;
}

std::optional<double> find_symbol_text(const ElementTable& table, const char* bytes, std::size_t length)
{
    // Length 0, a length over 2, or two bytes whose second is zero all find nothing.
    bool whole = length == 1 || (length == 2 && bytes[1] != '\0');
    if (!whole) return std::nullopt;
    return find_whole_symbol(table, ElementSymbol{{bytes[0], length == 2 ? bytes[1] : '\0'}});
}

std::optional<double> find_symbol_token(const ElementTable& table, const Token& token)
{
    return find_symbol_text(table, token.bytes, token.length);
}

std::optional<ElementSymbol> find_symbol_in_other_case(const ElementTable& table, ElementSymbol symbol)
{
    std::optional<ElementSymbol> found;
    // Every entry is scanned and a later match overwrites an earlier one, so the last variant in
    // file order is returned. An exact match is skipped, so the hint always differs from symbol.
    for (int i = 0; i < table.count; ++i) {
        ElementSymbol entry = table.symbols[i];
        if (ascii_lower_case(entry.bytes[0]) == ascii_lower_case(symbol.bytes[0]) &&
            ascii_lower_case(entry.bytes[1]) == ascii_lower_case(symbol.bytes[1]) && !same_symbol(entry, symbol)) {
            found = entry;
        }
    }
    return found;
}

}  // namespace compconv
