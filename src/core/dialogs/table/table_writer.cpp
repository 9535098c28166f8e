#include "dialogs/table/table_writer.h"

#include "dialogs/table/table_number_boxes.h"

#include <string_view>

namespace qm {

namespace {

constexpr const char* kLineEnd = "\r\n";

void AddColour(std::string& tag, const char* name, ColourValue colour) {
    if (colour != ColorNone) tag += std::string(" ") + name + "=\"" + ColorToHtml(colour) + "\"";
}

void AddVAlign(std::string& tag, std::uint8_t vAlign) {
    static const char* const kWords[] = {"", " VALIGN=top", " VALIGN=bottom", " VALIGN=baseline"};
    if (vAlign < 4) tag += kWords[vAlign];
}

void AddSize(std::string& tag, const char* name, std::int32_t value, bool percent) {
    if (value != 0)
        tag += std::string(" ") + name + "=" + std::to_string(value) + (percent ? "%" : "");
}

std::string TableStartTag(const TTableProps& props) {
    static const char* const kFrames[] = {"",        " FRAME=void",   " FRAME=above",
                                          " FRAME=below", " FRAME=hsides", " FRAME=lhs",
                                          " FRAME=rhs",   " FRAME=vsides", " FRAME=box"};
    static const char* const kRules[] = {"", " RULES=none", " RULES=groups", " RULES=rows",
                                         " RULES=cols"};
    std::string tag = "<TABLE";
    if (!props.width.empty()) tag += " WIDTH=" + props.width + (props.widthPercent ? "%" : "");
    if (!props.height.empty())
        tag += " HEIGHT=" + props.height + (props.heightPercent ? "%" : "");
    if (ReadBoxNumber(props.cellPadding) != 1) tag += " CELLPADDING=" + props.cellPadding;
    tag += " BORDER=" + props.border;
    if (ReadBoxNumber(props.cellSpacing) != 2) tag += " CELLSPACING=" + props.cellSpacing;
    if (props.hAlign == 1) tag += " ALIGN=right";
    if (props.VAlign == 1 || props.VAlign == 2) AddVAlign(tag, props.VAlign);
    if (!props.Background.empty()) tag += " BACKGROUND=\"" + props.Background + "\"";
    if (props.FrameKind < 9) tag += kFrames[props.FrameKind];
    if (props.RulesKind < 5) tag += kRules[props.RulesKind];
    AddColour(tag, "BGCOLOR", props.BgColor);
    AddColour(tag, "BORDERCOLOR", props.BorderColor);
    return tag + props.carriedAttributes + ">";
}

std::string CaptionLine(const TTableProps& props) {
    std::string line = "  <CAPTION";
    if (props.CaptionStyle == 1) {
        if (props.CaptionVPlace == 1) line += " VALIGN=bottom";
        if (props.CaptionPlace == 1) line += " ALIGN=left";
        if (props.CaptionPlace == 2) line += " ALIGN=right";
    } else if (props.CaptionPlace == 1) {
        line += " ALIGN=bottom";
    }
    return line + props.captionCarriedAttributes + ">" + props.Caption + "</CAPTION>";
}

std::string RowStartTag(const TTableRow& row) {
    std::string tag = "  <TR";
    if (row.HAlign == 1) tag += " ALIGN=center";
    if (row.HAlign == 2) tag += " ALIGN=right";
    AddVAlign(tag, row.VAlign);
    AddColour(tag, "BGCOLOR", row.BgColor);
    AddColour(tag, "BORDERCOLOR", row.BorderColor);
    return tag + row.carriedAttributes + ">";
}

// A header cell is centred unless told otherwise, so its default (0) is
// written as left and centre is left out.
const char* CellAlignment(const TTableCell& cell) {
    if (cell.CellKind == TableCellKind::Header) {
        if (cell.HAlign == 0 || cell.HAlign == 1) return " ALIGN=left";
        return cell.HAlign == 3 ? " ALIGN=right" : "";
    }
    switch (cell.HAlign) {
    case 1: return " ALIGN=left";
    case 2: return " ALIGN=center";
    case 3: return " ALIGN=right";
    default: return "";
    }
}

std::string CellStartTag(const TTableCell& cell) {
    std::string tag = cell.CellKind == TableCellKind::Header ? "    <TH" : "    <TD";
    if (cell.ColSpan > 1) tag += " COLSPAN=" + std::to_string(cell.ColSpan);
    if (cell.RowSpan > 1) tag += " ROWSPAN=" + std::to_string(cell.RowSpan);
    tag += CellAlignment(cell);
    AddSize(tag, "HEIGHT", cell.Height, cell.HeightPercent);
    AddSize(tag, "WIDTH", cell.Width, cell.WidthPercent);
    AddVAlign(tag, cell.VAlign);
    AddColour(tag, "BGCOLOR", cell.BgColor);
    AddColour(tag, "BORDERCOLOR", cell.BorderColor);
    if (!cell.Background.empty()) tag += " BACKGROUND=\"" + cell.Background + "\"";
    if (cell.NoWrap) tag += " NOWRAP";
    return tag + cell.carriedAttributes + ">";
}

// Text kept from a re-read table, on lines of its own as it came.
void AddKeptText(ElementLines& lines, const std::string& text) {
    if (text.empty())
        return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = std::string_view(text).substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(std::string(line) + kLineEnd);
        if (end == std::string::npos)
            return;
        start = end + 1;
    }
}

void AddCell(ElementLines& lines, const TTableCell& cell) {
    AddKeptText(lines, cell.textBefore);
    const char* endTag = cell.CellKind == TableCellKind::Header ? "</TH>" : "</TD>";
    const std::string start = CellStartTag(cell);
    if (cell.Lines.empty()) {
        lines.push_back(start + endTag + kLineEnd);
        return;
    }
    lines.push_back(start + kLineEnd);
    for (const std::string& content : cell.Lines) lines.push_back(content + kLineEnd);
    lines.push_back(std::string("    ") + endTag + kLineEnd);
}

} // namespace

ElementLines WriteTable(const TableDesign& design) {
    ElementLines lines;
    lines.push_back(TableStartTag(design.props) + kLineEnd);
    if (!design.props.Caption.empty()) lines.push_back(CaptionLine(design.props) + kLineEnd);
    for (int row = 0; row < design.rowCount; ++row) {
        AddKeptText(lines, design.rows[row].textBefore);
        lines.push_back(RowStartTag(design.rows[row]) + kLineEnd);
        for (int column = 0; column < design.columnCount; ++column)
            if (design.Slot(column, row).IsOwner()) AddCell(lines, design.Slot(column, row));
        AddKeptText(lines, design.rows[row].textAfter);
        lines.push_back(std::string("  </TR>") + kLineEnd);
    }
    AddKeptText(lines, design.props.textAfterRows);
    lines.push_back(std::string("</TABLE>") + kLineEnd);
    return lines;
}

} // namespace qm
