#pragma once
// SDL keys in the numbering the game was written for: the browser-style key codes (Enter 13,
// arrows 37-40, letters 65-90, digits 48-57, F1 112, ...) and the character a key types.
#include <cstdint>

namespace platform::host {

// The key code of an SDL key (SDL_Keycode), 0 for keys the numbering has no code for.
unsigned keyCodeOf(std::int32_t sdlKey);
// The character code a key down carries: the ASCII character typed (with Shift / Caps Lock on a US
// layout), 13 for Enter, 8 for Backspace, 9 for Tab, 27 for Escape, 127 for Delete; 0 for none.
unsigned charCodeOf(std::int32_t sdlKey, bool shift, bool capsLock);

}  // namespace platform::host
