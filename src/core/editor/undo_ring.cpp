/*
 * Keeps up to 32 steps in a deque with a cursor: current_ is the newest step in effect.
 * currentDone_ tells index 0 in effect from nothing in effect, since the cursor cannot go below 0.
 */
#include "editor/undo_ring.h"

namespace qm {

TUndo& UndoRing::Push(UndoKind kind) {
    if (!records_.empty()) {
        // Steps that could be redone are dropped (all of them when every
        // step has been undone).
        const std::size_t keep = currentDone_ ? current_ + 1 : 0;
        records_.erase(records_.begin() + static_cast<long>(keep), records_.end());
    }
    // Once the redo steps are dropped, a full ring loses its oldest step.
    if (records_.size() >= kCapacity) records_.pop_front();
    records_.push_back(TUndo{});
    current_ = records_.size() - 1;
    currentDone_ = true;
    records_.back().kind = kind;
    return records_.back();
}

const TUndo* UndoRing::StepBack() {
    if (!UndoPossible()) return nullptr;
    const TUndo* step = &records_[current_];
    // Example: undoing step 0 only clears currentDone_; the next redo sets it again and returns
    // step 0.
    if (current_ == 0) currentDone_ = false;
    else --current_;
    return step;
}

const TUndo* UndoRing::StepForward() {
    if (!RedoPossible()) return nullptr;
    if (!currentDone_) currentDone_ = true;
    else ++current_;
    return &records_[current_];
}

void UndoRing::Clear() {
    records_.clear();
    current_ = 0;
    currentDone_ = false;
}

} // namespace qm
