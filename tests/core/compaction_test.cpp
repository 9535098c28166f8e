/*
 * Checks CompactMarkup, which collapses blanks and line breaks outside tags and braces, and
 * StripTags, which removes tags and comments. The tests then run RunCompaction and RunTagRemoval
 * on a fixture document with a fake prompt and progress. The commands must ask before acting,
 * report progress and a closing message, keep the converter classes, and record exactly one undo
 * step, or none when declined, stopped or when there is nothing to do.
 */
#include "text/compaction.h"

#include "document_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CompactMarkup, Cases) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // Outside tags, a run of blanks becomes one blank and each CR LF becomes one blank, but blanks
    // and line breaks are not merged: "a \r\nb" gives two blanks. Text inside a tag, inside braces
    // or after an unclosed '<' is kept as it is, and tabs are never changed.
    const Case cases[] = {
        {"line breaks between words", "<P>\r\nHello\r\nworld</P>", "<P> Hello world</P>"},
        {"blank run", "a    b", "a b"},
        {"blank then line break", "a \r\nb", "a  b"},
        {"two line breaks", "a\r\n\r\nb", "a  b"},
        {"tag over lines kept", "<A\r\n  HREF=\"x\">  y", "<A\r\n  HREF=\"x\"> y"},
        {"braces kept", "p {\r\n  color: red;\r\n}\r\n<b>", "p {\r\n  color: red;\r\n} <b>"},
        {"leading line break gives one blank", "\r\nx", " x"},
        {"tabs are text", "a\t\tb", "a\t\tb"},
        {"empty", "", ""},
        {"unclosed tag keeps rest", "a  <b  \r\n c", "a <b  \r\n c"},
    };
    // CompactMarkup returns an optional, and value() throws if it is empty.
    for (const Case& c : cases) EXPECT_EQ(CompactMarkup(c.in).value(), c.out) << c.name;
}

TEST(StripTags, Cases) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // A lone '>' and an unclosed '<' with everything after it are kept; comments are removed like
    // tags.
    const Case cases[] = {
        {"simple", "Hello <B>world</B> today", "Hello world today"},
        {"no tags", "plain &eacute; text", "plain &eacute; text"},
        {"comment", "a<!-- x -->b", "ab"},
        {"unclosed keeps rest", "x <B>y</B> <B", "x y <B"},
        {"lone gt stays", "a > b <i>c", "a > b c"},
        {"only tags", "<p><br>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StripTags(c.in), c.out) << c.name;
}

class CompactionCommandTest : public test::DocumentFixture {
protected:
    test::FakePrompt prompt;
    test::FakeProgress progress;
};

TEST_F(CompactionCommandTest, OneUndoStepRestoresTheText) {
    const std::string original = "<P>\r\nHello\r\nworld</P>";
    Load(original);
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(RunCompaction(doc, prompt, &progress));
    EXPECT_EQ(Text(), "<P> Hello world</P>");
    EXPECT_TRUE(buffer.Modified());
    ExpectConverterClasses();
    // 21 is the byte length of the original text: 3 + 2 + 5 + 2 + 5 + 4.
    EXPECT_EQ(progress.caption, "  21 octets.");
    // The first message is the confirmation question and the second is the completion notice.
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].first, "Le compactage des balises est termin\xe9.");
    doc.Undo();
    EXPECT_EQ(Text(), original);
}

// A "No" answer, then a progress that asks to stop: both calls return false, and neither changes
// the text or adds an undo step.
TEST_F(CompactionCommandTest, DeclinedOrStoppedLeavesTheDocument) {
    Load("a  b");
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(RunCompaction(doc, prompt, &progress));
    test::FakeProgress stopping(1);
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_FALSE(RunCompaction(doc, prompt, &stopping));
    EXPECT_EQ(Text(), "a  b");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(CompactionCommandTest, AlwaysRecordsAStepEvenWhenNothingChanged) {
    Load("<b>x</b>");
    prompt.QueueAnswer(Answer::Yes);
    RunCompaction(doc, prompt, nullptr);
    EXPECT_TRUE(doc.UndoPossible());
}

TEST_F(CompactionCommandTest, TagRemovalOnSelectionIsOneStep) {
    Load("Hi Hello <B>world</B> today!");
    // Covers from "Hello" through "today", leaving "Hi " and "!" outside the selection.
    Select(3, 24);
    EXPECT_TRUE(RunTagRemoval(doc, prompt));
    EXPECT_EQ(Text(), "Hi Hello world today!");
    ExpectConverterClasses();
    doc.Undo();
    EXPECT_EQ(Text(), "Hi Hello <B>world</B> today!");
}

TEST_F(CompactionCommandTest, TagRemovalWithoutTagsInformsAndChangesNothing) {
    Load("no tags here");
    Select(0, 7);
    EXPECT_FALSE(RunTagRemoval(doc, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Aucune balise \xe0 supprimer.");
    EXPECT_FALSE(doc.UndoPossible());
}

TEST_F(CompactionCommandTest, BlankSelectionAsksForTheWholeDocument) {
    Load("<p>a</p>  <i>b</i>");
    // A selection of blanks alone makes the command ask about the whole document. "No" changes
    // nothing, while "Yes" strips every tag in the text.
    Select(8, 2); // only blanks
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(RunTagRemoval(doc, prompt));
    EXPECT_EQ(Text(), "<p>a</p>  <i>b</i>");
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_TRUE(RunTagRemoval(doc, prompt));
    EXPECT_EQ(Text(), "a  b");
}

TEST_F(CompactionCommandTest, TagRemovalOfOnlyTagsDeletesTheSelection) {
    Load("x<br><hr>y");
    // When the selection holds only tags, removing them deletes the selection outright.
    Select(1, 8);
    EXPECT_TRUE(RunTagRemoval(doc, prompt));
    EXPECT_EQ(Text(), "xy");
}

} // namespace
} // namespace qm
