/*
 * Builds the frameset designer's HTML as text. Small helpers assemble attribute strings and leave
 * out values equal to the defaults. FramesetWriter walks the tree depth-first: it writes a
 * FRAMESET line for each split node, a FRAME line for each leaf and a closing line after both
 * parts, and it notes whether any frame lacks a name or a source.
 */
#include "dialogs/frames/frame_writer.h"

#include "dialogs/frames/frame_sketch.h"
#include "dialogs/frames/frame_tree.h"

namespace qm {

namespace {

std::string Quoted(std::string_view value) {
    return "\"" + std::string(value) + "\"";
}

// Gives a leading blank and an unquoted value, such as " MARGINWIDTH=12".
std::string Number(std::string_view name, int value) {
    return " " + std::string(name) + "=" + std::to_string(value);
}

// The attributes frames and floating frames share: scrolling and margins.
std::string ScrollingAndMargins(const TFrameProperties& frame) {
    std::string text;
    // Automatic scrolling writes nothing.
    if (frame.Scrolling == FrameScrolling::Yes)
        text += " SCROLLING=\"Yes\"";
    else if (frame.Scrolling == FrameScrolling::No)
        text += " SCROLLING=\"No\"";
    if (frame.MarginWidth != kDefaultMarginWidth)
        text += Number("MARGINWIDTH", frame.MarginWidth);
    if (frame.MarginHeight != kDefaultMarginHeight)
        text += Number("MARGINHEIGHT", frame.MarginHeight);
    return text;
}

// Frames and framesets share these two attributes. The floating frame writes FRAMEBORDER on its
// own and never a border colour.
std::string BorderAndColour(const TFrameProperties& frame) {
    std::string text;
    if (!frame.FrameBorder)
        text += " FRAMEBORDER=\"No\"";
    if (frame.BorderColor != ColorNone)
        text += " BORDERCOLOR=" + Quoted(ColorToHtml(frame.BorderColor));
    return text;
}

std::string FloatingSize(std::string_view name, int value, bool percent) {
    // Example: 50 with percent gives " WIDTH=50%", and 0 gives nothing.
    return value == 0 ? std::string() : Number(name, value) + (percent ? "%" : "");
}

const char* AlignValue(FrameAlign align) {
    switch (align) {
    case FrameAlign::Top:
        return "top";
    case FrameAlign::Middle:
        return "middle";
    case FrameAlign::Bottom:
        return "bottom";
    case FrameAlign::Left:
        return "left";
    case FrameAlign::Right:
        return "right";
    case FrameAlign::None:
        break;
    }
    // None yields null, and FloatingFrameStartTag then writes no ALIGN.
    return nullptr;
}

int FixedSize(const FrameNode& part, SplitDirection direction) {
    return direction == SplitDirection::Horizontal ? part.properties.FixedHeight
                                                   : part.properties.FixedWidth;
}

// tree supplies rectangles for the sizes, events go only into the outermost FRAMESET, and result
// collects the lines in writing order.
struct FramesetWriter {
    const FrameTree& tree;
    std::string events;
    bool closesWithNoFrames;
    FramesetText result;

    void Write(const FrameNode& node, const std::string& indent) {
        if (node.IsLeaf()) {
            const TFrameProperties& frame = node.properties;
            // The frame is still written; only the flag records the gap.
            if (frame.Name.empty() || frame.Src.empty())
                result.complete = false;
            result.lines.push_back(indent + FrameTag(frame) + "\r\n");
            return;
        }
        const bool outermost = !node.parent;
        const TFrameProperties& set = node.properties;
        std::string line = indent + "<FRAMESET ";
        line += node.split == SplitDirection::Horizontal ? "ROWS=" : "COLS=";
        line += Quoted(FramesetSizes(tree, node));
        if (set.FrameSpacing != kDefaultFrameSpacing)
            line += Number("FRAMESPACING", set.FrameSpacing);
        if (set.Border != kDefaultBorder)
            line += Number("BORDER", set.Border);
        line += BorderAndColour(set);
        if (outermost)
            line += events;
        result.lines.push_back(line + ">\r\n");
        // Each level adds two blanks of indentation, and the recursion is as deep as the tree.
        Write(*node.first, indent + "  ");
        Write(*node.second, indent + "  ");
        result.lines.push_back(
            indent + (outermost && closesWithNoFrames ? "<NOFRAMES>" : "</FRAMESET>") + "\r\n");
    }
};

} // namespace

std::string FloatingFrameStartTag(const TFrameProperties& frame) {
    std::string tag = "<IFRAME SRC=" + Quoted(frame.Src) + " NAME=" + Quoted(frame.Name);
    tag += ScrollingAndMargins(frame);
    if (!frame.FrameBorder)
        tag += " FRAMEBORDER=\"No\"";
    if (const char* align = AlignValue(frame.Align))
        tag += std::string(" ALIGN=") + align;
    tag += FloatingSize("WIDTH", frame.Width, frame.WidthPercent);
    tag += FloatingSize("HEIGHT", frame.Height, frame.HeightPercent);
    tag += FloatingSize("VSPACE", frame.VSpace, false);
    tag += FloatingSize("HSPACE", frame.HSpace, false);
    return tag + ">";
}

std::string FrameTag(const TFrameProperties& frame) {
    std::string tag = "<FRAME";
    if (!frame.Name.empty())
        tag += " NAME=" + Quoted(frame.Name);
    if (!frame.Src.empty())
        tag += " SRC=" + Quoted(frame.Src);
    tag += ScrollingAndMargins(frame);
    if (frame.NoResize)
        tag += " NORESIZE";
    return tag + BorderAndColour(frame) + ">";
}

std::string FramesetSizes(const FrameTree& tree, const FrameNode& split) {
    if (split.IsLeaf())
        return {};
    const SplitDirection direction = *split.split;
    // A fixed first part wins. Example: FixedHeight 120 on the top part gives "120,*", and the
    // second part's fixed size is then ignored.
    if (const int fixed = FixedSize(*split.first, direction); fixed > 0)
        return std::to_string(fixed) + ",*";
    if (const int fixed = FixedSize(*split.second, direction); fixed > 0)
        return "*," + std::to_string(fixed);
    // Example: a first part 48 long in a split 100 long gives "49%,*".
    const int share = SharePercent(ExtentAlong(tree.Rect(*split.first), direction),
                                   ExtentAlong(tree.Rect(split), direction));
    return std::to_string(share) + "%,*";
}

FramesetText WriteFrameset(const FrameTree& tree, std::string_view events,
                           bool closesWithNoFrames) {
    // result starts out complete and holds no lines.
    FramesetWriter writer{tree, std::string(events), closesWithNoFrames, {}};
    writer.Write(tree.Root(), "");
    return writer.result;
}

} // namespace qm
