/*
 * Tests small editor and text helpers against hand-worked positions. It covers the fixed-size
 * window around the caret and MemoryBuffer's edits, search, selection clamping and display lines.
 * It also covers word motion, the ruler's marker arithmetic, byte-wise case mapping, line-end
 * normalising and Windows-1252 conversion. The whole-text checks are tested at every byte offset,
 * and the long-line search is checked against a brute-force measure. The last test types into the
 * room reserved when a text is loaded.
 */
#include "editor/caret_window.h"
#include "editor/memory_buffer.h"
#include "editor/ruler.h"
#include "editor/word_motion.h"
#include "base/ansi_case.h"
#include "base/line_ends.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CaretWindow, FixedLengthWithNulOutsideTheText) {
    MemoryBuffer buffer("ab\r\ncd");
    // The window runs from caret + offset to caret − offset. For caret 2 and offset −5 that covers
    // positions −3 to 6, ten bytes. Positions −3 to −1 and 6 lie outside the six-byte text and
    // read as NUL.
    EXPECT_EQ(CaretWindow(buffer, 2, -5), std::string("\0\0\0ab\r\ncd\0", 10));
    EXPECT_EQ(CaretWindow(buffer, 0, -3), std::string("\0\0\0ab\r", 6));
    EXPECT_EQ(DocumentEndPosition(buffer), 6);
}

TEST(MemoryBuffer, EditsAcrossTheGapAndFinds) {
    MemoryBuffer buffer("0123456789");
    // The insert at 5 and the deletion of the '2' at 2 leave "0134abc56789". The inserted letters
    // keep the Tag class, which is why ClassAt(4), the 'a', is Tag.
    buffer.Replace(5, 0, "abc", CharClass::Tag);
    buffer.Replace(2, 1, "", CharClass::Text);
    EXPECT_EQ(buffer.Text(), "0134abc56789");
    EXPECT_EQ(buffer.ClassAt(4), CharClass::Tag);
    // TextRange takes a start and a length: 5 bytes from position 3.
    EXPECT_EQ(buffer.TextRange(3, 5), "4abc5");
    EXPECT_EQ(buffer.Find("c5", 0), 6);
    EXPECT_EQ(buffer.Find("4a", 0), 3);
    EXPECT_EQ(buffer.Find("9", 0), 11);
    EXPECT_EQ(buffer.Find("x", 0), -1);
    // Find searches forward from the given position only, and returns -1 when nothing matches.
    // CharAt outside the text gives NUL.
    EXPECT_EQ(buffer.Find("0", 1), -1);
    EXPECT_EQ(buffer.CharAt(-1), '\0');
    EXPECT_EQ(buffer.CharAt(12), '\0');
}

TEST(MemoryBuffer, SelectionNeverSplitsALineEnd) {
    MemoryBuffer buffer("ab\r\ncd");
    // Start 3 falls between CR and LF, so it moves back to 2. The length grows to 3 so that the
    // end stays at 5.
    buffer.SetSelection(3, 2);
    EXPECT_EQ(buffer.SelStart(), 2);
    EXPECT_EQ(buffer.SelLength(), 3);
    // A negative start is clamped to 0 and an oversized length to the text end, 6.
    buffer.SetSelection(-4, 100);
    EXPECT_EQ(buffer.SelStart(), 0);
    EXPECT_EQ(buffer.SelLength(), 6);
}

TEST(MemoryBuffer, DisplayLinesWithAndWithoutWrap) {
    MemoryBuffer buffer("abcdef\r\ngh");
    // Without wrapping, display lines start only at 0 and after a line end (8). With 3 columns, 3
    // starts a new display line, but the CR at 6 stays on the line it ends.
    EXPECT_TRUE(buffer.IsDisplayLineStart(0));
    EXPECT_FALSE(buffer.IsDisplayLineStart(3));
    EXPECT_TRUE(buffer.IsDisplayLineStart(8));
    buffer.SetWrapColumns(3);
    EXPECT_TRUE(buffer.IsDisplayLineStart(3));
    EXPECT_FALSE(buffer.IsDisplayLineStart(6)); // the line end itself does not wrap
}

