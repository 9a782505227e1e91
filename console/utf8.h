// UTF-8 characters, as the console layer's portable routines and its platform sides see them.
#pragma once

#include <cstddef>

namespace console {

// The length of the valid UTF-8 character at the start of text (shortest form, no
// surrogate, nothing beyond U+10FFFF), with its code point; 0 where none starts there.
std::size_t utf8_character(const char* text, std::size_t length, char32_t& code_point);

// The same for bytes that are already UTF-8: copies the character to out (4 bytes at
// most) and its length to out_length, and returns that length, 0 where none starts there.
std::size_t copy_utf8_character(const char* text, std::size_t length, char* out, std::size_t& out_length);

// Columns that a character takes on a terminal: two for Hangul, CJK and fullwidth forms,
// one for anything else.
int character_columns(char32_t code_point);

// The length of the longest prefix of a UTF-8 text that holds only whole characters: what
// can go out now, the rest waiting for the bytes that complete it.
std::size_t whole_utf8_characters(const char* text, std::size_t length);

}  // namespace console
