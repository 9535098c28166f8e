/*
 * Keeps the designer's frame tree. Each node owns its two parts through unique_ptr, and each part
 * points back at its parent. Only firstSize is stored; every rectangle is recomputed from the root
 * by Rect when asked. Split, MoveSplitter and Resize change firstSize. Each public method leaves
 * current_ on a leaf: SetCurrent accepts only leaves, and Split and both deletions move it to a
 * node that is a leaf afterwards.
 */
#include "dialogs/frames/frame_tree.h"

#include "dialogs/frames/frame_sketch.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qm {

namespace {

// Pre-order traversal: a node comes before its parts, and the first part before the second. Leaves
// depends on this for document order.
void ForEachNode(const FrameNode& node, const std::function<void(const FrameNode&)>& visit) {
    visit(node);
    if (node.IsLeaf())
        return;
    ForEachNode(*node.first, visit);
    ForEachNode(*node.second, visit);
}

// Only split nodes are visited, each parent before its parts. Resize relies on this, because a
// part's rectangle uses its parent's already rescaled firstSize.
void ForEachSplit(FrameNode& node, const std::function<void(FrameNode&)>& visit) {
    if (node.IsLeaf())
        return;
    visit(node);
    ForEachSplit(*node.first, visit);
    ForEachSplit(*node.second, visit);
}

// Resetting the unique_ptrs destroys the whole subtree, so callers move current_ off it right
// away.
void MakeLeaf(FrameNode& node) {
    node.split.reset();
    node.firstSize = 0;
    node.first.reset();
    node.second.reset();
}

} // namespace

FrameTree::FrameTree(int width, int height)
    : root_(std::make_unique<FrameNode>()), current_(root_.get()), width_(std::max(width, 0)),
      height_(std::max(height, 0)) {}

void FrameTree::SetCurrent(const FrameNode& leaf) {
    if (leaf.IsLeaf())
        current_ = const_cast<FrameNode*>(&leaf);
}

int FrameTree::SplitCount(SplitDirection direction) const {
    int count = 0;
    // An optional compared with a value is false when the optional is empty, so leaves never
    // count.
    ForEachNode(*root_, [&](const FrameNode& node) { count += node.split == direction ? 1 : 0; });
    return count;
}

std::vector<const FrameNode*> FrameTree::Leaves() const {
    std::vector<const FrameNode*> leaves;
    ForEachNode(*root_, [&](const FrameNode& node) {
        if (node.IsLeaf())
            leaves.push_back(&node);
    });
    return leaves;
}

bool FrameTree::CanSplit(SplitDirection direction) const {
    return SplitAllowed(current_ == root_.get(), ExtentAlong(Rect(*current_), direction),
                        ExtentAlong(Rect(*root_), direction));
}

bool FrameTree::Split(SplitDirection direction) {
    if (!CanSplit(direction))
        return false;
    FrameNode& node = *current_;
    node.split = direction;
    // Example: a frame 200 high split horizontally gets firstSize 98, and its second part is 99
    // high.
    node.firstSize = HalfOfSplit(ExtentAlong(Rect(node), direction));
    node.first = std::make_unique<FrameNode>();
    node.second = std::make_unique<FrameNode>();
    // Rect climbs these parent pointers to find each part's place.
    node.first->parent = node.second->parent = &node;
    current_ = node.first.get();
    return true;
}

void FrameTree::DeleteFrame() {
    // The root has no parent, so when it is current nothing happens. MakeLeaf also destroys the
    // sibling subtree, and current_ is moved before it is used again.
    if (FrameNode* parent = current_->parent) {
        MakeLeaf(*parent);
        current_ = parent;
    }
}

void FrameTree::DeleteFrameset() {
    MakeLeaf(*root_);
    root_->properties = kDefaultFrameProperties;
    current_ = root_.get();
}

