/*
 * Builds the TABLE element as a list of lines, each ended by CR LF, ready for insertion.
 * WriteTable works row by row: the table start tag and an optional caption, then for each row its
 * kept leading text, its TR start tag, its owner cells and its kept trailing text, and finally the
 * closing tags. Every start tag goes through StartTagBuilder, which takes presentation attributes,
 * plain attributes and CSS declarations and spells them for the chosen WritingStyle. In the HTML5
 * style the table's padding and border are computed once by CellsOf and repeated on each cell.
 */
#include "dialogs/table/table_writer.h"

#include "dialogs/table/table_number_boxes.h"
#include "text/start_tag_builder.h"

#include <string_view>

namespace qm {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The element names of the closing tags in the style's case.
std::string EndTag(WritingStyle style, std::string_view classicName) {
    std::string name(classicName);
    // Classic keeps the uppercase names as given; HTML5 lowercases the ASCII letters, so "TABLE"
    // ends as "</table>".
    if (style == WritingStyle::Html5)
        for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return "</" + name + ">";
}

void AddColour(StartTagBuilder& tag, const char* name, ColourValue colour) {
    // An unset colour writes no attribute at all, rather than an empty one.
    if (colour != ColorNone) tag.Presentation(name, ColorToHtml(colour), ClassicQuotes::Plain);
}

void AddVAlign(StartTagBuilder& tag, std::uint8_t vAlign) {
    // Index 0 means no vertical alignment and writes nothing, as does any value of 4 or above.
    static const char* const kWords[] = {"", "top", "bottom", "baseline"};
    if (vAlign > 0 && vAlign < 4) tag.Presentation("VALIGN", kWords[vAlign]);
}

void AddSize(StartTagBuilder& tag, const char* name, std::int32_t value, bool percent) {
    // A value of zero means the size is unset; 50 with percent writes "50%".
    if (value != 0) tag.Presentation(name, std::to_string(value) + (percent ? "%" : ""));
}

// What the table gives each of its cells in the HTML5 style, where the
// table's CELLPADDING and BORDER have no attribute: the padding (unless the
// browsers' 1 pixel) and, under a border, each cell's own thin border.
struct CellsFromTable {
    std::string padding;
    bool bordered = false;
};

CellsFromTable CellsOf(const TTableProps& props) {
    CellsFromTable cells;
    const std::optional<int> padding = ReadBoxNumber(props.cellPadding);
    // An empty or unreadable padding, or the default of 1, gives no padding declaration; a padding
    // of 4 gives "4px".
    if (padding && *padding != 1) cells.padding = std::to_string(*padding) + "px";
    const std::optional<int> border = ReadBoxNumber(props.border);
    // Only a readable border above 0 asks for cell borders.
    cells.bordered = border && *border > 0;
    return cells;
}

std::string TableStartTag(const TTableProps& props, WritingStyle style) {
    static const char* const kFrames[] = {"",      "void", "above",  "below", "hsides",
                                          "lhs",   "rhs",  "vsides", "box"};
    static const char* const kRules[] = {"", "none", "groups", "rows", "cols"};
    StartTagBuilder tag(style, "TABLE");
    if (!props.width.empty()) tag.Presentation("WIDTH", props.width + (props.widthPercent ? "%" : ""));
    if (!props.height.empty())
        tag.Presentation("HEIGHT", props.height + (props.heightPercent ? "%" : ""));
    // Only the Classic style writes CELLPADDING, and only when it does not read as the default 1;
    // in HTML5 the padding goes onto each cell through CellsOf.
    if (ReadBoxNumber(props.cellPadding) != 1 && style == WritingStyle::Classic)
        tag.Attribute("CELLPADDING", props.cellPadding);
    // BORDER is always written, even as 0.
    tag.Presentation("BORDER", props.border);
    // A spacing that reads as the default 2 is left out.
    if (ReadBoxNumber(props.cellSpacing) != 2) tag.Presentation("CELLSPACING", props.cellSpacing);
    if (props.hAlign == 1) tag.Presentation("ALIGN", "right");
    // Only values 1 and 2 are written for the table, giving top or bottom through AddVAlign's word
    // list; 3 is not written here.
    if (props.VAlign == 1 || props.VAlign == 2) AddVAlign(tag, props.VAlign);
    if (!props.Background.empty()) tag.Presentation("BACKGROUND", props.Background, ClassicQuotes::Plain);
    // FRAME and RULES have no CSS of the same meaning; HTML5 browsers still
    // follow them.
    if (props.FrameKind > 0 && props.FrameKind < 9) tag.Attribute("FRAME", kFrames[props.FrameKind]);
    if (props.RulesKind > 0 && props.RulesKind < 5) tag.Attribute("RULES", kRules[props.RulesKind]);
    AddColour(tag, "BGCOLOR", props.BgColor);
    AddColour(tag, "BORDERCOLOR", props.BorderColor);
    // Attributes carried from a re-read table that have no field of their own follow everything
    // written above.
    tag.Carried(props.carriedAttributes);
    return tag.Text();
}

std::string CaptionLine(const TTableProps& props, WritingStyle style) {
    StartTagBuilder tag(style, "CAPTION");
    // CaptionStyle 1 writes VALIGN for the vertical place and ALIGN left or right; any other style
    // expresses the bottom place as ALIGN=bottom.
    if (props.CaptionStyle == 1) {
        if (props.CaptionVPlace == 1) tag.Presentation("VALIGN", "bottom");
        if (props.CaptionPlace == 1) tag.Presentation("ALIGN", "left");
        if (props.CaptionPlace == 2) tag.Presentation("ALIGN", "right");
    } else if (props.CaptionPlace == 1) {
        tag.Presentation("ALIGN", "bottom");
    }
    tag.Carried(props.captionCarriedAttributes);
    // The caption text goes between its tags on a single line, indented two spaces.
    return "  " + tag.Text() + props.Caption + EndTag(style, "CAPTION");
}

std::string RowStartTag(const TTableRow& row, WritingStyle style) {
    StartTagBuilder tag(style, "TR");
    if (row.HAlign == 1) tag.Presentation("ALIGN", "center");
    if (row.HAlign == 2) tag.Presentation("ALIGN", "right");
    AddVAlign(tag, row.VAlign);
    AddColour(tag, "BGCOLOR", row.BgColor);
    AddColour(tag, "BORDERCOLOR", row.BorderColor);
    tag.Carried(row.carriedAttributes);
    return "  " + tag.Text();
}

// A header cell is centred unless told otherwise, so its default (0) is
// written as left and centre is left out.
const char* CellAlignment(const TTableCell& cell) {
    // For TH, HAlign 1 also comes out as left, 2 writes nothing and 3 writes right.
    if (cell.CellKind == TableCellKind::Header) {
        if (cell.HAlign == 0 || cell.HAlign == 1) return "left";
        return cell.HAlign == 3 ? "right" : "";
    }
    // For TD, 0 writes nothing, and 1 to 3 map to left, center and right.
    switch (cell.HAlign) {
    case 1: return "left";
    case 2: return "center";
    case 3: return "right";
    default: return "";
    }
}

const char* CellName(const TTableCell& cell) {
    return cell.CellKind == TableCellKind::Header ? "TH" : "TD";
}

std::string CellStartTag(const TTableCell& cell, const CellsFromTable& fromTable,
                         WritingStyle style) {
    StartTagBuilder tag(style, CellName(cell));
    // In the Classic style fromTable is empty, so neither declaration is written.
    if (!fromTable.padding.empty()) tag.Declaration("padding", fromTable.padding);
    if (fromTable.bordered) tag.Declaration("border", "1px solid");
    // Spans of 1 are the default and are left out.
    if (cell.ColSpan > 1) tag.Attribute("COLSPAN", std::to_string(cell.ColSpan));
    if (cell.RowSpan > 1) tag.Attribute("ROWSPAN", std::to_string(cell.RowSpan));
    if (const std::string_view align = CellAlignment(cell); !align.empty())
        tag.Presentation("ALIGN", align);
    AddSize(tag, "HEIGHT", cell.Height, cell.HeightPercent);
    AddSize(tag, "WIDTH", cell.Width, cell.WidthPercent);
    AddVAlign(tag, cell.VAlign);
    AddColour(tag, "BGCOLOR", cell.BgColor);
    AddColour(tag, "BORDERCOLOR", cell.BorderColor);
    if (!cell.Background.empty()) tag.Presentation("BACKGROUND", cell.Background, ClassicQuotes::Plain);
    if (cell.NoWrap) tag.PresentationFlag("NOWRAP");
    tag.Carried(cell.carriedAttributes);
    // Cells are indented four spaces and rows two.
    return "    " + tag.Text();
}

// Text kept from a re-read table, on lines of its own as it came.
void AddKeptText(ElementLines& lines, const std::string& text) {
    if (text.empty())
        return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // When no line break remains, end is npos and end - start wraps to a huge length, which
        // substr cuts to the rest of the text.
        std::string_view line = std::string_view(text).substr(start, end - start);
        // A CR before each LF is dropped so every line ends in exactly one CR LF: "a\r\nb" gives
        // "a\r\n" and "b\r\n". A text that ends in a line break also gives a final empty line.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(std::string(line) + kLineEnd);
        if (end == std::string::npos)
            return;
        start = end + 1;
    }
}

