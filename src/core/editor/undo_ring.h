#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace qm {

// Kinds of recorded editing steps. The numbers are the ones the commands
// have always used for them.
enum class UndoKind : std::uint8_t {
    UndoInsert = 1,       // text inserted, replacing a selection
    UndoWrap = 2,         // start and end text put around the selection
    UndoBackspaceRun = 4, // characters removed by Backspace
    UndoEnterRun = 5,     // line breaks typed with Enter
    UndoLineJoin = 6,     // Backspace at the start of a display line
    UndoDeleteRun = 7,    // Delete at the very end of the text
    UndoDeleteSelection = 8,
    UndoDragMove = 9,
    UndoDragCopy = 10,
    UndoReplaceTag = 12, // new text replaces the selected text
    UndoWholeText = 13,  // whole-document conversion (text before, text2 after)
    // Several pieces of one command that a single insertion or wrap step
    // cannot describe (a wrap continued by further pieces): one stretch of
    // the text before and after, with the selections on both sides.
    UndoGroup = 14,
};
// Commands name the kinds directly (`UndoInsert`, `UndoWrap`, ...).
using enum UndoKind;

// A stretch of the text: where it starts and how long it is.
struct TextSpan {
    int start = 0;
    int length = 0;
};

// One recorded step: just enough text and positions to take a change back
// or to make it again.
struct TUndo {
    UndoKind kind = UndoInsert;
    int position = 0;
    std::string text;
    int position2 = 0;
    std::string text2;
    int lineBreaks = 0;        // Enter run: how many line breaks it typed
    bool oneCharacter = false; // deleted selection: made by Delete without a selection
    // Group: the selection before the first piece and after the last one.
    TextSpan selectionBefore;
    TextSpan selectionAfter;
};

// The per-document history: at most 32 steps, oldest first. `UndoCurrent`
// is the newest step in effect; `CurrentDone` is false only when every step
// has been undone. Recording a step drops the steps that could be redone,
// and the 33rd step pushes out the oldest.
class UndoRing {
public:
    static constexpr int kCapacity = 32;

    bool Empty() const { return records_.empty(); }
    int UndoCount() const { return static_cast<int>(records_.size()); }
    bool CurrentDone() const { return currentDone_; }

    bool UndoPossible() const { return !Empty() && (current_ != 0 || currentDone_); }
    bool RedoPossible() const {
        return !Empty() && (current_ != records_.size() - 1 || !currentDone_);
    }

    // Records a new step after the current one and makes it current.
    TUndo& Push(UndoKind kind);

    // The current step; only valid when the ring is not empty.
    TUndo& UndoCurrent() { return records_[current_]; }
    const TUndo& UndoCurrent() const { return records_[current_]; }
    const TUndo& UndoHead() const { return records_.front(); }

    // The step to take back, moving the current step back by one; null when
    // nothing can be undone.
    const TUndo* StepBack();
    // The step to make again, moving forward by one; null when nothing can
    // be redone.
    const TUndo* StepForward();

    void Clear();

private:
    std::deque<TUndo> records_;
    std::size_t current_ = 0;
    bool currentDone_ = false;
};

} // namespace qm
