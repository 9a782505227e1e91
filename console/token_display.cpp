// How a token that the user typed, or a table file holds, is shown in a message.
#include "console.h"

#include <cstdio>
#include <cstring>

#include "platform.h"
#include "utf8.h"

namespace console {

namespace {

// The character at the start of bytes as a message shows it: its UTF-8, its columns and the
// number of bytes it takes; or 0 where the first byte is shown escaped instead (a control
// byte or character, or no character of the terminal's set).
std::size_t showable_character(const char* bytes, std::size_t length, char (&utf8)[8], std::size_t& utf8_length,
                               int& columns)
{
    auto first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x20 || first == 0x7F) return 0;
    std::size_t taken = platform_decode_character(bytes, length, utf8, utf8_length);
    char32_t code_point = 0;
    if (taken == 0 || utf8_character(utf8, utf8_length, code_point) != utf8_length) return 0;
    if (code_point >= 0x80 && code_point <= 0x9F) return 0;
    columns = character_columns(code_point);
    return taken;
}

// A space or a no-break space, as UTF-8.
bool is_blank_character(const char* utf8, std::size_t length)
{
    return (length == 1 && utf8[0] == ' ') || (length == 2 && utf8[0] == '\xC2' && utf8[1] == '\xA0');
}

}  // namespace

void describe_token(const Token& token, char (&out)[TOKEN_SHOWN_SIZE])
{
    std::size_t kept = token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES;
    std::size_t used = 0;
    int columns = 0;
    std::size_t at = 0;
    while (at < kept) {
        char utf8[8];
        std::size_t utf8_length = 0;
        int width = 4;  // \xNN
        std::size_t taken = showable_character(token.bytes + at, kept - at, utf8, utf8_length, width);
        // A space that ends the token (a header cell's "SiO2 ") would be invisible: its code.
        if (taken > 0 && at + taken == token.length && is_blank_character(utf8, utf8_length)) {
            taken = 0;
            width = 4 * static_cast<int>(token.length - at);
        }
        if (columns + width > TOKEN_SHOWN_COLUMNS) break;
        if (taken == 0) {
            std::size_t escaped = at + 1 < token.length && width > 4 ? token.length - at : 1;
            for (std::size_t k = 0; k < escaped; ++k) {
                std::snprintf(out + used, 5, "\\x%02X", static_cast<unsigned char>(token.bytes[at + k]));
                used += 4;
            }
            taken = escaped;
        } else {
            std::memcpy(out + used, utf8, utf8_length);
            used += utf8_length;
        }
        columns += width;
        at += taken;
    }
    if (at < token.length) {
        std::memcpy(out + used, "...", 3);
        used += 3;
    }
    out[used] = '\0';
}

bool cuts_a_character(const Token& token, std::size_t bytes)
{
    std::size_t kept = token.length < TOKEN_KEPT_BYTES ? token.length : TOKEN_KEPT_BYTES;
    std::size_t at = 0;
    while (at < bytes && at < kept) {
        char utf8[8];
        std::size_t utf8_length = 0;
        std::size_t taken = platform_decode_character(token.bytes + at, kept - at, utf8, utf8_length);
        at += taken > 0 ? taken : 1;  // a byte that starts no character stands alone
    }
    return at > bytes;
}

}  // namespace console
