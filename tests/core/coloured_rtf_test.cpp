/*
 * Checks that BuildColouredRtf turns markup text into RTF: a header built from DisplayStyles, then
 * one run per stretch of text, tag or comment, with each run opened by that class's prefix.
 * ReadColouredRtf must invert this exactly, giving back the text bytes and the classes ScanClasses
 * gives, for fixed, random, hostile-font and very large inputs. The tests also cover progress
 * reporting and stopping, and parsing of colour settings. The cases compare whole output strings,
 * so any change to the emitted header or prefixes means updating kHeader and T, G and C together.
 */
#include "editor/class_scanner.h"
#include "editor/coloured_rtf.h"
#include "editor/colouring.h"
#include "editor/memory_buffer.h"
#include "fake_platform.h"
#include "random_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace qm {
namespace {

// The prologue that default DisplayStyles produce. Every expected output starts with it, and empty
// text produces it with nothing after it.
const std::string kHeader =
    "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 "
    "Symbol;}{\\f2\\fmodern Arial;}{\\f3\\fswiss\\fcharset1 Arial;}}{\\colortbl\\red0\\green0\\blue0;"
    "\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\\pard";
// Run prefixes under default styles. Text uses colour-table entry 0, tags (G) use entry 2 in bold,
// and comments (C) use entry 1. \fs counts half-points: size 12 gives \fs24 further down, so \fs18
// is size 9.
const std::string T = "\\plain\\f2\\fs18\\cf0 ";
const std::string G = "\\plain\\f2\\fs18\\cf2\\b ";
const std::string C = "\\plain\\f2\\fs18\\cf1 ";

// Input text converted from class start, the expected RTF after kHeader, and the class the
// converter reports at the end of the text.
struct RtfCase {
    const char* name;
    std::string text;
    CharClass start;
    std::string body; // what follows the header
    CharClass end;
};

// The patterns these cases pin down are as follows. When the first character opens a tag or
// comment, its prefix appears twice. Each non-empty body ends with T and a closing brace. Braces
// and backslashes are escaped. CR LF and a lone LF become \par, while a lone CR is dropped
// ("a\r\nb\rc\n" gives "a\par bc\par "). An unclosed tag leaves endClass at Tag.
TEST(ColouredRtf, WritesExactlyTheConverterBytes) {
    const RtfCase cases[] = {
        {"escapes", "a{b}\\c", CharClass::Text, T + "a\\{b\\}\\\\c" + T + "}", CharClass::Text},
        {"double header at a tag start", "<b>x", CharClass::Text, G + G + "<b>" + T + "x" + T + "}",
         CharClass::Text},
        {"short text starting with <", "<b", CharClass::Text, G + G + "<b" + T + "}", CharClass::Tag},
        {"comment opener at start", "<!--a-->b", CharClass::Text,
         C + C + "<!--a-->" + T + "b" + T + "}", CharClass::Text},
        {"comment keeps > inside", "<!-- a>b -->c", CharClass::Text,
         C + C + "<!-- a>b -->" + T + "c" + T + "}", CharClass::Text},
        {"< inside a tag stays tag", "<b<i>x", CharClass::Text, G + G + "<b<i>" + T + "x" + T + "}",
         CharClass::Text},
        {"unclosed tag runs to the end", "a<b c", CharClass::Text, T + "a" + G + "<b c" + T + "}",
         CharClass::Tag},
        {"line ends", "a\r\nb\rc\n", CharClass::Text, T + "a\\par bc\\par " + T + "}", CharClass::Text},
        {"start in tag", "x>y", CharClass::Tag, G + "x>" + T + "y" + T + "}", CharClass::Text},
        {"start in comment", "x-->y", CharClass::Comment, C + "x-->" + T + "y" + T + "}",
         CharClass::Text},
        {"comment opener inside a tag", "<a <!--x-->", CharClass::Text,
         G + G + "<a " + C + "<!--x-->" + T + T + "}", CharClass::Text},
        {"bytes above 127 as they are", "\xe9\x80", CharClass::Text, T + "\xe9\x80" + T + "}",
         CharClass::Text},
    };
    const DisplayStyles styles;
    for (const auto& c : cases) {
        const auto rtf = BuildColouredRtf(c.text, c.start, styles);
        // ASSERT, because rtf is dereferenced on the next lines. A failure ends the whole test
        // rather than only this case.
        ASSERT_TRUE(rtf) << c.name;
        EXPECT_EQ(rtf->rtf, kHeader + c.body) << c.name;
        EXPECT_EQ(rtf->endClass, c.end) << c.name;
    }
}

TEST(ColouredRtf, EmptyTextIsTheHeaderAloneAndLoadsEmpty) {
    const DisplayStyles styles;
    // With no characters there are no runs, so neither a T prefix nor the closing brace is
    // emitted.
    const auto rtf = BuildColouredRtf("", CharClass::Text, styles);
    EXPECT_EQ(rtf->rtf, kHeader);
    const ColouredText loaded = ReadColouredRtf(rtf->rtf, styles);
    EXPECT_TRUE(loaded.text.empty());
    EXPECT_TRUE(loaded.classes.empty());
}

// The font name fills entry f2, the font every prefix uses. Each style pair adds \b for its first
// flag and \i for its second. "$00FF10" becomes \red0\green255\blue16, so the digits are read as
// red, green and blue.
TEST(ColouredRtf, HeadersFollowFontAndStyles) {
    DisplayStyles styles;
    styles.fontName = "Courier New";
    styles.fontSize = 12;
    styles.tagStyle = {true, true};
    styles.commentStyle = {false, true};
    styles.commentColour = ColourFromSetting("$00FF10");
    const auto rtf = BuildColouredRtf("<!--a--><b>", CharClass::Text, styles)->rtf;
    EXPECT_NE(rtf.find("{\\f2\\fmodern Courier New;}"), std::string::npos);
    EXPECT_NE(rtf.find("\\red0\\green255\\blue16;"), std::string::npos);
    EXPECT_NE(rtf.find("\\plain\\f2\\fs24\\cf1\\i <!--"), std::string::npos);
    EXPECT_NE(rtf.find("\\plain\\f2\\fs24\\cf2\\b \\i <b>"), std::string::npos);
}

// A font name comes from the ini file or the preferences as any text; the
// page loaded under it (and so the page a save writes) must be the page.
TEST(ColouredRtf, HostileFontNamesLeaveThePageWhole) {
    // The page holds braces, a backslash, a byte above 127 and CR LF, so text escaping is
    // exercised alongside the font names.
    const std::string page = "<HTML>\r\n<!-- {note} -->\r\n<P>caf\xE9 \\x {y}</P>\r\n";
    // Each name contains RTF control characters that would open or close groups in the font table
    // if written unescaped.
    for (const char* fontName : {"{", "}", "\\", "Courier{New", "A}B{", "\\f3 }}{{\\", "x;}{\\rtf1",
                                 "\\'41", "\\*"}) {
        SCOPED_TRACE(fontName);
        DisplayStyles styles;
        styles.fontName = fontName;
        const std::string rtf = BuildColouredRtf(page, CharClass::Text, styles)->rtf;
        EXPECT_EQ(ReadColouredRtf(rtf, styles).text, page);
        MemoryBuffer buffer;
        // The load path is checked separately: the buffer must hold the page, and every
        // per-character class must match ScanClasses.
        ASSERT_TRUE(LoadColouredDocument(buffer, page, styles, nullptr));
        EXPECT_EQ(buffer.Text(), page);
        std::vector<CharClass> expected(page.size());
        ScanClasses(page, CharClass::Text, expected.data());
        for (int i = 0; i < int(page.size()); ++i) ASSERT_EQ(buffer.ClassAt(i), expected[i]) << i;
    }
}

TEST(ColouredRtf, ReadingBackGivesTheScannerClasses) {
    DisplayStyles styles;
    styles.commentStyle = {false, true}; // exercise \i as well
    // A fixed seed makes the 300 random texts repeatable. Each text is converted from all three
    // start classes.
    test::RandomText random(7);
    for (int round = 0; round < 300; ++round) {
        const std::string text = random.Html(random.Below(200));
        for (CharClass start : {CharClass::Text, CharClass::Tag, CharClass::Comment}) {
            const auto rtf = BuildColouredRtf(text, start, styles);
            const ColouredText loaded = ReadColouredRtf(rtf->rtf, styles);
            ASSERT_EQ(loaded.text, text);
            std::vector<CharClass> expected(text.size());
            // ScanClasses returns the class at the end of the text, and it must agree with the
            // converter's endClass as well as per character.
            EXPECT_EQ(ScanClasses(text, start, expected.data()), rtf->endClass);
            ASSERT_EQ(loaded.classes, expected) << text;
        }
    }
}

TEST(ColouredRtf, ProgressCaptionStepsAndStop) {
    const std::string text(5000, 'a');
    const DisplayStyles styles;
    test::FakeProgress progress;
    ASSERT_TRUE(BuildColouredRtf(text, CharClass::Text, styles, &progress));
    // The caption gives the byte count with two leading spaces.
    EXPECT_EQ(progress.caption, "  5000 octets.");
    EXPECT_EQ(progress.total, 5000);
    EXPECT_EQ(progress.steps, 4);
    EXPECT_TRUE(progress.ended);

    // A progress object built with a count makes the build stop, and BuildColouredRtf then yields
    // no result.
    test::FakeProgress stopping(2);
    EXPECT_FALSE(BuildColouredRtf(text, CharClass::Text, styles, &stopping));
}

// Accepted forms are '$', '#' or no prefix, with hex digits in either case. A non-hex digit, empty
// text or only five digits all give 0. ColourToSetting writes the '$' form.
TEST(ColouredRtf, ColourFromSetting) {
    struct Case {
        const char* text;
        ColourValue value;
    } cases[] = {
        {"$000080", MakeColour(0, 0, 0x80)}, {"$FF0000", MakeColour(0xFF, 0, 0)},
        {"0A0B0C", MakeColour(10, 11, 12)},  {"#c0c0c0", MakeColour(0xC0, 0xC0, 0xC0)},
        {"$GG0000", 0},                      {"", 0},
        {"$12345", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ColourFromSetting(c.text), c.value) << c.text;
    EXPECT_EQ(ColourToSetting(MakeColour(0, 0, 0x80)), "$000080");
}

} // namespace
} // namespace qm

