// The element table: symbols from file1.txt, atomic weights from file2.txt.
#pragma once

#include <optional>

#include "console.h"

constexpr int MAX_ELEMENTS = 100;

// Two bytes made from a token: its first byte, and its second or a zero byte.
struct ElementSymbol {
    char bytes[2];
};

ElementSymbol make_element_symbol(const Token& token);

// Equal when both bytes are equal: exact and case-sensitive.
bool same_symbol(ElementSymbol a, ElementSymbol b);

// The symbol as it can stand in a message: printable ASCII as it is, other bytes as \xNN.
void describe_symbol(ElementSymbol symbol, char* out, std::size_t capacity);

struct ElementTable {
    ElementSymbol symbols[MAX_ELEMENTS];
    double weights[MAX_ELEMENTS];  // weights[i] belongs to symbols[i]
    int count;
};

enum class LoadStatus {
    loaded,
    symbols_unopened,   // file1.txt could not be opened
    weights_unopened,   // file2.txt could not be opened
    weight_unreadable,  // file2.txt ends, or holds something that is not a number, too early
};

struct LoadReport {
    LoadStatus status;
    long long symbols_found;  // tokens in file1.txt; only the first MAX_ELEMENTS are kept
    int failed_index;         // weight_unreadable: the entry whose weight could not be read
};

// Reads file1.txt to the end, then count numbers from file2.txt, both from the working
// directory. The table is usable only where the status is loaded.
LoadReport load_element_table(ElementTable& table);

// The weight of the last entry, in file order, whose symbol equals symbol.
std::optional<double> find_atomic_weight(const ElementTable& table, ElementSymbol symbol);
