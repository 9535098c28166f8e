/*
 * Turns a Qt key press into the key events the document's editing rules take, and decides which of
 * those keys the editor keeps from menu shortcuts. TranslateKeyPress tries its cases in order:
 * named editing keys, then lone modifiers, then printable text typed without Ctrl or Alt (or with
 * both, as AltGr), then Ctrl or Alt with an ASCII key, and last Other. Typed text is converted to
 * the document's bytes by DocumentTextFromUtf8, and TypedCharacters splits it into one event per
 * byte; EditorView also calls TypedCharacters for an input method's committed text.
 */
#include "editor/key_translation.h"

#include "base/document_encoding.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <string>

namespace qm {

namespace {

bool IsModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

KeyCode EditingKeyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Insert:
        return KeyCode::Insert;
    case Qt::Key_Delete:
        return KeyCode::Delete;
    case Qt::Key_Backspace:
        return KeyCode::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_F1:
        return KeyCode::F1;
    case Qt::Key_F3:
        return KeyCode::F3;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return KeyCode::Navigation;
    default:
        return KeyCode::Other;
    }
}

// Needs at least one character, and every code point must be printable, so a single control
// character makes the whole text count as unprintable.
bool IsPrintableText(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const uint code : text.toUcs4())
        if (!QChar::isPrint(code))
            return false;
    return true;
}

} // namespace

std::vector<KeyEvent> TypedCharacters(const QString& text, bool shift,
                                      const DocumentFormat& format) {
    const QByteArray utf8 = text.toUtf8();
    const std::string bytes = DocumentTextFromUtf8(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), format);
    std::vector<KeyEvent> events;
    events.reserve(bytes.size());
    // previous is updated for every byte, skipped ones included, so "\r\n" gives one Enter while
    // "\n\r" or "\r\x01\n" each give two.
    char previous = 0;
    for (char c : bytes) {
        KeyEvent event{KeyCode::Character, shift, false, false, c};
        if (c == '\t') {
            event = {KeyCode::Tab, false, false, false, 0};
        } else if (c == '\r' || c == '\n') {
            // CR LF, a lone CR and a lone LF each make one line end.
            if (c == '\n' && previous == '\r') {
                previous = c;
                continue;
            }
            event = {KeyCode::Enter, false, false, false, 0};
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            previous = c;
            continue; // other control characters type nothing
        }
        previous = c;
        events.push_back(event);
    }
    return events;
}

std::vector<KeyEvent> TranslateKeyPress(int qtKey, Qt::KeyboardModifiers modifiers,
                                        const QString& text, const DocumentFormat& format) {
    // Qt reports Shift+Tab as Backtab; here it becomes Tab with shift set, so the rules see one
    // Tab key either way.
    const bool shift = modifiers.testFlag(Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const KeyCode code = EditingKeyCode(qtKey);
    if (code != KeyCode::Other)
        return {KeyEvent{code, shift, ctrl, alt, 0}};
    if (IsModifierKey(qtKey))
        return {};

    // AltGr arrives as Ctrl+Alt on some systems; its text is typed.
    const bool altGr = ctrl && alt;
    if (IsPrintableText(text) && (altGr || (!ctrl && !alt)))
        return TypedCharacters(text, shift, format);
    // Qt's codes for letter keys are their uppercase ASCII codes, so Ctrl+C gives Character 'C'
    // with ctrl set; this byte does not pass through the document's encoding.
    if ((ctrl || alt) && qtKey >= 0x20 && qtKey < 0x7F)
        return {KeyEvent{KeyCode::Character, shift, ctrl, alt, static_cast<char>(qtKey)}};
    return {KeyEvent{KeyCode::Other, shift, ctrl, alt, 0}};
}

bool EditorOwnsKey(const KeyEvent& event) {
    if (event.alt)
        return false; // Alt combinations are menu keys
    switch (event.key) {
    case KeyCode::Character:
        // A character belongs to the editor unless Ctrl is held; Ctrl+Shift+J is the one Ctrl
        // character it keeps, checked in both cases of the letter.
        return !event.ctrl || (event.shift && (event.ch == 'J' || event.ch == 'j'));
    case KeyCode::Insert:
    case KeyCode::Delete:
    case KeyCode::Backspace:
    case KeyCode::Enter:
    case KeyCode::Navigation:
        return true;
    case KeyCode::Tab:
        return !event.ctrl;
    case KeyCode::F1:
        // F1 is kept only when pressed bare and F3 only with Shift and without Ctrl; their other
        // combinations stay free for menu shortcuts.
        return !event.shift && !event.ctrl;
    case KeyCode::F3:
        return event.shift && !event.ctrl;
    default:
        return false;
    }
}

} // namespace qm
