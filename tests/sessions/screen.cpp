/*
 * Turns a program's raw terminal output into the text an 80 by 24 terminal would show, with the
 * lines scrolled off the top kept above it. `screen_text` feeds the bytes to a `Screen`, whose
 * `step` reads one unit at a time. Escape sequences pass through `control_sequence` to `apply`,
 * which moves the cursor or blanks cells, and printable UTF-8 goes to `put`. A line feed on the
 * bottom row moves the top row into `scrolled_`. All of these steps share the cursor in `row_`,
 * `col_` and `wrap_pending_`, and `text` then joins the scrolled and visible rows.
 */
#include "screen.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 80;
constexpr int ROWS = 24;

// A cell holds one character's UTF-8, or nothing: blank, or the right half of a wide one.
struct Cell {
    std::string text;
    bool right_half = false;
};

using Row = std::vector<Cell>;

// Code points in these ranges take two columns and every other one takes one.
bool wide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF);
}

class Screen {
public:
    Screen() : rows_(ROWS, Row(COLUMNS)) {}

    void feed(const std::string& bytes)
    {
        // `step` returns the index after the unit it consumed, so each pass moves forward by at
        // least one byte.
        for (std::size_t i = 0; i < bytes.size();) i = step(bytes, i);
    }

    std::string text() const
    {
        std::vector<std::string> lines;
        for (const Row& row : scrolled_) lines.push_back(line_of(row));
        for (const Row& row : rows_) lines.push_back(line_of(row));
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        std::string all;
        for (std::size_t i = 0; i < lines.size(); ++i) all += (i > 0 ? "\n" : "") + lines[i];
        return all;
    }

private:
    static std::string line_of(const Row& row)
    {
        std::string line;
        for (const Cell& cell : row) {
            if (cell.right_half) continue;
            line += cell.text.empty() ? " " : cell.text;
        }
        // Trailing spaces are trimmed, so a blank row becomes an empty string, which `text` then
        // drops from the bottom.
        std::size_t end = line.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : line.substr(0, end + 1);
    }

    void line_feed()
    {
        // On the bottom row the cursor stays put and the rows shift up, with the old top row kept
        // in `scrolled_` so `text` still shows it.
        if (row_ + 1 < ROWS) {
            ++row_;
            return;
        }
        scrolled_.push_back(rows_.front());
        rows_.erase(rows_.begin());
        rows_.push_back(Row(COLUMNS));
    }

    void clamp()
    {
        if (col_ < 0) col_ = 0;
        if (col_ > COLUMNS - 1) col_ = COLUMNS - 1;
        if (row_ < 0) row_ = 0;
        if (row_ > ROWS - 1) row_ = ROWS - 1;
    }

    void erase(int row, int from, int to)
    {
        // The bound stops at column 80, so an ESC [ 500 X sequence only blanks up to the row's
        // end.
        for (int c = from; c < to && c < COLUMNS; ++c) rows_[row][c] = Cell{};
    }

    void put(const std::string& character, int columns)
    {
        // A wide character at column 79 wraps first, because 79 + 2 > 80, leaving column 79 blank.
        if (wrap_pending_ || col_ + columns > COLUMNS) {
            col_ = 0;
            line_feed();
        }
        wrap_pending_ = false;
        rows_[row_][col_] = Cell{character, false};
        if (columns == 2) rows_[row_][col_ + 1] = Cell{"", true};
        col_ += columns;
        // The cursor stays on column 79 with a wrap pending instead of moving on. The 81st
        // character of a line then starts the next row, while a "\r" after exactly 80 characters
        // returns to the same row without adding a blank line.
        if (col_ >= COLUMNS) {
            col_ = COLUMNS - 1;
            wrap_pending_ = true;
        }
    }

