// Which Windows console key events end the key wait.
#include "key_rules.h"

namespace console {

namespace {

// Virtual-key codes of the keys that do nothing when pressed alone: Shift, Ctrl and Alt
// (either side), the Windows keys, and the lock and input-mode keys.
constexpr unsigned SHIFT = 0x10, CONTROL = 0x11, MENU = 0x12, CAPITAL = 0x14, HANGUL = 0x15, HANJA = 0x19;
constexpr unsigned LEFT_WINDOWS = 0x5B, RIGHT_WINDOWS = 0x5C;
constexpr unsigned NUMLOCK = 0x90, SCROLL = 0x91;
constexpr unsigned LEFT_SHIFT = 0xA0, RIGHT_MENU = 0xA5;

}  // namespace

bool virtual_key_ends_wait(bool key_down, unsigned virtual_key, unsigned character)
{
    if (!key_down) return false;
    if (virtual_key == 0) return character != 0;  // a character that no key of its own gave
    switch (virtual_key) {
    case SHIFT:
    case CONTROL:
    case MENU:
    case CAPITAL:
    case HANGUL:
    case HANJA:
    case LEFT_WINDOWS:
    case RIGHT_WINDOWS:
    case NUMLOCK:
    case SCROLL: return false;
    default: return !(virtual_key >= LEFT_SHIFT && virtual_key <= RIGHT_MENU);
    }
}

}  // namespace console
