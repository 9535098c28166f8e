#pragma once

#include "dialogs/element_insertion.h"
#include "editor/display_styles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The 3-D table dialog ("Tableau 3D"): a text in a fixed table template
// whose coloured borders draw a shadowed box around it.
struct Table3dModel {
    std::vector<std::string> lines; // the text, one entry per line
    std::string fontName;
    std::string fontSize = "3"; // "1" to "7"
    ColourValue textColour = MakeColour(0xFF, 0xFF, 0xFF);
    ColourValue faceColour = MakeColour(0x00, 0x00, 0xFF);
    ColourValue shadowColour = MakeColour(0x80, 0x80, 0x80);
    bool operator==(const Table3dModel&) const = default;
};

inline constexpr std::string_view kTable3dDefaultFont = "Times New Roman";

// The size list's entry as it is written: "1" to "7" stay, anything else
// becomes "3".
std::string Table3dFontSize(std::string_view entry);

// The preview's point size for a size entry: 6, 8, ... 18 for "1" to "7".
int Table3dPreviewPoints(std::string_view size);

// The font the dialog starts with: "Times New Roman" when it is installed,
// else the first installed family (the list is sorted), else none.
std::string Table3dDefaultFont(const std::vector<std::string>& installedFamilies);

// The template with the model's text, font and colours, one piece per line,
// each ended by CR LF.
ElementLines Table3dLines(const Table3dModel& model);

} // namespace qm

namespace qm {

// The part of a selection the 3-D table command hands to the table
// designer: from the first "<TABLE" to the end of the first "</TABLE>"
// after it, when no second "<TABLE" follows the first (names in any case).
// Nothing when the selection does not hold exactly one whole table; the
// command then collapses it and opens the 3-D dialog.
struct SelectedTableRange {
    std::size_t start = 0;
    std::size_t length = 0;
};
std::optional<SelectedTableRange> SelectedWholeTable(std::string_view selection);

} // namespace qm
