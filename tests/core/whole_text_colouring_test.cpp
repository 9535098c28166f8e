#include "editor/class_scanner.h"
#include "editor/coloured_rtf.h"
#include "editor/whole_text_colouring.h"
#include "fake_platform.h"
#include "random_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

// The scanner read token by token, the way the converter defines the classes.
CharClass TokenByToken(std::string_view text, CharClass state, std::vector<CharClass>& out) {
    out.assign(text.size(), CharClass::Text);
    std::size_t i = 0;
    while (i < text.size()) {
        const ScanToken token = ScanTokenAt(text, i, state);
        for (int k = 0; k < token.length && i < text.size(); ++k) out[i++] = token.cls;
        state = token.after;
    }
    return state;
}

// Random texts with every kind of line end (and NUL bytes) besides the marks.
std::string AnyText(test::RandomText& random, int length) {
    std::string text = random.Html(length);
    for (char& c : text) {
        if (random.Chance(3)) c = '\r';
        else if (random.Chance(3)) c = '\n';
        else if (random.Chance(1)) c = '\0';
    }
    return text;
}

TEST(WholeTextColouring, RunScanGivesTheTokenScanClasses) {
    test::RandomText random(5);
    std::vector<CharClass> expected;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = AnyText(random, random.Below(300));
        for (CharClass start : {CharClass::Text, CharClass::Tag, CharClass::Comment}) {
            const CharClass expectedEnd = TokenByToken(text, start, expected);
            std::vector<CharClass> classes(text.size());
            ASSERT_EQ(ScanClasses(text, start, classes.data()), expectedEnd) << text;
            ASSERT_EQ(classes, expected) << text;
            ASSERT_EQ(ScanEndClass(text, start), expectedEnd) << text;
        }
    }
}

// The direct colouring against building the RTF and reading it back, with
// the default styles and with styles in which two classes look alike.
TEST(WholeTextColouring, EqualsTheRtfRoundTrip) {
    DisplayStyles alike;
    alike.commentColour = alike.tagColour;
    alike.commentStyle = alike.tagStyle;
    DisplayStyles italic;
    italic.commentStyle = {false, true};
    test::RandomText random(9);
    for (const DisplayStyles& styles : {DisplayStyles{}, alike, italic}) {
        for (int round = 0; round < 1000; ++round) {
            std::string text = AnyText(random, random.Below(200));
            if (auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
            const ColouredText viaRtf =
                ReadColouredRtf(BuildColouredRtf(text, CharClass::Text, styles)->rtf, styles);
            const auto direct = ColourWholeText(text, styles, nullptr);
            ASSERT_TRUE(direct);
            ASSERT_EQ(direct->text, viaRtf.text);
            ASSERT_EQ(direct->classes, viaRtf.classes) << text;
        }
    }
}

// A page of several scan pieces: a comment and a tag run across the places
// where the pieces meet, and one line far longer than a piece.
TEST(WholeTextColouring, PiecesJoinWithoutSeams) {
    std::string text;
    for (int i = 0; text.size() < (3u << 20); ++i) {
        text += i % 7 == 0 ? "<!-- a\r\n-- > b\r\n" : "text <b\r\nclass=x> more\r\n";
        if (i % 7 == 3) text += "-->";
    }
    text += std::string(3 << 20, 'x') + "<!--" + std::string(1 << 20, '-') + "->";
    const DisplayStyles styles;
    const ColouredText viaRtf = ReadColouredRtf(BuildColouredRtf(text, CharClass::Text, styles)->rtf, styles);
    test::FakeProgress progress;
    const auto direct = ColourWholeText(text, styles, &progress);
    ASSERT_TRUE(direct);
    EXPECT_TRUE(direct->classes == viaRtf.classes);
    EXPECT_GE(progress.steps, 3);
}

// Classes handed out piece by piece, each piece ending after a line feed,
// are those of the whole scan, also when two classes look alike.
TEST(WholeTextColouring, ScannedPiecesEqualTheWholeText) {
    DisplayStyles alike;
    alike.tagColour = alike.textColour;
    alike.tagStyle = {};
    test::RandomText random(13);
    for (const DisplayStyles& styles : {DisplayStyles{}, alike}) {
        for (int round = 0; round < 500; ++round) {
            const std::string text = random.Html(random.Below(400));
            ASSERT_TRUE(HasOnlyCrLfLineEnds(text));
            const auto whole = ColourWholeText(text, styles, nullptr);
            ScannedClasses scanned(styles);
            std::vector<CharClass> pieces(text.size());
            std::size_t from = 0;
            while (from < text.size()) {
                std::size_t end = text.find('\n', from + static_cast<std::size_t>(random.Below(40)));
                end = end == std::string::npos ? text.size() : end + 1;
                scanned.Next(std::string_view(text).substr(from, end - from), pieces.data() + from);
                from = end;
            }
            ASSERT_EQ(pieces, whole->classes) << text;
        }
    }
}

TEST(WholeTextColouring, StopsWhenProgressSaysSo) {
    test::FakeProgress stop(1);
    EXPECT_FALSE(ColourWholeText("<b>x</b>", DisplayStyles{}, &stop));
    test::FakeProgress goOn;
    const auto empty = ColourWholeText("", DisplayStyles{}, &goOn);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->text.empty());
}

} // namespace
} // namespace qm
