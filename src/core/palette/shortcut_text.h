#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A key combination of a custom button: Ctrl and/or Shift with one
// upper-case letter or digit.
struct ShortcutKey {
    bool ctrl = false;
    bool shift = false;
    char key = 0;
    bool operator==(const ShortcutKey&) const = default;
};

// The combination a shortcut text names: the key is the last character when
// the one before it is "+"; "CTRL" adds Ctrl and "SHIFT" adds Shift. Nothing
// for a text without a modifier or without a key.
std::optional<ShortcutKey> ShortcutFromText(std::string_view text);

// What the shortcut box shows after a key press: "SHIFT+" when Shift is
// held, "CTRL+" in front of it when Ctrl is held, then the key when it is a
// letter or digit (`key` as its upper-case character, 0 for any other key)
// and a modifier is held. Any other press empties the box.
std::string ShortcutBoxText(bool ctrl, bool shift, char key);

} // namespace qm
