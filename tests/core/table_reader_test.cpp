// Re-reading a table's code into the designer: the cases the designer must
// take in, malformed code, the search around the selection and a seeded
// round trip through the writer.

#include "dialogs/element_insertion.h"
#include "dialogs/table/table_finder.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_selection.h"
#include "dialogs/table/table_sketch.h"
#include "dialogs/table/table_writer.h"
#include "editor/memory_buffer.h"
#include "random_text.h"
#include "table_picture.h"
#include "tidy_page_check.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qm {
namespace {

using test::TablePicture;

// Reads the HTML into a design, writes that design back in the default style and joins the
// writer's element lines into one text. The CasesTheDesignerTakesIn test compares this text with
// the expected designer output.
std::string Reread(std::string_view html) {
    return JoinElementLines(WriteTable(ReadTableText(html).design));
}

// Concatenates `count` copies of `piece`. A count of zero or less leaves the loop unentered and
// gives an empty string.
std::string Repeated(int count, std::string_view piece) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

// A table of `count` rows, each `row`.
std::string Rows(int count, std::string_view row) {
    // The row pieces go in unchecked. For example, Rows(2, "<TR><TD>x</TD></TR>") gives
    // "<TABLE><TR><TD>x</TD></TR><TR><TD>x</TD></TR></TABLE>".
    return "<TABLE>" + Repeated(count, row) + "</TABLE>";
}

// The grid an input gives, its message, and (when given) the text the
// designer writes back.
TEST(TableReader, CasesTheDesignerTakesIn) {
    // `picture` is TablePicture's text of the grid. In these cases "/" splits rows, "o" is a
    // one-slot cell, "CxR" is a cell spanning C columns and R rows, and "-" is a slot covered by a
    // span. An empty `written` skips the write-back check.
    struct Case {
        const char* name;
        std::string html;
        std::string picture;
        TableMessage message;
        std::string written = {};
    };
    // The first row fixes the column count, and later rows are fitted to it. Every case expecting
    // Invalid or TooManyColumns also expects the same "o o / o o" grid. In the COLSPAN=12 case, 1
    // + 12 = 13 columns, one past the limit the case name gives.
    const Case cases[] = {
        {"first row spanning three columns",
         "<TABLE><TR><TD COLSPAN=3>x</TD></TR><TR><TD>a</TD><TD>b</TD><TD>c</TD></TR></TABLE>",
         "3x1 - - / o o o", TableMessage::None},
        {"later COLSPAN past the last column is cut",
         "<TABLE><TR><TD></TD><TD></TD><TD></TD></TR><TR><TD COLSPAN=5>x</TD></TR></TABLE>",
         "o o o / 3x1 - -", TableMessage::Corrected},
        {"last-row ROWSPAN is cut",
         "<TABLE><TR><TD>a</TD><TD>b</TD></TR><TR><TD ROWSPAN=2>c</TD><TD>d</TD></TR></TABLE>",
         "o o / o o", TableMessage::Corrected},
        {"row span leaves its slots to the next rows",
         "<table><tr><td rowspan=2>a</td><td>b</td></tr><tr><td>c</td></tr></table>",
         "1x2 o / - o", TableMessage::None},
        {"short later rows get empty cells",
         "<TABLE><TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD>d</TD></TR></TABLE>",
         "o o o / o o o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\na\r\n    </TD>\r\n    <TD>\r\nb\r\n    "
         "</TD>\r\n    <TD>\r\nc\r\n    </TD>\r\n  </TR>\r\n  <TR>\r\n    <TD>\r\nd\r\n    "
         "</TD>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"frame, widths in percent and pixels",
         "<TABLE FRAME=lhs><TR><TD WIDTH=50%></TD><TD WIDTH=200></TD></TR></TABLE>", "o o",
         TableMessage::None,
         "<TABLE BORDER=0 FRAME=lhs>\r\n  <TR>\r\n    <TD WIDTH=50%></TD>\r\n    <TD "
         "WIDTH=200></TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"tab in content, blank lines around it dropped",
         "<TABLE><TR><TD>\r\n  \r\n\tx\r\n\r\n</TD></TR></TABLE>", "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\n                x\r\n    </TD>\r\n  "
         "</TR>\r\n</TABLE>\r\n"},
        {"header cells and their alignment",
         "<TABLE><TR><TH>a</TH><TH ALIGN=left>b</TH><TD ALIGN=center>c</TD></TR></TABLE>",
         "o o o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TH>\r\na\r\n    </TH>\r\n    <TH "
         "ALIGN=left>\r\nb\r\n    </TH>\r\n    <TD ALIGN=center>\r\nc\r\n    </TD>\r\n  "
         "</TR>\r\n</TABLE>\r\n"},
        {"table attributes normalised",
         "<TABLE WIDTH=150% HEIGHT=\"300\" BORDER=-2 CELLPADDING=1 CELLSPACING=x ALIGN=right "
         "VALIGN=baseline RULES=\"groups\"><TR><TD></TD></TR></TABLE>",
         "o", TableMessage::None,
         "<TABLE HEIGHT=300 BORDER=0 ALIGN=right RULES=groups>\r\n  <TR>\r\n    <TD></TD>\r\n  "
         "</TR>\r\n</TABLE>\r\n"},
        {"caption, Explorer style",
         "<TABLE><CAPTION VALIGN=bottom ALIGN=right>Titre RIGHT</CAPTION><TR><TD></TD></TR>"
         "</TABLE>",
         "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <CAPTION VALIGN=bottom ALIGN=right>Titre RIGHT</CAPTION>\r\n  "
         "<TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"caption's words are no attributes",
         "<TABLE><CAPTION>a VALIGN=bottom ALIGN=left</CAPTION><TR><TD></TD></TR></TABLE>", "o",
         TableMessage::None,
         "<TABLE BORDER=0>\r\n  <CAPTION>a VALIGN=bottom ALIGN=left</CAPTION>\r\n  <TR>\r\n    "
         "<TD></TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"13 cells in the first row", Rows(1, "<TR>" + Repeated(13, "<TD></TD>") + "</TR>"),
         "o o / o o", TableMessage::TooManyColumns},
        {"first-row COLSPAN past 12 columns",
         "<TABLE><TR><TD>a</TD><TD COLSPAN=12>b</TD></TR></TABLE>", "o o / o o",
         TableMessage::TooManyColumns},
        {"later cell beyond the first row's columns",
         "<TABLE><TR><TD>a</TD></TR><TR><TD>b</TD><TD>c</TD></TR></TABLE>", "o o / o o",
         TableMessage::Invalid},
        {"no row at all", "<TABLE BORDER=1></TABLE>", "o", TableMessage::None},
        {"no > after <TABLE", "<TABLE BORDER=1", "o o / o o", TableMessage::Invalid},
        {"spans of 0 and unreadable spans count as 1",
         "<TABLE><TR><TD COLSPAN=0>a</TD><TD ROWSPAN=x>b</TD></TR></TABLE>", "o o",
         TableMessage::None},
        {"huge spans are cut to the table",
         "<TABLE><TR><TD ROWSPAN=99999999999>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR><TR>"
         "<TD COLSPAN=200>d</TD></TR></TABLE>",
         "1x3 o / - o / - o", TableMessage::Corrected},
        {"later COLSPAN stops at a block from above",
         "<TABLE><TR><TD>a</TD><TD ROWSPAN=2>b</TD><TD>c</TD></TR><TR><TD COLSPAN=3>d</TD>"
         "</TR></TABLE>",
         "o 1x2 o / o - o", TableMessage::Corrected},
    };
    // Each case is read once for message and picture. Reread then reads the same input again on
    // its own, so the write-back check does not depend on `read`.
    for (const Case& c : cases) {
        const TableReadResult read = ReadTableText(c.html);
        EXPECT_EQ(read.message, c.message) << c.name;
        EXPECT_EQ(TablePicture(read.design), c.picture) << c.name;
        if (!c.written.empty()) {
            EXPECT_EQ(Reread(c.html), c.written) << c.name;
        }
    }
}

TEST(TableReader, TooManyRowsGivesANewTableKeepingTheCaption) {
    // Forty one-cell rows are still accepted, with no message.
    const TableReadResult forty = ReadTableText(Rows(40, "<TR><TD>x</TD></TR>"));
    EXPECT_EQ(forty.message, TableMessage::None);
    EXPECT_EQ(forty.design.rowCount, 40);
    // substr(7) drops the leading "<TABLE>" (7 characters) of Rows, so the caption sits between
    // the bordered table tag and the first of the 41 rows.
    const TableReadResult read =
        ReadTableText("<TABLE BORDER=3><CAPTION>T</CAPTION>" +
                      Rows(41, "<TR><TD>x</TD></TR>").substr(7));
    EXPECT_EQ(read.message, TableMessage::TooManyRows);
    // Past the row limit the reader gives a fresh design and keeps only the caption. BORDER=3 is
    // not carried over, since the expected design changes nothing else.
    TableDesign expected = NewTableDesign();
    expected.props.Caption = "T";
    EXPECT_EQ(read.design, expected);
}

// Code the designer does not write still ends in a consistent grid or in
// message 90.
TEST(TableReader, MalformedTables) {
    // `firstCell` holds the expected lines of slot (0, 0), which is column 0, row 0. Leaving it
    // empty skips that check.
    struct Case {
        const char* name;
        std::string html;
        std::string picture;
        TableMessage message;
        std::vector<std::string> firstCell = {};
    };
    // "\r\nb" becomes a second line, so cell text is split at line breaks. A TH cell ends only at
    // "</TH>", so "</TD><TD>b" stays in its text and the row keeps one cell. The nested case
    // expects two rows of one cell.
    const Case cases[] = {
        {"rows without </TR>",
         "<TABLE><TR><TD>a</TD><TD>b</TD><TR><TD>c</TD></TABLE>",
         "o o / o o",
         TableMessage::None,
         {"a"}},
        {"cells without end tags",
         "<TABLE><TR><TD>a<TD>b</TR><TR><TH>c<TD>d</TR></TABLE>",
         "o o / o o",
         TableMessage::None,
         {"a"}},
        {"last cell without end tag and no </TABLE>",
         "<TABLE><TR><TD>a\r\nb",
         "o",
         TableMessage::None,
         {"a", "b"}},
        {"THEAD and TBODY",
         "<TABLE><THEAD><TR><TH>h</TH></TR></THEAD><TBODY><TR><TD>d</TD></TR></TBODY></TABLE>",
         "o / o",
         TableMessage::None,
         {"h"}},
        {"spaces around = are read",
         "<TABLE BORDER = 2><TR><TD COLSPAN = 2>a</TD></TR><TR><TD>b</TD><TD>c</TD></TR>"
         "</TABLE>",
         "2x1 - / o o",
         TableMessage::None,
         {"a"}},
        {"row start tag never closed", "<TABLE><TR", "o o / o o", TableMessage::Invalid},
        {"cell start tag never closed", "<TABLE><TR><TD BGCOLOR=red</TR></TABLE>", "o o / o o",
         TableMessage::Invalid},
        {"nested table read as far as the first end",
         "<TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE></TD></TR></TABLE>", "o / o",
         TableMessage::None},
        {"no table at all", "hello", "o o / o o", TableMessage::Invalid},
        {"end tags of the wrong kind",
         "<TABLE><TR><TH>a</TD><TD>b</TH></TR></TABLE>",
         "o",
         TableMessage::None,
         {"a</TD><TD>b"}},
    };
    // The loop is the same as the first table test, with the first cell's lines checked in place
    // of the written text.
    for (const Case& c : cases) {
        const TableReadResult read = ReadTableText(c.html);
        EXPECT_EQ(read.message, c.message) << c.name;
        EXPECT_EQ(TablePicture(read.design), c.picture) << c.name;
        if (!c.firstCell.empty()) {
            EXPECT_EQ(read.design.Slot(0, 0).Lines, c.firstCell) << c.name;
        }
    }
}

// Random pieces of table code, in any order: whatever the reader makes of
// them is a consistent grid, and what the designer writes from it reads
// back as the same shape.
TEST(TableReader, RandomTagSoupEndsInAConsistentGrid) {
    // There are 25 pieces, matching the Below(25) draw below, so both must change together.
    static const char* const kPieces[] = {
        "<TABLE", "<TR", "<TD", "<TH", ">", "</TD>", "</TH>", "</TR>", "</TABLE>",
        " COLSPAN=", " ROWSPAN=", "0", "2", "7", "40", "<CAPTION", "</CAPTION>", "<THEAD>",
        " ALIGN=right", "x", "\r\n", "\t", "\"", "<TBODY>", " BGCOLOR=#"};
    // Fixed seeds make every soup reproducible, and each failure prints the soup that caused it.
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        test::RandomText random(seed);
        // Chance(80) decides whether the soup starts with a table tag. Otherwise the reader must
        // find one among the pieces or fail.
        std::string html = random.Chance(80) ? "<TABLE>" : "";
        // The piece count can be zero, leaving just "<TABLE>" or an empty text.
        for (int n = random.Below(80); n > 0; --n) html += kPieces[random.Below(25)];
        const TableReadResult read = ReadTableText(html);
        // The grid must be consistent even when the message is an error, so the check comes before
        // Read() filters anything.
        ASSERT_TRUE(IsConsistentGrid(read.design)) << html;
        // Only designs that Read() accepts are written back and read a second time.
        if (!read.Read()) continue;
        const TableReadResult again = ReadTableText(JoinElementLines(WriteTable(read.design)));
        // A caption holding "<TR" is left out of the shape comparison, because the written caption
        // then carries row code of its own.
        if (read.design.props.Caption.find("<TR") != std::string::npos) continue;
        ASSERT_TRUE(again.Read()) << html;
        ASSERT_EQ(TablePicture(again.design), TablePicture(read.design)) << html;
    }
}

