#pragma once

#include "dialogs/frames/frame_tree.h"

#include <string>

namespace qm {

// The arithmetic of the designer's sketch: the splitter, the smallest share
// a frame may keep, the shares shown in the frames and written as sizes,
// and what lies under the pointer.

inline constexpr int kSplitterSize = 3;

// A rectangle's length along the direction a split cuts it: its height for
// a horizontal split, its width for a vertical one.
int ExtentAlong(const FrameRect& rect, SplitDirection direction);

// The first part of a new split: half of what the splitter leaves.
int HalfOfSplit(int extent);

// The smallest length a frame keeps, 4 % of `extent` (whole pixels).
int SmallestShare(int extent);

// Whether a frame of length `extent` may be split: always for the root,
// otherwise when two smallest shares of the root's length and a splitter fit.
bool SplitAllowed(bool isRoot, int extent, int rootExtent);

// A part's share of its frameset in percent: 100 × part ÷ (whole − splitter),
// rounded to the nearest; 0 for a frameset with no room.
int SharePercent(int part, int whole);

// What a frame shows of its share: "N% V" for a top part (of the height),
// "N% H" for a left part (of the width), "*" for a second part; nothing for
// the unsplit root.
std::string ShareLabel(const FrameTree& tree, const FrameNode& leaf);

// The frame under a point of the sketch, null on a splitter or outside.
const FrameNode* LeafAt(const FrameTree& tree, int x, int y);
// The split whose splitter is under a point, null when none (the innermost
// one where splitters cross).
const FrameNode* SplitterAt(const FrameTree& tree, int x, int y);

} // namespace qm
