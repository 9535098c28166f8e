// Re-reading a table keeps what the designer has no field for: attributes,
// row groups, columns, what stands between rows and cells; and the batch
// tool replaces a table only when the rewrite lost nothing.

#include "dialogs/element_insertion.h"
#include "dialogs/table/document_tables.h"
#include "dialogs/table/table_content_check.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_writer.h"
#include "table_picture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::TablePicture;

// Reads the table text and writes its design again. Text that is already in written form must come
// back from this unchanged.
std::string Rewritten(std::string_view html) {
    return JoinElementLines(WriteTable(ReadTableText(html).design));
}

// Each table is read, written, and the writing is what is expected; it
// loses nothing of the table, and reading and writing it again changes
// nothing.
TEST(TableCarry, WhatTheDesignerHasNoFieldForIsWrittenBack) {
    // Each case gives the expected read message, the exact written text and the grid picture. In
    // the picture, o is a cell, NxM is a cell covering N columns and M rows, - is a covered slot
    // and / separates rows.
    struct Case {
        const char* name;
        std::string html;
        std::string picture;
        TableMessage message;
        std::string written;
    };
    // Attributes the designer has a field for are written first, in its own order (WIDTH=40 before
    // title), and the rest follow as written. Every case here writes BORDER=0 when the source has
    // no BORDER. ROWSPAN=0 becomes the number of rows left in its group, 2 here. A span reaching
    // past its group is cut at the group's end and reported as Corrected. A TD bgcolor=red becomes
    // #FF0000, while the table's bgcolor=lightblue is carried as written.
    const Case cases[] = {
        {"attributes of TABLE, CAPTION, TR, TH and TD without a field",
         "<TABLE class=\"t\" id=x summary='s'><CAPTION class=c>T</CAPTION><TR style=\"color:red\">"
         "<TH scope=col>h</TH><TD data-x=\"1\" aria-label=\"a\">d</TD></TR></TABLE>",
         "o o", TableMessage::None,
         "<TABLE BORDER=0 class=\"t\" id=x summary='s'>\r\n  <CAPTION class=c>T</CAPTION>\r\n"
         "  <TR style=\"color:red\">\r\n    <TH scope=col>\r\nh\r\n    </TH>\r\n"
         "    <TD data-x=\"1\" aria-label=\"a\">\r\nd\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"row groups with their attributes",
         "<TABLE><THEAD class=h><TR><TH>h</TH></TR></THEAD><TBODY id=b><TR><TD>d</TD></TR>"
         "</TBODY></TABLE>",
         "o / o", TableMessage::None,
         "<TABLE BORDER=0>\r\n<THEAD class=h>\r\n  <TR>\r\n    <TH>\r\nh\r\n    </TH>\r\n  "
         "</TR>\r\n</THEAD><TBODY id=b>\r\n  <TR>\r\n    <TD>\r\nd\r\n    </TD>\r\n  </TR>\r\n"
         "</TBODY>\r\n</TABLE>\r\n"},
        {"COLGROUP and COL",
         "<TABLE BORDER=1><COLGROUP><COL width=20><COL span=2></COLGROUP><TR><TD>a</TD></TR>"
         "</TABLE>",
         "o", TableMessage::None,
         "<TABLE BORDER=1>\r\n<COLGROUP><COL width=20><COL span=2></COLGROUP>\r\n  <TR>\r\n"
         "    <TD>\r\na\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"a FORM around the rows, a comment, a script and text between them",
         "<table><form action=\"x.cgi\"><tr><td>1</td></tr>\n<!-- two -->\n"
         "<script>f(\"x\");</script>\n<tr><td>2</td></tr>loose text</form></table>",
         "o / o", TableMessage::None,
         "<TABLE BORDER=0>\r\n<form action=\"x.cgi\">\r\n  <TR>\r\n    <TD>\r\n1\r\n    </TD>\r\n"
         "  </TR>\r\n<!-- two -->\r\n<script>f(\"x\");</script>\r\n  <TR>\r\n    <TD>\r\n2\r\n"
         "    </TD>\r\n  </TR>\r\nloose text</form>\r\n</TABLE>\r\n"},
        {"before a cell and after a row's last cell",
         "<TABLE><TR><!-- c1 --><TD>a</TD> <B>loose</B> </TR></TABLE>", "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n<!-- c1 -->\r\n    <TD>\r\na\r\n    </TD>\r\n"
         "<B>loose</B>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"a cell without its <TR", "<TABLE><TD>A</TD></TABLE>", "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\nA\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"a cell after a row's end starts a row", "<TABLE><TR><TD>a</TD></TR><TD>b</TD></TABLE>",
         "o / o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\na\r\n    </TD>\r\n  </TR>\r\n  <TR>\r\n"
         "    <TD>\r\nb\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"ROWSPAN=0 spans to the end of its row group",
         "<TABLE><TBODY><TR><TD ROWSPAN=0>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR></TBODY>"
         "<TBODY><TR><TD>d</TD><TD>e</TD></TR></TBODY></TABLE>",
         "1x2 o / - o / o o", TableMessage::None,
         "<TABLE BORDER=0>\r\n<TBODY>\r\n  <TR>\r\n    <TD ROWSPAN=2>\r\na\r\n    </TD>\r\n"
         "    <TD>\r\nb\r\n    </TD>\r\n  </TR>\r\n  <TR>\r\n    <TD>\r\nc\r\n    </TD>\r\n"
         "  </TR>\r\n</TBODY><TBODY>\r\n  <TR>\r\n    <TD>\r\nd\r\n    </TD>\r\n    <TD>\r\ne\r\n"
         "    </TD>\r\n  </TR>\r\n</TBODY>\r\n</TABLE>\r\n"},
        {"ROWSPAN=0 without row groups spans to the last row",
         "<TABLE><TR><TD ROWSPAN=0>a</TD><TD>b</TD></TR><TR><TD>c</TD></TR></TABLE>", "1x2 o / - o",
         TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD ROWSPAN=2>\r\na\r\n    </TD>\r\n    <TD>\r\nb\r\n"
         "    </TD>\r\n  </TR>\r\n  <TR>\r\n    <TD>\r\nc\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"a row span stops at the end of its row group",
         "<TABLE><TBODY><TR><TD ROWSPAN=3>a</TD><TD>x</TD></TR><TR><TD>b</TD></TR></TBODY><TBODY>"
         "<TR><TD>c</TD><TD>d</TD></TR></TBODY></TABLE>",
         "1x2 o / - o / o o", TableMessage::Corrected,
         "<TABLE BORDER=0>\r\n<TBODY>\r\n  <TR>\r\n    <TD ROWSPAN=2>\r\na\r\n    </TD>\r\n    "
         "<TD>\r\n"
         "x\r\n    </TD>\r\n  </TR>\r\n  <TR>\r\n    <TD>\r\nb\r\n    </TD>\r\n  "
         "</TR>\r\n</TBODY><TBODY>"
         "\r\n  <TR>\r\n    <TD>\r\nc\r\n    </TD>\r\n    <TD>\r\nd\r\n    </TD>\r\n  </TR>\r\n"
         "</TBODY>\r\n</TABLE>\r\n"},
        {"a caption holding a row keeps it, and the row is not read twice",
         "<TABLE><CAPTION>a<TR><TD>x</TD></TR></CAPTION><TR><TD>y</TD></TR></TABLE>", "o",
         TableMessage::None,
         "<TABLE BORDER=0>\r\n  <CAPTION>a<TR><TD>x</TD></TR></CAPTION>\r\n  <TR>\r\n    <TD>\r\n"
         "y\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"a CAPTION inside a cell stays there",
         "<TABLE><TR><TD><CAPTION>c</CAPTION></TD></TR></TABLE>", "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\n<CAPTION>c</CAPTION>\r\n    </TD>\r\n  "
         "</TR>\r\n"
         "</TABLE>\r\n"},
        {"a > inside a quoted value does not end the tag",
         "<TABLE><TR><TD title=\"a>b\" WIDTH=40>x</TD></TR></TABLE>", "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD WIDTH=40 title=\"a>b\">\r\nx\r\n    </TD>\r\n  "
         "</TR>\r\n</TABLE>\r\n"},
        {"values the fields cannot hold are carried as written; a bare BORDER is 1",
         "<TABLE ALIGN=center BORDER bgcolor=lightblue><TR ALIGN=left><TD align=justify "
         "bgcolor=red>x</TD></TR></TABLE>",
         "o", TableMessage::None,
         "<TABLE BORDER=1 ALIGN=center bgcolor=lightblue>\r\n  <TR ALIGN=left>\r\n    <TD "
         "BGCOLOR=\"#FF0000\" align=justify>\r\nx\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"a second COLSPAN after an unreadable one is not carried to the front",
         "<TABLE><TR><TD COLSPAN=x COLSPAN=2>a</TD></TR></TABLE>", "o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD>\r\na\r\n    </TD>\r\n  </TR>\r\n</TABLE>\r\n"},
        {"blanks around =; a second COLSPAN, which browsers ignore, goes",
         "<TABLE><TR><TD class = \"x\" colspan = 2 COLSPAN=3>a</TD></TR><TR><TD>b</TD><TD>c</TD>"
         "</TR></TABLE>",
         "2x1 - / o o", TableMessage::None,
         "<TABLE BORDER=0>\r\n  <TR>\r\n    <TD COLSPAN=2 class = \"x\">\r\na\r\n    "
         "</TD>\r\n  </TR>\r\n  <TR>\r\n    <TD>\r\nb\r\n    </TD>\r\n    <TD>\r\nc\r\n    "
         "</TD>\r\n"
         "  </TR>\r\n</TABLE>\r\n"},
    };
    // Each case gets five checks: the message, the picture, the exact text, no loss against the
    // original, and a second read and write that leaves the written text as it was.
    for (const Case& c : cases) {
        const TableReadResult read = ReadTableText(c.html);
        EXPECT_EQ(read.message, c.message) << c.name;
        EXPECT_EQ(TablePicture(read.design), c.picture) << c.name;
        const std::string written = JoinElementLines(WriteTable(read.design));
        EXPECT_EQ(written, c.written) << c.name;
        // An empty reason means FindTableLoss found nothing of the original missing from the
        // written text.
        EXPECT_EQ(TableLossReason(FindTableLoss(c.html, written)), "") << c.name;
        EXPECT_EQ(Rewritten(written), written) << c.name;
    }
}

