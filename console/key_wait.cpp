// The key wait's portable half: the screen is brought up to date, and only a screen is
// waited at.
#include "console.h"

#include "platform.h"

void wait_for_key(const char* notice)
{
    console_flush();
    // Output that goes to a pipe or a file is not on a screen that anybody waits at.
    if (!platform_is_terminal(1) || !platform_open_keyboard()) return;
    console_text(notice);
    console_flush();
    platform_wait_for_key();
}
