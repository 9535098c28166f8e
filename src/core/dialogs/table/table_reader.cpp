#include "dialogs/table/table_reader.h"

#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_cell_style.h"
#include "dialogs/table/table_known_attributes.h"
#include "dialogs/table/table_number_boxes.h"
#include "dialogs/table/table_sketch.h"
#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/tag_attributes.h"

#include <algorithm>
#include <vector>

// What the reading takes in is what the designer writes: rows closed by
// "</TR>", cells closed by their own end tag, attributes written "NAME=value".
// Other code still ends in a consistent grid or in message 90, and keeps
// what the designer has no field for:
// - a start tag ends at the first ">" outside quoted values; its attributes
//   are sorted into those the designer reads and those carried through as
//   written (table_known_attributes.h);
// - the caption is the one standing before the first row; rows inside it
//   stay part of its text, and a CAPTION found elsewhere is left where it is;
// - a row without "</TR>" ends where the next row, row group tag
//   (THEAD, TBODY, TFOOT and their end tags) or the end comes; a cell
//   outside any row starts a row of its own, as in browsers;
// - what stands between rows (row group tags, COL and COLGROUP, comments,
//   a FORM, scripts, text), before a cell or after a row's last cell is
//   kept, blanks around it trimmed, and written back in its place;
// - a cell without its end tag ends where the next cell starts (or at the
//   end of its row);
// - tag names are whole words, so "<THEAD" is no header cell and "<TRACK"
//   no row;
// - a column span of 0 or one that is not a number counts as 1, and so does
//   a row span that is not a number; ROWSPAN=0 spans to the end of the row
//   group, and any longer row span is cut to it (message 108); a column span
//   that reaches past the 12 x 40 array is cut to it; then, like any block
//   that reaches past the table, it is cut to the table with message 108;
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

    // The ">" ending the start tag whose "<" is at `start`: the first one
    // outside quoted values; npos when there is none.
    std::size_t TagEnd(std::size_t start) const {
        const std::size_t after = StartTagEnd(text_, start);
        return after == std::string_view::npos ? after : after - 1;
    }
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

// The next tag `name` at or after a position that only moves forward: each
// position found is kept until the reading passes it, so a text with few or
// none of these tags is still searched only once.
class NextTag {
  public:
    NextTag(const TableText& text, std::string_view name) : text_(&text), name_(name) {}

    std::size_t From(std::size_t from) {
        if (!known_ || (found_ != npos && found_ < from)) {
            found_ = text_->FindTag(name_, from, text_->End());
            known_ = true;
        }
        return found_;
    }

  private:
    const TableText* text_;
    std::string_view name_;
    std::size_t found_ = npos;
    bool known_ = false;
};

// Whether every tag begun in `text` also ends in it: a comment without its
// "-->", or a "<TD" or "<CAPTION" without its ">", written back where the
// text is kept, would swallow the table's own tags after it.
bool ClosesItsTags(std::string_view text) {
    for (std::size_t at = text.find('<'); at != npos; at = text.find('<', at + 1)) {
        if (text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            if (end == npos)
                return false;
            at = end;
            continue;
        }
        const char next = at + 1 < text.size() ? text[at + 1] : ' ';
        const bool tag = IsNameChar(next) || next == '/' || next == '!' || next == '?';
        if (tag && StartTagEnd(text, at) == npos)
            return false;
    }
    return true;
}