namespace qm {
namespace {

// Any bytes but NUL, on one long line, with unbalanced marks: the RTF reads
// back to the same text and the scanner's classes.
TEST(ColouredRtf, ArbitraryBytesOnOneHugeLineRoundTrip) {
    std::mt19937 engine(3);
    // 2 << 20 is 2,097,152 bytes. Bytes 1 to 255 exclude NUL. CR and LF are turned into '<', which
    // keeps the text on one line and adds unbalanced tag openers.
    std::string text(2 << 20, 'a');
    for (char& c : text) {
        c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(engine));
        if (c == '\r' || c == '\n') c = '<';
    }
    // The tail adds a closed comment, a stray "-->" and all three RTF special characters at the
    // very end of the input.
    text += "<!-- -->-->}{\\";
    const DisplayStyles styles;
    const auto rtf = BuildColouredRtf(text, CharClass::Text, styles);
    const ColouredText loaded = ReadColouredRtf(rtf->rtf, styles);
    ASSERT_EQ(loaded.text, text);
    std::vector<CharClass> expected(text.size());
    ScanClasses(text, CharClass::Text, expected.data());
    // Using == inside EXPECT_TRUE keeps a failure from printing both multi-million-entry vectors.
    EXPECT_TRUE(loaded.classes == expected);
}

} // namespace
} // namespace qm
