#pragma once

namespace qm {

// A key as the editing rules see it; the desktop layer translates its own
// key events into these. `ch` is the Windows-1252 byte a character key
// types (0 for keys that type nothing).
enum class KeyCode {
    Character,
    Insert,
    Delete,
    Backspace,
    Tab,
    Enter,
    F1,
    F3,
    Navigation, // arrows, Home, End, page keys: the widget moves the caret
    Other,
};

struct KeyEvent {
    KeyCode key = KeyCode::Other;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    char ch = 0;
};

// How a key went: handled by the editing rules, or left to the widget (caret
// movement and keys the editor does not know).
enum class KeyResult { Handled, PassToWidget };

} // namespace qm
