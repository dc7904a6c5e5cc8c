#pragma once
// Keys the game reacts to. The device's back key is 6 (on the desktop: Escape and Backspace).
// While a text field listens, Backspace erases (Erase) and Return confirms (Enter) instead.

namespace sf {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
    Erase = 67,
};

}  // namespace sf