TEST(WordMotion, StopsAtWordStarts) {
    MemoryBuffer buffer("one, two\r\n  three");
    // In "one, two\r\n  three" the comma at 3 counts as a word start of its own. Going left from
    // 10, just after the line end, stops at the line end at 8. Going right from 8 skips the line
    // end and the two spaces to 12. At the end, 17, there is nowhere to go.
    EXPECT_EQ(WordStartLeft(buffer, 8), 5);
    EXPECT_EQ(WordStartLeft(buffer, 5), 3);
    EXPECT_EQ(WordStartLeft(buffer, 10), 8);
    EXPECT_EQ(WordStartRight(buffer, 0), 3);
    EXPECT_EQ(WordStartRight(buffer, 3), 5);
    EXPECT_EQ(WordStartRight(buffer, 8), 12);
    EXPECT_EQ(WordStartRight(buffer, 17), 17);
}

TEST(Ruler, MarkersKeepTheirGapAndStayOnTheRuler) {
    // The dragged results keep a gap of 38 from the other marker: 300 − 38 = 262 and 100 + 38 =
    // 138. A position already far enough away, 100 against 300, is kept as it is.
    EXPECT_EQ(DragFirstInd(500, 300), 262);
    EXPECT_EQ(DragFirstInd(100, 300), 100);
    EXPECT_EQ(DragRightInd(110, 100), 138);
    const RulerGeometry geometry{10, 600};
    // With this geometry markers stay between 0 and 570. A margin lies 5 past its marker: marker
    // 100 gives margin 105, and margin 20 gives marker 15.
    EXPECT_EQ(ClampMarker(-5, geometry), 0);
    EXPECT_EQ(ClampMarker(700, geometry), 570);
    EXPECT_EQ(MarginFromMarker(100, geometry), 105);
    const MarkerPlacement placed = PlaceMarkers({20, 900}, geometry);
    EXPECT_EQ(placed.firstIndLeft, 15);
    // A right margin of 900 is off the ruler. Its marker is clamped to 570, and the margin
    // reported back becomes 570 + 5 = 575.
    EXPECT_EQ(placed.rightIndLeft, 570);
    EXPECT_EQ(placed.margins.left, 20);
    EXPECT_EQ(placed.margins.right, 575);
}

TEST(TextHelpers, AnsiCaseAndLineEnds) {
    // Case mapping works byte by byte and covers bytes above 127 as well. A byte with no case
    // partner, such as the last one in each string, is left as it is.
    EXPECT_EQ(AnsiUpperCase("table \xe9\xe7\x9c\xff\xf7"), "TABLE \xc9\xc7\x8c\x9f\xf7");
    EXPECT_EQ(AnsiLowerCase("TABLE \xc9\x8a\xd7"), "table \xe9\x9a\xd7");
    // LF, lone CR and CRLF each become one CRLF. NUL bytes are dropped.
    EXPECT_EQ(NormaliseLineEnds("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(NormaliseLineEnds(std::string("a\0b", 3)), "ab");
}

} // namespace
} // namespace qm

#include "base/cp1252.h"

namespace qm {
namespace {

TEST(Cp1252, ConvertsBothWaysWithoutLoss) {
    std::string every;
    // Every byte value from 1 to 255 must survive the trip to UTF-8 and back.
    for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(every)), every);
    EXPECT_EQ(Cp1252ToUtf8("\x80\x99\x93\xe9"), "\u20ac\u2122\u201c\u00e9");
    // A character that has no Windows-1252 byte becomes a decimal character reference, 937 for
    // U+03A9. The euro sign maps back to its single byte.
    EXPECT_EQ(Utf8ToCp1252("\u03a9 \u20ac"), "&#937; \x80");
    EXPECT_EQ(Utf8ToCp1252("a\xff" "b"), "a\xff" "b"); // malformed UTF-8 kept as bytes
    // The length is that of the byte's UTF-8 form: three bytes for the euro sign from 0x80, two
    // for U+00E9 from 0xE9.
    EXPECT_EQ(Utf8LengthOfCp1252(0x80), 3);
    EXPECT_EQ(Utf8LengthOfCp1252(0xe9), 2);
}

} // namespace
} // namespace qm

#include "editor/long_lines.h"
#include "editor/whole_text_colouring.h"
#include "base/utf8.h"

#include <random>

