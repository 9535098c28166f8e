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
    EXPECT_EQ(CaretWindow(buffer, 2, -5), std::string("\0\0\0ab\r\ncd\0", 10));
    EXPECT_EQ(CaretWindow(buffer, 0, -3), std::string("\0\0\0ab\r", 6));
    EXPECT_EQ(DocumentEndPosition(buffer), 6);
}

TEST(MemoryBuffer, EditsAcrossTheGapAndFinds) {
    MemoryBuffer buffer("0123456789");
    buffer.Replace(5, 0, "abc", CharClass::Tag);
    buffer.Replace(2, 1, "", CharClass::Text);
    EXPECT_EQ(buffer.Text(), "0134abc56789");
    EXPECT_EQ(buffer.ClassAt(4), CharClass::Tag);
    EXPECT_EQ(buffer.TextRange(3, 5), "4abc5");
    EXPECT_EQ(buffer.Find("c5", 0), 6);
    EXPECT_EQ(buffer.Find("4a", 0), 3);
    EXPECT_EQ(buffer.Find("9", 0), 11);
    EXPECT_EQ(buffer.Find("x", 0), -1);
    EXPECT_EQ(buffer.Find("0", 1), -1);
    EXPECT_EQ(buffer.CharAt(-1), '\0');
    EXPECT_EQ(buffer.CharAt(12), '\0');
}

TEST(MemoryBuffer, SelectionNeverSplitsALineEnd) {
    MemoryBuffer buffer("ab\r\ncd");
    buffer.SetSelection(3, 2);
    EXPECT_EQ(buffer.SelStart(), 2);
    EXPECT_EQ(buffer.SelLength(), 3);
    buffer.SetSelection(-4, 100);
    EXPECT_EQ(buffer.SelStart(), 0);
    EXPECT_EQ(buffer.SelLength(), 6);
}

TEST(MemoryBuffer, DisplayLinesWithAndWithoutWrap) {
    MemoryBuffer buffer("abcdef\r\ngh");
    EXPECT_TRUE(buffer.IsDisplayLineStart(0));
    EXPECT_FALSE(buffer.IsDisplayLineStart(3));
    EXPECT_TRUE(buffer.IsDisplayLineStart(8));
    buffer.SetWrapColumns(3);
    EXPECT_TRUE(buffer.IsDisplayLineStart(3));
    EXPECT_FALSE(buffer.IsDisplayLineStart(6)); // the line end itself does not wrap
}

TEST(WordMotion, StopsAtWordStarts) {
    MemoryBuffer buffer("one, two\r\n  three");
    EXPECT_EQ(WordStartLeft(buffer, 8), 5);
    EXPECT_EQ(WordStartLeft(buffer, 5), 3);
    EXPECT_EQ(WordStartLeft(buffer, 10), 8);
    EXPECT_EQ(WordStartRight(buffer, 0), 3);
    EXPECT_EQ(WordStartRight(buffer, 3), 5);
    EXPECT_EQ(WordStartRight(buffer, 8), 12);
    EXPECT_EQ(WordStartRight(buffer, 17), 17);
}

TEST(Ruler, MarkersKeepTheirGapAndStayOnTheRuler) {
    EXPECT_EQ(DragFirstInd(500, 300), 262);
    EXPECT_EQ(DragFirstInd(100, 300), 100);
    EXPECT_EQ(DragRightInd(110, 100), 138);
    const RulerGeometry geometry{10, 600};
    EXPECT_EQ(ClampMarker(-5, geometry), 0);
    EXPECT_EQ(ClampMarker(700, geometry), 570);
    EXPECT_EQ(MarginFromMarker(100, geometry), 105);
    const MarkerPlacement placed = PlaceMarkers({20, 900}, geometry);
    EXPECT_EQ(placed.firstIndLeft, 15);
    EXPECT_EQ(placed.rightIndLeft, 570);
    EXPECT_EQ(placed.margins.left, 20);
    EXPECT_EQ(placed.margins.right, 575);
}

TEST(TextHelpers, AnsiCaseAndLineEnds) {
    EXPECT_EQ(AnsiUpperCase("table \xe9\xe7\x9c\xff\xf7"), "TABLE \xc9\xc7\x8c\x9f\xf7");
    EXPECT_EQ(AnsiLowerCase("TABLE \xc9\x8a\xd7"), "table \xe9\x9a\xd7");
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
    for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(every)), every);
    EXPECT_EQ(Cp1252ToUtf8("\x80\x99\x93\xe9"), "\u20ac\u2122\u201c\u00e9");
    EXPECT_EQ(Utf8ToCp1252("\u03a9 \u20ac"), "&#937; \x80");
    EXPECT_EQ(Utf8ToCp1252("a\xff" "b"), "a\xff" "b"); // malformed UTF-8 kept as bytes
    EXPECT_EQ(Utf8LengthOfCp1252(0x80), 3);
    EXPECT_EQ(Utf8LengthOfCp1252(0xe9), 2);
}

} // namespace
} // namespace qm
