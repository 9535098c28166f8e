/*
 * Converts between shortcut texts such as "CTRL+SHIFT+A" and the Ctrl, Shift and key of a
 * ShortcutKey.
 */
#include "palette/shortcut_text.h"

namespace qm {

namespace {

bool IsShortcutKey(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::optional<ShortcutKey> ShortcutFromText(std::string_view text) {
    ShortcutKey shortcut;
    // The modifiers are found anywhere in the text, and the key is not checked for being a letter
    // or digit; "A+CTRL+B" gives Ctrl with B.
    shortcut.ctrl = text.find("CTRL") != std::string_view::npos;
    shortcut.shift = text.find("SHIFT") != std::string_view::npos;
    if (text.size() < 2 || text[text.size() - 2] != '+')
        return std::nullopt;
    shortcut.key = text.back();
    if (!shortcut.ctrl && !shortcut.shift)
        return std::nullopt;
    return shortcut;
}

std::string ShortcutBoxText(bool ctrl, bool shift, char key) {
    // Ctrl is written before Shift, giving "CTRL+SHIFT+A", a text that ShortcutFromText reads back
    // into the same three values.
    if (!IsShortcutKey(key) || (!ctrl && !shift))
        return {};
    std::string text;
    if (ctrl)
        text += "CTRL+";
    if (shift)
        text += "SHIFT+";
    text += key;
    return text;
}

} // namespace qm
