// The table designer's operations on its grid: new table, resizing,
// selection, merging, the properties and pop-up menu decisions, the sketch
// and the property pages.

#include "dialogs/element_insertion.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_number_boxes.h"
#include "dialogs/table/table_property_pages.h"
#include "dialogs/table/table_selection.h"
#include "dialogs/table/table_sketch.h"
#include "dialogs/table/table_writer.h"
#include "table_picture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::TablePicture;

// Starts from NewTableDesign and resizes columns first, then rows, so each test size goes through
// the same clamping as any resize.
TableDesign Table(int columns, int rows) {
    TableDesign design = NewTableDesign();
    ResizeColumns(design, columns);
    ResizeRows(design, rows);
    return design;
}

// Selects the given cells by clicks, in order.
void Click(TableDesign& design, std::initializer_list<std::pair<int, int>> cells) {
    // Each toggle acts on what is already selected, so order matters. A click on a cell that is
    // already selected clears the whole selection, as the click test shows.
    for (const auto& [column, row] : cells) ToggleCellSelection(design, column, row);
}

// Selects the two listed corner cells, merges them and expects no message. SketchColours then
// runs, so the grid is settled before the test reads it.
TableDesign Merged(int columns, int rows, std::initializer_list<std::pair<int, int>> cells) {
    TableDesign design = Table(columns, rows);
    Click(design, cells);
    EXPECT_EQ(MergeSelectedCells(design), TableMessage::None);
    SketchColours(design);
    return design;
}

TEST(TableDesigner, NewTableIsTwoByTwoWithEverySlotOutsideBeyond) {
    const TableDesign design = NewTableDesign();
    EXPECT_EQ(TablePicture(design), "o o / o o");
    // Slots past the used columns and rows are marked outside: column 2 of row 0 and row 39 of
    // column 0 both hold kSlotOutsideAtStart.
    EXPECT_EQ(design.Slot(2, 0).ColSpan, kSlotOutsideAtStart);
    EXPECT_EQ(design.Slot(0, 39).RowSpan, kSlotOutsideAtStart);
    EXPECT_EQ(design.sketchMargin, 2);
    EXPECT_EQ(JoinElementLines(WriteTable(design)),
              "<TABLE BORDER=0>\r\n"
              "  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n"
              "  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n"
              "</TABLE>\r\n");
}

TEST(TableDesigner, OneRowWithTextInTheFirstCellGivesEightLines) {
    TableDesign design = NewTableDesign();
    ResizeRows(design, 1);
    design.Slot(0, 0).Lines = {"A"};
    // A cell with text is written as a start tag, one line per text line and an end tag, while an
    // empty cell keeps both tags on one line. TABLE, TR, three lines for the filled cell, one for
    // the empty cell, /TR and /TABLE make eight.
    EXPECT_EQ(WriteTable(design),
              (ElementLines{"<TABLE BORDER=0>\r\n", "  <TR>\r\n", "    <TD>\r\n", "A\r\n",
                            "    </TD>\r\n", "    <TD></TD>\r\n", "  </TR>\r\n",
                            "</TABLE>\r\n"}));
}

TEST(TableDesigner, ClearAllKeepsOnlyTheCaption) {
    TableDesign design = Merged(3, 3, {{0, 0}, {1, 1}});
    design.props.border = "4";
    design.props.Caption = "Titre";
    design.props.CaptionStyle = 1;
    design.props.CaptionPlace = 2;
    design.props.CaptionVPlace = 1;
    // ClearAllCells returns the design to exactly NewTableDesign, merged cells and border
    // included; only the four caption fields survive.
    ClearAllCells(design);
    TableDesign expected = NewTableDesign();
    expected.props.Caption = "Titre";
    expected.props.CaptionStyle = 1;
    expected.props.CaptionPlace = 2;
    expected.props.CaptionVPlace = 1;
    EXPECT_EQ(design, expected);
}

