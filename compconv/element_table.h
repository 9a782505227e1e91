// The element table: symbols from file1.txt, atomic weights from file2.txt.
#pragma once

#include <cstddef>
#include <optional>

#include "console.h"

namespace compconv {
using namespace console;

constexpr int MAX_ELEMENTS = 100;

// Two bytes made from a token: its first byte, and its second or a zero byte.
struct ElementSymbol {
    char bytes[2];
};

ElementSymbol make_element_symbol(const Token& token);

// The symbol as a token of one or two bytes, for messages.
Token symbol_token(ElementSymbol symbol);

// Equal when both bytes are equal: exact and case-sensitive.
bool same_symbol(ElementSymbol a, ElementSymbol b);

struct ElementTable {
    ElementSymbol symbols[MAX_ELEMENTS];
    double weights[MAX_ELEMENTS];  // weights[i] belongs to symbols[i]
    // The token in file1.txt was longer than two bytes (Carbon): the dialogue finds it by
    // its first two, the command form not at all.
    bool cut[MAX_ELEMENTS];
    int count;
    bool built_in;  // the standard table built into the program, not the files
    // For the command form's many lookups, made by the loaders: the last entry whose symbol
    // begins with each byte, and for each entry the one before it that begins with the
    // same byte (-1 for none). A table made by hand has indexed false and is scanned whole.
    bool indexed;
    short last_with_first[256];
    short previous_with_first[MAX_ELEMENTS];
};

enum class LoadStatus {
    loaded,
    symbols_unreadable,  // file1.txt could not be opened or read
    weights_unreadable,  // file2.txt could not be opened or read
    weight_invalid,      // file2.txt ends, or holds something that is not a number, too early
    no_symbols,          // file1.txt holds no symbol; file2.txt is not read
    symbols_utf16,       // file1.txt is UTF-16, which a table is not read in
    weights_utf16,       // file2.txt is UTF-16
};

struct LoadReport {
    LoadStatus status;
    long long symbols_found;         // tokens in file1.txt; only the first MAX_ELEMENTS are kept
    int failed_index;                // weight_invalid: the entry whose weight could not be read
    Token failed_symbol;             // weight_invalid: that entry's token in file1.txt
    Token failed_weight;             // weight_invalid: the token read in its place (length 0 at the end)
    int cut_count;                   // kept symbols made from a token longer than two bytes
    Token cut_tokens[MAX_ELEMENTS];  // those tokens, in file order
};

// Reads file1.txt to the end, then count numbers from file2.txt, both from the working
// directory, or from directory where one is given. The table is usable only where the
// status is loaded.
LoadReport load_element_table(ElementTable& table, const char* directory = nullptr);

// The table of standard atomic weights that is built into the program.
void load_standard_table(ElementTable& table);

// Where a symbol was looked for, for messages: "file1.txt", or the built-in table's name.
const char* table_name(const ElementTable& table);

// The weight of the last entry, in file order, whose symbol equals symbol.
std::optional<double> find_atomic_weight(const ElementTable& table, ElementSymbol symbol);

// The same among the entries that file1.txt gave whole, for the command form, where a
// symbol is its whole token: a cut entry (Carbon) is found by no symbol.
std::optional<double> find_whole_symbol(const ElementTable& table, ElementSymbol symbol);

// A token as the command form reads a lone symbol: one byte, or two that hold no zero
// byte, and found whole in the table.
std::optional<double> find_symbol_token(const ElementTable& table, const Token& token);

// The same for a text of length bytes.
std::optional<double> find_symbol_text(const ElementTable& table, const char* bytes, std::size_t length);

// The symbol of the last entry that differs from symbol in the case of its letters alone
// (Fe for fe or FE), as a hint where symbol itself is not in the table.
std::optional<ElementSymbol> find_symbol_in_other_case(const ElementTable& table, ElementSymbol symbol);

}  // namespace compconv