// Time that grows with the text only: many rows without end tags, and one
// huge cell, each read well within a second.
TEST(TableReader, LargeTablesReadInLinearTime) {
    // 10000 rows without end tags are far past the 40-row limit, so this read must end in
    // TooManyRows.
    const std::string manyRows = "<TABLE>" + Repeated(10000, "<TR><TD>cell");
    std::string bigCell = "<TABLE><TR><TD>";
    // Each line is 3 + 10 + 1 + 10 + 1 + 10 + 4 + 2 = 41 characters. Thirty thousand of them make
    // 1,230,000, which is what the size check below relies on.
    for (int i = 0; i < 30000; ++i) bigCell += "<B>0123456789\t0123456789 0123456789</B>\r\n";
    bigCell += "</TD><TD>after</TD></TR></TABLE>";
    ASSERT_GT(bigCell.size(), 1000000u);

    // One timer covers both reads.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadTableText(manyRows).message, TableMessage::TooManyRows);
    const TableReadResult big = ReadTableText(bigCell);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(big.message, TableMessage::None);
    // Every line ends in "\r\n". The empty text after the last one is dropped like the blank lines
    // in the tab case, leaving exactly 30000 lines.
    EXPECT_EQ(big.design.Slot(0, 0).Lines.size(), 30000u);
    // Slot takes the column first, so (1, 0) is the second cell of the first row.
    EXPECT_EQ(big.design.Slot(1, 0).Lines, std::vector<std::string>{"after"});
    EXPECT_LT(elapsed, std::chrono::seconds(5)); // quadratic reading takes minutes
}

