#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/frames/frame_properties.h"

#include <string>
#include <string_view>

namespace qm {

class FrameTree;
struct FrameNode;

// The HTML of the frameset designer.

// The floating frame of an unsplit page:
// « <IFRAME SRC="S" NAME="N"[ SCROLLING="Yes"|"No"][ MARGINWIDTH=W][ MARGINHEIGHT=H]
// [ FRAMEBORDER="No"][ ALIGN=top|middle|bottom|left|right][ WIDTH=W[%]][ HEIGHT=H[%]]
// [ VSPACE=V][ HSPACE=H]>», margins left out at 10 and 16, sizes and spaces at 0.
std::string FloatingFrameStartTag(const TFrameProperties& frame);
inline constexpr std::string_view kFloatingFrameEndTag = "</IFRAME>";

// One frame: « <FRAME NAME="N" SRC="S"[ SCROLLING=...][ MARGINWIDTH=W][ MARGINHEIGHT=H]
// [ NORESIZE][ FRAMEBORDER="No"][ BORDERCOLOR="#RRGGBB"]>»; an empty name or
// source is left out.
std::string FrameTag(const TFrameProperties& frame);

// The sizes of a split node's FRAMESET, without quotes: the first part's
// fixed size and ",*"; else "*," and the second part's fixed size; else the
// first part's share as "N%,*". Fixed sizes are heights for rows, widths
// for columns.
std::string FramesetSizes(const FrameTree& tree, const FrameNode& split);

struct FramesetText {
    ElementLines lines;   // each ended by CR LF
    bool complete = true; // every frame has a name and a source
};

// The whole tree, indented by two blanks per level. `events` (the event
// dialog's attributes) go into the outermost FRAMESET only. With
// `closesWithNoFrames` (the page has a body to keep) the outermost frameset
// ends with "<NOFRAMES>" instead of "</FRAMESET>"; `kNoFramesEnd` closes it
// after the old body.
FramesetText WriteFrameset(const FrameTree& tree, std::string_view events, bool closesWithNoFrames);
inline constexpr std::string_view kNoFramesEnd = "\r\n</NOFRAMES>\r\n</FRAMESET>";

} // namespace qm
