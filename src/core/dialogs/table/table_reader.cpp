#include "dialogs/table/table_reader.h"

#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_number_boxes.h"
#include "dialogs/table/table_sketch.h"
#include "text/ansi_case.h"
#include "text/attribute_readers.h"

#include <algorithm>

// What the reading takes in is what the designer writes: rows closed by
// "</TR>", cells closed by their own end tag, attributes written "NAME=value".
// Other code still ends in a consistent grid or in message 90:
// - a row without "</TR>" ends where the next "<TR" starts (or at the end);
// - a cell without its end tag ends where the next cell starts (or at the
//   end of its row);
// - tag names are whole words, so "<THEAD" is no header cell and "<TRACK"
//   no row; THEAD, TBODY and TFOOT themselves are passed over;
// - a span of 0 or one that is not a number counts as 1; a span that reaches
//   past the 12 x 40 array is cut to it; then, like any block that reaches
//   past the table, it is cut to the table with message 108;
// - in a later row, a column span that runs into a slot a block from an
//   earlier row already covers stops before it (message 108);
// - a cell in a later row with no free slot left in the table is an error
//   (message 90).

namespace qm {

namespace {

struct ReadError {
    TableMessage message;
};

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The reading's view of the text: the upper-cased copy for searching, the
// original for values, and the end of what is read.
class TableText {
public:
    explicit TableText(std::string_view text) : text_(text), upper_(AnsiUpperCase(text)) {}

    std::string_view Original(std::size_t from, std::size_t to) const {
        return text_.substr(from, to - from);
    }
    std::size_t Size() const { return upper_.size(); }
    void LimitTo(std::size_t end) { end_ = std::min(end, upper_.size()); }
    std::size_t End() const { return end_; }

    // First `needle` in [from, limit), or npos.
    std::size_t Find(std::string_view needle, std::size_t from, std::size_t limit) const {
        if (from >= limit) return std::string_view::npos;
        const std::string_view range = std::string_view(upper_).substr(0, limit);
        return range.find(needle, from);
    }

