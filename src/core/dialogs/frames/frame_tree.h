#pragma once

#include "dialogs/frames/frame_properties.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qm {

// How a frame is cut in two. Horizontal: one part above the other (a
// FRAMESET of ROWS); vertical: side by side (COLS).
enum class SplitDirection : std::uint8_t { Horizontal, Vertical };

// A rectangle of the designer's sketch, in pixels.
struct FrameRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool Contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
    bool operator==(const FrameRect&) const = default;
};

// One node of the frame tree: a frame (leaf), or a frame cut in two, with
// its first part (top or left) `firstSize` pixels long, a splitter, and the
// second part taking the rest. Every node keeps its own record; a split
// node's record gives its FRAMESET attributes.
struct FrameNode {
    TFrameProperties properties;
    std::optional<SplitDirection> split;
    int firstSize = 0;
    std::unique_ptr<FrameNode> first;
    std::unique_ptr<FrameNode> second;
    FrameNode* parent = nullptr;

    bool IsLeaf() const { return !split; }
};

// The page as the frameset designer cuts it: a tree of frames laid out on a
// sketch of a given size. One leaf is the current frame, which the designer's
// commands act on. Sizes are kept in pixels of the sketch, as the user drags
// them; resizing the sketch scales them.
class FrameTree {
  public:
    FrameTree(int width, int height);

    const FrameNode& Root() const { return *root_; }
    FrameNode& Root() { return *root_; }
    const FrameNode& Current() const { return *current_; }
    FrameNode& Current() { return *current_; }
    // Clicking a leaf makes it the current frame; other nodes are ignored.
    void SetCurrent(const FrameNode& leaf);
    bool IsSplit() const { return !root_->IsLeaf(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // How many splits of that direction the tree holds.
    int SplitCount(SplitDirection direction) const;
    // The leaves in document order (first parts before second parts).
    std::vector<const FrameNode*> Leaves() const;

    // The root can always be split; another frame only when it is long
    // enough for two parts of the smallest share and a splitter.
    bool CanSplit(SplitDirection direction) const;
    // Cuts the current frame in two halves: it keeps its record as the new
    // frameset's, both parts get default records and the first becomes the
    // current frame. False (nothing changes) when not allowed.
    bool Split(SplitDirection direction);
    // "Effacer le cadre": the split holding the current frame is undone with
    // everything below it; that node becomes a frame again, with its own
    // record, and the current one. Nothing happens while nothing is split.
    void DeleteFrame();
    // "Effacer l'ensemble des cadres": no split left, the root's record back
    // to the defaults.
    void DeleteFrameset();

    // Where a node lies on the sketch; a part never has a negative size.
    FrameRect Rect(const FrameNode& node) const;
    // The splitter of a split node (3 pixels across).
    FrameRect SplitterRect(const FrameNode& split) const;
    // Moves the splitter of `split` by `delta` pixels, or by as much of it as
    // keeps every frame below the split at its smallest share; returns the
    // movement made.
    int MoveSplitter(FrameNode& split, int delta);
    // A new sketch size: every split keeps its share.
    void Resize(int width, int height);

  private:
    std::unique_ptr<FrameNode> root_;
    FrameNode* current_ = nullptr;
    int width_;
    int height_;
};

} // namespace qm
