#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm::ui {

// The frames of a FRAMESET page, as the page renderer lays them out.
struct FramesetPage {
    bool isFrameset = false;
    bool stacked = false;            // ROWS without COLS: one frame above the other
    std::vector<std::string> frames; // SRC of every FRAME in page order (may be empty)
};

// Reads a page's text (any case): whether it is a frameset page, how its
// outer frameset divides the window and the SRC of each FRAME tag, nested
// framesets included. FRAME tags without SRC are kept as empty frames.
FramesetPage ReadFramesetPage(std::string_view html);

} // namespace qm::ui
