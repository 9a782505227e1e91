// Values as the command forms write them for scripts.
#include "console.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace console {

namespace {

std::size_t copy_text(const char* text, char (&out)[VALUE_TEXT_SIZE])
{
    std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
}

}  // namespace

std::size_t format_value(double value, bool full, char (&out)[VALUE_TEXT_SIZE])
{
    if (std::isnan(value)) return copy_text("nan", out);
    if (std::isinf(value)) return copy_text(value > 0 ? "inf" : "-inf", out);
    if (full) {
        if (value == 0) return copy_text("0", out);
        auto [end, error] = std::to_chars(out, out + VALUE_TEXT_SIZE, value);
        return error == std::errc() ? static_cast<std::size_t>(end - out) : 0;
    }
    // The same digits as "%.6f" (to_chars with a precision is printf's conversion), at a
    // fraction of its cost.
    auto [end, error] = std::to_chars(out, out + VALUE_TEXT_SIZE, value, std::chars_format::fixed, 6);
    if (error != std::errc()) return 0;
    auto length = static_cast<std::size_t>(end - out);
    // A value that rounds to zero prints as zero: a minus sign before it says nothing true.
    if (length == 9 && std::memcmp(out, "-0.000000", 9) == 0) return copy_text("0.000000", out);
    return length;
}

}  // namespace console
