// The keyboard rules of a document: what each key records in the undo
// history, what it inserts or removes, and which keys are left to the
// widget. The classes are repaired after every change by the document's
// own text replacement, so the rules here only decide the text and the
// recorded steps.

#include "editor/colouring.h"
#include "editor/command_scope.h"
#include "editor/editor_document.h"
#include "editor/word_motion.h"
#include "base/ansi_case.h"
#include "base/utf8.h"

#include <string>

namespace qm {

namespace {

// Length of the character at `pos` as one unit of the text: a CR LF pair
// counts as one, and so does a whole UTF-8 sequence.
int UnitLengthAt(const EditBuffer& buffer, int pos) {
    if (pos >= buffer.Length()) return 0;
    if (buffer.CharAt(pos) == '\r' && buffer.CharAt(pos + 1) == '\n') return 2;
    return buffer.NextCharacter(pos) - pos;
}

// How many bytes a sequence starting with `lead` takes (1 for a byte that
// cannot start one).
std::size_t SequenceLengthOfLead(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 && byte <= 0xF4 ? 4 : byte >= 0xE0 && byte <= 0xEF ? 3
           : byte >= 0xC2 && byte <= 0xDF ? 2 : 1;
}

// Whether `pending` is one whole UTF-8 character.
bool IsWholeSequence(std::string_view pending) {
    char32_t code = 0;
    return DecodeUtf8(pending, 0, code) == static_cast<int>(pending.size());
}

} // namespace

KeyResult EditorDocument::HandleKey(const KeyEvent& event) {
    // The window sees each key first: F1 and Shift+F3 are its own.
    if (event.key == KeyCode::F1 && !event.shift && !event.ctrl && !event.alt) {
        if (shared_.events) shared_.events->HelpOnCommand();
        return KeyResult::Handled;
    }
    if (event.key == KeyCode::F3 && event.shift && !event.ctrl && !event.alt) {
        ToggleCase();
        return KeyResult::Handled;
    }
    if (event.key == KeyCode::Navigation || event.key == KeyCode::Other || event.key == KeyCode::F1 ||
        event.key == KeyCode::F3) {
        // The widget moves the caret; a caret move ends any typing run.
        TypingRun = RunNone;
        return KeyResult::PassToWidget;
    }
    if (event.key == KeyCode::Character && (event.ctrl || event.alt) &&
        !(event.ctrl && event.shift && (event.ch == 'J' || event.ch == 'j' || event.ch == '\n'))) {
        return KeyResult::PassToWidget; // shortcuts belong to the menus
    }
    KeyDownRules(event);
    return KeyResult::Handled;
}

bool EditorDocument::KeyDownRules(const KeyEvent& event) {
    const bool plain = !event.shift && !event.ctrl && !event.alt;
    const bool ctrlOnly = event.ctrl && !event.shift && !event.alt;
    const bool shiftOnly = event.shift && !event.ctrl && !event.alt;
    switch (event.key) {
    case KeyCode::Insert:
        if (plain) {
            shared_.insertMode = !shared_.insertMode;
            if (shared_.events) shared_.events->ShowInsertMode(shared_.insertMode);
        } else if (shiftOnly) {
            PasteClick();
        } else if (ctrlOnly) {
            CopyClick();
        }
        return true;
    case KeyCode::Delete:
        if (shiftOnly) {
            CutClick();
            return true;
        }
        DeleteRule();
        return true;
    case KeyCode::Backspace: {
        CommandScope scope(*this, true);
        if (event.ctrl) {
            // Ctrl+Backspace moves the caret one word left and stretches the
            // selection from there to its old end, then deletes it.
            const int selEnd = buffer_.SelStart() + buffer_.SelLength();
            const int wordStart = WordStartLeft(buffer_, buffer_.Caret());
            buffer_.SetSelection(wordStart, selEnd - wordStart);
        }
        if (buffer_.HasSelection()) {
            // Backspace over a selection acts as Delete.
            BackspaceAsDelete = true;
            DeleteSelectionAsStep(false);
            BackspaceAsDelete = false;
            return true;
        }
        BackspaceRule();
        return true;
    }
    case KeyCode::Tab: {
        if (event.ctrl || event.alt) return false;
        CommandScope scope(*this, true);
        buffer_.SetSelection(buffer_.SelStart(), 0);
        PushUndoRecord("\t", {}, UndoInsert);
        TypingRun = RunNone;
        PickTypingStyle(buffer_);
        InsertText(buffer_.Caret(), "\t");
        return true;
    }
    case KeyCode::Enter:
        EnterRule();
        return true;
    case KeyCode::Character:
        if (event.ctrl && event.shift && (event.ch == 'J' || event.ch == 'j' || event.ch == '\n')) {
            EnterRule(); // Ctrl+Shift+J is another Enter
            return true;
        }
        if (static_cast<unsigned char>(event.ch) > 31) TypeByte(event.ch);
        return true;
    default:
        return false;
    }
}

void EditorDocument::BackspaceRule() {
    const int caret = buffer_.Caret();
    if (caret <= 0) return;
    if (buffer_.IsDisplayLineStart(caret)) {
        // Joining two lines is a step of its own.
        const TUndo& step = PushUndoRecord({}, {}, UndoLineJoin);
        TypingRun = RunNone;
        DeleteText(step.position, static_cast<int>(step.text2.size()));
        return;
    }
    const bool inRun = TypingRun == RunBackspace && !ring_.Empty() &&
                       ring_.UndoCurrent().kind == UndoBackspaceRun &&
                       caret == ring_.UndoCurrent().position -
                                    static_cast<int>(ring_.UndoCurrent().text.size());
    const int start = buffer_.PreviousCharacter(caret);
    const std::string removed = buffer_.TextRange(start, caret - start);
    if (inRun) {
        ring_.UndoCurrent().text.insert(0, removed);
    } else {
        PushUndoRecord(removed, {}, UndoBackspaceRun);
        TypingRun = RunBackspace;
    }
    DeleteText(start, caret - start);
}

void EditorDocument::EnterRule() {
    CommandScope scope(*this, true);
    const bool inRun = TypingRun == RunEnter && !buffer_.HasSelection() && !ring_.Empty() &&
                       ring_.UndoCurrent().kind == UndoEnterRun &&
                       buffer_.Caret() ==
                           ring_.UndoCurrent().position + 2 * ring_.UndoCurrent().lineBreaks;
    if (inRun) {
        ++ring_.UndoCurrent().lineBreaks;
    } else {
        PushUndoRecord({}, {}, UndoEnterRun).lineBreaks = 1;
        TypingRun = RunEnter;
    }
    InsertText(buffer_.Caret(), "\r\n");
}

void EditorDocument::DeleteRule() {
    CommandScope scope(*this, true);
    if (!buffer_.HasSelection()) {
        // Delete without a selection removes the one character after the
        // caret (a whole line end at the end of a line). At the very end of
        // the text there is nothing to remove and nothing is recorded.
        const int caret = buffer_.Caret();
        const int unit = UnitLengthAt(buffer_, caret);
        if (unit == 0) return;
        buffer_.SetSelection(caret, unit);
        DeleteSelectionAsStep(true);
        return;
    }
    DeleteSelectionAsStep(false);
}

void EditorDocument::TypeByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (!buffer_.IsUtf8() || (byte < 0x80 && pendingSequence_.empty())) {
        TypeCharacter(std::string(1, c));
        return;
    }
    // A UTF-8 character arrives one byte per event: it is typed once whole,
    // so that no step ever leaves half a sequence in the text.
    if (byte >= 0x80 && (byte & 0xC0) != 0x80) FlushPendingSequence();
    if (byte < 0x80) {
        FlushPendingSequence();
        TypeCharacter(std::string(1, c));
        return;
    }
    pendingSequence_ += c;
    if (pendingSequence_.size() >= SequenceLengthOfLead(pendingSequence_[0]))
        FlushPendingSequence();
}

