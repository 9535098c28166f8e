/*
 * Tests how TagAttributes reads one start tag, or a bare run of attributes, into values, flags,
 * numbers, alignments, face lists and the text of unlisted attributes. It also tests StartTagEnd
 * and QuotedAttributeValue. Most tests are tables of cases. Each case parses its own tag into a
 * fresh TagAttributes, makes one query, and streams the case name or text into the failure
 * message.
 */
#include "text/tag_attributes.h"

#include "text/attribute_readers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// A key matches only where an attribute name begins, never inside another name or value, and case
// does not matter ("onclick" finds onClick). A leading blank, a trailing '=' or an opening quote
// on the key is ignored. A name that is not found reads as "". An unquoted value ends at a blank
// or '>'. A trailing '/' stays on such a value unless a blank comes before it.
TEST(TagAttributes, ValuesAreFoundOnlyAtAttributeNames) {
    // The key is written the way a caller might pass it, with or without '=', a leading blank or a
    // quote.
    struct Case {
        const char* name;
        const char* tag;
        const char* key;
        const char* expected;
    } cases[] = {
        {"name inside another value",
         "<A HREF=\"index.php?title=Accueil&action=edit\" TITLE=\"Modifier\">",
         "TITLE=", "Modifier"},
        {"name inside an unquoted value", "<A HREF=go.php?target=x>", "TARGET=", ""},
        {"name ending another name", "<TD VALIGN=top ALIGN=right>", "ALIGN=", "right"},
        {"name starting another name", "<IMG LOWSRC=a.gif SRC=b.gif>", "SRC", "b.gif"},
        {"unquoted then quoted", "<TABLE BACKGROUND=fond.gif BGCOLOR=\"#FFFF00\">", "BACKGROUND",
         "fond.gif"},
        {"quoted after unquoted", "<TABLE BACKGROUND=fond.gif BGCOLOR=\"#FFFF00\">", "BGCOLOR",
         "#FFFF00"},
        {"blanks inside double quotes", "<TD BACKGROUND=\"fond été.gif\">", "BACKGROUND",
         "fond été.gif"},
        {"blanks inside single quotes", "<IMG ALT='un chat noir'>", "ALT", "un chat noir"},
        {"double quote inside single quotes", "<A onClick='alert(\"hi\")'>", "ONCLICK",
         "alert(\"hi\")"},
        {"> inside quotes", "<IMG SRC=\"a.gif\" onClick=\"if(a>b)f()\" ALT=\"t\">", "ALT", "t"},
        {"> inside quotes, the script", "<IMG SRC=\"a.gif\" onClick=\"if(a>b)f()\" ALT=\"t\">",
         "onclick", "if(a>b)f()"},
        {"blanks around =", "<TD colspan = 2>", "COLSPAN", "2"},
        {"line breaks around =", "<TD\r\ncolspan\r\n=\r\n\"2\">", "COLSPAN", "2"},
        {"first of two wins", "<A HREF=a.htm HREF=b.htm>", "HREF", "a.htm"},
        {"reader-style key", "<HR ALIGN=left>", " ALIGN=", "left"},
        {"key with its quote", "<A TITLE=\"x y\">", "TITLE=\"", "x y"},
        {"empty quoted value", "<IMG ALT=\"\">", "ALT", ""},
        {"value cut at the tag end", "<A HREF=a.htm>HREF=b.htm</A>", "HREF", "a.htm"},
        {"text after the tag is not read", "<A HREF=a.htm>TITLE=x</A>", "TITLE", ""},
        {"flag word is a name", "<IMG ALT=\"ISMAP\">", "ISMAP", ""},
        {"unclosed quote stops at >", "<IMG ALT=\"abc>def", "ALT", "abc"},
        {"run of attributes without a tag", "NAME=\"a b\" VALUE='c d'", "VALUE", "c d"},
        {"self-closing mark", "<IMG SRC=a.gif/>", "SRC", "a.gif/"},
        {"self-closing after a blank", "<IMG SRC=a.gif />", "SRC", "a.gif"},
    };
    // Each case parses its tag afresh, so no case depends on another.
    for (const auto& c : cases)
        EXPECT_EQ(TagAttributes(c.tag).Value(c.key), c.expected) << c.name;
}

