// Taking recorded steps back and making them again. Positions in a step are
// trusted: every change of the text while a document is open goes through a
// recorded step.

#include "editor/colouring.h"
#include "editor/command_scope.h"
#include "editor/editor_document.h"

#include <string>

namespace qm {

namespace {

int Len(const std::string& s) { return static_cast<int>(s.size()); }


} // namespace

// StepBack returns the step in effect and moves the cursor back. The step is applied inside a
// CommandScope, and any typing run is ended.
void EditorDocument::Undo() {
    const TUndo* step = ring_.StepBack();
    if (!step) return;
    CommandScope scope(*this);
    ApplyUndo(*step);
    TypingRun = RunNone;
}

void EditorDocument::Redo() {
    const TUndo* step = ring_.StepForward();
    if (!step) return;
    CommandScope scope(*this);
    ApplyRedo(*step);
    TypingRun = RunNone;
}

void EditorDocument::ApplyUndo(const TUndo& s) {
    switch (s.kind) {
    case UndoInsert:
        // The inserted text is removed. A replaced selection, kept in text2, goes back at
        // position2 and is selected; otherwise the caret stays where the insertion began.
        DeleteText(s.position, Len(s.text));
        if (!s.text2.empty()) {
            InsertText(s.position2, s.text2);
            buffer_.SetSelection(s.position2, Len(s.text2));
        } else {
            buffer_.SetSelection(s.position, 0);
        }
        break;
    case UndoWrap:
        buffer_.SetRedraw(false);
        // The start text goes first, so the end text recorded at position2 has moved left by
        // Len(text). Example: start text of 3 at 10, end text at 18: delete 10..13, then from 15,
        // and select 10 with length 5.
        DeleteText(s.position, Len(s.text));
        DeleteText(s.position2 - Len(s.text), Len(s.text2));
        buffer_.SetSelection(s.position, s.position2 - s.position - Len(s.text));
        buffer_.SetRedraw(true);
        break;
    case UndoBackspaceRun:
        // text ended at position before Backspace removed it, so it goes back just before that.
        InsertText(s.position - Len(s.text), s.text);
        break;
    case UndoEnterRun:
        // Each line break is a CR LF pair, hence two bytes per break.
        DeleteText(s.position, 2 * s.lineBreaks);
        if (!s.text2.empty()) {
            InsertText(s.position2, s.text2);
            buffer_.SetSelection(s.position2, Len(s.text2));
        }
        break;
    case UndoLineJoin:
        InsertText(s.position, s.text2);
        buffer_.SetSelection(s.position + Len(s.text2), 0);
        break;
    case UndoDeleteRun:
        InsertText(s.position, s.text);
        if (!s.text2.empty()) InsertText(s.position2, s.text2);
        buffer_.SetSelection(s.position, 0);
        break;
    case UndoDeleteSelection:
        InsertText(s.position2, s.text2);
        // A selection that Delete made without one (oneCharacter) comes back as a caret, not
        // selected.
        if (s.oneCharacter) buffer_.SetSelection(s.position2, 0);
        else buffer_.SetSelection(s.position2, Len(s.text2));
        break;
    case UndoDragMove:
        // The dragged text is taken from position and put back at position2, then selected.
        DeleteText(s.position, Len(s.text2));
        InsertText(s.position2, s.text2);
        buffer_.SetSelection(s.position2, Len(s.text2));
        break;
    case UndoDragCopy:
        // Only the copy is removed, since the original text never moved.
        DeleteText(s.position, Len(s.text2));
        buffer_.SetSelection(s.position2, Len(s.text2));
        break;
    case UndoReplaceTag:
        ReplaceText(s.position, Len(s.text), s.text2);
        buffer_.SetSelection(s.position2, Len(s.text2));
        break;
    case UndoWholeText:
        // The whole text is reloaded and recoloured with the shared styles, then the document is
        // marked modified.
        LoadColouredDocument(buffer_, s.text, shared_.styles, nullptr);
        buffer_.SetModified(true);
        break;
    case UndoGroup:
        // In a group, text is the stretch as it stands after the command and text2 as it was
        // before; the stretches are swapped and the earlier selection is restored.
        ReplaceText(s.position, Len(s.text), s.text2);
        buffer_.SetSelection(s.selectionBefore.start, s.selectionBefore.length);
        break;
    }
}

void EditorDocument::ApplyRedo(const TUndo& s) {
    switch (s.kind) {
    case UndoInsert:
        if (!s.text2.empty()) DeleteText(s.position2, Len(s.text2));
        InsertText(s.position, s.text);
        break;
    case UndoWrap: {
        // The end text goes in first, while position2 - Len(text) is still its place without the
        // start text. Then the start text goes in at position, and the content between them is
        // selected.
        const int contentLength = s.position2 - s.position - Len(s.text);
        InsertText(s.position2 - Len(s.text), s.text2);
        InsertText(s.position, s.text);
        buffer_.SetSelection(s.position + Len(s.text), contentLength);
        break;
    }
    case UndoBackspaceRun:
        DeleteText(s.position - Len(s.text), Len(s.text) + Len(s.text2));
        break;
    case UndoEnterRun: {
        if (!s.text2.empty()) DeleteText(s.position2, Len(s.text2));
        std::string breaks;
        // Line breaks are rebuilt as lineBreaks CR LF pairs.
        for (int i = 0; i < s.lineBreaks; ++i) breaks += "\r\n";
        InsertText(s.position, breaks);
        break;
    }
    case UndoLineJoin:
        DeleteText(s.position, Len(s.text2));
        break;
    case UndoDeleteRun:
        if (!s.text2.empty()) DeleteText(s.position2, Len(s.text2));
        DeleteText(s.position, Len(s.text));
        break;
    case UndoDeleteSelection:
        DeleteText(s.position2, Len(s.text2));
        buffer_.SetSelection(s.position, 0);
        break;
    case UndoDragMove:
        DeleteText(s.position2, Len(s.text2));
        InsertText(s.position, s.text2);
        buffer_.SetSelection(s.position, Len(s.text2));
        break;
    case UndoDragCopy:
        InsertText(s.position, s.text2);
        buffer_.SetSelection(s.position, Len(s.text2));
        break;
    case UndoReplaceTag:
        ReplaceText(s.position2, Len(s.text2), s.text);
        break;
    case UndoWholeText:
        LoadColouredDocument(buffer_, s.text2, shared_.styles, nullptr);
        buffer_.SetModified(true);
        break;
    case UndoGroup:
        // The before-stretch, text2, is swapped back for the after-stretch, text.
        ReplaceText(s.position, Len(s.text2), s.text);
        buffer_.SetSelection(s.selectionAfter.start, s.selectionAfter.length);
        break;
    }
}

} // namespace qm