void EditorDocument::FlushPendingSequence() {
    if (pendingSequence_.empty()) return;
    const std::string pending = std::move(pendingSequence_);
    pendingSequence_.clear();
    // A whole character is typed at once; stray bytes are typed as they came
    // rather than lost.
    if (IsWholeSequence(pending)) {
        TypeCharacter(pending);
        return;
    }
    for (char c : pending) TypeCharacter(std::string(1, c));
}

void EditorDocument::TypeCharacter(const std::string& typed) {
    CommandScope scope(*this, true);
    const bool hadSelection = buffer_.HasSelection();
    if (!hadSelection) PickTypingStyle(buffer_);

    const bool continues =
        !hadSelection && !ring_.Empty() && ring_.UndoCurrent().kind == UndoInsert &&
        buffer_.Caret() == ring_.UndoCurrent().position +
                               static_cast<int>(ring_.UndoCurrent().text.size());
    if (shared_.insertMode) {
        if (continues && TypingRun == RunInsertTyping) {
            ring_.UndoCurrent().text += typed;
        } else {
            PushUndoRecord(typed, {}, UndoInsert);
            TypingRun = RunInsertTyping;
        }
    } else {
        // Overwrite: the character after the caret goes, unless it is a line
        // end (typing at the end of a line extends it).
        const int caret = buffer_.Caret();
        const bool overwrites = !hadSelection && caret < buffer_.Length() &&
                                buffer_.CharAt(caret) != '\r';
        const int replaced = buffer_.NextCharacter(caret) - caret;
        if (continues && TypingRun == RunOverwriteTyping) {
            TUndo& step = ring_.UndoCurrent();
            step.text += typed;
            if (overwrites) {
                step.text2 += buffer_.TextRange(caret, replaced);
                DeleteText(caret, replaced);
            }
        } else {
            if (overwrites) buffer_.SetSelection(caret, replaced);
            PushUndoRecord(typed, {}, UndoInsert);
            TypingRun = RunOverwriteTyping;
        }
    }
    InsertText(buffer_.Caret(), typed);
}

