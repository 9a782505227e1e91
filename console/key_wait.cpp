// The key wait's portable half: the screen is brought up to date, and only a screen is
// waited at.
#include "console.h"

#include "platform.h"

namespace console {

namespace {

bool waited = false;  // a key wait ran: whatever was shown has been read

}  // namespace

bool window_closes_unread(unsigned console_processes, bool messages_shown, bool key_waited)
{
    return console_processes == 1 && messages_shown && !key_waited;
}

void console_end()
{
    if (window_closes_unread(platform_console_processes(), console_errors_shown(), waited)) {
        wait_for_key("아무 키나 누르면 창이 닫힙니다.\n");
    }
    console_flush();
}

void wait_for_key(const char* notice)
{
    console_flush();
    // Output that goes to a pipe or a file is not on a screen that anybody waits at.
    if (!platform_is_terminal(1) || !platform_open_keyboard()) return;
    console_text(notice);
    console_flush();
    waited = true;
    platform_wait_for_key();
}

}  // namespace console