TEST(TagAttributes, FlagsNumbersAlignmentsAndLists) {
    // ALT's value spells ISMAP and ISMAP also stands alone as a flag, so Has can be shown to look
    // only at names.
    const TagAttributes image(
        "<IMG ALT=\"ISMAP\" WIDTH='80%' HEIGHT=20 ALIGN=\"right\" ISMAP LOOP=-1>");
    EXPECT_TRUE(image.Has("ISMAP"));
    EXPECT_FALSE(image.Has("NOSHADE"));
    // WIDTH='80%' reads as 80 with the percent mark reported apart; HEIGHT=20 has no mark.
    EXPECT_EQ(image.Number("WIDTH"), 80);
    EXPECT_TRUE(image.IsPercent("WIDTH"));
    EXPECT_EQ(image.Number("HEIGHT"), 20);
    EXPECT_FALSE(image.IsPercent("HEIGHT"));
    // An absent attribute reads as -1 and still reports percent, so IsPercent alone does not show
    // that the attribute exists.
    EXPECT_EQ(image.Number("BORDER"), -1);
    EXPECT_TRUE(image.IsPercent("BORDER"));
    // HAlign accepts the same reader-style key " ALIGN=" that Value does.
    EXPECT_EQ(image.HAlign(" ALIGN="), HAlignRight);
    EXPECT_EQ(image.AlignIndex("ALIGN"), 2);
    EXPECT_EQ(image.VAlign("VALIGN"), VAlignNone);
    // ValueIs compares against the value of the named attribute only: ALT holds "ISMAP", so "-1"
    // does not match there.
    EXPECT_TRUE(image.ValueIs("LOOP", "-1"));
    EXPECT_FALSE(image.ValueIs("ALT", "-1"));
    EXPECT_EQ(image.TagName(), "IMG");

    // After FACE, a comma and then a blank-separated quoted text both continue the face list, and
    // SIZE is still read after it.
    const TagAttributes font("<FONT FACE=\"Arial\", \"Helvetica\" \"Sans\" SIZE=2 id=f>");
    EXPECT_EQ(font.QuotedList("FACE"), (std::vector<std::string>{"Arial", "Helvetica", "Sans"}));
    EXPECT_EQ(font.Value("SIZE"), "2");
    // UnknownText returns the attributes missing from the given names as written, each after one
    // blank.
    EXPECT_EQ(font.UnknownText({"FACE", "SIZE"}), " id=f");
}

// All() keeps each attribute's spelling, its quote character, its source text including blanks
// around '=' and its bare value. End() is the offset just past the start tag's '>', so "text</a>"
// is never read.
TEST(TagAttributes, OrderedViewKeepsSpellingAndQuoting) {
    const TagAttributes tag("<a Href=\"x.htm\" data-x='1' hidden title = y>text</a>");
    // ASSERT rather than EXPECT, so a wrong count stops the test before the indexing below goes
    // out of range.
    ASSERT_EQ(tag.All().size(), 4u);
    const std::vector<TagAttribute>& all = tag.All();
    EXPECT_EQ(all[0].name, "Href");
    EXPECT_EQ(all[0].quote, '"');
    EXPECT_EQ(all[1].name, "data-x");
    EXPECT_EQ(all[1].quote, '\'');
    EXPECT_EQ(all[1].text, "data-x='1'");
    EXPECT_EQ(all[2].name, "hidden");
    EXPECT_FALSE(all[2].hasValue);
    EXPECT_EQ(all[3].text, "title = y");
    EXPECT_EQ(all[3].value, "y");
    // The expected offset is the length of the start tag alone.
    EXPECT_EQ(tag.End(), std::string_view("<a Href=\"x.htm\" data-x='1' hidden title = y>").size());
}

