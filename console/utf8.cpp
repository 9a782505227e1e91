// UTF-8 characters: decoding and display width.
#include "utf8.h"

namespace console {

std::size_t utf8_character(const char* text, std::size_t length, char32_t& code_point)
{
    if (length == 0) return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size;
    char32_t smallest;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        smallest = 0x80;
        code_point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        smallest = 0x800;
        code_point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        smallest = 0x10000;
        code_point = lead & 0x07u;
    } else {
        return 0;  // a continuation byte, or a lead that only an overlong form would have
    }
    if (length < size) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) return 0;
        code_point = (code_point << 6) | (byte & 0x3Fu);
    }
    if (code_point < smallest || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) return 0;
    return size;
}

std::size_t copy_utf8_character(const char* text, std::size_t length, char* out, std::size_t& out_length)
{
    char32_t code_point = 0;
    out_length = utf8_character(text, length, code_point);
    for (std::size_t i = 0; i < out_length; ++i) out[i] = text[i];
    return out_length;
}

int character_columns(char32_t c)
{
    bool wide = (c >= 0x1100 && c <= 0x115F) ||  // Hangul initial consonants
                (c >= 0x2E80 && c <= 0xA4CF) ||  // CJK radicals to Yi, CJK ideographs, Hangul jamo
                (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul syllables
                (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
                (c >= 0xFE30 && c <= 0xFE4F) ||  // CJK compatibility forms
                (c >= 0xFF00 && c <= 0xFF60) ||  // fullwidth forms
                (c >= 0xFFE0 && c <= 0xFFE6) ||  // fullwidth signs
                (c >= 0x20000 && c <= 0x3FFFD);  // CJK ideographs beyond the first plane
    return wide ? 2 : 1;
}

std::size_t whole_utf8_characters(const char* text, std::size_t length)
{
    std::size_t back = 0;
    while (back < 3 && back < length && (static_cast<unsigned char>(text[length - 1 - back]) & 0xC0) == 0x80) ++back;
    if (back == length) return length;
    auto lead = static_cast<unsigned char>(text[length - 1 - back]);
    std::size_t needed = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return needed > back + 1 ? length - 1 - back : length;
}

}  // namespace console