TEST(TableDesigner, ResizingKeepsTheGridConsistent) {
    struct Case {
        const char* name;
        TableDesign design;
        int columns, rows;
        std::string picture;
    };
    // Columns are clamped to at most 12 and rows to at least 1, so 20 × 0 gives one row of twelve
    // cells. Shrinking cuts a block that crosses the new edge down to the part inside it, and
    // removes a block that starts beyond the edge.
    const Case cases[] = {
        {"grow both", NewTableDesign(), 3, 3, "o o o / o o o / o o o"},
        {"counts are clamped", NewTableDesign(), 20, 0, "o o o o o o o o o o o o"},
        {"last column cuts a merged cell", Merged(3, 2, {{1, 0}, {2, 1}}), 2, 2, "o 1x2 / o -"},
        {"last column removes a cell that starts in it", Merged(3, 2, {{2, 0}, {2, 1}}), 2, 2,
         "o o / o o"},
        {"last row cuts a block from above", Merged(2, 3, {{0, 1}, {1, 2}}), 2, 2,
         "o o / 2x1 -"},
        {"a block from an earlier row is cut too", Merged(3, 3, {{1, 0}, {2, 2}}), 2, 3,
         "o 1x3 / o - / o -"},
    };
    for (Case c : cases) {
        ResizeColumns(c.design, c.columns);
        ResizeRows(c.design, c.rows);
        EXPECT_EQ(TablePicture(c.design), c.picture) << c.name;
        EXPECT_TRUE(IsConsistentGrid(c.design)) << c.name;
        // After any resize, the slot just right of the last column is outside in every row. The
        // check is skipped when the table already has kTableMaxColumns columns.
        for (int row = 0; row < kTableMaxRows; ++row)
            EXPECT_TRUE(c.design.columnCount == kTableMaxColumns ||
                        c.design.Slot(c.design.columnCount, row).IsOutside())
                << c.name;
    }
}

TEST(TableDesigner, ClickSelectsTheClosedRectangleAndAClickOnASelectedCellClearsAll) {
    TableDesign design = Merged(3, 3, {{1, 0}, {1, 1}}); // 1x2 block in column 1
    // The two clicks select the rectangle they close: columns 0 to 2 of row 0. The block in column
    // 1 reaches row 1, so the rectangle grows to rows 0 and 1 and holds (0,0), (2,0), (0,1), (2,1)
    // and the block, 5 cells in all. Clicking (0,1), now selected, clears everything, and an empty
    // rectangle reports firstColumn 100.
    Click(design, {{0, 0}, {2, 0}});
    EXPECT_EQ(SelectionRectOf(design), (SelectionRect{0, 2, 0, 1}));
    EXPECT_EQ(SelectedCellCount(design), 5); // the block pulled in row 1 as well
    Click(design, {{0, 1}});
    EXPECT_EQ(SelectedCellCount(design), 0);
    EXPECT_TRUE(SelectionRectOf(design).Empty());
    EXPECT_EQ(SelectionRectOf(design).firstColumn, 100);
}

TEST(TableDesigner, MergeGrowsOverACrossedBlockAndWritesOneCell) {
    TableDesign design = Merged(3, 3, {{1, 1}, {1, 2}}); // a 1x2 block in column 1
    Click(design, {{0, 1}, {2, 1}}); // row 1 only, but the block reaches row 2
    // Only row 1 is clicked across columns 0 to 2, but the block in column 1 reaches row 2, so the
    // merged cell grows to 3 columns by 2 rows.
    ASSERT_EQ(MergeSelectedCells(design), TableMessage::None);
    SketchColours(design);
    EXPECT_EQ(TablePicture(design), "o o o / 3x2 - - / - - -");

    TableDesign square = Merged(3, 2, {{0, 0}, {1, 1}});
    EXPECT_EQ(TablePicture(square), "2x2 - o / - - o");
    // The merge is written as one TD with COLSPAN and ROWSPAN. Covered slots write nothing, so the
    // second TR holds only the cell in column 2.
    EXPECT_EQ(JoinElementLines(WriteTable(square)),
              "<TABLE BORDER=0>\r\n"
              "  <TR>\r\n    <TD COLSPAN=2 ROWSPAN=2></TD>\r\n    <TD></TD>\r\n  </TR>\r\n"
              "  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n"
              "</TABLE>\r\n");
}