// Only HREF and TARGET are known. Every other attribute is rebuilt in source order after a blank,
// and a repeated known name is dropped. A quote left open is closed, an '=' with nothing after it
// gets "" and a lone '=' is skipped. A name that ends the text with '/' is followed by a blank.
TEST(TagAttributes, UnknownTextCarriesWhatTheWriterDoesNotWrite) {
    struct Case {
        const char* name;
        const char* tag;
        const char* expected;
    } cases[] = {
        {"nothing unknown", "<A HREF=\"a.htm\" TARGET=\"_top\">", ""},
        {"order and spelling kept", "<a id=top HREF=a.htm class='c d' data-n=\"1\" aria-label=x>",
         " id=top class='c d' data-n=\"1\" aria-label=x"},
        {"an event not offered", "<A HREF=a.htm onclick=\"go()\">", " onclick=\"go()\""},
        {"a repeated known name is left to the writer", "<A HREF=a.htm href=b.htm>", ""},
        {"flag without value", "<A HREF=a.htm download>", " download"},
        {"stray quoted text kept", "<A \"x\" HREF=a.htm>", " \"x\""},
        {"a quote left open is closed", "<A HREF=a.htm data-x=\"y z>", " data-x=\"y z\""},
        {"a comma starting a name", "<A ,x HREF=a.htm>", " ,x"},
        {"a lone = is no attribute", "<A HREF=a.htm = IZE=5>", " IZE=5"},
        // A tag cut short: what follows the carried text must not join it.
        {"a name ending in / keeps its /", "<A HREF=a.htm o/", " o/ "},
        {"an = without a value gets an empty one", "<A HREF=a.htm x=", " x=\"\""},
        {"a stray quote after a value", "<A HREF=\"a.htm\" \"x\" id=1", " \"x\" id=1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagAttributes(c.tag).UnknownText({"HREF", "TARGET"}), c.expected) << c.name;
}

// Only a font's FACE is a list that a comma or a quoted text continues;
// anywhere else such a text is an attribute of its own.
TEST(TagAttributes, QuotedTextsContinueOnlyAFontsFaces) {
    // count is the number of entries in All(). In FONT FACE="a", "b" "c" id=f only FACE and id
    // count. In HR the comma and the quoted "b" count as one entry each, giving 3.
    struct Case {
        const char* tag;
        std::size_t count;
    } cases[] = {
        {"<FONT FACE=\"a\", \"b\" \"c\" id=f>", 2},
        {"<BASEFONT face=\"a\",\"b\">", 1},
        {"<HR FACE=\"a\", \"b\">", 3},
        {"<A HREF=\"a\" \"b\">", 2},
        {"<FONT SIZE=\"2\" \"b\">", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TagAttributes(c.tag).All().size(), c.count) << c.tag;
}

// StartTagEnd returns the offset just past the '>' of the tag that starts at from, skipping any
// '>' inside quotes. If a quote is never closed, the first '>' after it ends the tag: in <A
// HREF="a>b the '>' sits at 10, so the result is 11. With no '>' at all the result is npos.
TEST(TagAttributes, StartTagEndSkipsQuotedBrackets) {
    struct Case {
        const char* text;
        std::size_t from;
        std::size_t expected;
    } cases[] = {
        {"<IMG SRC=\"a.gif\" onClick=\"if(a>b)f()\">after", 0, 38},
        {"x <B>y", 2, 5},
        {"<A HREF='>'>", 0, 12},
        {"<A HREF=\"a", 0, std::string::npos},
        {"<A HREF=\"a>b", 0, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartTagEnd(c.text, c.from), c.expected) << c.text;
}

// Double quotes are the default. A value holding only double quotes gets single quotes. A value
// with both kinds and a blank stays in double quotes with &quot;. The case with both kinds and no
// blank comes back unchanged.
TEST(TagAttributes, QuotedValueKeepsTheScriptWhole) {
    struct Case {
        const char* value;
        const char* expected;
    } cases[] = {
        {"init()", "\"init()\""},           {"alert(\"hi\")", "'alert(\"hi\")'"},
        {"alert('hi')", "\"alert('hi')\""}, {"f(\"a\", 'b')", "\"f(&quot;a&quot;, 'b')\""},
        {"f(\"a\",'b')", "f(\"a\",'b')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedAttributeValue(c.value), c.expected) << c.value;
}

} // namespace
} // namespace qm
