// The rule of the Windows key wait that needs none of the Windows headers, so that it is
// built and tested on every platform.
#pragma once

namespace console {

// One Windows console key event, by its virtual-key code and the character it gives (0 for
// none): true where it ends the key wait, that is a key pressed down that is not a modifier,
// lock or input-mode key on its own.
bool virtual_key_ends_wait(bool key_down, unsigned virtual_key, unsigned character);

}  // namespace console
