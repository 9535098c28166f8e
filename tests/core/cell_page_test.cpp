// The cell page of the cell properties dialog: its exchange with the
// designer's cell and the wrapping operation of its content editor.

#include "dialogs/table/cell_content_editor.h"
#include "dialogs/table/cell_page.h"
#include "dialogs/table/memo_lines.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

// Sets spans, lines, a percent height, width, alignment, colour and background, so the round trip
// has values to lose.
TTableCell OwnerCell() {
    TTableCell cell;
    cell.ColSpan = 2;
    cell.RowSpan = 1;
    cell.Lines = {"a", "b"};
    cell.Height = 40;
    cell.HeightPercent = true;
    cell.Width = 120;
    cell.HAlign = 3;
    cell.BgColor = MakeColour(1, 2, 3);
    cell.Background = "fond.gif";
    return cell;
}

// Reading the cell into page fields and storing them back leaves the cell equal to what it was.
TEST(CellPage, RoundTripKeepsTheCell) {
    TTableCell cell = OwnerCell();
    const TTableCell before = cell;
    StoreCellPage(CellPageOf(cell), cell);
    EXPECT_EQ(cell, before);
}

// Blank lines at the start and end are dropped and inner ones kept. An empty height entry keeps 40
// while the percent flag still changes. Spans are not page fields, so ColSpan stays at 2.
TEST(CellPage, StoresEveryField) {
    TTableCell cell = OwnerCell();
    CellPageFields fields = CellPageOf(cell);
    fields.lines = {"", "  ", "x", "", "y", " \t", ""};
    fields.cellKind = TableCellKind::Header;
    fields.noWrap = true;
    fields.hAlign = 1;
    fields.vAlign = 3;
    fields.bgColor = ColorNone;
    fields.borderColor = MakeColour(0xFF, 0, 0);
    fields.height = "";      // keeps 40
    fields.heightPercent = false;
    fields.width = "75";
    fields.widthPercent = true;
    fields.background = "";
    StoreCellPage(fields, cell);
    EXPECT_EQ(cell.Lines, (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(cell.CellKind, TableCellKind::Header);
    EXPECT_TRUE(cell.NoWrap);
    EXPECT_EQ(cell.HAlign, 1);
    EXPECT_EQ(cell.VAlign, 3);
    EXPECT_EQ(cell.BgColor, ColorNone);
    EXPECT_EQ(cell.BorderColor, MakeColour(0xFF, 0, 0));
    EXPECT_EQ(cell.Height, 40);
    EXPECT_FALSE(cell.HeightPercent);
    EXPECT_EQ(cell.Width, 75);
    EXPECT_TRUE(cell.WidthPercent);
    EXPECT_EQ(cell.Background, "");
    EXPECT_EQ(cell.ColSpan, 2); // spans are the designer's, never the page's
}

// Lines of only spaces or tabs count as blank, while a line with text keeps its own spaces.
TEST(CellPage, BlankEdgeLines) {
    const struct {
        std::vector<std::string> in, out;
    } cases[] = {
        {{}, {}},
        {{"", " "}, {}},
        {{"a"}, {"a"}},
        {{" ", "a", "", "b", "\t"}, {"a", "", "b"}},
        {{" a "}, {" a "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimBlankEdgeLines(c.in), c.out);
}

// Only whole numbers from 1 to 9999 are shown. Zero, negatives, non-digits and overflowing digits
// all give an empty box, and a default cell also shows an empty height.
TEST(CellPage, DimensionBoxes) {
    const struct {
        const char* entry;
        const char* box;
    } cases[] = {{"0", ""},     {"1", "1"},   {"9999", "9999"}, {"10000", ""},
                 {"-5", ""},    {"", ""},     {"12a", ""},      {"99999999999999999999", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CellDimensionEntry(c.entry), c.box) << c.entry;
    EXPECT_EQ(CellPageOf(TTableCell{}).height, "");
}

// A header cell sets horizontal alignment 2, a data cell 0.
TEST(CellPage, CellTypeChoosesAlignment) {
    EXPECT_EQ(HAlignForCellKind(TableCellKind::Header), 2);
    EXPECT_EQ(HAlignForCellKind(TableCellKind::Data), 0);
}

// CellEditorText holds text, caret and selection length. The start text goes before the selection
// and the end text after it, the caret moves to just past the start text, and the selection length
// is kept. So "xyz" with caret 1 and length 1 becomes "x<I>y</I>z" with caret 4 and length 1. A
// caret past the end is held to the text length and the selection to zero.
TEST(CellContentEditor, Wrapping) {
    const struct {
        const char* name;
        CellEditorText before;
        const char* start;
        const char* end;
        CellEditorText after;
    } cases[] = {
        {"caret between the texts", {"ab", 1, 0}, "<B>", "</B>", {"a<B></B>b", 4, 0}},
        {"selection stays on its text", {"xyz", 1, 1}, "<I>", "</I>", {"x<I>y</I>z", 4, 1}},
        {"whole text", {"abc", 0, 3}, "<H1>", "</H1>", {"<H1>abc</H1>", 4, 3}},
        {"start text only", {"ab", 2, 0}, "<BR>", "", {"ab<BR>", 6, 0}},
        {"paste puts the clipboard text before the selection", {"ab", 0, 1}, "P", "", {"Pab", 1, 1}},
        {"positions beyond the text are held to it", {"ab", 9, 4}, "<", ">", {"ab<>", 3, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapCellEditorText(c.before, c.start, c.end), c.after) << c.name;
}

// Every non-empty shortcut occurs once, and an item with no start text is exactly the one that
// opens the font dialog.
TEST(CellContentEditor, FormattingItems) {
    std::set<std::string_view> shortcuts;
    for (const CellFormatItem& item : CellFormattingItems()) {
        if (!item.shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(item.shortcut).second) << item.shortcut;
        }
        EXPECT_EQ(item.fromFontDialog, item.start.empty()) << item.caption;
    }
    const auto find = [](std::string_view caption) {
        for (const CellFormatItem& item : CellFormattingItems())
            if (item.caption == caption)
                return item;
        return CellFormatItem{};
    };
    EXPECT_EQ(find("Justifier").start, "<DIV STYLE=\"text-align:justify;\">");
    EXPECT_EQ(find("Aligner \xe0 droite").start, "<DIV ALIGN=\"RIGHT\">");
    EXPECT_EQ(find("Commentaire").end, " --->");
    EXPECT_EQ(find("Style de titre 6").shortcut, "Ctrl+Shift+6");
}

// MemoLines splits on LF or CR LF and drops one trailing line end, so "a\r\nb\r\n\r\n" yields a, b
// and one empty line; empty text yields no lines. MemoText joins lines with LF only.
TEST(MemoLines, SplitAndJoin) {
    EXPECT_EQ(MemoLines(""), std::vector<std::string>{});
    EXPECT_EQ(MemoLines("a\r\n"), std::vector<std::string>{"a"});
    EXPECT_EQ(MemoLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(MemoLines("a\r\nb\r\n\r\n"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(MemoText({"a", "", "b"}), "a\n\nb");
}

} // namespace
} // namespace qm