    // First tag `name` ("<TR", "<TD", ...) in [from, limit) that is not the
    // start of a longer name.
    std::size_t FindTag(std::string_view name, std::size_t from, std::size_t limit) const {
        for (std::size_t at = Find(name, from, limit); at != std::string_view::npos;
             at = Find(name, at + 1, limit)) {
            const std::size_t after = at + name.size();
            if (after >= upper_.size() || !IsNameChar(upper_[after])) return at;
        }
        return std::string_view::npos;
    }

private:
    std::string_view text_;
    std::string upper_;
    std::size_t end_ = 0;
};

constexpr std::size_t npos = std::string_view::npos;

int SpanValue(std::string_view key, std::string_view tag) {
    const int value = ReadAttrNumber(key, tag);
    return value >= 1 ? value : 1;
}

// The content of a cell as lines: split at LF, CR dropped, each tab made 16
// blanks, and the leading and trailing lines that hold only blanks dropped.
std::vector<std::string> ContentLines(std::string_view content) {
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        lines.push_back(std::move(line));
        line.clear();
    };
    for (const char c : content) {
        if (c == '\n') flush();
        else if (c == '\t') line.append(16, ' ');
        else if (c != '\r') line.push_back(c);
    }
    flush();
    auto blank = [](const std::string& l) { return l.find_first_not_of(' ') == npos; };
    const auto first = std::find_if_not(lines.begin(), lines.end(), blank);
    if (first == lines.end()) return {};
    const auto last = std::find_if_not(lines.rbegin(), lines.rend(), blank).base();
    return {std::make_move_iterator(first), std::make_move_iterator(last)};
}

void ReadTableAttributes(std::string_view tag, TTableProps& props) {
    std::string border = ReadAttrValue("BORDER=", tag, false);
    props.border = BorderBoxText(border.empty() ? "0" : border);
    const std::string padding = ReadAttrValue("CELLPADDING=", tag, false);
    props.cellPadding = PaddingBoxText(padding.empty() ? "1" : padding);
    const std::string spacing = ReadAttrValue("CELLSPACING=", tag, false);
    props.cellSpacing = SpacingBoxText(spacing.empty() ? "2" : spacing);

    props.widthPercent = IsPercentValue("WIDTH=", tag);
    props.width = SizeBoxText(std::to_string(std::max(0, ReadAttrNumber("WIDTH=", tag))),
                              props.widthPercent);
    props.heightPercent = IsPercentValue("HEIGHT=", tag);
    props.height = SizeBoxText(std::to_string(std::max(0, ReadAttrNumber("HEIGHT=", tag))),
                               props.heightPercent);

    props.hAlign = ReadHAlign(" ALIGN=", tag) == HAlignRight ? 1 : 0;
    props.VAlign = ReadVAlign("VALIGN=", tag);
    props.Background = ReadAttrValue("BACKGROUND=", tag, true);
    props.BgColor = HtmlColorToColor(ReadAttrValue("BGCOLOR=", tag, false));
    props.BorderColor = HtmlColorToColor(ReadAttrValue("BORDERCOLOR=", tag, false));

    const std::string upper = AnsiUpperCase(tag);
    auto keywordAfter = [&](std::string_view key, std::initializer_list<std::string_view> words) {
        const std::size_t at = upper.find(key);
        if (at == npos) return 0;
        const std::string_view window = std::string_view(upper).substr(at + key.size(), 7);
        int index = 1;
        for (const std::string_view word : words) {
            if (window.find(word) != npos) return index;
            ++index;
        }
        return 0;
    };
    props.RulesKind =
        static_cast<std::uint8_t>(keywordAfter("RULES=", {"NONE", "GROUPS", "ROWS", "COLS"}));
    props.FrameKind = static_cast<std::uint8_t>(keywordAfter(
        "FRAME=", {"VOID", "ABOVE", "BELOW", "HSIDES", "LHS", "RHS", "VSIDES", "BOX"}));
}

// The caption's attributes are taken from its start tag only, so that words
// of the caption itself cannot pass for them.
void ReadCaption(const TableText& text, TTableProps& props) {
    const std::size_t start = text.Find("<CAPTION", 0, text.End());
    if (start == npos) return;
    const std::size_t end = text.Find("</CAPTION>", start, text.End());
    if (end == npos) return;
    const std::size_t close = text.Find(">", start, end);
    if (close == npos) return;
    const std::string_view tag = text.Original(start + 8, close);
    const std::string upper = AnsiUpperCase(tag);
    props.CaptionPlace = 0;
    if (const std::size_t at = upper.find(" ALIGN="); at != npos) {
        const std::string_view window = std::string_view(upper).substr(at + 7, 8);
        if (window.find("RIGHT") != npos) {
            props.CaptionStyle = 1;
            props.CaptionPlace = 2;
        } else if (window.find("LEFT") != npos) {
            props.CaptionStyle = 1;
            props.CaptionPlace = 1;
        } else if (window.find("BOTTOM") != npos) {
            props.CaptionPlace = 1;
        }
    }
    if (const std::size_t at = upper.find("VALIGN="); at != npos) {
        props.CaptionStyle = 1;
        props.CaptionVPlace =
            std::string_view(upper).substr(at + 7, 8).find("BOTTOM") != npos ? 1 : 0;
    }
    props.Caption = std::string(text.Original(close + 1, end));
}

void ReadCellAttributes(std::string_view tag, TTableCell& cell) {
    cell.BgColor = HtmlColorToColor(ReadAttrValue("BGCOLOR=", tag, false));
    cell.BorderColor = HtmlColorToColor(ReadAttrValue("BORDERCOLOR=", tag, false));
    cell.Width = std::max(0, ReadAttrNumber("WIDTH=", tag));
    cell.WidthPercent = IsPercentValue("WIDTH=", tag);
    cell.Height = std::max(0, ReadAttrNumber("HEIGHT=", tag));
    cell.HeightPercent = IsPercentValue("HEIGHT=", tag);
    cell.Background = ReadAttrValue("BACKGROUND=", tag, true);
    cell.VAlign = ReadVAlign("VALIGN=", tag);
    const std::uint8_t hAlign = ReadHAlign(" ALIGN=", tag);
    if (hAlign != HAlignNone) cell.HAlign = hAlign;
    else cell.HAlign = cell.CellKind == TableCellKind::Header ? HAlignCenter : 0;
    cell.NoWrap = AnsiUpperCase(tag).find("NOWRAP") != npos;
}

class TableReader {
public:
    explicit TableReader(std::string_view tagText) : text_(tagText) {}

