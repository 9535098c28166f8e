/*
 * Checks the tag attribute readers against table-driven cases. Each case passes a key such as
 * "WIDTH=" and a raw tag, then compares the value, number, percent flag or alignment code that
 * comes back. Other tests cover quoted lists, line flattening, and colour conversion between HTML
 * text and ColourValue in both directions. The readers keep no shared state, so every expectation
 * stands alone. The loops stream the key and tag so that a failure names its case.
 */
#include "text/attribute_readers.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The src value holds a space, which is what separates the spaces=false and spaces=true cases
// below; width is unquoted and height quoted.
const char* const kImg = "<img src=\"Mes images/Logo.gif\" width=10 height=\"20\">";

// An upper-case key matches the lower-case tag, while the value keeps its own case. With
// spaces=false reading stops at the first blank, tab or CR; with spaces=true it runs to the
// closing quote. A missing attribute, or a key at the very end of the text, gives "".
TEST(AttributeReaders, ReadAttrValueKeepsCaseAndStopsAtTheValueEnd) {
    struct Case {
        const char* key;
        const char* tag;
        bool spaces;
        const char* expected;
    } cases[] = {
        {"SRC=", kImg, false, "Mes"},
        {"SRC=", kImg, true, "Mes images/Logo.gif"},
        {"WIDTH=", kImg, false, "10"},
        {"HEIGHT=", kImg, false, "20"},
        {"ALT=", kImg, true, ""},
        {"WIDTH=", "<td width=10\theight=5>", false, "10"},
        {"WIDTH=", "<td width=10\r\nheight=5>", false, "10"},
        {"NAME=", "<a name=top>", true, "top"},
        {"NAME=", "<a name=", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAttrValue(c.key, c.tag, c.spaces), c.expected) << c.key << " in " << c.tag;
}

// ReadAttrNumber gives -1 when the attribute is absent and 0 when the value does not start with a
// digit, a sign or leading blank included; an over-long number is held at 999999999.
// IsPercentValue is true for a missing attribute and for a value ending in %, and looks only
// inside the tag, not at text after its closing >.
TEST(AttributeReaders, NumbersAndPercentages) {
    struct Case {
        const char* tag;
        int number;
        bool percent;
    } cases[] = {
        {"<table border=1>", -1, true},
        {"<table width=abc>", 0, false},
        {"<table width=\"80%\">", 80, true},
        {"<table width=80>", 80, false},
        {"<table width=80 >", 80, false},
        {"<table width=+5>", 0, false},
        {"<table width= 5>", 0, false},
        {"<td width=80>10%</td>", 80, false},
        {"<table width=99999999999>", 999999999, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAttrNumber("WIDTH=", c.tag), c.number) << c.tag;
        EXPECT_EQ(IsPercentValue("WIDTH=", c.tag), c.percent) << c.tag;
    }
    // A key with a leading blank looks at the value, not at the blank.
    EXPECT_TRUE(IsPercentValue(" WIDTH=", "<table width=50%>"));
}

// Codes traced from the cases: horizontal left 1, center 2, right 3, anything else 255; vertical
// texttop 1, bottom 2, baseline 3, anything else 0; index 0 for left or unknown, 1 for center, 2
// for right. The leading blank in " ALIGN=" keeps it from matching inside "valign=", so <td
// valign=top> reads as no alignment.
TEST(AttributeReaders, AlignmentWindows) {
    struct Case {
        const char* tag;
        int h;
        int v;
        int index;
    } cases[] = {
        {"<td align=\"right\">", 3, 0, 2},  {"<td valign=top>", 255, 0, 0},
        {"<td align=left>", 1, 0, 0},       {"<td align=center>", 2, 0, 1},
        {"<td align=\"center\">", 2, 0, 1}, {"<td align=justify>", 255, 0, 0},
        {"<img align=bottom>", 255, 2, 0},  {"<img align=\"baseline\">", 255, 3, 0},
        {"<img align=texttop>", 255, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadHAlign(" ALIGN=", c.tag), c.h) << c.tag;
        EXPECT_EQ(ReadVAlign(" ALIGN=", c.tag), c.v) << c.tag;
        EXPECT_EQ(ReadAlignIndex(" ALIGN=", c.tag), c.index) << c.tag;
    }
    // With its own key the same tag does yield a top alignment.
    EXPECT_EQ(ReadVAlign("VALIGN=", "<td valign=top>"), VAlignTop);
}

// ReadQuotedList collects quoted items after the key, skipping the commas and blanks between them,
// and stops at the first token that is not quoted. An unquoted value or no attribute gives an
// empty list; an unclosed quote still yields its text. CutQuotedValue drops one leading quote and
// keeps the text up to and including the first " or >; with neither it returns "".
TEST(AttributeReaders, QuotedListsAndCutValues) {
    using List = std::vector<std::string>;
    EXPECT_EQ(ReadQuotedList("COORDS=", "<x coords=\"1\", \"B c\" ,\"d\" other=\"e\">"),
              (List{"1", "B c", "d"}));
    EXPECT_EQ(ReadQuotedList("COORDS=", "<x coords=1>"), List{});
    EXPECT_EQ(ReadQuotedList("COORDS=", "<x>"), List{});
    EXPECT_EQ(ReadQuotedList("COORDS=", "<x coords=\"open"), List{"open"});

    EXPECT_EQ(CutQuotedValue("abc\" d"), "abc\"");
    EXPECT_EQ(CutQuotedValue("\"abc>x"), "abc>");
    EXPECT_EQ(CutQuotedValue("abc"), "");
}

// FlattenLines removes line breaks and trims trailing spaces and tabs, while leading blanks stay.
// StripSpacesOutsideQuotes removes every blank outside quotes and keeps those inside.
TEST(AttributeReaders, TextCleaning) {
    EXPECT_EQ(FlattenLines("<body\r\n bgcolor=red>  \r\n"), "<body bgcolor=red>");
    EXPECT_EQ(FlattenLines(" a \t"), " a");
    EXPECT_EQ(StripSpacesOutsideQuotes("a = \"b c\" d"), "a=\"b c\"d");
}

// HtmlColorToColor takes six hex digits with or without '#', in any case, or a colour name. An
// empty string gives ColorNone; a short value, a non-hex value or an unknown name gives 0.
// HexToColor needs exactly six digits. ColorToHtml writes upper-case "#RRGGBB" and "" for
// ColorNone, so converting to HTML and back returns the same colour.
TEST(AttributeReaders, Colours) {
    const ColourValue red = MakeColour(0xFF, 0, 0);
    struct Case {
        const char* html;
        ColourValue colour;
    } cases[] = {
        {"#FF0000", red},
        {"ff0000", red},
        {"#0080c0", MakeColour(0x00, 0x80, 0xC0)},
        {"", ColorNone},
        {"#FFF", 0},
        {"#GG0000", 0},
        // The HTML colour names, in any case; other names stay black.
        {"red", red},
        {"Navy", MakeColour(0, 0, 0x80)},
        {"FUCHSIA", MakeColour(0xFF, 0, 0xFF)},
        {"rouge", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlColorToColor(c.html), c.colour) << c.html;

    EXPECT_EQ(HexToColor("#0000FF"), MakeColour(0, 0, 0xFF));
    EXPECT_EQ(HexToColor("00FF00"), MakeColour(0, 0xFF, 0));
    EXPECT_EQ(HexToColor("#00FF0"), 0u);
    EXPECT_EQ(HexToColor("00FF00A"), 0u);

    EXPECT_EQ(ColorToHtml(red), "#FF0000");
    EXPECT_EQ(ColorToHtml(MakeColour(0x0A, 0xBC, 0x01)), "#0ABC01");
    EXPECT_EQ(ColorToHtml(ColorNone), "");
    EXPECT_EQ(HtmlColorToColor(ColorToHtml(MakeColour(1, 2, 3))), MakeColour(1, 2, 3));
}

} // namespace
} // namespace qm
