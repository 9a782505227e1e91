// The rules of the Windows console side that run anywhere: which key events end the key
// wait, and where output to the console may be cut between characters.
#include "utf8.h"
#include "windows/key_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyEvent {
    bool down;
    unsigned virtual_key;
    unsigned character;
    bool ends;
};

TEST(WindowsKeyWait, EndsOnAKeyThatIsNotAModifierAlone)
{
    const KeyEvent events[] = {
        {true, 0x41, 'a', true},      // a letter
        {true, 0x0D, '\r', true},     // Enter
        {true, 0x70, 0, true},        // F1: no character, still a key
        {true, 0x26, 0, true},        // cursor up
        {true, 0x1B, 0x1B, true},     // Esc
        {true, 0, 0xD55C, true},      // a Hangul syllable from the input method
        {false, 0x41, 'a', false},    // releasing a key
        {true, 0x10, 0, false},       // Shift
        {true, 0x11, 0, false},       // Ctrl
        {true, 0x12, 0, false},       // Alt
        {true, 0xA0, 0, false},       // left Shift
        {true, 0xA5, 0, false},       // right Alt
        {true, 0x14, 0, false},       // Caps Lock
        {true, 0x90, 0, false},       // Num Lock
        {true, 0x91, 0, false},       // Scroll Lock
        {true, 0x15, 0, false},       // Hangul/English toggle
        {true, 0x19, 0, false},       // Hanja
        {true, 0x5B, 0, false},       // Windows key
        {true, 0, 0, false},          // nothing at all
    };
    for (const KeyEvent& e : events) {
        EXPECT_EQ(virtual_key_ends_wait(e.down, e.virtual_key, e.character), e.ends)
            << "down " << e.down << " key 0x" << std::hex << e.virtual_key << " char 0x" << e.character;
    }
}

TEST(WindowsConsoleOutput, IsCutOnlyBetweenWholeCharacters)
{
    const std::string text = "a비등";  // 1 + 3 + 3 bytes
    struct Cut {
        std::size_t length;
        std::size_t whole;
    } cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 4}, {5, 4}, {6, 4}, {7, 7}};
    for (const Cut& cut : cuts) {
        EXPECT_EQ(whole_utf8_characters(text.data(), cut.length), cut.whole) << cut.length;
    }
    // Bytes that are not UTF-8 at all are passed on, not held back for ever.
    EXPECT_EQ(whole_utf8_characters("\x80\x80\x80\x80", 4), 4u);
    EXPECT_EQ(whole_utf8_characters("\xF0\x9F\x98\x80", 4), 4u);
    EXPECT_EQ(whole_utf8_characters("\xF0\x9F\x98", 3), 0u);
}

}  // namespace