// Removing the last row keeps the row groups whole: the group tags that
// stood before it go to the text after the rows.
TEST(TableCarry, RemovingTheLastRowKeepsItsGroupTags) {
    // Two TBODY groups of one row each; only the second carries id=2.
    TableDesign design = ReadTableText("<TABLE><TBODY><TR><TD>a</TD></TR></TBODY><TBODY id=2>"
                                       "<TR><TD>b</TD></TR></TBODY></TABLE>")
                             .design;
    // Dropping the second row keeps its <TBODY id=2> and </TBODY>, now written as an empty group
    // after the first one, so the group tags are not lost.
    ResizeRows(design, 1);
    EXPECT_EQ(JoinElementLines(WriteTable(design)),
              "<TABLE BORDER=0>\r\n<TBODY>\r\n  <TR>\r\n    <TD>\r\na\r\n    </TD>\r\n  </TR>\r\n"
              "</TBODY><TBODY id=2>\r\n</TBODY>\r\n</TABLE>\r\n");
}

TEST(TableCarry, LossCheckNamesTheFirstThingMissing) {
    struct Case {
        const char* name;
        std::string before, after, reason;
    };
    // Attributes are counted, so losing one of two CLASS attributes is still a loss. Values equal
    // to a default may go, such as CELLPADDING=1, CELLSPACING=2, CAPTION ALIGN=top, TR
    // VALIGN=middle, TH ALIGN=center and spans of 1, and so may spans a browser cuts. ALIGN=center
    // on a TD is not such a default. Outside comments, runs of blanks and line ends compare equal.
    // Inside a script, tags count as text. Inside a comment blanks count, yet a tab may become
    // sixteen spaces and \n may become \r\n.
    const Case cases[] = {
        {"same table", "<TABLE id=a><TR><TD>x</TD></TR></TABLE>",
         "<TABLE id=a>\r\n<TR><TD>\r\nx</TD></TR></TABLE>", ""},
        {"an attribute dropped", "<TD class=x>a</TD>", "<TD>a</TD>",
         "attribute CLASS of TD dropped"},
        {"one of two same attributes dropped", "<TD class=x class=y>a</TD>", "<TD class=x>a</TD>",
         "attribute CLASS of TD dropped"},
        {"default values may go",
         "<TABLE CELLPADDING=1 cellspacing=\"2\"><CAPTION align=top>c</CAPTION><TR "
         "VALIGN=middle><TH ALIGN=center COLSPAN=1 rowspan=1>a</TH></TR></TABLE>",
         "<TABLE><CAPTION>c</CAPTION><TR><TH>a</TH></TR></TABLE>", ""},
        {"a span browsers cut may go", "<TD ROWSPAN=2 colspan=0>a</TD>", "<TD>a</TD>", ""},
        {"a default value of another element does not", "<TD ALIGN=center>a</TD>", "<TD>a</TD>",
         "attribute ALIGN of TD dropped"},
        {"an element dropped", "<TBODY><TR></TR></TBODY>", "<TR></TR>", "element TBODY dropped"},
        {"an end tag dropped", "<TR></TR>", "<TR>", "element /TR dropped"},
        {"text dropped", "<TD>ab</TD>", "<TD>a</TD>", "text changed at \"b</TD>\""},
        {"text added", "<TD>a</TD>", "<TD>aa</TD>", "text changed at \"a</TD>\""},
        {"blanks and line ends do not count", "<TD>a  b\n</TD>", "<TD>\r\na b\r\n</TD>", ""},
        {"a script's tags are text", "<script>x='<td class=y>'</script>", "<script>x=''</script>",
         "text changed at \"<td class=y>'</script>\""},
        {"blanks in a comment count", "<!-- a b -->", "<!-- ab -->",
         "text changed at \"<!-- a b -->\""},
        {"a comment's tabs and line ends as the designer writes them", "<!--\ta\n-->",
         "<!--" + std::string(16, ' ') + "a\r\n-->", ""},
    };
    // TableLossReason turns the first loss found into text. It reads "attribute X of Y dropped",
    // "element X dropped" (with an end tag named as /X), or "text changed at" followed by a quoted
    // piece of text from where the two differ.
    for (const Case& c : cases)
        EXPECT_EQ(TableLossReason(FindTableLoss(c.before, c.after)), c.reason) << c.name;
}

