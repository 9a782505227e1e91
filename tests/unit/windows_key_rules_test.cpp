// Which Windows console key events end the key wait. A terminal under wine sends characters
// and escape sequences, never a modifier or lock key alone nor a key's release, so those
// events are shown here, on the rule itself, built on every platform.
#include "windows/key_rules.h"

#include "console.h"

#include <gtest/gtest.h>

#include <string>

using namespace console;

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
        {true, 0x41, 'a', true},    // a letter
        {true, 0x0D, '\r', true},   // Enter
        {true, 0x70, 0, true},      // F1: no character, still a key
        {true, 0x26, 0, true},      // cursor up
        {true, 0x1B, 0x1B, true},   // Esc
        {true, 0, 0xD55C, true},    // a Hangul syllable from the input method
        {false, 0x41, 'a', false},  // releasing a key
        {true, 0x10, 0, false},     // Shift
        {true, 0x11, 0, false},     // Ctrl
        {true, 0x12, 0, false},     // Alt
        {true, 0xA0, 0, false},     // left Shift
        {true, 0xA5, 0, false},     // right Alt
        {true, 0x14, 0, false},     // Caps Lock
        {true, 0x90, 0, false},     // Num Lock
        {true, 0x91, 0, false},     // Scroll Lock
        {true, 0x15, 0, false},     // Hangul/English toggle
        {true, 0x19, 0, false},     // Hanja
        {true, 0x5B, 0, false},     // Windows key
        {true, 0, 0, false},        // nothing at all
    };
    for (const KeyEvent& e : events) {
        EXPECT_EQ(virtual_key_ends_wait(e.down, e.virtual_key, e.character), e.ends)
            << "down " << e.down << " key 0x" << std::hex << e.virtual_key << " char 0x" << e.character;
    }
}

}  // namespace

namespace {

// A window that is the program's own (a double-click: its only process) closes with it, so
// an ending that showed a message waits for a key first; started from cmd, PowerShell or a
// pipe, or where a key wait came after the message, nothing waits.
TEST(WindowOfItsOwn, WaitsOnlyWhereAMessageWouldVanishUnread)
{
    struct Row {
        unsigned processes;
        bool messages;
        bool waited;
        bool waits;
    } rows[] = {
        {1, true, false, true},    // double-clicked, a message: wait
        {2, true, false, false},   // started from cmd: the window stays
        {0, true, false, false},   // no console (a pipe, a POSIX terminal)
        {1, false, false, false},  // nothing to read
        {1, true, true, false},    // the key wait came after the message
    };
    for (const Row& row : rows) {
        EXPECT_EQ(window_closes_unread(row.processes, row.messages, row.waited), row.waits)
            << row.processes << " " << row.messages << " " << row.waited;
    }
}

}  // namespace
