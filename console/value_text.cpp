// Values as the command forms write them for scripts.
#include "console.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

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
    int n = std::snprintf(out, VALUE_TEXT_SIZE, "%.6f", value);
    if (n < 0 || static_cast<std::size_t>(n) >= VALUE_TEXT_SIZE) return 0;
    // A value that rounds to zero prints as zero: a minus sign before it says nothing true.
    if (std::strcmp(out, "-0.000000") == 0) return copy_text("0.000000", out);
    return static_cast<std::size_t>(n);
}
