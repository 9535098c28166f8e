#pragma once

#include "editor/key_event.h"
#include "base/document_encoding.h"

#include <QtCore/qnamespace.h>

#include <vector>

class QString;

namespace qm {

// The key events of the editing rules that one key press of the widget
// stands for. Editing keys give one event each; a typed text gives one
// Character event per byte of the document's encoding (the bytes of a UTF-8
// character are typed together by the rules), and in a Windows-1252 document
// a character that has no byte is typed as its numeric character reference
// ("&#937;"), so nothing typed is lost. A modifier key alone gives no event.
std::vector<KeyEvent> TranslateKeyPress(int qtKey, Qt::KeyboardModifiers modifiers,
                                        const QString& text, const DocumentFormat& format = {});

// A typed text (a key's text or an input method's committed text) as
// character keys; tabs and line ends become Tab and Enter.
std::vector<KeyEvent> TypedCharacters(const QString& text, bool shift = false,
                                      const DocumentFormat& format = {});

// True for the keys the editing rules handle themselves; no menu shortcut
// may take them while the editor has the focus.
bool EditorOwnsKey(const KeyEvent& event);

} // namespace qm
