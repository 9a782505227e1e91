// Loading the element table and looking symbols up in it.
#include "element_table.h"

#include <cstdio>
#include <cstring>

namespace {

char lower_case(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Longer than any path the system opens.
constexpr std::size_t PATH_CAPACITY = 8192;

// The path of a table file: its bare name in the working directory, or the name in
// directory. False where the path would not fit.
bool table_file_path(const char* directory, const char* name, char (&path)[PATH_CAPACITY])
{
    if (directory == nullptr) {
        std::snprintf(path, sizeof path, "%s", name);
        return true;
    }
    std::size_t length = std::strlen(directory);
    bool separated = length > 0 && (directory[length - 1] == '/' || directory[length - 1] == '\\');
    int n = std::snprintf(path, sizeof path, "%s%s%s", directory, separated ? "" : "/", name);
    return n > 0 && static_cast<std::size_t>(n) < sizeof path;
}

}  // namespace

ElementSymbol make_element_symbol(const Token& token)
{
    return ElementSymbol{{token.length > 0 ? token.bytes[0] : '\0', token.length > 1 ? token.bytes[1] : '\0'}};
}

Token symbol_token(ElementSymbol symbol)
{
    Token token;
    token.bytes[0] = symbol.bytes[0];
    token.bytes[1] = symbol.bytes[1];
    token.length = symbol.bytes[1] == '\0' ? 1 : 2;
    return token;
}

bool same_symbol(ElementSymbol a, ElementSymbol b)
{
    return a.bytes[0] == b.bytes[0] && a.bytes[1] == b.bytes[1];
}

LoadReport load_element_table(ElementTable& table, const char* directory)
{
    table.count = 0;
    LoadReport report{LoadStatus::loaded, 0, 0, {}, {}};
    InputReader reader;
    // The tokens as read, so that a message can name the one whose weight is missing.
    Token tokens[MAX_ELEMENTS];

    char path[PATH_CAPACITY];
    if (!table_file_path(directory, "file1.txt", path) || !reader_open_file(reader, path)) {
        report.status = LoadStatus::symbols_unreadable;
        return report;
    }
    skip_byte_order_mark(reader);
    Token token;
    ReadStatus status;
    while ((status = read_token(reader, token)) == ReadStatus::ok) {
        if (report.symbols_found < MAX_ELEMENTS) {
            tokens[report.symbols_found] = token;
            table.symbols[report.symbols_found] = make_element_symbol(token);
        }
        ++report.symbols_found;
    }
    reader_close_file(reader);
    if (status == ReadStatus::error) {
        report.status = LoadStatus::symbols_unreadable;
        return report;
    }
    int count = report.symbols_found < MAX_ELEMENTS ? static_cast<int>(report.symbols_found) : MAX_ELEMENTS;
    if (count == 0) {
        report.status = LoadStatus::no_symbols;
        return report;
    }

    if (!table_file_path(directory, "file2.txt", path) || !reader_open_file(reader, path)) {
        report.status = LoadStatus::weights_unreadable;
        return report;
    }
    skip_byte_order_mark(reader);
    for (int i = 0; i < count; ++i) {
        peek_token(reader, report.failed_weight);  // what a message shows where it is no number
        status = read_number(reader, table.weights[i]);
        if (status != ReadStatus::ok) {
            reader_close_file(reader);
            report.status = status == ReadStatus::error ? LoadStatus::weights_unreadable : LoadStatus::weight_invalid;
            report.failed_index = i;
            report.failed_symbol = tokens[i];
            return report;
        }
    }
    reader_close_file(reader);
    table.count = count;
    return report;
}

std::optional<double> find_atomic_weight(const ElementTable& table, ElementSymbol symbol)
{
    // The last match in file order is the first from the end.
    for (int i = table.count - 1; i >= 0; --i) {
        if (same_symbol(table.symbols[i], symbol)) return table.weights[i];
    }
    return std::nullopt;
}

std::optional<ElementSymbol> find_symbol_in_other_case(const ElementTable& table, ElementSymbol symbol)
{
    std::optional<ElementSymbol> found;
    for (int i = 0; i < table.count; ++i) {
        ElementSymbol entry = table.symbols[i];
        if (lower_case(entry.bytes[0]) == lower_case(symbol.bytes[0]) &&
            lower_case(entry.bytes[1]) == lower_case(symbol.bytes[1]) && !same_symbol(entry, symbol)) {
            found = entry;
        }
    }
    return found;
}
