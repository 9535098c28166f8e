// Mouse presses in a document and text dragged inside it.

#include "editor/command_scope.h"
#include "editor/editor_document.h"

namespace qm {

void EditorDocument::MouseDownInText(bool ctrl, bool shift) {
    MouseShift = static_cast<std::uint8_t>((ctrl ? 1 : 0) | (shift ? 2 : 0));
    DragOrigin = buffer_.SelStart();
    TypingRun = RunNone;
    if (shared_.events) shared_.events->ShowCaretPosition();
}

void EditorDocument::SelectLineAt(int pos) {
    int start = pos;
    while (start > 0 && buffer_.CharAt(start - 1) != '\n') --start;
    int end = start;
    while (end < buffer_.Length() && buffer_.CharAt(end) != '\r') ++end;
    buffer_.SetSelection(start, end - start);
    TypingRun = RunNone;
    Notify();
}

bool EditorDocument::DropText(int dropPos) {
    // A drop never lands inside a CR LF pair or a UTF-8 character.
    if (buffer_.CharAt(dropPos - 1) == '\r' && buffer_.CharAt(dropPos) == '\n') --dropPos;
    dropPos = buffer_.CharacterStart(dropPos);
    const int start = buffer_.SelStart();
    const int length = buffer_.SelLength();
    if (length == 0 || (dropPos >= start && dropPos <= start + length)) return false;
    const bool copy = (MouseShift & 1) != 0;
    const std::string dropped = buffer_.SelectedText();
    // The origin is where the dragged text began; undo puts it back there.
    DragOrigin = start;
    {
        CommandScope scope(*this);
        buffer_.SetRedraw(false);
        int at = dropPos;
        if (!copy) {
            DeleteText(start, length);
            if (dropPos > start) at -= length;
        }
        InsertText(at, dropped);
        buffer_.SetSelection(at, length);
        PushUndoRecord({}, {}, copy ? UndoDragCopy : UndoDragMove);
        TypingRun = RunNone;
        buffer_.SetSelection(at, length);
        buffer_.SetRedraw(true);
    }
    return true;
}

} // namespace qm
