#include "editor/editor_document.h"

#include "editor/colouring.h"
#include "editor/command_scope.h"
#include "platform/clipboard.h"
#include "text/line_ends.h"

namespace qm {

EditorDocument::EditorDocument(EditBuffer& buffer, EditorShared& shared)
    : buffer_(buffer), shared_(shared) {}

void EditorDocument::Notify() {
    HasSelection = buffer_.HasSelection();
    if (!shared_.events) return;
    shared_.events->SelectionChanged(HasSelection);
    shared_.events->UpdateCommandStates();
    shared_.events->ShowCaretPosition();
}

void EditorDocument::ReplaceText(int pos, int length, std::string_view text) {
    buffer_.Replace(pos, length, text, buffer_.InsertionClass());
    RecolourAfterEdit(buffer_, pos, pos + static_cast<int>(text.size()));
}

TUndo& EditorDocument::PushUndoRecord(std::string_view text, std::string_view endText,
                                      std::uint8_t kind) {
    TUndo& step = ring_.Push(kind);
    const int selLength = buffer_.SelLength();
    if (selLength > 0) {
        TypingRun = RunNone;
        step.position2 = buffer_.SelStart();
        step.text2 = buffer_.SelectedText();
        if (kind != UndoWrap && kind != UndoDragMove && kind != UndoDragCopy &&
            kind != UndoWholeText) {
            DeleteText(step.position2, selLength);
            buffer_.SetSelection(step.position2, 0);
        }
    }
    const int caret = buffer_.Caret();
    switch (kind) {
    case UndoWrap:
        step.position = caret;
        step.text = text;
        step.position2 = caret + selLength + static_cast<int>(text.size());
        step.text2 = endText;
        break;
    case UndoLineJoin:
        if (buffer_.CharAt(caret - 1) == '\n' && buffer_.CharAt(caret - 2) == '\r') {
            step.position = caret - 2;
            step.text = "2";
        } else {
            // A wrapped continuation line: the character at the wrap point
            // is kept so that undo puts back exactly what was removed.
            step.position = caret - 1;
            step.text = "1";
            step.text2 = std::string(1, buffer_.CharAt(caret - 1));
        }
        break;
    case UndoDragMove:
    case UndoDragCopy:
        step.position = caret;
        step.position2 = DragOrigin;
        break;
    default:
        step.position = caret;
        step.text = text;
        // A replacement of nothing starts where its new text starts.
        if (kind == UndoReplaceTag && selLength == 0) step.position2 = caret;
        break;
    }
    return step;
}

void EditorDocument::SetCurrentStepText2(std::string text2) {
    if (!ring_.Empty()) ring_.UndoCurrent().text2 = std::move(text2);
}

void EditorDocument::ReplaceWholeText(std::string newText) {
    CommandScope scope(*this);
    TypingRun = RunNone;
    buffer_.SetSelection(buffer_.Caret(), 0);
    PushUndoRecord(buffer_.Text(), {}, UndoWholeText);
    newText = NormaliseLineEnds(newText);
    SetCurrentStepText2(newText);
    LoadColouredDocument(buffer_, newText, shared_.styles, nullptr);
    buffer_.SetModified(true);
}

bool EditorDocument::CanContinueStep() const {
    if (ring_.Empty() || !ring_.CurrentDone() || buffer_.HasSelection()) return false;
    const TUndo& step = ring_.UndoCurrent();
    const int caret = buffer_.Caret();
    return (step.kind == UndoInsert || step.kind == UndoReplaceTag) && caret >= step.position &&
           caret <= step.position + static_cast<int>(step.text.size());
}

void EditorDocument::InsertMarkup(std::string_view startIn, std::string_view endIn,
                                  std::uint8_t kind, bool remember, bool newStep) {
    CommandScope scope(*this);
    TypingRun = RunNone;
    const std::string start = NormaliseLineEnds(startIn);
    const std::string end = NormaliseLineEnds(endIn);

    // A continuation extends the current step only where the step can still
    // describe the result as one stretch of inserted text; anywhere else it
    // becomes a step of its own, so undo never mixes texts up.
    const bool continues = !newStep && CanContinueStep();
    if (continues) {
        // The step's text is read back from the document after insertion.
    } else {
        const std::uint8_t stepKind =
            !newStep && buffer_.HasSelection() ? std::uint8_t{UndoWrap} : kind;
        PushUndoRecord(start, end, stepKind);
    }
    if (remember && newStep) shared_.lastCommand.Clear();
    if (remember && (!start.empty() || !end.empty())) shared_.lastCommand.Add(start, end);

    const int selLength = buffer_.SelLength();
    if (selLength == 0) {
        PickTypingStyle(buffer_);
        const int at = buffer_.Caret();
        InsertText(at, start + end);
        // The step covers all that was inserted, end text included, or undo
        // would leave the end text behind.
        TUndo& step = ring_.UndoCurrent();
        if (step.kind == UndoInsert || step.kind == UndoReplaceTag) {
            const int covered = static_cast<int>((continues ? step.text.size() : 0) +
                                                 start.size() + end.size());
            step.text = buffer_.TextRange(step.position, covered);
        }
        buffer_.SetSelection(at + static_cast<int>(start.size()), 0);
        return;
    }
    // Wrap the selection: start before it, end after it, and select the
    // former content again.
    const int selStart = buffer_.SelStart();
    buffer_.SetSelection(selStart, 0);
    PickTypingStyle(buffer_);
    InsertText(selStart, start);
    const int contentStart = selStart + static_cast<int>(start.size());
    InsertText(contentStart + selLength, end);
    buffer_.SetSelection(contentStart, selLength);
}

void EditorDocument::CopyClick() {
    if (shared_.clipboard && buffer_.HasSelection())
        shared_.clipboard->SetText(buffer_.SelectedText());
    Notify();
}

void EditorDocument::DeleteSelectionAsStep(bool oneCharacter) {
    if (!buffer_.HasSelection()) return;
    PushUndoRecord(oneCharacter ? "x" : "", {}, UndoDeleteSelection);
    TypingRun = RunNone;
}

void EditorDocument::EffacerClick() {
    CommandScope scope(*this, true);
    DeleteSelectionAsStep(false);
}

void EditorDocument::CutClick() {
    CopyClick();
    EffacerClick();
}

void EditorDocument::PasteClick() {
    if (!shared_.clipboard || !shared_.clipboard->HasText()) return;
    const std::string text = shared_.clipboard->GetText();
    buffer_.SetRedraw(false);
    InsertMarkup(text, {}, buffer_.HasSelection() ? UndoReplaceTag : UndoInsert, true, true);
    buffer_.SetRedraw(true);
}

void EditorDocument::SelectAll() {
    buffer_.SetSelection(0, buffer_.Length());
    Notify();
}

bool EditorDocument::RecolourDocument() {
    CommandScope scope(*this, true);
    return qm::RecolourDocument(buffer_, shared_.styles, shared_.progress);
}

} // namespace qm