    // A control sequence: ESC [ parameters final.
    std::size_t control_sequence(const std::string& bytes, std::size_t i)
    {
        std::vector<int> numbers;
        int number = -1;
        bool private_mode = false;
        for (; i < bytes.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == '?') {
                private_mode = true;
            } else if (c >= '0' && c <= '9') {
                // A value of -1 marks an absent parameter, and digits accumulate: "12" gives 1,
                // then 12.
                number = (number < 0 ? 0 : number * 10) + (c - '0');
            } else if (c == ';') {
                numbers.push_back(number);
                number = -1;
            } else if (c >= 0x40 && c <= 0x7E) {
                numbers.push_back(number);
                // Private-mode sequences such as ESC [ ? 25 l are consumed without effect.
                if (!private_mode) apply(static_cast<char>(c), numbers);
                return i + 1;
            }
        }
        // An unterminated sequence consumes the rest of the input.
        return i;
    }

    void apply(char final, const std::vector<int>& n)
    {
        // `first` keeps -1 for an absent parameter so that K and J treat it as 0, while `count`
        // turns both absent and 0 into 1 for moves.
        int first = n.empty() || n[0] < 0 ? -1 : n[0];
        int count = first < 1 ? 1 : first;
        wrap_pending_ = false;
        switch (final) {
        case 'A': row_ -= count; break;
        case 'B': row_ += count; break;
        case 'C': col_ += count; break;
        case 'D': col_ -= count; break;
        case 'G': col_ = count - 1; break;
        case 'd': row_ = count - 1; break;
        case 'H':
        case 'f':
            row_ = count - 1;
            // ESC [ 5 ; 10 H gives row 4 and column 9.
            col_ = (n.size() > 1 && n[1] > 0 ? n[1] : 1) - 1;
            break;
        case 'K':
            if (first <= 0) erase(row_, col_, COLUMNS);
            if (first == 1) erase(row_, 0, col_ + 1);
            if (first == 2) erase(row_, 0, COLUMNS);
            break;
        case 'J':
            if (first <= 0) {
                erase(row_, col_, COLUMNS);
                for (int r = row_ + 1; r < ROWS; ++r) erase(r, 0, COLUMNS);
            } else if (first == 2 || first == 3) {
                for (int r = 0; r < ROWS; ++r) erase(r, 0, COLUMNS);
            }
            break;
        case 'X': erase(row_, col_, col_ + count); break;
        default: break;  // colours, modes and the rest change no text
        }
        // Moves can overshoot, so ESC [ 99 A would give row -98, and clamping sets it to 0.
        clamp();
    }

    std::size_t step(const std::string& bytes, std::size_t i)
    {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0x1B) {
            if (i + 1 < bytes.size() && bytes[i + 1] == '[') return control_sequence(bytes, i + 2);
            if (i + 1 < bytes.size() && bytes[i + 1] == ']') {
                // An operating-system command (a window title): up to BEL or ST.
                for (std::size_t j = i + 2; j < bytes.size(); ++j) {
                    if (bytes[j] == '\a') return j + 1;
                    if (bytes[j] == 0x1B && j + 1 < bytes.size() && bytes[j + 1] == '\\') return j + 2;
                }
                return bytes.size();
            }
            // Any other escape is skipped as two bytes. Past the end of the input this index is at
            // least the size, so `feed` stops.
            return i + 2;
        }
        if (c == '\r') {
            col_ = 0;
            wrap_pending_ = false;
        } else if (c == '\n') {
            line_feed();
            wrap_pending_ = false;
        } else if (c == '\b') {
            if (col_ > 0) --col_;
            wrap_pending_ = false;
        } else if (c == '\t') {
            // A tab moves to the next multiple of 8: column 3 goes to 8, and column 79 goes to 80,
            // which is clamped to 79.
            col_ = (col_ / 8 + 1) * 8;
            clamp();
        } else if (c >= 0x20 && c != 0x7F) {
            // The length comes from the lead byte, and a stray continuation byte counts as one.
            std::size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (i + length > bytes.size()) length = bytes.size() - i;
            // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three and
            // 0x07 for four.
            char32_t code = c < 0x80 ? c : c & (0x3F >> (length - 1));
            for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (bytes[i + k] & 0x3F);
            put(bytes.substr(i, length), wide(code) ? 2 : 1);
            return i + length;
        }
        return i + 1;
    }

    std::vector<Row> rows_;
    // `scrolled_` holds the rows that left the top, oldest first.
    std::vector<Row> scrolled_;
    int row_ = 0;
    int col_ = 0;
    bool wrap_pending_ = false;
};

}  // namespace

std::string screen_text(const std::string& output)
{
    Screen screen;
    screen.feed(output);
    return screen.text();
}
