// Names of table rows made from their own text, for the tests' names: letters and digits
// as they are, '.' as p, '-' as m, a space as _, any other byte as xNN, after the row's
// number so that every name is unique.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

inline std::string name_from(const std::string& text, std::size_t index)
{
    std::string name(1, 'R');
    name += std::to_string(index);
    name += '_';
    for (unsigned char c : text.substr(0, 24)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            name += static_cast<char>(c);
        } else if (c == '.') {
            name += 'p';
        } else if (c == '-') {
            name += 'm';
        } else if (c == ' ') {
            name += '_';
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "x%02X", c);
            name += code;
        }
    }
    return name;
}

// A row's name from the program's command: "boilcalc" or "compconv" and its arguments.
inline std::string command_row_name(bool compconv, const std::vector<std::string>& arguments, std::size_t index)
{
    std::string text = compconv ? "compconv" : "boilcalc";
    for (const std::string& argument : arguments) text += " " + argument;
    return name_from(text, index);
}
