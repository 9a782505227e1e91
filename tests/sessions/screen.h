// What a user sees on a terminal of 80 columns and 24 rows after a program's output: the
// text of the screen and of the lines scrolled off above it, as a terminal emulator would
// show it. Wine's console writes cursor movements and line erasures of its own; the screen
// they make is what a test compares.
#pragma once

#include <string>

// The lines seen, top to bottom, each without trailing blanks, joined by "\n"; empty lines
// at the bottom dropped. A wide character (Hangul, CJK) takes two columns.
std::string screen_text(const std::string& output);