// --- Finding the table around the selection ---------------------------------

TEST(TableFinder, SelectionAroundATable) {
    // "<P>x</P>\r\n" is 10 characters, so `table` is 10. The table tag line, 18 characters, and
    // the row line, 21 characters, put "</TABLE>" at 49, so `end` is 57.
    const std::string doc = "<P>x</P>\r\n<table border=1>\r\n<TR><TD>a</TD></TR>\r\n</TABLE>\r\nz";
    const int table = static_cast<int>(doc.find("<table"));
    const int end = static_cast<int>(doc.find("</TABLE>")) + 8;
    struct Case {
        const char* name;
        std::string text;
        int selStart, selLength;
        int newStart, newLength;
        bool reread;
        TableMessage message;
    };
    // A selection inside the table, or one whose table has no end or nesting, collapses to a caret
    // with no re-read. Only a selection that holds a whole table, or its start with a matching end
    // later, grows to exactly that table's text.
    const Case cases[] = {
        {"no selection", doc, 3, 0, 3, 0, false, TableMessage::None},
        {"middle of the table", doc, table + 10, 10, table + 10, 0, false, TableMessage::None},
        {"whole document", doc, 0, static_cast<int>(doc.size()), table, end - table, true,
         TableMessage::None},
        {"start only: extended to the end", doc, 0, table + 8, table, end - table, true,
         TableMessage::None},
        {"start only, no end in the document", "a<TABLE><TR>", 0, 8, 1, 0, false,
         TableMessage::None},
        {"start only, another table first", "<TABLE><TR><TABLE></TABLE>", 0, 4, 0, 0, false,
         TableMessage::None},
        {"nested", "x<TABLE><TR><TD><TABLE></TABLE></TD></TR></TABLE>", 0, 48, 1, 0, false,
         TableMessage::Nested},
    };
    for (const Case& c : cases) {
        MemoryBuffer buffer(c.text);
        buffer.SetSelection(c.selStart, c.selLength);
        const TableCommandStart found = FindTableAroundSelection(buffer);
        EXPECT_EQ(buffer.SelStart(), c.newStart) << c.name;
        EXPECT_EQ(buffer.SelLength(), c.newLength) << c.name;
        EXPECT_EQ(found.reread, c.reread) << c.name;
        EXPECT_EQ(found.message, c.message) << c.name;
        // `tagText` carries the selected table text when re-reading and is empty otherwise.
        EXPECT_EQ(found.tagText, c.reread ? buffer.SelectedText() : "") << c.name;
    }
}

