/*
 * Tests UndoRing: it keeps at most 32 steps and drops the oldest when full. Push hands back a
 * record that the caller fills in through the returned reference. StepBack returns the step to
 * undo and StepForward the step to redo, or null when there is none. Pushing after an undo
 * discards every step that could have been redone. UndoCount, UndoPossible, RedoPossible,
 * CurrentDone and UndoHead report the ring's state between those calls.
 */
#include "editor/undo_ring.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// After 40 pushes only positions 8 to 39 remain, so 32 undos return 39 down to 8, and a 33rd
// returns null.
TEST(UndoRing, KeepsTheNewest32Steps) {
    UndoRing ring;
    for (int i = 0; i < 40; ++i) ring.Push(UndoInsert).position = i;
    EXPECT_EQ(ring.UndoCount(), 32);
    for (int i = 39; i >= 8; --i) {
        const TUndo* step = ring.StepBack();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->position, i);
    }
    EXPECT_EQ(ring.StepBack(), nullptr); // the 33rd undo does nothing
    EXPECT_FALSE(ring.UndoPossible());
    EXPECT_TRUE(ring.RedoPossible());
}

// Pushing 3 after undoing 2 discards 2, so undo goes from 3 straight to 1 and the count is 2.
TEST(UndoRing, RecordingDropsWhatCouldBeRedone) {
    UndoRing ring;
    ring.Push(UndoInsert).position = 1;
    ring.Push(UndoInsert).position = 2;
    ring.StepBack();
    ring.Push(UndoInsert).position = 3;
    EXPECT_FALSE(ring.RedoPossible());
    EXPECT_EQ(ring.UndoCount(), 2);
    EXPECT_EQ(ring.StepBack()->position, 3);
    EXPECT_EQ(ring.StepBack()->position, 1);

    // Everything undone: a new step replaces the whole history.
    ring.Push(UndoInsert).position = 4;
    EXPECT_EQ(ring.UndoCount(), 1);
    // CurrentDone is true right after a push; once every step has been undone it is false.
    EXPECT_TRUE(ring.CurrentDone());
}

// An empty ring allows neither undo nor redo. With nothing undone, StepForward returns null. The
// three pushes are then undone in reverse and redone in their original order.
TEST(UndoRing, UndoAndRedoWalkBothWays) {
    UndoRing ring;
    EXPECT_FALSE(ring.UndoPossible());
    EXPECT_FALSE(ring.RedoPossible());
    EXPECT_EQ(ring.StepForward(), nullptr);
    for (int i = 1; i <= 3; ++i) ring.Push(UndoInsert).position = i;
    EXPECT_EQ(ring.StepForward(), nullptr);
    EXPECT_EQ(ring.StepBack()->position, 3);
    EXPECT_EQ(ring.StepBack()->position, 2);
    EXPECT_EQ(ring.StepBack()->position, 1);
    EXPECT_FALSE(ring.CurrentDone());
    EXPECT_EQ(ring.StepForward()->position, 1);
    EXPECT_EQ(ring.StepForward()->position, 2);
    EXPECT_EQ(ring.StepForward()->position, 3);
    EXPECT_FALSE(ring.RedoPossible());
}

// The ring is full with positions 0 to 31. Undoing 31 and 30, then pushing 100, discards both redo
// steps: positions 0 to 29 plus 100 make 31.
TEST(UndoRing, FullRingWithRedoStepsReusesTheFirstRedoRecord) {
    UndoRing ring;
    for (int i = 0; i < 32; ++i) ring.Push(UndoInsert).position = i;
    ring.StepBack();
    ring.StepBack();
    ring.Push(UndoInsert).position = 100;
    EXPECT_EQ(ring.UndoCount(), 31);
    // The oldest record is still position 0, so the new step took the freed slot and nothing was
    // dropped.
    EXPECT_EQ(ring.UndoHead().position, 0);
    EXPECT_EQ(ring.StepBack()->position, 100);
    EXPECT_EQ(ring.StepBack()->position, 29);
}

} // namespace
} // namespace qm