    TableReadResult Run() {
        TableReadResult result;
        result.design = NewTableDesign();
        try {
            ReadAll(result.design);
            result.message = corrected_ ? TableMessage::Corrected : TableMessage::None;
        } catch (const ReadError& error) {
            result.message = error.message;
            ClearAllCells(result.design);
        }
        SketchColours(result.design);
        return result;
    }

private:
    void ReadAll(TableDesign& design) {
        const std::size_t start = text_.Find("<TABLE", 0, text_.Size());
        if (start == npos) throw ReadError{TableMessage::Invalid};
        const std::size_t tagEnd = text_.Find(">", start, text_.Size());
        if (tagEnd == npos) throw ReadError{TableMessage::Invalid};
        const std::size_t end = text_.Find("</TABLE>", start, text_.Size());
        text_.LimitTo(end == npos ? text_.Size() : end);

        ReadTableAttributes(text_.Original(start + 6, tagEnd), design.props);
        ReadCaption(text_, design.props);
        design.sketchMargin = SketchMarginFor(design.props.cellSpacing);

        columnCount_ = 1;
        rowCount_ = 1;
        design.rows[0] = TTableRow{};
        std::size_t pos = tagEnd + 1;
        std::size_t row = text_.FindTag("<TR", pos, text_.End());
        int r = 0;
        while (row != npos) {
            pos = ReadRow(design, r, row);
            row = text_.FindTag("<TR", pos, text_.End());
            if (row == npos) break;
            if (r + 1 == kTableMaxRows) throw ReadError{TableMessage::TooManyRows};
            ++r;
            design.rows[r] = TTableRow{};
            rowCount_ = r + 1;
        }
        Assemble(design);
    }

    // Reads the row whose "<TR" is at `start`; returns where the reading
    // goes on.
    std::size_t ReadRow(TableDesign& design, int r, std::size_t start) {
        const std::size_t tagEnd = text_.Find(">", start, text_.End());
        if (tagEnd == npos) throw ReadError{TableMessage::Invalid};
        const std::string_view tag = text_.Original(start + 3, tagEnd);
        TTableRow& rowRecord = design.rows[r];
        rowRecord.BgColor = HtmlColorToColor(ReadAttrValue("BGCOLOR=", tag, false));
        rowRecord.BorderColor = HtmlColorToColor(ReadAttrValue("BORDERCOLOR=", tag, false));
        rowRecord.VAlign = ReadVAlign("VALIGN=", tag);
        rowRecord.HAlign = static_cast<std::uint8_t>(ReadAlignIndex(" ALIGN=", tag));

        const std::size_t contentStart = tagEnd + 1;
        const std::size_t endTag = NextRowEndTag(contentStart);
        const std::size_t nextRow = text_.FindTag("<TR", contentStart, text_.End());
        std::size_t rowEnd = std::min({endTag, nextRow, text_.End()});
        const std::size_t after = rowEnd == endTag ? rowEnd + 5 : rowEnd;

        int c = 0;
        std::size_t pos = contentStart;
        while (true) {
            const std::size_t td = text_.FindTag("<TD", pos, rowEnd);
            const std::size_t th = text_.FindTag("<TH", pos, rowEnd);
            const std::size_t cellStart = std::min(td, th);
            if (cellStart == npos) break;
            const bool header = th < td;
            if (r > 0) {
                while (c < columnCount_ - 1 && claimed_[c][r]) ++c;
                if (c >= columnCount_ || claimed_[c][r]) throw ReadError{TableMessage::Invalid};
            } else if (c >= kTableMaxColumns) {
                throw ReadError{TableMessage::TooManyColumns};
            }
            pos = ReadCell(c, r, cellStart, rowEnd, header);
            c += cells_[c][r].ColSpan;
            if (r == 0) columnCount_ = std::max(columnCount_, c);
        }
        return after;
    }