TEST(TableDesigner, MergeKeepsTheTopLeftCellAndNeedsTwoCells) {
    TableDesign design = Table(2, 1);
    design.Slot(0, 0).Lines = {"kept"};
    design.Slot(0, 0).BgColor = 0xFF;
    design.Slot(1, 0).Lines = {"lost"};
    // With zero or one selected cell, the merge gives MergeNeedsCells and leaves the grid
    // unchanged. A successful merge keeps the top-left cell's lines and colour and drops the
    // covered cell's text.
    EXPECT_EQ(MergeSelectedCells(design), TableMessage::MergeNeedsCells);
    Click(design, {{1, 0}});
    EXPECT_EQ(MergeSelectedCells(design), TableMessage::MergeNeedsCells);
    EXPECT_EQ(TablePicture(design), "o o");
    Click(design, {{0, 0}});
    ASSERT_EQ(MergeSelectedCells(design), TableMessage::None);
    EXPECT_EQ(TablePicture(design), "2x1 -");
    EXPECT_EQ(design.Slot(0, 0).Lines, std::vector<std::string>{"kept"});
    EXPECT_EQ(design.Slot(0, 0).BgColor, 0xFFu);
    EXPECT_TRUE(design.Slot(1, 0).Lines.empty());
    EXPECT_STREQ(TableMessageText(TableMessage::MergeNeedsCells),
                 "La fusion de cellules n\xe9" "cessite une s\xe9lection de PLUSIEURS cellules.");
}