// --- Round trip --------------------------------------------------------------

// A table as a user could build it: a random size, random merges, and
// random values in every field the HTML carries.
class RandomTable {
public:
    // All state is the seeded generator. Each test builds its own RandomTable from the same seeds,
    // so the tests get the same designs.
    explicit RandomTable(std::uint32_t seed) : random_(seed) {}

    // The "1 +" keeps at least one column and one row.
    TableDesign Make() {
        TableDesign design = NewTableDesign();
        ResizeColumns(design, 1 + random_.Below(kTableMaxColumns));
        ResizeRows(design, 1 + random_.Below(kTableMaxRows));
        // Each merge toggles two random slots and merges the selection. The two slots can be the
        // same, and SketchColours runs again after every merge.
        for (int merges = random_.Below(4); merges > 0; --merges) {
            ToggleCellSelection(design, random_.Below(design.columnCount),
                                random_.Below(design.rowCount));
            ToggleCellSelection(design, random_.Below(design.columnCount),
                                random_.Below(design.rowCount));
            MergeSelectedCells(design);
            SketchColours(design);
        }
        FillProps(design.props);
        // Row fields are set for every row. Cell fields are set only on owner slots, since covered
        // slots take their content from the cell spanning them.
        for (int row = 0; row < design.rowCount; ++row) {
            TTableRow& record = design.rows[row];
            record.HAlign = static_cast<std::uint8_t>(random_.Below(3));
            record.VAlign = static_cast<std::uint8_t>(random_.Below(4));
            record.BgColor = Colour();
            record.BorderColor = Colour();
            for (int column = 0; column < design.columnCount; ++column)
                if (design.Slot(column, row).IsOwner()) FillCell(design.Slot(column, row));
        }
        return design;
    }

private:
    ColourValue Colour() {
        // The result is either no colour or a value below 1 << 24 = 16777216.
        return random_.Chance(50) ? ColorNone : static_cast<ColourValue>(random_.Below(1 << 24));
    }
    // `below` must be at least 2, because of the "below - 1" in the draw. Number(100) stays within
    // 1 to 99.
    std::string Number(int below) { return std::to_string(1 + random_.Below(below - 1)); }
    std::string Word() {
        static const char* const kWords[] = {"a", "b c", "d\xe9j\xe0", "<B>gras</B>", "x&amp;y",
                                             "RIGHT", "TD", "</B>"};
        std::string word;
        // One to three pieces are joined. They include markup, an entity, an unpaired end tag and
        // tag or attribute names, so cell and caption text must survive verbatim.
        for (int n = 1 + random_.Below(3); n > 0; --n) word += kWords[random_.Below(8)];
        return word;
    }

