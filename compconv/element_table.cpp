// Loading the element table and looking symbols up in it.
#include "element_table.h"

#include <cstdio>

ElementSymbol make_element_symbol(const Token& token)
{
    return ElementSymbol{{token.head[0], token.head[1]}};
}

bool same_symbol(ElementSymbol a, ElementSymbol b)
{
    return a.bytes[0] == b.bytes[0] && a.bytes[1] == b.bytes[1];
}

void describe_symbol(ElementSymbol symbol, char* out, std::size_t capacity)
{
    std::size_t n = 0;
    for (char byte : symbol.bytes) {
        auto c = static_cast<unsigned char>(byte);
        if (c == 0) break;
        int written = (c >= 0x20 && c < 0x7F) ? std::snprintf(out + n, capacity - n, "%c", c)
                                              : std::snprintf(out + n, capacity - n, "\\x%02X", c);
        if (written < 0 || static_cast<std::size_t>(written) >= capacity - n) break;
        n += static_cast<std::size_t>(written);
    }
    if (n < capacity) out[n] = '\0';
}

LoadReport load_element_table(ElementTable& table)
{
    table.count = 0;
    InputReader reader;

    if (!reader_open_file(reader, "file1.txt")) return {LoadStatus::symbols_unopened, 0, 0};
    long long found = 0;
    Token token;
    while (read_token(reader, token) == ReadStatus::ok) {
        if (found < MAX_ELEMENTS) table.symbols[found] = make_element_symbol(token);
        ++found;
    }
    reader_close_file(reader);
    int count = found < MAX_ELEMENTS ? static_cast<int>(found) : MAX_ELEMENTS;

    if (!reader_open_file(reader, "file2.txt")) return {LoadStatus::weights_unopened, found, 0};
    for (int i = 0; i < count; ++i) {
        if (read_number(reader, table.weights[i]) != ReadStatus::ok) {
            reader_close_file(reader);
            return {LoadStatus::weight_unreadable, found, i};
        }
    }
    reader_close_file(reader);
    table.count = count;
    return {LoadStatus::loaded, found, 0};
}

std::optional<double> find_atomic_weight(const ElementTable& table, ElementSymbol symbol)
{
    std::optional<double> weight;
    for (int i = 0; i < table.count; ++i) {
        if (same_symbol(table.symbols[i], symbol)) weight = table.weights[i];
    }
    return weight;
}