void AddCell(ElementLines& lines, const TTableCell& cell, const CellsFromTable& fromTable,
             WritingStyle style) {
    AddKeptText(lines, cell.textBefore);
    const std::string endTag = EndTag(style, CellName(cell));
    const std::string start = CellStartTag(cell, fromTable, style);
    // A cell with no content goes on one line, its start tag directly followed by its end tag.
    if (cell.Lines.empty()) {
        lines.push_back(start + endTag + kLineEnd);
        return;
    }
    lines.push_back(start + kLineEnd);
    // Content lines are written as stored, without the cell's indent.
    for (const std::string& content : cell.Lines) lines.push_back(content + kLineEnd);
    lines.push_back("    " + endTag + kLineEnd);
}

} // namespace

ElementLines WriteTable(const TableDesign& design, WritingStyle style) {
    ElementLines lines;
    // The Classic style passes an empty CellsFromTable, so its cells carry no padding or border
    // declarations.
    const CellsFromTable fromTable =
        style == WritingStyle::Html5 ? CellsOf(design.props) : CellsFromTable{};
    lines.push_back(TableStartTag(design.props, style) + kLineEnd);
    if (!design.props.Caption.empty()) lines.push_back(CaptionLine(design.props, style) + kLineEnd);
    for (int row = 0; row < design.rowCount; ++row) {
        AddKeptText(lines, design.rows[row].textBefore);
        lines.push_back(RowStartTag(design.rows[row], style) + kLineEnd);
        for (int column = 0; column < design.columnCount; ++column)
            if (design.Slot(column, row).IsOwner())
                AddCell(lines, design.Slot(column, row), fromTable, style);
        AddKeptText(lines, design.rows[row].textAfter);
        lines.push_back("  " + EndTag(style, "TR") + kLineEnd);
    }
    AddKeptText(lines, design.props.textAfterRows);
    lines.push_back(EndTag(style, "TABLE") + kLineEnd);
    return lines;
}

} // namespace qm