    // A file name: no ">" nor double quote, which end the value.
    std::string Path(const char* prefix, const char* extension) {
        // Two of six parts sit between the prefix and the extension. Some parts hold a space or
        // "&".
        static const char* const kParts[] = {"a", "b c", "d\xe9j\xe0", "RIGHT", "TD", "x&y"};
        return prefix + std::string(kParts[random_.Below(6)]) + kParts[random_.Below(6)] +
               extension;
    }

    void FillProps(TTableProps& props) {
        props.widthPercent = random_.Chance(50);
        // A percent width draws below 100, a pixel width below 9999, and an empty string leaves
        // the width unset.
        props.width = random_.Chance(50) ? "" : Number(props.widthPercent ? 100 : 9999);
        props.heightPercent = random_.Chance(50);
        props.height = random_.Chance(50) ? "" : Number(props.heightPercent ? 100 : 9999);
        props.border = std::to_string(random_.Below(101));
        props.cellPadding = std::to_string(random_.Below(20));
        props.cellSpacing = std::to_string(random_.Below(20));
        props.hAlign = static_cast<std::uint8_t>(random_.Below(2));
        props.VAlign = static_cast<std::uint8_t>(random_.Below(3));
        props.Background = random_.Chance(50) ? "" : Path("images/fond ", ".gif");
        props.BgColor = Colour();
        props.BorderColor = Colour();
        props.FrameKind = static_cast<std::uint8_t>(random_.Below(9));
        props.RulesKind = static_cast<std::uint8_t>(random_.Below(5));
        // Returning here leaves the caption empty and its style and places untouched. AsCarried
        // zeroes those fields for an empty caption anyway.
        if (random_.Chance(40)) return;
        props.Caption = Word();
        props.CaptionStyle = static_cast<std::uint8_t>(random_.Below(2));
        // A style-1 caption draws from three places, a style-0 caption from two.
        props.CaptionPlace = static_cast<std::uint8_t>(random_.Below(props.CaptionStyle ? 3 : 2));
        props.CaptionVPlace = static_cast<std::uint8_t>(random_.Below(2));
    }

