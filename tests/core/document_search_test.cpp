/*
 * Tests the text search helpers that work on a MemoryBuffer: searches bounded by the caret's line,
 * case-insensitive selection between two markers, reading an element written over several lines,
 * removing a tag from a string, and reading the word at the caret. Most tests build a buffer
 * through BufferWithCaret and compare the returned position or text against traced expectations.
 * Caret searches return a one-based position, with 0 for no match.
 */
#include "editor/memory_buffer.h"
#include "text/document_search.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Builds a buffer with an empty selection at caret. The caret searches and WordAtCaret start from
// this position.
MemoryBuffer BufferWithCaret(const std::string& text, int caret) {
    MemoryBuffer buffer(text);
    buffer.SetSelection(caret, 0);
    return buffer;
}

TEST(DocumentSearch, FindBeforeCaretCountsOnlyOccurrencesWellBeforeTheCaret) {
    // Lines start at 0, 18 and 39.
    const std::string text = "<TABLE border=1>\r\n<tr><td>x</td></tr>\r\n<table width=5>";
    // Each expected value is one past the match's start. With the caret at 40, "<table" at 39 is
    // only one character away, so the search falls back to "<TABLE" at 0 and returns 1. The match
    // ignores case.
    struct Case {
        const char* needle;
        int caret;
        int expected;
    } cases[] = {
        {"<table", 39 + 3, 40}, // on the caret's line, two or more before it
        {"<table", 39 + 2, 40},  {"<table", 39 + 1, 1}, // too close: an earlier line answers
        {"<TD", 39 + 5, 23},     {"<td", 18 + 8, 23},
        {"</td>", 18 + 8, 0}, // only after the caret on its line, none before
        {"<caption", 39 + 5, 0}, {"", 39, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBeforeCaret(BufferWithCaret(text, c.caret), c.needle), c.expected)
            << c.needle << " caret " << c.caret;
}

TEST(DocumentSearch, FindAfterCaretLooksOnlyAtTheFirstOccurrenceOfEachLine) {
    // Lines start at 0 and 14.
    const std::string text = "ab <td> <TD>\r\nxx <td>";
    // Matches start at 3 and 8, and at 17 on the next line. Caret 3 still gives 4. Caret 4 lies
    // past the line's first match, so 8 is never tried and the answer is 18. Caret 18 leaves no
    // match.
    struct Case {
        int caret;
        int expected;
    } cases[] = {
        {0, 4},   {3, 4},  {4, 18}, // the second <TD> on the caret's line is passed over
        {14, 18}, {18, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindAfterCaret(BufferWithCaret(text, c.caret), "<td"), c.expected)
            << "caret " << c.caret;
}

// Markers match regardless of case. With true the selection includes the markers; with false it
// covers only the text between them.
TEST(DocumentSearch, SelectBetweenMarkers) {
    const std::string text = "<html><HEAD><title>Hi</Title></head>";
    MemoryBuffer buffer(text);
    ASSERT_TRUE(SelectBetweenMarkers(buffer, "<TITLE>", "</TITLE>", true));
    EXPECT_EQ(buffer.SelectedText(), "<title>Hi</Title>");
    ASSERT_TRUE(SelectBetweenMarkers(buffer, "<TITLE>", "</TITLE>", false));
    EXPECT_EQ(buffer.SelectedText(), "Hi");

    // A failed call leaves the selection as it was, so 2+3 is set first and checked again after
    // both failures.
    buffer.SetSelection(2, 3);
    EXPECT_FALSE(SelectBetweenMarkers(buffer, "<BODY", ">", true));
    EXPECT_FALSE(SelectBetweenMarkers(buffer, "</HEAD>", "<HEAD>", true)); // end before start
    EXPECT_EQ(buffer.SelStart(), 2);
    EXPECT_EQ(buffer.SelLength(), 3);
}

TEST(DocumentSearch, SearchesFindMarkersAcrossReadBoundaries) {
    // A large document is read in pieces; markers that straddle a piece
    // border must still be found.
    for (const int at : {65536 - 7, 65536 - 1, 65536, 2 * 65536 - 3}) {
        // The seven-character opening marker starts at position at, so the content between the
        // markers starts at at + 7.
        std::string text(static_cast<std::size_t>(at), 'x');
        text += "<TiTlE>y</title>";
        MemoryBuffer buffer(text);
        ASSERT_TRUE(SelectBetweenMarkers(buffer, "<title>", "</TITLE>", false)) << at;
        EXPECT_EQ(buffer.SelStart(), at + 7);
        EXPECT_EQ(FindNoCase(buffer, "<TITLE>", 0), at);
        // FindNoCase returns a zero-based position or -1. Here a fourth argument of at + 6, one
        // short of the marker's end, leaves the marker unfound.
        EXPECT_EQ(FindNoCase(buffer, "<TITLE>", 0, at + 6), -1);
    }
}

TEST(DocumentSearch, LineSearchesCrossLongLines) {
    const std::string longLine(70000, 'x');
    const std::string text = "<td>" + std::string(300, 'y') + "\r\n" + longLine + "\r\nabc<TD>";
    const int last = static_cast<int>(text.size()) - 7; // "abc<TD>"
    // The caret at last + 4 is only one past the "<" of "<TD", which is too close. The search
    // therefore crosses the 70000-character line back to "<td" at 0 and returns 1.
    EXPECT_EQ(FindBeforeCaret(BufferWithCaret(text, last + 4), "<td"), 1);
    // From caret 5 the first line's match lies behind the caret, so the next match is "<TD" at
    // last + 3, returned one-based.
    EXPECT_EQ(FindAfterCaret(BufferWithCaret(text, 5), "<td"), last + 3 + 1);
    EXPECT_EQ(WordAtCaret(BufferWithCaret(text, last + 1), false), "ABC");
    EXPECT_EQ(WordAtCaret(BufferWithCaret(text, last + 5), true), "TD");
}

// Lines of an element are joined with single spaces. The result is empty when the start marker is
// missing, when no end marker follows, or when another "<" comes before the end.
TEST(DocumentSearch, ReadElementContent) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"one line", "<html><Body bgcolor=red>x", "<Body bgcolor=red>"},
        {"two lines", "<html>\r\n<BODY bgcolor=red\r\ntext=black>\r\n</body>",
         "<BODY bgcolor=red text=black>"},
        {"three lines", "<body\r\na=1\r\nb=2>", "<body a=1 b=2>"},
        {"another tag first", "<body bgcolor=red <b\r\nx>", ""},
        {"no end", "<body bgcolor=red\r\nx", ""},
        {"no start", "<html>\r\n<head>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadElementContent(MemoryBuffer(c.text), "<BODY", ">"), c.expected) << c.name;
}

TEST(DocumentSearch, RemoveTagFromTagTextKeepsTheContent) {
    std::string tag = "<A HREF=\"x.html\">Le <b>lien</b></a>";
    // With true, each marker and the text between them is removed: first "<A" through its first
    // ">", then "</A" through ">". Only the link's content is left.
    ASSERT_TRUE(RemoveTagFromTagText(tag, "<A", ">", true));
    ASSERT_TRUE(RemoveTagFromTagText(tag, "</A", ">", true));
    EXPECT_EQ(tag, "Le <b>lien</b>");

    std::string between = "<b>gras</B> suite";
    // With false, only the text between the markers is removed and the markers stay.
    ASSERT_TRUE(RemoveTagFromTagText(between, "<B>", "</B>", false));
    EXPECT_EQ(between, "<b></B> suite");

    // When the end marker is not found the call returns false and leaves the string untouched.
    std::string missing = "<font size=2>x";
    EXPECT_FALSE(RemoveTagFromTagText(missing, "<FONT", "</FONT>", true));
    EXPECT_EQ(missing, "<font size=2>x");
}

// Positions: "table" at 1-5, "border" at 7-12, "TABLE" at 18-22, "<p>" at 24-26, "caf" at 27-29,
// then the byte \xe9 at 30. The word comes back upper-cased, and \xe9 becomes \xc9.
TEST(DocumentSearch, WordAtCaret) {
    // Lines start at 0 and 18.
    const std::string text = "<table border=1>\r\nTABLE <p>caf\xe9";
    struct Case {
        int caret;
        bool mustFollowLt;
        const char* expected;
    } cases[] = {
        {1, true, "TABLE"},                                         // just after "<"
        {3, true, "TABLE"},     {6, true, "TABLE"}, {9, true, ""},  // "border" follows a blank
        {9, false, "BORDER"},   {20, true, ""},                     // the word starts its line
        {20, false, "TABLE"},   {26, true, "P"},    {24, true, ""}, // between words
        {30, false, "CAF\xc9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordAtCaret(BufferWithCaret(text, c.caret), c.mustFollowLt), c.expected)
            << "caret " << c.caret << " flag " << c.mustFollowLt;
}

} // namespace
} // namespace qm
