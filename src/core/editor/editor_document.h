#pragma once

#include "editor/display_styles.h"
#include "editor/edit_buffer.h"
#include "editor/editor_events.h"
#include "editor/key_event.h"
#include "editor/last_command.h"
#include "editor/undo_ring.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

class Clipboard;
class Progress;

// Main-window state that every document shares.
struct EditorShared {
    bool insertMode = true;
    DisplayStyles styles;
    LastCommandList lastCommand;
    // The text of the search box: "Répéter encore" searches it again, and is
    // offered only while it is not empty.
    std::string searchText;
    Clipboard* clipboard = nullptr;
    Progress* progress = nullptr;
    EditorEvents* events = nullptr;
};

// Kinds of typing run being merged into the current undo step.
enum TypingRunKind : std::uint8_t {
    RunNone = 0,
    RunBackspace = 1,
    RunEnter = 2,
    RunDelete = 3,
    RunInsertTyping = 5,
    RunOverwriteTyping = 6,
};

// The editing side of one document window: its buffer, its undo history and
// the rules for keys, mouse, clipboard and generated text. Every change goes
// through a recorded step, and the classes are repaired after each change so
// that they always equal what the whole-document converter gives.
class EditorDocument {
public:
    EditorDocument(EditBuffer& buffer, EditorShared& shared);

    EditBuffer& Memo1() { return buffer_; }
    const EditBuffer& Memo1() const { return buffer_; }
    const UndoRing& Ring() const { return ring_; }

    // --- Generated text ---------------------------------------------------
    // The one way commands insert text: replaces or wraps the selection,
    // records the step (or continues the current one) and colours the text.
    void InsertMarkup(std::string_view start, std::string_view end, UndoKind kind,
                      bool remember, bool newStep);
    // Starts a new remembered command before a piece inserted as a
    // continuation: "Répéter dernière commande" then replays only what is
    // remembered from here on.
    void ForgetLastCommand() { shared_.lastCommand.Clear(); }
    // The program's own texts and its dialogs' fields are Windows-1252 with
    // "&#N;" for characters it lacks: this is what they become in this
    // document (ProgramTextIn).
    std::string FromProgramText(std::string_view cp1252) const;
    // And back: document text (an element re-read by a dialog) as program
    // text; characters without a Windows-1252 byte become "&#N;".
    std::string ToProgramText(std::string_view documentText) const;
    // InsertMarkup for such texts: what dialogs and menu commands write.
    void InsertProgramMarkup(std::string_view start, std::string_view end, UndoKind kind,
                             bool remember, bool newStep) {
        InsertMarkup(FromProgramText(start), FromProgramText(end), kind, remember, newStep);
    }

    // --- Undo history -------------------------------------------------------
    TUndo& PushUndoRecord(std::string_view text, std::string_view endText, UndoKind kind);
    // Stores the document after a whole-text change as the current step's
    // second text.
    void SetCurrentStepText2(std::string text2);
    // A command of several insertions may select text of its own on the way
    // (a line to wrap): undoing its group puts back the selection the user
    // had before the command instead. Only a group step keeps one.
    void SetGroupSelectionBefore(int start, int length);
    // Records a whole-document conversion and loads the new text.
    void ReplaceWholeText(std::string newText);
    bool UndoPossible() const { return ring_.UndoPossible(); }
    // Forgets every step (a document loaded anew starts a fresh history).
    void ClearHistory() {
        ring_.Clear();
        TypingRun = RunNone;
    }
    bool RedoPossible() const { return ring_.RedoPossible(); }
    void Undo();
    void Redo();

    // --- Clipboard and deletion commands ------------------------------------
    void CopyClick();
    void CutClick();
    void PasteClick();
    void EffacerClick();
    void SelectAll();

    // --- Keys ----------------------------------------------------------------
    // One key press with everything the editor does for it: the window's own
    // keys (F1, Shift+F3), the key-down rules, the change the key makes and
    // the character rules.
    KeyResult HandleKey(const KeyEvent& event);
    // Key release: Ctrl+Delete removes up to the next word.
    void HandleKeyUp(const KeyEvent& event);
    // Types a text as a sequence of character keys.
    void TypeText(std::string_view text);

    // --- Mouse -----------------------------------------------------------------
    // A press in the text (after the widget placed the caret).
    void MouseDownInText(bool ctrl, bool shift);
    // A press in the left margin: selects the clicked line without its break.
    void SelectLineAt(int pos);
    // A selection dragged inside the buffer and dropped at `dropPos`: moved,
    // or copied when Ctrl was held at the press.
    bool DropText(int dropPos);

    // --- Whole document ---------------------------------------------------------
    bool RecolourDocument();

    // Editing state, named as the window keeps it.
    std::uint8_t MouseShift = 0; // modifier bits at the last press: 1 ctrl, 2 shift
    std::uint8_t TypingRun = RunNone;
    // The first bytes of a UTF-8 character being typed.
    std::string pendingSequence_;
    bool HandlersActive = true;
    int DragOrigin = 0;
    bool HasSelection = false;
    bool TrackChanges = true;
    bool BackspaceAsDelete = false;

private:
    class CommandScope;

    // Replaces [pos, pos + length) by `text` and repairs the classes.
    void ReplaceText(int pos, int length, std::string_view text);
    void DeleteText(int pos, int length) { ReplaceText(pos, length, {}); }
    void InsertText(int pos, std::string_view text) { ReplaceText(pos, 0, text); }
    void DeleteSelectionAsStep(bool oneCharacter);
    bool CanContinueStep() const;
    void ToggleCase();
    void Notify();

    bool KeyDownRules(const KeyEvent& event);
    void BackspaceRule();
    void EnterRule();
    void DeleteRule();
    // Typed bytes: a UTF-8 document waits for a whole character.
    void TypeByte(char c);
    void FlushPendingSequence();
    void TypeCharacter(const std::string& typed);
    void ApplyUndo(const TUndo& step);
    void ApplyRedo(const TUndo& step);

    EditBuffer& buffer_;
    EditorShared& shared_;
    UndoRing ring_;
};

} // namespace qm
