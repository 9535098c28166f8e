#pragma once

#include "text/attribute_readers.h"

#include <cstdint>
#include <string>

namespace qm {

// "Déroulement": how a frame scrolls.
enum class FrameScrolling : std::uint8_t { Automatic = 0, Yes = 1, No = 2 };

// "Alignement du cadre" of the floating frame; `None` writes no ALIGN.
enum class FrameAlign : std::uint8_t {
    Top = 0,
    Middle = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
    None = 255
};

// The values the writer leaves out because they are the browsers' own.
inline constexpr int kDefaultMarginWidth = 10;
inline constexpr int kDefaultMarginHeight = 16;
inline constexpr int kDefaultFrameSpacing = 2;
inline constexpr int kDefaultBorder = 8;

// What the frameset designer keeps for each node of its frame tree: a leaf
// uses it as its FRAME (or, unsplit, as the floating frame), a split node
// as the attributes of its FRAMESET. A new node starts with these defaults.
struct TFrameProperties {
    bool FrameBorder = true;
    ColourValue BorderColor = ColorNone;
    int MarginWidth = kDefaultMarginWidth;
    int MarginHeight = kDefaultMarginHeight;
    std::string Name{};
    bool NoResize = false;
    FrameScrolling Scrolling = FrameScrolling::Automatic;
    std::string Src{};
    int FrameSpacing = kDefaultFrameSpacing;
    int Border = kDefaultBorder;
    int Width = 0; // floating frame, 0 for none
    bool WidthPercent = true;
    int FixedHeight = 0; // pixels inside a horizontal split, 0 for a share
    int Height = 0;      // floating frame, 0 for none
    bool HeightPercent = true;
    int HSpace = 0;     // floating frame, 0 for none
    int FixedWidth = 0; // pixels inside a vertical split, 0 for a share
    int VSpace = 0;     // floating frame, 0 for none
    FrameAlign Align = FrameAlign::None;

    bool operator==(const TFrameProperties&) const = default;
};

inline const TFrameProperties kDefaultFrameProperties{};

} // namespace qm