FrameRect FrameTree::Rect(const FrameNode& node) const {
    // Every call recurses up to the root, so its cost grows with the node's depth.
    if (!node.parent)
        return {0, 0, width_, height_};
    const FrameNode& parent = *node.parent;
    FrameRect rect = Rect(parent);
    const bool rows = parent.split == SplitDirection::Horizontal;
    int& start = rows ? rect.top : rect.left;
    int& length = rows ? rect.height : rect.width;
    // The clamp keeps the first part inside the parent. Example: width 100 and firstSize 48 put
    // the first part at 0 with width 48, and the second part at 51 with width 49.
    const int first = std::clamp(parent.firstSize, 0, length);
    if (&node == parent.first.get()) {
        length = first;
    } else {
        start += first + kSplitterSize;
        length = std::max(length - first - kSplitterSize, 0);
    }
    return rect;
}

FrameRect FrameTree::SplitterRect(const FrameNode& split) const {
    FrameRect rect = Rect(split);
    if (split.IsLeaf())
        return {rect.left, rect.top, 0, 0};
    const bool rows = split.split == SplitDirection::Horizontal;
    int& start = rows ? rect.top : rect.left;
    int& length = rows ? rect.height : rect.width;
    const int first = std::clamp(split.firstSize, 0, length);
    start += first;
    // The splitter becomes narrower than 3 pixels when less than that is left after the first
    // part.
    length = std::min(kSplitterSize, length - first);
    return rect;
}

int FrameTree::MoveSplitter(FrameNode& split, int delta) {
    if (split.IsLeaf() || delta == 0)
        return 0;
    const SplitDirection direction = *split.split;
    // Example: a root 500 wide with two vertical splits gives (500 − 6) × 4 / 100 = 19.
    const int smallest =
        SmallestShare(ExtentAlong(Rect(*root_), direction) - kSplitterSize * SplitCount(direction));
    // Lengths before the move: a frame already below the smallest share
    // (after the sketch shrank) may stay so, but not shrink further.
    std::vector<const FrameNode*> leaves;
    std::vector<int> before;
    ForEachNode(split, [&](const FrameNode& node) {
        if (node.IsLeaf()) {
            leaves.push_back(&node);
            before.push_back(ExtentAlong(Rect(node), direction));
        }
    });
    // A try passes when the splitter still fits inside the split and no leaf below it has fallen
    // under the floor (at least 1 pixel), unless that leaf was already that short and did not
    // shrink.
    const auto keepsShares = [&] {
        const int whole = ExtentAlong(Rect(split), direction);
        if (split.firstSize < 0 || split.firstSize + kSplitterSize > whole)
            return false;
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            const int length = ExtentAlong(Rect(*leaves[i]), direction);
            if (length < std::max(smallest, 1) && length < before[i])
                return false;
        }
        return true;
    };
    const int original = split.firstSize;
    const int step = delta > 0 ? 1 : -1;
    // Tries the full delta first, then one pixel less each time. Example: delta 10 when only 6
    // fits is rejected four times and returns 6. Every try recomputes the rectangles.
    for (int moved = delta; moved != 0; moved -= step) {
        split.firstSize = original + moved;
        if (keepsShares())
            return moved;
    }
    // No movement fits, so the split gets its old size back.
    split.firstSize = original;
    return 0;
}

void FrameTree::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int oldWidth = width_;
    const int oldHeight = height_;
    width_ = width;
    height_ = height;
    // Example: firstSize 98 in a sketch 200 high that becomes 300 high scales to 147.
    ForEachSplit(*root_, [&](FrameNode& node) {
        const bool rows = node.split == SplitDirection::Horizontal;
        const int from = rows ? oldHeight : oldWidth;
        const int to = rows ? height : width;
        // Split before the sketch had a size: halves of what it has now
        // (parents come first, so their sizes are already the new ones).
        if (from <= 0)
            node.firstSize = HalfOfSplit(ExtentAlong(Rect(node), *node.split));
        else
            node.firstSize = static_cast<int>(std::lround(double(node.firstSize) * to / from));
    });
}

} // namespace qm
