/*
 * Computes the sketch's geometry from FrameTree rectangles: the halves of a new split, the 4 %
 * floor a frame keeps, the percentages shown and written, and hit tests that walk down from the
 * root into whichever part holds the point.
 */
#include "dialogs/frames/frame_sketch.h"

#include <cmath>

namespace qm {

int ExtentAlong(const FrameRect& rect, SplitDirection direction) {
    return direction == SplitDirection::Horizontal ? rect.height : rect.width;
}

// Example: 100 pixels gives (100 − 3) / 2 = 48, and the second part keeps 100 − 48 − 3 = 49. An
// extent of 3 or less gives 0.
int HalfOfSplit(int extent) {
    return extent > kSplitterSize ? (extent - kSplitterSize) / 2 : 0;
}

// Integer division truncates: 130 gives 520 / 100 = 5, and anything under 25 gives 0.
int SmallestShare(int extent) {
    return extent > 0 ? extent * 4 / 100 : 0;
}

// Example: a root 500 long has a floor of 20, so another frame needs at least 20 + 20 + 3 = 43
// pixels.
bool SplitAllowed(bool isRoot, int extent, int rootExtent) {
    return isRoot || extent >= 2 * SmallestShare(rootExtent) + kSplitterSize;
}

// Example: a part of 48 in a whole of 100 gives 100 × 48 / 97 ≈ 49.48, which rounds to 49.
int SharePercent(int part, int whole) {
    const int room = whole - kSplitterSize;
    if (room <= 0)
        return 0;
    return static_cast<int>(std::lround(100.0 * part / room));
}

std::string ShareLabel(const FrameTree& tree, const FrameNode& leaf) {
    const FrameNode* parent = leaf.parent;
    if (!parent || !parent->split)
        return {};
    // A second part takes whatever the first leaves, so it shows no number.
    if (parent->second.get() == &leaf)
        return "*";
    const SplitDirection direction = *parent->split;
    const int percent = SharePercent(ExtentAlong(tree.Rect(leaf), direction),
                                     ExtentAlong(tree.Rect(*parent), direction));
    return std::to_string(percent) + (direction == SplitDirection::Horizontal ? "% V" : "% H");
}

namespace {

const FrameNode* SplitterUnder(const FrameTree& tree, const FrameNode& node, int x, int y) {
    if (node.IsLeaf())
        return nullptr;
    // The parts and the splitter do not overlap, so a point inside a part never reaches this
    // node's own splitter test, and the deeper split is the one found.
    for (const FrameNode* part : {node.first.get(), node.second.get()})
        if (tree.Rect(*part).Contains(x, y))
            return SplitterUnder(tree, *part, x, y);
    return tree.SplitterRect(node).Contains(x, y) ? &node : nullptr;
}

} // namespace

const FrameNode* LeafAt(const FrameTree& tree, int x, int y) {
    const FrameNode* node = &tree.Root();
    if (!tree.Rect(*node).Contains(x, y))
        return nullptr;
    // A point on a splitter lies in neither part, so the descent stops with null.
    while (!node->IsLeaf()) {
        if (tree.Rect(*node->first).Contains(x, y))
            node = node->first.get();
        else if (tree.Rect(*node->second).Contains(x, y))
            node = node->second.get();
        else
            return nullptr;
    }
    return node;
}

const FrameNode* SplitterAt(const FrameTree& tree, int x, int y) {
    return SplitterUnder(tree, tree.Root(), x, y);
}

} // namespace qm
