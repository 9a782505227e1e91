// The banner that both programs start with: four lines, 64 columns wide.
#include "console.h"

#include <cstdio>
#include <cstring>

#include "utf8.h"

namespace console {

int display_width(const char* utf8)
{
    int width = 0;
    for (std::size_t left = std::strlen(utf8); left > 0;) {
        char32_t code_point = 0;
        // utf8_character gives 0 for a byte that begins no whole character. Such a byte counts as
        // one column and is stepped over alone, so the loop always moves forward and ends.
        std::size_t n = utf8_character(utf8, left, code_point);
        width += n == 0 ? 1 : character_columns(code_point);
        n = n == 0 ? 1 : n;
        utf8 += n;
        left -= n;
    }
    return width;
}

void make_title_line(const char* title, char* out, std::size_t capacity)
{
    // Four columns go to the spaces around the title. A 10-column title leaves 50 slashes, 25 a
    // side; 51 would give 25 on the left and 26 on the right. A title wider than 60 columns gets
    // no slashes at all.
    int slashes = BANNER_WIDTH - 4 - display_width(title);
    if (slashes < 0) slashes = 0;
    int left = slashes / 2;
    int right = slashes - left;
    std::snprintf(out, capacity, "%.*s  %s  %.*s\n", left, "////////////////////////////////", title, right,
                  "////////////////////////////////");
}

void print_banner(const char* title)
{
    static const char RULE[] = "////////////////////////////////////////////////////////////////\n";
    char title_line[256];
    make_title_line(title, title_line, sizeof title_line);
    console_text(RULE);
    console_text(title_line);
    console_text("/////////////////////////////////////////////////  Zavrel Omdask\n");
    console_text(RULE);
}

}  // namespace console
