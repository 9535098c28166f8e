/*
 * Checks the incremental colouring of a MemoryBuffer. LoadColouredDocument sets per-character
 * classes. After any Replace, RecolourAfterEdit over the inserted range must leave exactly the
 * classes a full converter scan gives (ConverterDigits), and it must read only near the edit. The
 * tests also cover ColourRun, PickTypingStyle and InsertColouredText, and how RecolourDocument
 * keeps the selection, modified flag and top line, or leaves the buffer as it was when stopped.
 * ClassDigits writes one digit per character: 0 for text, 1 for tag, 2 for comment.
 */
#include "class_check.h"
#include "editor/colouring.h"
#include "editor/memory_buffer.h"
#include "fake_platform.h"
#include "random_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qm {
namespace {

using test::ClassDigits;
using test::ConverterDigits;

// Loads with default styles and no progress; the load result is not checked here.
MemoryBuffer Loaded(const std::string& text) {
    MemoryBuffer buffer;
    LoadColouredDocument(buffer, text, DisplayStyles{}, nullptr);
    return buffer;
}

TEST(Colouring, LoadedDocumentHasTheConverterClasses) {
    // Traced against the expected digits: "<b>" is 111, the whole comment is twelve 2s because its
    // inner '>' does not end it, and the unclosed "<g" stays tag to the end.
    const std::string text = "a<b>c<!-- d>e -->f<g";
    MemoryBuffer buffer = Loaded(text);
    EXPECT_EQ(buffer.Text(), text);
    EXPECT_EQ(ClassDigits(buffer), "01110222222222222011");
}

TEST(Colouring, LocalRecolouringEqualsAFullScan) {
    test::RandomText random(11);
    for (int round = 0; round < 3000; ++round) {
        MemoryBuffer buffer = Loaded(random.Html(random.Below(120)));
        // pos may equal Length, which makes the edit an append. length is capped both by the
        // characters left after pos and by 6.
        const int pos = random.Below(buffer.Length() + 1);
        const int length = random.Below(std::min(6, buffer.Length() - pos + 1));
        const std::string inserted = random.Html(random.Below(6));
        // The inserted text arrives with an arbitrary class, so recolouring must overwrite
        // whatever class it came in with.
        buffer.Replace(pos, length, inserted, static_cast<CharClass>(random.Below(3)));
        RecolourAfterEdit(buffer, pos, pos + static_cast<int>(inserted.size()));
        ASSERT_EQ(ClassDigits(buffer), ConverterDigits(buffer.Text())) << buffer.Text();
    }
}

// Texts made mostly of dashes around comment marks, where a "-" alone does
// not tell whether it ends its token.
TEST(Colouring, LocalRecolouringInDashRunsEqualsAFullScan) {
    test::RandomText random(12);
    // Nine pieces, matching Below(9). They mix lone dashes with the comment marks so that tokens
    // run into each other.
    static const char* const kPieces[] = {"-", "--", "---", "<!--", "-->", "<", ">", "!", "a"};
    auto dashes = [&](int pieces) {
        std::string text;
        for (int i = 0; i < pieces; ++i) text += kPieces[random.Below(9)];
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        MemoryBuffer buffer = Loaded(dashes(random.Below(40)));
        const int pos = random.Below(buffer.Length() + 1);
        const int length = random.Below(std::min(4, buffer.Length() - pos + 1));
        const std::string inserted = dashes(random.Below(3));
        buffer.Replace(pos, length, inserted, static_cast<CharClass>(random.Below(3)));
        RecolourAfterEdit(buffer, pos, pos + static_cast<int>(inserted.size()));
        ASSERT_EQ(ClassDigits(buffer), ConverterDigits(buffer.Text())) << buffer.Text();
    }
}

// Counts every character and class the colouring reads.
class CountingBuffer : public MemoryBuffer {
public:
    using MemoryBuffer::MemoryBuffer;
    // Both reads are counted, so the test can bound how much of the buffer recolouring touches.
    char CharAt(int pos) const override {
        ++reads;
        return MemoryBuffer::CharAt(pos);
    }
    CharClass ClassAt(int pos) const override {
        ++reads;
        return MemoryBuffer::ClassAt(pos);
    }
    // mutable because the counting overrides are const.
    mutable long reads = 0;
};

TEST(Colouring, AnEditInsideALongRunOfDashesReadsOnlyAroundIt) {
    const std::string run(200000, '-');
    const std::string text = "<p><!--" + run + "-->x" + run + "<b>";
    // "<p><!--" is 7 bytes, so middle falls halfway through the first 200,000-dash run, inside the
    // comment. middle + 200010 is 300017, inside the second run, which is text after "-->x".
    const int middle = 7 + 100000;
    const struct {
        const char* name;
        int pos, length;
        const char* inserted;
    } edits[] = {
        {"letter in the comment", middle, 0, "x"},
        {"dash in the comment", middle, 0, "-"},
        {"dash removed in the comment", middle, 1, ""},
        {"tag start in the comment", middle, 0, "<"},
        {"letter in text after the comment", middle + 200010, 0, "y"},
        {"dash in text after the comment", middle + 200010, 0, "-"},
    };
    for (const auto& edit : edits) {
        CountingBuffer buffer;
        LoadColouredDocument(buffer, text, DisplayStyles{}, nullptr);
        buffer.Replace(edit.pos, edit.length, edit.inserted, CharClass::Text);
        // Reset after loading and replacing, so only the reads made by RecolourAfterEdit count.
        buffer.reads = 0;
        RecolourAfterEdit(buffer, edit.pos, edit.pos + static_cast<int>(strlen(edit.inserted)));
        // Fewer than 200 reads around runs of 200,000 dashes means recolouring cannot scan to
        // either end of a run. The classes must still equal a full scan.
        EXPECT_LT(buffer.reads, 200) << edit.name;
        EXPECT_EQ(ClassDigits(buffer), ConverterDigits(buffer.Text())) << edit.name;
    }
}

TEST(Colouring, InsertColouredTextReplacesTheSelection) {
    MemoryBuffer buffer = Loaded("ab cd");
    // Selects "b c" (positions 1 to 3). The inserted text replaces it, leaving "a" before and "d"
    // after.
    buffer.SetSelection(1, 3);
    InsertColouredText(buffer, "<!--x");
    EXPECT_EQ(buffer.Text(), "a<!--xd");
    // The unclosed "<!--" turns everything after it into comment, including the untouched "d". The
    // caret ends after the insertion: 1 + 5 = 6.
    EXPECT_EQ(ClassDigits(buffer), "0222222");
    EXPECT_EQ(buffer.Caret(), 6);
    EXPECT_TRUE(buffer.Modified());
}

// ColourRun gives the class from the caret up to the class's next boundary without moving the
// caret. A tag stops before a '<' or after a '>', and a comment stops after "-->". A tag run whose
// caret sits just inside "<!--" becomes a comment that also covers the '<' before the caret.
TEST(Colouring, ColourRunStopsAtTheNextBoundary) {
    struct Case {
        const char* name;
        std::string text;
        int caret;
        CharClass cls;
        std::string digits;
    } cases[] = {
        {"tag up to <", "xxxx<b>", 0, CharClass::Tag, "1111000"},
        {"tag up to >", "abc>de<", 1, CharClass::Tag, "0111000"},
        {"comment up to -->", "ab-->c", 0, CharClass::Comment, "222220"},
        {"tag at <!-- becomes comment", "<!--a-->b", 1, CharClass::Tag, "222222220"},
    };
    for (const auto& c : cases) {
        MemoryBuffer buffer(c.text);
        buffer.SetSelection(c.caret, 0);
        ColourRun(buffer, c.cls);
        EXPECT_EQ(ClassDigits(buffer), c.digits) << c.name;
        EXPECT_EQ(buffer.Caret(), c.caret) << c.name;
    }
}

// The typing class comes from the neighbours. After a closed tag or comment, at the start, or
// before '<' after text it is Text. Inside an open tag or comment it keeps that class, even past a
// '>' inside a comment.
TEST(Colouring, PickTypingStyleFollowsTheNeighbours) {
    struct Case {
        const char* name;
        std::string text;
        int caret;
        CharClass expected;
    } cases[] = {
        {"after a closed comment", "<!--a-->", 8, CharClass::Text},
        {"after a tag end", "<b>", 3, CharClass::Text},
        {"inside a tag", "<b c>", 3, CharClass::Tag},
        {"inside a comment", "<!--ab-->", 6, CharClass::Comment},
        {"before < after text", "ab<i>", 2, CharClass::Text},
        {"at the start", "<i>", 0, CharClass::Text},
        {"> inside a comment", "<!--a>b-->", 6, CharClass::Comment},
    };
    for (const auto& c : cases) {
        MemoryBuffer buffer = Loaded(c.text);
        buffer.SetSelection(c.caret, 0);
        PickTypingStyle(buffer);
        EXPECT_EQ(buffer.InsertionClass(), c.expected) << c.name;
    }
}

TEST(Colouring, RecolourDocumentKeepsSelectionModifiedFlagAndTopLine) {
    // Built with every character marked Text although the text has tags, so RecolourDocument must
    // rescan to reach the converter classes.
    MemoryBuffer buffer("<b>x</b>\r\nline", CharClass::Text);
    buffer.SetModified(false);
    buffer.SetSelection(2, 3);
    buffer.SetFirstVisibleLine(1);
    ASSERT_TRUE(RecolourDocument(buffer, DisplayStyles{}, nullptr));
    EXPECT_EQ(ClassDigits(buffer), ConverterDigits(buffer.Text()));
    EXPECT_EQ(buffer.SelStart(), 2);
    EXPECT_EQ(buffer.SelLength(), 3);
    EXPECT_FALSE(buffer.Modified());
    EXPECT_EQ(buffer.FirstVisibleLine(), 1);
}

TEST(Colouring, StoppedRecolourLeavesTheBufferAsItWas) {
    // All characters start as Tag. Because the stopped recolour returns false with the first class
    // still Tag, nothing was rewritten.
    MemoryBuffer buffer(std::string(4000, 'a'), CharClass::Tag);
    test::FakeProgress stop(1);
    EXPECT_FALSE(RecolourDocument(buffer, DisplayStyles{}, &stop));
    EXPECT_EQ(buffer.ClassAt(0), CharClass::Tag);
    EXPECT_EQ(buffer.Length(), 4000);
}

} // namespace
} // namespace qm