// The batch tool says "ok" only for a table written again without a loss;
// any other is left as it was and reported "kept" with the reason. A second
// run changes nothing.
TEST(TableCarry, BatchToolKeepsWhatItCannotCarry) {
    struct Case {
        const char* name;
        std::string html;
        std::string report;
        bool unchanged;
    };
    // A width the field cannot hold, or a comment that writing would move behind the caption,
    // keeps the table as it was and gives the loss as the reason. Tables whose spans get cut are
    // replaced and reported as "table 1: 108".
    const Case cases[] = {
        {"a width the field cannot hold", "<TABLE WIDTH=auto><TR><TD>a</TD></TR></TABLE>",
         "table 1: kept (attribute WIDTH of TABLE dropped)", true},
        {"text before the caption would move after it",
         "<TABLE><!-- c --><CAPTION>t</CAPTION><TR><TD>a</TD></TR></TABLE>",
         "table 1: kept (text changed at \"<!-- c --><CAPTION>t</CA\")", true},
        {"a row in a caption", "<TABLE><CAPTION>a<TR><TD>x</TD></TR></CAPTION></TABLE>",
         "table 1: ok", false},
        {"everything carried",
         "<table class=x><thead><tr><th>h</th></tr></thead><tbody><tr><td id=y>d</td></tr></tbody>"
         "</table>",
         "table 1: ok", false},
        {"a span cut to nothing", "<TABLE><TR><TD ROWSPAN=2>a</TD></TR></TABLE>", "table 1: 108",
         false},
        {"a span cut shorter",
         "<TABLE><TR><TD>a</TD><TD>b</TD><TD>c</TD></TR><TR><TD COLSPAN=5>d</TD></TR></TABLE>",
         "table 1: 108", false},
    };
    for (const Case& c : cases) {
        const DocumentTablesResult first = RereadDocumentTables(c.html);
        // Each case holds exactly one table, so exactly one report is expected.
        ASSERT_EQ(first.reports.size(), 1u) << c.name;
        EXPECT_EQ(first.reports[0], c.report) << c.name;
        EXPECT_EQ(first.text == c.html, c.unchanged) << c.name;
        // A second run over the result must change nothing, whether the first run kept the table
        // or replaced it.
        const DocumentTablesResult second = RereadDocumentTables(first.text);
        EXPECT_EQ(second.text, first.text) << c.name;
    }
}

} // namespace
} // namespace qm