// What the reading keeps of the text between rows or cells: the text
// without the blanks and line ends around it; nothing when it leaves a tag
// open (it cannot be carried, and the check of `qmark-tool tables` then
// reports it).
std::string KeptText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\f");
    if (first == npos || !ClosesItsTags(text))
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n\f");
    return std::string(text.substr(first, last - first + 1));
}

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
void ReadCaptionPlaces(std::string_view tag, TTableProps& props) {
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

// "ROWSPAN=0": the cell spans to the end of its row group, as browsers
// lay it out.
bool SpansToGroupEnd(std::string_view tag) {
    const std::string value = ReadAttrValue("ROWSPAN=", tag, false);
    return !value.empty() && value.find_first_not_of('0') == npos;
}

// Where one row stands in the text, found before any cell is read so that
// the row groups are known.
struct RowPlace {
    std::string_view tagInside; // between "<TR" and ">"; empty for a row a cell starts
    std::size_t contentStart = 0;
    std::size_t contentEnd = 0;
    std::string textBefore;
    bool startsGroup = false;
};

constexpr std::string_view kGroupTags[] = {"<THEAD",  "<TBODY",  "<TFOOT",
                                           "</THEAD", "</TBODY", "</TFOOT"};

class TableReader {
public:
  TableReader(std::string_view tagText, WritingStyle style)
      : style_(style), text_(tagText), rowTags_(text_, "<TR"), rowEndTags_(text_, "</TR"), dataTags_(text_, "<TD"),
        headerTags_(text_, "<TH") {
      for (const std::string_view name : kGroupTags)
          groupTags_.emplace_back(text_, name);
  }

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
        const std::size_t tagEnd = text_.TagEnd(start);
        if (tagEnd == npos) throw ReadError{TableMessage::Invalid};
        const std::size_t end = text_.Find("</TABLE>", tagEnd, text_.Size());
        text_.LimitTo(end == npos ? text_.Size() : end);

        const SortedTagAttributes attributes =
            SortTagAttributes(text_.Original(start + 6, tagEnd), TablePart::Table, style_);
        ReadTableAttributes(attributes.forDesigner, design.props);
        design.props.carriedAttributes = attributes.carried;
        std::string leading;
        const std::size_t rowsStart = ReadCaption(tagEnd + 1, design.props, leading);
        design.sketchMargin = SketchMarginFor(design.props.cellSpacing);

        std::vector<RowPlace> places = FindRows(rowsStart, design.props.textAfterRows);
        if (!leading.empty()) {
            std::string& first =
                places.empty() ? design.props.textAfterRows : places.front().textBefore;
            first = first.empty() ? leading : leading + "\r\n" + first;
        }
        columnCount_ = 1;
        rowCount_ = std::max<int>(1, static_cast<int>(places.size()));
        design.rows[0] = TTableRow{};
        int groupEnd = 0;
        for (int r = 0; r < static_cast<int>(places.size()); ++r) {
            if (r == groupEnd) {
                groupEnd = r + 1;
                while (groupEnd < rowCount_ && !places[groupEnd].startsGroup)
                    ++groupEnd;
            }
            design.rows[r] = TTableRow{};
            ReadRow(design, r, places[r], groupEnd);
        }
        Assemble(design);
        if (style_ == WritingStyle::Html5)
            LiftCellStyleToTable(design, TagAttributes(std::string(text_.Original(start + 6, tagEnd)))
                                             .Has("CELLPADDING"));
    }

    // The caption, when one stands before the first row or cell: its
    // attributes, its text up to "</CAPTION>" (rows inside it stay part of
    // it), and what stood before it in `leading`. Returns where the rows
    // are looked for.
    std::size_t ReadCaption(std::size_t from, TTableProps& props, std::string& leading) {
        const std::size_t start = text_.FindTag("<CAPTION", from, text_.End());
        if (start == npos || start > NextRowStart(from))
            return from;
        const std::size_t close = text_.TagEnd(start);
        if (close == npos || close >= text_.End())
            return from;
        const std::size_t end = text_.Find("</CAPTION>", close, text_.End());
        if (end == npos)
            return from;
        const SortedTagAttributes attributes =
            SortTagAttributes(text_.Original(start + 8, close), TablePart::Caption, style_);
        ReadCaptionPlaces(attributes.forDesigner, props);
        props.captionCarriedAttributes = attributes.carried;
        props.Caption = std::string(text_.Original(close + 1, end));
        leading = KeptText(text_.Original(from, start));
        return end + 10;
    }

    std::size_t NextRowStart(std::size_t from) {
        return std::min({rowTags_.From(from), dataTags_.From(from), headerTags_.From(from)});
    }

    // The rows from `from` on: each starts at "<TR", or at a cell standing
    // outside any row, and ends at "</TR>", at the next row or row group,
    // or at the end. What follows the last row goes to `textAfterRows`.
    std::vector<RowPlace> FindRows(std::size_t from, std::string& textAfterRows) {
        std::vector<RowPlace> places;
        std::size_t pos = from;
        while (true) {
            const std::size_t next = NextRowStart(pos);
            if (next >= text_.End())
                break;
            if (places.size() == static_cast<std::size_t>(kTableMaxRows))
                throw ReadError{TableMessage::TooManyRows};
            RowPlace place;
            place.textBefore = KeptText(text_.Original(pos, next));
            place.startsGroup = places.empty() || HoldsGroupTag(text_.Original(pos, next));
            place.contentStart = next;
            if (next == rowTags_.From(pos)) {
                const std::size_t tagEnd = text_.TagEnd(next);
                if (tagEnd == npos || tagEnd >= text_.End())
                    throw ReadError{TableMessage::Invalid};
                place.tagInside = text_.Original(next + 3, tagEnd);
                place.contentStart = tagEnd + 1;
            }
            place.contentEnd = std::min(rowTags_.From(place.contentStart), text_.End());
            place.contentEnd = std::min(place.contentEnd, rowEndTags_.From(place.contentStart));
            for (NextTag& group : groupTags_)
                place.contentEnd = std::min(place.contentEnd, group.From(place.contentStart));
            pos = place.contentEnd;
            if (pos == rowEndTags_.From(place.contentStart)) {
                const std::size_t close = text_.Find(">", pos, text_.End());
                pos = close == npos ? text_.End() : close + 1;
            }
            places.push_back(std::move(place));
        }
        textAfterRows = KeptText(text_.Original(std::min(pos, text_.End()), text_.End()));
        return places;
    }

    static bool HoldsGroupTag(std::string_view text) {
        const std::string upper = AnsiUpperCase(text);
        for (const std::string_view name : kGroupTags) {
            for (std::size_t at = upper.find(name); at != npos; at = upper.find(name, at + 1)) {
                const std::size_t after = at + name.size();
                if (after >= upper.size() || !IsNameChar(upper[after]))
                    return true;
            }
        }
        return false;
    }

    void ReadRow(TableDesign& design, int r, const RowPlace& place, int groupEnd) {
        const SortedTagAttributes attributes = SortTagAttributes(place.tagInside, TablePart::Row, style_);
        const std::string_view tag = attributes.forDesigner;
        TTableRow& rowRecord = design.rows[r];
        rowRecord.BgColor = HtmlColorToColor(ReadAttrValue("BGCOLOR=", tag, false));
        rowRecord.BorderColor = HtmlColorToColor(ReadAttrValue("BORDERCOLOR=", tag, false));
        rowRecord.VAlign = ReadVAlign("VALIGN=", tag);
        rowRecord.HAlign = static_cast<std::uint8_t>(ReadAlignIndex(" ALIGN=", tag));
        rowRecord.carriedAttributes = attributes.carried;
        rowRecord.textBefore = place.textBefore;

        const std::size_t rowEnd = place.contentEnd;
        int c = 0;
        std::size_t pos = place.contentStart;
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
            std::string before = KeptText(text_.Original(pos, cellStart));
            pos = ReadCell(c, r, {cellStart, rowEnd, groupEnd}, header);
            cells_[c][r].textBefore = std::move(before);
            c += cells_[c][r].ColSpan;
            if (r == 0) columnCount_ = std::max(columnCount_, c);
        }
        rowRecord.textAfter = KeptText(text_.Original(pos, rowEnd));
    }

    struct CellBounds {
        std::size_t start;
        std::size_t rowEnd;
        int groupEnd;
    };

    std::size_t ReadCell(int c, int r, CellBounds bounds, bool header) {
        const std::size_t rowEnd = bounds.rowEnd;
        const std::size_t tagEnd = text_.TagEnd(bounds.start);
        if (tagEnd == npos || tagEnd >= rowEnd)
            throw ReadError{TableMessage::Invalid};
        const SortedTagAttributes attributes =
            SortTagAttributes(text_.Original(bounds.start + 3, tagEnd), TablePart::Cell, style_);
        const std::string_view tag = attributes.forDesigner;
        TTableCell cell;
        cell.CellKind = header ? TableCellKind::Header : TableCellKind::Data;
        ReadCellAttributes(tag, cell);
        cell.carriedAttributes = attributes.carried;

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
        // A row span stops at the end of its row group, as in browsers.
        const int toGroupEnd = bounds.groupEnd - r;
        int rowSpan = SpansToGroupEnd(tag) ? toGroupEnd : SpanValue("ROWSPAN=", tag);
        if (rowSpan > toGroupEnd) {
            rowSpan = toGroupEnd;
            corrected_ = true;
        }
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

    WritingStyle style_;
    TableText text_;
    NextTag rowTags_;
    NextTag rowEndTags_;
    NextTag dataTags_;
    NextTag headerTags_;
    std::vector<NextTag> groupTags_;
    std::array<std::array<TTableCell, kTableMaxRows>, kTableMaxColumns> cells_{};
    std::array<std::array<bool, kTableMaxRows>, kTableMaxColumns> claimed_{};
    int columnCount_ = 1;
    int rowCount_ = 1;
    bool corrected_ = false;
};

} // namespace

TableReadResult ReadTableText(std::string_view tagText, WritingStyle style) {
    return TableReader(tagText, style).Run();
}

} // namespace qm