namespace qm {
namespace {

// The whole-text checks read eight bytes at a time: a fault is found at
// every offset within a word and across the words' seams.
TEST(WholeTextChecks, FindAFaultAtEveryOffset) {
    // CRLF is inserted at each offset from 0 to 23 into 24 letters. This puts the fault at every
    // position within three eight-byte words and across their seams.
    for (std::size_t at = 0; at < 24; ++at) {
        std::string text(24, 'a');
        text.replace(at, 0, "\r\n");
        EXPECT_TRUE(HasNormalLineEnds(text)) << at;
        EXPECT_TRUE(HasOnlyCrLfPairs(text, false)) << at;
        const struct {
            const char* name;
            std::string text;
            bool crLfPairs; // every CR before LF, every LF after CR
        } cases[] = {
            {"lone LF", std::string(text).replace(at, 2, "a\n"), false},
            {"lone CR", std::string(text).replace(at, 2, "\ra"), false},
            {"LF CR", std::string(text).replace(at, 2, "\n\r"), false},
            {"NUL", std::string(text).replace(at + 2, 1, std::string(1, '\0')), true},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(HasOnlyCrLfPairs(c.text, false), c.crLfPairs) << c.name << " at " << at;
            EXPECT_FALSE(HasNormalLineEnds(c.text)) << c.name << " at " << at;
        }
        std::string utf8(24, 'a');
        // A lone 0xFF byte is invalid UTF-8 at any offset. A well-formed two-byte sequence is
        // valid and sets hasMultiByte.
        EXPECT_FALSE(CheckUtf8(std::string(utf8).replace(at, 1, "\xff")).valid) << at;
        const Utf8Check accented = CheckUtf8(std::string(utf8).replace(at, 1, "\xc3\xa9"));
        EXPECT_TRUE(accented.valid && accented.hasMultiByte) << at;
    }
    // A lone CR after two full eight-byte words sits in the tail. The tail must be checked too.
    EXPECT_FALSE(HasNormalLineEnds(std::string(16, 'a') + "\r"));
    EXPECT_TRUE(HasNormalLineEnds(""));
}

// Found with one search per half limit: checked against measuring every
// line, on seeded random texts with short and long lines.
TEST(LongLines, AgreeWithMeasuringEveryLine) {
    // The fixed seed makes any failing text repeatable; the text is printed with the failure.
    std::mt19937 random(27);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Up to 11 lines of 0 to 39 letters, ending in CRLF or LF at random, then a last line
        // without an end; limits run from 1 to 30.
        const int pieces = static_cast<int>(random() % 12);
        for (int p = 0; p < pieces; ++p) {
            text.append(random() % 40, 'x');
            text += random() % 2 ? "\r\n" : "\n";
        }
        text.append(random() % 40, 'x');
        const std::size_t limit = 1 + random() % 30;
        std::size_t longest = 0, start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == '\n') {
                // A CR just before the LF is not counted in a line's length. The i > start test
                // keeps an empty line from looking at the byte before it, which belongs to the
                // previous line or lies before the text.
                const std::size_t end = i > start && text[i - 1] == '\r' ? i - 1 : i;
                longest = std::max(longest, end - start);
                start = i + 1;
            }
        ASSERT_EQ(HasLineLongerThan(text, limit), longest > limit) << text << " limit " << limit;
    }
}

// The room a loaded text was given takes the first insertions, wherever
// they go, without changing the text around them.
TEST(MemoryBuffer, TypesIntoTheRoomLeftAtLoad) {
    std::string text = "<p>un</p>\r\n<p>deux</p>";
    // The extra capacity reserved here is the room the buffer takes over with the string.
    text.reserve(text.size() + TypingRoomFor(text.size()));
    MemoryBuffer buffer;
    const std::vector<CharClass> noClasses;
    StoredClasses none(noClasses);
    // The text is loaded by move with no stored classes.
    buffer.Load(std::move(text), none, nullptr);
    // The text is 22 bytes. After "!" at 5 it is 23, so "?" at 23 lands at the very end, and the
    // first byte is then deleted.
    EXPECT_EQ(buffer.Length(), 22);
    buffer.Replace(5, 0, "!", CharClass::Text);
    buffer.Replace(23, 0, "?", CharClass::Text);
    buffer.Replace(0, 1, "", CharClass::Text);
    EXPECT_EQ(buffer.Text(), "p>un!</p>\r\n<p>deux</p>?");
}

} // namespace
} // namespace qm