    // The next "</TR>" at or after `from`; remembered, so that a text with
    // few or no end tags is still searched only once.
    std::size_t NextRowEndTag(std::size_t from) {
        if (rowEndTag_ != npos && (!rowEndTagKnown_ || rowEndTag_ < from)) {
            rowEndTag_ = text_.Find("</TR>", from, text_.End());
            rowEndTagKnown_ = true;
        }
        return rowEndTag_;
    }

    std::size_t ReadCell(int c, int r, std::size_t start, std::size_t rowEnd, bool header) {
        const std::size_t tagEnd = text_.Find(">", start, rowEnd);
        if (tagEnd == npos) throw ReadError{TableMessage::Invalid};
        const std::string_view tag = text_.Original(start + 3, tagEnd);
        TTableCell cell;
        cell.CellKind = header ? TableCellKind::Header : TableCellKind::Data;
        ReadCellAttributes(tag, cell);

        const std::size_t contentStart = tagEnd + 1;
        const std::size_t endTag = text_.Find(header ? "</TH>" : "</TD>", contentStart, rowEnd);
        std::size_t contentEnd = endTag;
        if (endTag == npos) {
            const std::size_t nextCell = std::min(text_.FindTag("<TD", contentStart, rowEnd),
                                                  text_.FindTag("<TH", contentStart, rowEnd));
            contentEnd = std::min(nextCell, rowEnd);
        }
        cell.Lines = ContentLines(text_.Original(contentStart, contentEnd));

        int colSpan = SpanValue("COLSPAN=", tag);
        const int rowSpan = std::min(SpanValue("ROWSPAN=", tag), kTableMaxRows - r);
        if (r == 0) {
            if (colSpan > kTableMaxColumns - c) throw ReadError{TableMessage::TooManyColumns};
        } else {
            int free = 1;
            while (free < colSpan && c + free < columnCount_ && !claimed_[c + free][r]) ++free;
            if (free < colSpan) corrected_ = true;
            colSpan = free;
        }
        cell.ColSpan = static_cast<std::int8_t>(colSpan);
        cell.RowSpan = static_cast<std::int8_t>(rowSpan);
        for (int dc = 0; dc < colSpan; ++dc)
            for (int dr = 0; dr < rowSpan; ++dr) claimed_[c + dc][r + dr] = true;
        cells_[c][r] = std::move(cell);
        return endTag == npos ? contentEnd : endTag + 5;
    }

    // The slots of the table from the cells read: an owner where a cell
    // starts, covered inside its block, a default cell where no cell came;
    // then every block is cut to the table.
    void Assemble(TableDesign& design) {
        design.columnCount = columnCount_;
        design.rowCount = rowCount_;
        for (int c = 0; c < kTableMaxColumns; ++c) {
            for (int r = 0; r < kTableMaxRows; ++r) {
                TTableCell& slot = design.Slot(c, r);
                if (c >= columnCount_ || r >= rowCount_) MakeOutside(slot);
                else if (cells_[c][r].IsOwner()) slot = std::move(cells_[c][r]);
                else if (claimed_[c][r]) MakeCovered(slot);
                else MakeDefaultOwner(slot);
            }
        }
        for (int c = 0; c < columnCount_; ++c) {
            for (int r = 0; r < rowCount_; ++r) {
                TTableCell& slot = design.Slot(c, r);
                if (!slot.IsOwner()) continue;
                if (c + slot.ColSpan > columnCount_) {
                    slot.ColSpan = static_cast<std::int8_t>(columnCount_ - c);
                    corrected_ = true;
                }
                if (r + slot.RowSpan > rowCount_) {
                    slot.RowSpan = static_cast<std::int8_t>(rowCount_ - r);
                    corrected_ = true;
                }
            }
        }
    }

    TableText text_;
    std::array<std::array<TTableCell, kTableMaxRows>, kTableMaxColumns> cells_{};
    std::array<std::array<bool, kTableMaxRows>, kTableMaxColumns> claimed_{};
    int columnCount_ = 1;
    int rowCount_ = 1;
    bool corrected_ = false;
    std::size_t rowEndTag_ = 0;
    bool rowEndTagKnown_ = false;
};

} // namespace

TableReadResult ReadTableText(std::string_view tagText) { return TableReader(tagText).Run(); }

} // namespace qm