    void FillCell(TTableCell& cell) {
        cell.CellKind = random_.Chance(30) ? TableCellKind::Header : TableCellKind::Data;
        cell.HAlign = static_cast<std::uint8_t>(random_.Below(4));
        cell.VAlign = static_cast<std::uint8_t>(random_.Below(4));
        cell.NoWrap = random_.Chance(20);
        cell.BorderColor = Colour();
        cell.BgColor = Colour();
        cell.Background = random_.Chance(70) ? "" : Path("f ", ".jpg");
        // A width or height of 0 is unset, which AsCarried treats as not written.
        cell.Width = random_.Chance(50) ? 0 : random_.Below(2000);
        cell.WidthPercent = random_.Chance(50);
        cell.Height = random_.Chance(50) ? 0 : random_.Below(2000);
        cell.HeightPercent = random_.Chance(50);
        for (int n = random_.Below(4); n > 0; --n)
            cell.Lines.push_back(random_.Chance(20) ? "" : (random_.Chance(30) ? "  " : "") + Word());
        // Lines holding only spaces, including empty ones, are trimmed from both ends, since the
        // reader drops such lines around cell content.
        while (!cell.Lines.empty() && cell.Lines.back().find_first_not_of(' ') == std::string::npos)
            cell.Lines.pop_back();
        while (!cell.Lines.empty() && cell.Lines.front().find_first_not_of(' ') == std::string::npos)
            cell.Lines.erase(cell.Lines.begin());
    }

