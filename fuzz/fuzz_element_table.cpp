// The element-table loader on any two files: the input up to the first zero byte is
// file1.txt, the rest file2.txt.
#include <cstdlib>
#include <cstring>

#include "element_table.h"
#include "fuzz_support.h"

using namespace console;
using namespace compconv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The table files are written by name into the working directory, so the process first moves
    // into a fresh directory of its own.
    enter_temporary_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const void* zero = std::memchr(data, 0, size);
    // For input bytes F, e, 0, 5 the zero is at index 2, so split is 2; with no zero byte, split
    // is the whole size.
    std::size_t split =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - data) : size;
    write_whole_file("file1.txt", data, split);
    // The zero byte itself belongs to neither file; without one, rest equals size and file2.txt is
    // empty.
    std::size_t rest = split < size ? split + 1 : size;
    write_whole_file("file2.txt", data + rest, size - rest);

    ElementTable table;
    LoadReport report = load_element_table(table);
    // A loaded table must stay within its bounds, have at least as many symbols found as it keeps,
    // and find a weight for each symbol it stores; abort makes the fuzzer keep the input.
    if (report.status == LoadStatus::loaded) {
        if (table.count < 0 || table.count > MAX_ELEMENTS) std::abort();
        if (report.symbols_found < table.count) std::abort();
        for (int i = 0; i < table.count; ++i) {
            if (!find_atomic_weight(table, table.symbols[i])) std::abort();
        }
    } else if (report.status == LoadStatus::weight_invalid) {
        // A failed weight must name an index below MAX_ELEMENTS and below the symbols found, and a
        // non-empty symbol.
        if (report.failed_index < 0 || report.failed_index >= MAX_ELEMENTS) std::abort();
        if (report.failed_index >= report.symbols_found || report.failed_symbol.length == 0) std::abort();
    }
    return 0;
}
