#include "editor/editor_document.h"

#include "editor/colouring.h"
#include "editor/command_scope.h"
#include "platform/clipboard.h"
#include "base/document_encoding.h"
#include "base/line_ends.h"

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
                                      UndoKind kind) {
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
    case UndoLineJoin: {
        // The line break, or at the start of a wrapped continuation line the
        // character at the wrap point (a whole UTF-8 sequence in a UTF-8
        // document), kept so that undo puts back exactly what was removed.
        const bool lineEnd = buffer_.CharAt(caret - 1) == '\n' && buffer_.CharAt(caret - 2) == '\r';
        step.position = lineEnd ? caret - 2 : buffer_.PreviousCharacter(caret);
        step.text2 = buffer_.TextRange(step.position, caret - step.position);
        break;
    }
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
    if (ring_.Empty() || !ring_.CurrentDone())
        return false;
    const UndoKind kind = ring_.UndoCurrent().kind;
    return kind == UndoInsert || kind == UndoReplaceTag || kind == UndoWrap || kind == UndoGroup;
}

namespace {

// The step as one stretch of changed text: an insertion (or replacement) is
// its new text over the selection it replaced; a wrap is start text, former
// selection and end text over the former selection.
TUndo AsGroup(const TUndo& step, const EditBuffer& buffer) {
    if (step.kind == UndoGroup)
        return step;
    TUndo group;
    group.kind = UndoGroup;
    group.position = step.position;
    if (step.kind == UndoWrap) {
        const int contentStart = step.position + static_cast<int>(step.text.size());
        const int stretchEnd = step.position2 + static_cast<int>(step.text2.size());
        group.text = buffer.TextRange(step.position, stretchEnd - step.position);
        group.text2 = buffer.TextRange(contentStart, step.position2 - contentStart);
        group.selectionBefore = {step.position, step.position2 - contentStart};
    } else {
        group.text = step.text;
        group.text2 = step.text2;
        group.selectionBefore = {step.position, static_cast<int>(step.text2.size())};
    }
    return group;
}

// Widens a group so that it also covers [from, to), text not yet changed by
// the group: the same characters before and after.
void Widen(TUndo& group, const EditBuffer& buffer, int from, int to) {
    if (from < group.position) {
        const std::string before = buffer.TextRange(from, group.position - from);
        group.text.insert(0, before);
        group.text2.insert(0, before);
        group.position = from;
    }
    const int end = group.position + static_cast<int>(group.text.size());
    if (to > end) {
        const std::string after = buffer.TextRange(end, to - end);
        group.text += after;
        group.text2 += after;
    }
}

} // namespace

void EditorDocument::InsertMarkup(std::string_view startIn, std::string_view endIn, UndoKind kind,
                                  bool remember, bool newStep) {
    CommandScope scope(*this);
    TypingRun = RunNone;
    const std::string start = NormaliseLineEnds(startIn);
    const std::string end = NormaliseLineEnds(endIn);
    const int inserted = static_cast<int>(start.size() + end.size());

    // A continuation makes the current step a group covering every piece, so
    // that one undo takes the whole command back, wherever the pieces went
    // and whether they wrapped a selection or not.
    const bool continues = !newStep && CanContinueStep();
    if (continues) {
        TUndo& step = ring_.UndoCurrent();
        step = AsGroup(step, buffer_);
        Widen(step, buffer_, buffer_.SelStart(), buffer_.SelStart() + buffer_.SelLength());
    } else {
        const UndoKind stepKind = !newStep && buffer_.HasSelection() ? UndoWrap : kind;
        PushUndoRecord(start, end, stepKind);
    }
    if (remember && newStep)
        shared_.lastCommand.Clear();
    if (remember && (!start.empty() || !end.empty()))
        shared_.lastCommand.Add(start, end, buffer_.Format().encoding);

    const int selLength = buffer_.SelLength();
    if (selLength == 0) {
        PickTypingStyle(buffer_);
        const int at = buffer_.Caret();
        InsertText(at, start + end);
        buffer_.SetSelection(at + static_cast<int>(start.size()), 0);
    } else {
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

    // The step covers all that was inserted, end text included, or undo
    // would leave the end text behind.
    TUndo& step = ring_.UndoCurrent();
    if (step.kind == UndoGroup) {
        step.text = buffer_.TextRange(step.position, static_cast<int>(step.text.size()) + inserted);
        step.selectionAfter = {buffer_.SelStart(), buffer_.SelLength()};
    } else if (step.kind == UndoInsert || step.kind == UndoReplaceTag) {
        step.text = buffer_.TextRange(step.position, inserted);
    }
}

std::string EditorDocument::ToProgramText(std::string_view documentText) const {
    return ConvertEncoding(documentText, buffer_.Format().encoding, TextEncoding::Windows1252);
}

void EditorDocument::SetGroupSelectionBefore(int start, int length) {
    if (!ring_.Empty() && ring_.UndoCurrent().kind == UndoGroup)
        ring_.UndoCurrent().selectionBefore = {start, length};
}

std::string EditorDocument::FromProgramText(std::string_view cp1252) const {
    return ProgramTextIn(cp1252, buffer_.Format().encoding);
}

void EditorDocument::CopyClick() {
    if (shared_.clipboard && buffer_.HasSelection())
        shared_.clipboard->SetText(
            ConvertEncoding(buffer_.SelectedText(), buffer_.Format().encoding, TextEncoding::Utf8));
    Notify();
}

void EditorDocument::DeleteSelectionAsStep(bool oneCharacter) {
    if (!buffer_.HasSelection()) return;
    PushUndoRecord({}, {}, UndoDeleteSelection).oneCharacter = oneCharacter;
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
    const std::string text = DocumentTextFromUtf8(shared_.clipboard->GetText(), buffer_.Format());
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