    test::RandomText random_;
};

// What the HTML cannot carry, set as the re-reading gives it back: the
// selection; the value of an outside slot's negative spans; the "%" flag of a size that is not written (absent reads as
// percent); a header cell's alignment 0, written as left; a style-1 caption
// placed top and centre, written as a plain caption (style 0), and the
// vertical place of a style-0 caption; the caption's style and places when
// there is no caption.
TableDesign AsCarried(TableDesign design) {
    // The design is taken by value, so the caller's original stays unchanged.
    for (auto& column : design.slots) {
        for (TTableCell& cell : column) {
            cell.Selected = false;
            if (cell.IsOutside()) MakeOutside(cell); // every negative span means the same
            if (!cell.IsOwner()) continue;
            if (cell.Width == 0) cell.WidthPercent = true;
            if (cell.Height == 0) cell.HeightPercent = true;
            if (cell.CellKind == TableCellKind::Header && cell.HAlign == 0) cell.HAlign = 1;
        }
    }
    TTableProps& props = design.props;
    if (props.width.empty()) props.widthPercent = true;
    if (props.height.empty()) props.heightPercent = true;
    // For example, style 1 with place 0 and vertical place 0 becomes style 0 with the same places.
    if (props.CaptionStyle == 1 && props.CaptionPlace == 0 && props.CaptionVPlace == 0)
        props.CaptionStyle = 0;
    if (props.CaptionStyle == 0) props.CaptionVPlace = 0;
    if (props.Caption.empty()) props.CaptionStyle = props.CaptionPlace = props.CaptionVPlace = 0;
    // The sketch margin follows the cell spacing, so it is derived again rather than kept from the
    // generated design.
    design.sketchMargin = SketchMarginFor(props.cellSpacing);
    return design;
}

TEST(TableReader, RoundTripOfGeneratedTables) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const TableDesign original = RandomTable(seed).Make();
        // The original is written in the default style.
        const std::string written = JoinElementLines(WriteTable(original));
        const TableReadResult read = ReadTableText(written);
        // The written text is printed with the failure so the seed's table can be inspected.
        ASSERT_EQ(read.message, TableMessage::None) << "seed " << seed << "\n" << written;
        ASSERT_EQ(TablePicture(read.design), TablePicture(original)) << "seed " << seed;
        // FirstTableDifference runs before the full equality so that a failure names a differing
        // field. The equality then catches anything it does not report.
        ASSERT_EQ(test::FirstTableDifference(read.design, AsCarried(original)), "")
            << "seed " << seed << "\n" << written;
        ASSERT_TRUE(read.design == AsCarried(original)) << "seed " << seed;
        // Writing the re-read design must reproduce the first text exactly.
        ASSERT_EQ(JoinElementLines(WriteTable(read.design)), written) << "seed " << seed;
    }
}

