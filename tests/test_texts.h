// What the tests show of the programs' output: its first line, and its bytes made printable.
#pragma once

#include <cstdio>
#include <string>

// The text's first line with its line end; all of it where it has no line end.
inline std::string first_line(const std::string& text)
{
    std::size_t end = text.find('\n');
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

// Bytes made printable, for failure messages.
inline std::string escaped(const std::string& bytes)
{
    std::string shown;
    for (unsigned char c : bytes) {
        if (c == '\n') {
            shown += "\\n\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            shown += code;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}
