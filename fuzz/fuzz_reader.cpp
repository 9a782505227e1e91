// The line reader on any bytes, with every kind of read and discard_pending_input in any
// order. The first byte says how many of the next bytes are the order of operations; the
// rest is the input.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "console.h"
#include "fuzz_support.h"

using namespace console;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    std::size_t op_count = data[0] % 32 + 1;
    if (size < 1 + op_count) return 0;
    const std::uint8_t* ops = data + 1;
    int fd = descriptor_holding(data + 1 + op_count, size - 1 - op_count);

    InputReader reader;
    reader_open(reader, fd);
    // Every read either takes something or ends the input, or fails where the next read
    // of another kind may not; this bound covers every byte several times.
    std::size_t limit = 4 * (size + 8);
    int ends = 0;
    for (std::size_t i = 0; i < limit && ends < 4; ++i) {
        ReadStatus status = ReadStatus::ok;
        switch (ops[i % op_count] % 5) {
        case 0: {
            int value;
            status = read_int(reader, value);
            break;
        }
        case 4: {
            int value;
            status = read_leading_int(reader, value);
            break;
        }
        case 1: {
            double value;
            status = read_number(reader, value);
            if (status == ReadStatus::ok && !std::isfinite(value)) std::abort();
            break;
        }
        case 2: {
            Token token;
            status = read_token(reader, token);
            if (status == ReadStatus::ok && token.length == 0) std::abort();
            if (status == ReadStatus::ok) {
                // A token in a message: within its buffer, and never wider than the columns
                // shown and the cut mark.
                char shown[TOKEN_SHOWN_SIZE];
                describe_token(token, shown);
                if (std::memchr(shown, 0, sizeof shown) == nullptr) std::abort();
                if (display_width(shown) > TOKEN_SHOWN_COLUMNS + 3) std::abort();
            }
            break;
        }
        case 3: discard_pending_input(reader); break;
        }
        if (input_over(status)) ++ends;
    }
    close(fd);
    return 0;
}