// The same tables in the HTML5 style: read back, they fill the same fields
// (a bottom caption being one kind of bottom caption in CSS), writing them
// again gives the same text, and the classic style of the re-read table is
// the classic text of the original.
TEST(TableReader, RoundTripOfGeneratedTablesInTheHtml5Style) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        const TableDesign original = RandomTable(seed).Make();
        const std::string written = JoinElementLines(WriteTable(original, WritingStyle::Html5));
        const TableReadResult read = ReadTableText(written, WritingStyle::Html5);
        ASSERT_EQ(read.message, TableMessage::None) << "seed " << seed << "\n" << written;
        // The expected design starts from what the classic style carries and is then adjusted for
        // the HTML5 style.
        TableDesign expected = AsCarried(original);
        TTableProps& props = expected.props;
        // A style-1 caption at place 0 and vertical place 1 reads back as style 0, place 1,
        // vertical place 0. For example, (1, 0, 1) becomes (0, 1, 0).
        if (props.CaptionStyle == 1 && props.CaptionVPlace == 1 && props.CaptionPlace == 0) {
            props.CaptionStyle = 0;
            props.CaptionPlace = 1;
            props.CaptionVPlace = 0;
        }
        ASSERT_EQ(test::FirstTableDifference(read.design, expected), "")
            << "seed " << seed << "\n" << written;
        ASSERT_EQ(JoinElementLines(WriteTable(read.design, WritingStyle::Html5)), written)
            << "seed " << seed;
        // The classic text of the re-read table must equal the classic text of the adjusted
        // expectation, not that of the raw original.
        ASSERT_EQ(JoinElementLines(WriteTable(read.design)),
                  JoinElementLines(WriteTable(expected)))
            << "seed " << seed;
    }
}

// Generated tables written in the HTML5 style, with plain cell texts, pass
// the page check without an error or a warning. A row whose cells all come
// from the rows above has no cell of its own, which HTML5 does not allow in
// either style: such tables are left out.
TEST(TableReader, GeneratedTablesInTheHtml5StylePassThePageCheck) {
    // `checked` counts the seeds that survive the row filter. Fewer than 40 of 80 would fail the
    // test, as too little was checked.
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        TableDesign design = RandomTable(seed).Make();
        // A row passes once any of its slots is an owner. A row made only of covered slots fails
        // the filter.
        bool everyRowHasACell = true;
        for (int row = 0; row < design.rowCount; ++row) {
            bool owner = false;
            for (int column = 0; column < design.columnCount; ++column)
                owner = owner || design.Slot(column, row).IsOwner();
            everyRowHasACell = everyRowHasACell && owner;
        }
        if (!everyRowHasACell) continue;
        ++checked;
        // Fixed texts replace the random words, which can hold an unpaired "</B>".
        if (!design.props.Caption.empty()) design.props.Caption = "L\xe9gende &amp; titre";
        for (auto& column : design.slots)
            for (TTableCell& cell : column)
                if (!cell.Lines.empty()) cell.Lines = {"Texte <B>gras</B> &amp; \xe9t\xe9"};
        const std::string table = JoinElementLines(WriteTable(design, WritingStyle::Html5));
        // The page declares the same encoding that CheckPageText is given, so the non-ASCII bytes
        // in the texts are read in that encoding.
        const std::string page = "<!DOCTYPE html>\r\n<html lang=\"fr\"><head><meta charset=\"windows-1252\">"
                                 "<title>t</title></head>\r\n<body>\r\n" + table + "</body></html>\r\n";
        const std::vector<CheckFinding> findings = CheckPageText(page, TextEncoding::Windows1252);
        // The streamed message, and with it findings.front(), is evaluated only when the assertion
        // fails, that is, only when there is at least one finding.
        ASSERT_TRUE(findings.empty()) << "seed " << seed << "\n" << CheckReportLine("page", findings.front())
                                      << "\n" << table;
    }
    EXPECT_GE(checked, 40);
}

} // namespace
} // namespace qm