void EditorDocument::HandleKeyUp(const KeyEvent& event) {
    const bool ctrlOnly = event.ctrl && !event.shift && !event.alt;
    if (event.key == KeyCode::Delete && ctrlOnly) {
        // Ctrl+Delete goes on to remove up to the start of the next word as a
        // step of its own.
        CommandScope scope(*this, true);
        const int caret = buffer_.Caret();
        const int next = WordStartRight(buffer_, caret);
        if (next > caret) {
            buffer_.SetSelection(caret, next - caret);
            DeleteSelectionAsStep(false);
        }
        return;
    }
    if (shared_.events) shared_.events->ShowCaretPosition();
}

void EditorDocument::TypeText(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') continue; // the Enter key made the whole line end
        KeyEvent event;
        if (c == '\r') event.key = KeyCode::Enter;
        else if (c == '\t') event.key = KeyCode::Tab;
        else {
            event.key = KeyCode::Character;
            event.ch = c;
        }
        HandleKey(event);
    }
}

void EditorDocument::ToggleCase() {
    if (!buffer_.HasSelection()) return;
    const int start = buffer_.SelStart();
    const int length = buffer_.SelLength();
    const std::string selected = buffer_.SelectedText();
    const TextEncoding encoding = buffer_.Format().encoding;
    const std::string upper = DocumentUpperCase(selected, encoding);
    InsertMarkup(selected == upper ? DocumentLowerCase(selected, encoding) : upper, {},
                 UndoReplaceTag, true, true);
    buffer_.SetSelection(start, length);
    Notify();
}

} // namespace qm