TEST(TableDesigner, PropertiesAndPopupMenuFollowTheSelection) {
    struct Case {
        const char* name;
        int columns, rows;
        std::vector<std::pair<int, int>> clicks;
        PropertiesTarget::Kind kind;
        TableMessage message;
        TableMenuState menu;
    };
    // One selected cell targets that cell, a complete row targets the row, and any other selection
    // is refused with a message. The seven menu flags are compared as a whole: at 12 columns two
    // of them turn false, and at 40 rows addRow does.
    const Case cases[] = {
        {"nothing selected", 2, 2, {}, PropertiesTarget::Refused, TableMessage::SelectCellOrRow,
         {false, false, false, true, true, true, true}},
        {"one cell", 2, 2, {{1, 1}}, PropertiesTarget::Cell, TableMessage::None,
         {false, true, false, true, true, true, true}},
        {"one complete row", 3, 2, {{0, 1}, {2, 1}}, PropertiesTarget::Row, TableMessage::None,
         {true, false, true, true, true, true, true}},
        {"part of a row", 3, 2, {{0, 1}, {1, 1}}, PropertiesTarget::Refused,
         TableMessage::OneCellOrRow, {true, false, false, true, true, true, true}},
        {"a column", 2, 2, {{0, 0}, {0, 1}}, PropertiesTarget::Refused,
         TableMessage::OneCellOrRow, {true, false, false, true, true, true, true}},
        {"limits", 12, 1, {}, PropertiesTarget::Refused, TableMessage::SelectCellOrRow,
         {false, false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        TableDesign design = Table(c.columns, c.rows);
        for (const auto& [column, row] : c.clicks) ToggleCellSelection(design, column, row);
        const PropertiesTarget target = ChoosePropertiesTarget(design);
        EXPECT_EQ(target.kind, c.kind) << c.name;
        EXPECT_EQ(target.message, c.message) << c.name;
        if (c.kind == PropertiesTarget::Cell) {
            EXPECT_EQ(std::make_pair(target.column, target.row), c.clicks.front()) << c.name;
        }
        if (c.kind == PropertiesTarget::Row) {
            EXPECT_EQ(target.row, 1) << c.name;
        }
        EXPECT_EQ(PopupMenuState(design), c.menu) << c.name;
    }
    TableDesign tall = Table(1, 40);
    EXPECT_FALSE(PopupMenuState(tall).addRow);
}

TEST(TableDesigner, SketchColoursTakeCellThenRowThenTable) {
    TableDesign design = Table(3, 2);
    design.props.BgColor = 0x0000AA;
    design.props.BorderColor = 0x00BB00;
    design.rows[0].BgColor = 0x000011;
    design.rows[0].BorderColor = 0x000022;
    design.Slot(0, 0).BgColor = 0x330000;
    design.Slot(0, 0).BorderColor = 0x440000;
    design.Slot(2, 1).Selected = true;

    // For both fill and outline, the cell's own colour wins, then its row's, then the table's.
    // With border "0" the outline is kSketchWhite whatever the colours. SketchColours also clears
    // cell selection, as Slot(2,1) shows.
    SketchColourGrid colours = SketchColours(design);
    EXPECT_EQ(colours[0][0], (CellSketchColours{0x330000, kSketchWhite})) << "border 0";
    EXPECT_EQ(colours[1][0].fill, 0x000011u);
    EXPECT_EQ(colours[1][1].fill, 0x0000AAu);
    EXPECT_FALSE(design.Slot(2, 1).Selected);

    design.props.border = "1";
    colours = SketchColours(design);
    EXPECT_EQ(colours[0][0].outline, 0x440000u);
    EXPECT_EQ(colours[1][0].outline, 0x000022u);
    EXPECT_EQ(colours[1][1].outline, 0x00BB00u);
    // With default props and border 2, no level sets a colour, so fill and outline both fall back
    // to kSketchWhite.
    design.props = TTableProps{};
    design.props.border = "2";
    EXPECT_EQ(SketchColours(design)[1][1], (CellSketchColours{kSketchWhite, kSketchWhite}));
}

TEST(TableDesigner, SketchColoursSettleStraysAndCoveredSlots) {
    TableDesign design = Table(3, 3);
    design.Slot(0, 0).ColSpan = 2;
    design.Slot(0, 0).RowSpan = 2; // its other slots still hold cells
    design.Slot(2, 2).ColSpan = 0; // a stray: neither owner nor covered
    design.Slot(2, 2).Lines = {"x"};
    // SketchColours repairs the grid: the 2 × 2 owner at (0,0) turns the three slots it covers
    // into covered slots, and the stray at (2,2) becomes a plain cell and loses its lines.
    SketchColours(design);
    EXPECT_EQ(TablePicture(design), "2x2 - o / - - o / o o o");
    EXPECT_TRUE(design.Slot(2, 2).Lines.empty());
}

TEST(TableDesigner, SketchLayoutAndHints) {
    TableDesign design = Merged(4, 2, {{1, 0}, {2, 1}});
    design.props.cellSpacing = "5";
    // A cell spacing of 5 gives margin 2, and a spacing of 1 gives margin 1.
    design.sketchMargin = SketchMarginFor(design.props.cellSpacing);
    EXPECT_EQ(design.sketchMargin, 2);
    // Four columns in 400 and two rows in 100 make each column 100 wide and each row 50 high. Cell
    // (0,0) spans 0 to 100 by 0 to 50 and comes back with margin 2 as {2, 2, 96, 46}. The 2 × 2
    // block at (1,0) comes back as {102, 2, 196, 96}. A covered slot gives an empty rect, and in a
    // 6 by 4 sketch the last two values are 0.
    EXPECT_EQ(CellSketchRect(design, 0, 0, 400, 100), (SketchRect{2, 2, 96, 46}));
    EXPECT_EQ(CellSketchRect(design, 1, 0, 400, 100), (SketchRect{102, 2, 196, 96}));
    EXPECT_EQ(CellSketchRect(design, 1, 1, 400, 100), SketchRect{}) << "covered";
    EXPECT_EQ(CellSketchRect(design, 3, 1, 6, 4), (SketchRect{5, 4, 0, 0})) << "tiny sketch";
    EXPECT_EQ(SketchMarginFor("1"), 1);
    // The frame width is 1 with the default border and 4 with border 3.
    EXPECT_EQ(SketchFrameWidth(design.props), 1);
    design.props.border = "3";
    EXPECT_EQ(SketchFrameWidth(design.props), 4);

    // A hint names the cell as (column + 1, row + 1), then gives its text; an empty cell says it
    // is empty. Of nine lines, only the first eight are shown, each followed by a newline.
    EXPECT_EQ(CellHint(design, 0, 1), "(1,2)\nCellule vide");
    design.Slot(3, 1).Lines = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(CellHint(design, 3, 1), "(4,2)\n1\n2\n3\n4\n5\n6\n7\n8\n");
}

TEST(TableDesigner, NumberBoxes) {
    // Size boxes accept 1 to 100 as a percentage and 1 to 9999 otherwise; anything else empties
    // the box. Switching to percent clamps 640 to 100. Border boxes trim blanks and turn negative,
    // non-numeric or over-100 values into 0. Padding below zero becomes 1, an empty spacing
    // becomes 2, and a spacing of 0 stays 0.
    EXPECT_EQ(SizeBoxText("50", true), "50");
    EXPECT_EQ(SizeBoxText("101", true), "");
    EXPECT_EQ(SizeBoxText("9999", false), "9999");
    EXPECT_EQ(SizeBoxText("10000", false), "");
    EXPECT_EQ(SizeBoxText("0", false), "");
    EXPECT_EQ(SizeBoxText("abc", false), "");
    EXPECT_EQ(SizeBoxAfterPercentSwitch("640", true), "100");
    EXPECT_EQ(SizeBoxAfterPercentSwitch("640", false), "640");
    EXPECT_EQ(SizeBoxAfterPercentSwitch("60", true), "60");
    EXPECT_EQ(BorderBoxText("-1"), "0");
    EXPECT_EQ(BorderBoxText("x"), "0");
    EXPECT_EQ(BorderBoxText("101"), "0");
    EXPECT_EQ(BorderBoxText(" 7 "), "7");
    EXPECT_EQ(PaddingBoxText("-3"), "1");
    EXPECT_EQ(PaddingBoxText("4"), "4");
    EXPECT_EQ(SpacingBoxText(""), "2");
    EXPECT_EQ(SpacingBoxText("0"), "0");
}

TEST(TableDesigner, CaptionPageExchangeAndCaptionLine) {
    struct Case {
        const char* name;
        CaptionPageFields fields;
        std::string line;
    };
    // The fields are the caption text, a style and two place numbers. In style 0 only a second
    // number of 1 writes something, ALIGN=bottom. In style 1 the second number is written as
    // VALIGN and the third as ALIGN, so {1, 1, 2} gives VALIGN=bottom ALIGN=right.
    const Case cases[] = {
        {"style 0 top", {"T", 0, 0, 0}, "  <CAPTION>T</CAPTION>\r\n"},
        {"style 0 bottom", {"T", 0, 1, 0}, "  <CAPTION ALIGN=bottom>T</CAPTION>\r\n"},
        {"style 1 bottom right", {"T", 1, 1, 2},
         "  <CAPTION VALIGN=bottom ALIGN=right>T</CAPTION>\r\n"},
        {"style 1 top left", {"T", 1, 0, 1}, "  <CAPTION ALIGN=left>T</CAPTION>\r\n"},
    };
    for (const Case& c : cases) {
        TableDesign design = NewTableDesign();
        ResizeRows(design, 1);
        ResizeColumns(design, 1);
        StoreCaptionPage(c.fields, design.props);
        EXPECT_EQ(CaptionPageFromProps(design.props), c.fields) << c.name;
        // Element at(1) is the caption line, written right after the TABLE start tag.
        EXPECT_EQ(WriteTable(design).at(1), c.line) << c.name;
    }
    TTableProps props;
    props.CaptionVPlace = 1;
    StoreCaptionPage({"T", 0, 1, 2}, props);
    EXPECT_EQ(props.CaptionPlace, 1);
    EXPECT_EQ(props.CaptionVPlace, 1) << "style 0 leaves the vertical place";
}

TEST(TableDesigner, ExtensionPagesExchange) {
    TTableProps props;
    const ExtensionPageFields fields{0x102030, 0x405060, "fond.gif", 2, 5, 3};
    StoreExtensionPages(fields, props);
    EXPECT_EQ(ExtensionPagesFromProps(props), fields);
    TableDesign design = NewTableDesign();
    design.props = props;
    // Colours are stored with the red byte lowest, so 0x102030 is written as #302010 and 0x405060
    // as #605040.
    EXPECT_EQ(WriteTable(design).front(),
              "<TABLE BORDER=0 VALIGN=bottom BACKGROUND=\"fond.gif\" FRAME=lhs RULES=rows "
              "BGCOLOR=\"#302010\" BORDERCOLOR=\"#605040\">\r\n");
}

TEST(TableWriter, AttributeOrderOfTableRowAndCells) {
    TableDesign design = Table(3, 1);
    TTableProps& p = design.props;
    p.width = "80";
    p.height = "300";
    p.heightPercent = false;
    p.cellPadding = "4";
    p.border = "1";
    p.cellSpacing = "0";
    p.hAlign = 1;
    p.VAlign = 1;
    // Table attributes come in a fixed order: WIDTH, HEIGHT, CELLPADDING, BORDER, CELLSPACING,
    // ALIGN, VALIGN. Width 80 with the default percent flag is written as 80%, and height 300 with
    // heightPercent false as 300.
    EXPECT_EQ(WriteTable(design).front(),
              "<TABLE WIDTH=80% HEIGHT=300 CELLPADDING=4 BORDER=1 CELLSPACING=0 ALIGN=right "
              "VALIGN=top>\r\n");
    p.VAlign = 3;
    EXPECT_EQ(WriteTable(design).front(),
              "<TABLE WIDTH=80% HEIGHT=300 CELLPADDING=4 BORDER=1 CELLSPACING=0 ALIGN=right>\r\n")
        << "baseline writes nothing";

    // With the red byte lowest, 0x0000FF is written as #FF0000 and 0xFF0000 as #0000FF. The
    // expected row line shows the first as BORDERCOLOR and the second as BGCOLOR, with 2 and 3
    // giving ALIGN=right and VALIGN=baseline.
    design.rows[0] = {2, 3, 0x0000FF, 0xFF0000};
    TTableCell& full = design.Slot(0, 0);
    // A header cell writes TH. HeightPercent turns HEIGHT into 20%, a background name containing a
    // blank is quoted, and NOWRAP comes last. The text lines, leading blanks kept, sit between the
    // start and end tags.
    full.CellKind = TableCellKind::Header;
    full.HAlign = 3;
    full.VAlign = 2;
    full.NoWrap = true;
    full.BorderColor = 0x00FF00;
    full.BgColor = 0x0000FF;
    full.Background = "a b.gif";
    full.Height = 20;
    full.HeightPercent = true;
    full.Width = 150;
    full.Lines = {"a", "  b"};
    design.Slot(1, 0).CellKind = TableCellKind::Header;           // alignment 0
    // For a header cell, alignment 0 writes ALIGN=left, while alignment 2 writes no ALIGN at all.
    design.Slot(2, 0).CellKind = TableCellKind::Header;
    design.Slot(2, 0).HAlign = 2;
    const ElementLines lines = WriteTable(design);
    EXPECT_EQ(lines.at(1), "  <TR ALIGN=right VALIGN=baseline BGCOLOR=\"#0000FF\" "
                           "BORDERCOLOR=\"#FF0000\">\r\n");
    EXPECT_EQ(lines.at(2), "    <TH ALIGN=right HEIGHT=20% WIDTH=150 VALIGN=bottom "
                           "BGCOLOR=\"#FF0000\" BORDERCOLOR=\"#00FF00\" BACKGROUND=\"a b.gif\" "
                           "NOWRAP>\r\n");
    EXPECT_EQ(lines.at(3), "a\r\n");
    EXPECT_EQ(lines.at(4), "  b\r\n");
    EXPECT_EQ(lines.at(5), "    </TH>\r\n");
    EXPECT_EQ(lines.at(6), "    <TH ALIGN=left></TH>\r\n");
    EXPECT_EQ(lines.at(7), "    <TH></TH>\r\n");
}

} // namespace
} // namespace qm
