/*
 * Builds the 3-D table dialog's output and finds one whole table in a selection. Table3dLines
 * writes a fixed four-column, seven-row grid. Face-coloured cells frame the text cell, and a
 * shadow column and row sit one slot to the right and one below. Table3dFontSize normalises the
 * size entry both for the FONT tag and for the preview's point size. SelectedWholeTable searches
 * an upper-cased copy of the selection.
 */
#include "dialogs/table/table3d_model.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"

#include <algorithm>

namespace qm {

std::string Table3dFontSize(std::string_view entry) {
    if (entry.size() == 1 && entry[0] >= '1' && entry[0] <= '7')
        return std::string(entry);
    return "3";
}

int Table3dPreviewPoints(std::string_view size) {
    // "4" gives 6 + 2 * 3 = 12 points; an entry such as "9" counts as "3" and gives 10.
    return 6 + 2 * (Table3dFontSize(size)[0] - '1');
}

std::string Table3dDefaultFont(const std::vector<std::string>& installedFamilies) {
    if (std::find(installedFamilies.begin(), installedFamilies.end(), kTable3dDefaultFont) !=
        installedFamilies.end())
        return std::string(kTable3dDefaultFont);
    // When no family is installed the name is empty, and the FONT tag gets FACE="".
    return installedFamilies.empty() ? std::string() : installedFamilies.front();
}

ElementLines Table3dLines(const Table3dModel& model) {
    const auto quoted = [](ColourValue colour) { return "\"" + ColorToHtml(colour) + "\""; };
    const std::string face = quoted(model.faceColour);
    const std::string shadow = quoted(model.shadowColour);
    ElementLines out;
    // Every piece ends in CR LF, including each text line with its "<BR>".
    const auto line = [&out](std::string text) { out.push_back(std::move(text) + "\r\n"); };
    const auto nextRow = [&line] {
        line("</TR>");
        line("<TR>");
    };
    line("<TABLE CELLPADDING=0 CELLSPACING=0>");
    line("<TR>");
    line("  <TD COLSPAN=3 HEIGHT=12 BGCOLOR=" + face + "></TD>");
    line("  <TD HEIGHT=12></TD>");
    nextRow();
    line("  <TD ROWSPAN=5 WIDTH=12 BGCOLOR=" + face + "></TD>");
    line("  <TD ROWSPAN=4 HEIGHT=80 BGCOLOR=" + face + ">");
    line("<FONT SIZE=" + Table3dFontSize(model.fontSize) + " FACE=\"" + model.fontName +
         "\" COLOR=" + quoted(model.textColour) + ">");
    for (const std::string& text : model.lines)
        line(text + "<BR>");
    line("</FONT>");
    line("  </TD>");
    line("  <TD ROWSPAN=4 WIDTH=12 BGCOLOR=" + face + "></TD>");
    line("  <TD ROWSPAN=5 WIDTH=16 BGCOLOR=" + shadow + "></TD>");
    // Four breaks leave three empty rows, all filled by row 1's spans, and open the sixth row.
    // There the four-row spans have ended and only columns 1 and 2 need a cell.
    for (int i = 0; i < 4; ++i)
        nextRow();
    line("  <TD COLSPAN=2 HEIGHT=12 BGCOLOR=" + face + "></TD>");
    nextRow();
    // The blank first slot shifts the bottom shadow one column right, under the text.
    line("  <TD WIDTH=12></TD>");
    line("  <TD COLSPAN=3 HEIGHT=16 BGCOLOR=" + shadow + "></TD>");
    line("</TR>");
    line("</TABLE>");
    return out;
}

} // namespace qm

namespace qm {

std::optional<SelectedTableRange> SelectedWholeTable(std::string_view selection) {
    const std::string upper = AnsiUpperCase(selection);
    const std::size_t start = upper.find("<TABLE");
    // A second "<TABLE" anywhere after the first, even past its "</TABLE>", refuses the selection.
    if (start == std::string::npos || upper.find("<TABLE", start + 1) != std::string::npos)
        return std::nullopt;
    const std::size_t end = upper.find("</TABLE>", start);
    if (end == std::string::npos)
        return std::nullopt;
    // 8 is the length of "</TABLE>": for "x<table></table>" the start is 1 and the end 8, so the
    // length is 8 + 8 - 1 = 15.
    return SelectedTableRange{start, end + 8 - start};
}

} // namespace qm
