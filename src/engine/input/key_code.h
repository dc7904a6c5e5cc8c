#pragma once
// Keys the game reacts to. The device's back key is 6 (on the desktop: Escape and Backspace);
// the letter keys exist only on a desktop keyboard (P pauses a game, M switches the sound).
// While a text field listens, Backspace erases (Erase) and Return confirms (Enter) instead.

namespace sf {

enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
    Erase = 67,
    M = 136,
    P = 139,
};

}  // namespace sf
