// The single-key wait on the Windows console.
#include "../platform.h"
#include "key_rules.h"

#include <cstdlib>

#include <windows.h>

namespace console {

namespace {

HANDLE key_input = INVALID_HANDLE_VALUE;
DWORD saved_mode = 0;
volatile LONG mode_changed = 0;

// Puts the console's input mode back as it was. Idempotent; safe from the control handler.
void restore_console()
{
    if (InterlockedExchange(&mode_changed, 0) != 0) SetConsoleMode(key_input, saved_mode);
}

// Ctrl-C, Ctrl-Break or a closed console window during the wait: restore the mode, then let
// the default handling end the process.
BOOL WINAPI on_control(DWORD)
{
    restore_console();
    return FALSE;
}

}  // namespace

bool platform_open_keyboard()
{
    // The key comes from the console itself, also when standard input is redirected.
    key_input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
    if (key_input == INVALID_HANDLE_VALUE) return false;  // no console: nobody to press a key
    if (GetConsoleMode(key_input, &saved_mode) == 0) {
        CloseHandle(key_input);
        key_input = INVALID_HANDLE_VALUE;
        return false;
    }
    return true;
}

void platform_wait_for_key()
{
    if (key_input == INVALID_HANDLE_VALUE) return;
    static bool restore_registered = false;
    if (!restore_registered) {
        std::atexit(restore_console);
        restore_registered = true;
    }
    SetConsoleCtrlHandler(on_control, TRUE);
    // Only a key pressed from now on counts.
    FlushConsoleInputBuffer(key_input);
    // No line editing and no echo; Ctrl-C still interrupts. The flag goes up first, so that
    // a Ctrl-C or a closed window while the mode changes finds it and puts the mode back.
    InterlockedExchange(&mode_changed, 1);
    if (SetConsoleMode(key_input, saved_mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT)) != 0) {
        for (;;) {
            INPUT_RECORD record;
            DWORD count = 0;
            if (ReadConsoleInputW(key_input, &record, 1, &count) == 0 || count == 0) break;
            if (record.EventType == KEY_EVENT &&
                virtual_key_ends_wait(record.Event.KeyEvent.bKeyDown != 0, record.Event.KeyEvent.wVirtualKeyCode,
                                      record.Event.KeyEvent.uChar.UnicodeChar)) {
                break;
            }
        }
        // The key's release and whatever else it sent stay behind for nobody.
        FlushConsoleInputBuffer(key_input);
    }
    restore_console();
    SetConsoleCtrlHandler(on_control, FALSE);
    CloseHandle(key_input);
    key_input = INVALID_HANDLE_VALUE;
}

unsigned platform_console_processes()
{
    DWORD processes[2];
    return static_cast<unsigned>(GetConsoleProcessList(processes, 2));
}

}  // namespace console
