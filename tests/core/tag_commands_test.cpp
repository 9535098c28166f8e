/*
 * Tests the tag command table and running its commands on a fixture document. The tests cover
 * wrapping or replacing the selection, colouring a comment, and repeating shared.lastCommand as
 * one undo step, across pieces and encodings. They also cover the font colour command through a
 * fake chooser, the text built for quick images and links, and the prompt that offers to move the
 * caret into the head. Most editing tests check the text and the selection, then undo and check
 * the original text.
 */
#include "text/tag_commands.h"

#include "document_fixture.h"
#include "fake_text_services.h"
#include "text/attribute_readers.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

using test::DocumentFixture;

// Each menu caption appears once, and a command is UndoWrap exactly when it has an end text. The
// table is pinned at 42 distinct captions, so adding or removing a command changes this test.
// PaletteDefaultCommand returns null for a caption with no default.
TEST(CommonTagCommands, MenuItemsAreUniqueAndKindsFollowTheEndText) {
    std::set<std::string_view> items;
    for (const TagCommand& command : CommonTagCommands()) {
        EXPECT_TRUE(items.insert(command.menu.menuItem).second) << command.menu.menuItem;
        EXPECT_EQ(command.kind, command.endText.empty() ? UndoInsert : UndoWrap)
            << command.menu.menuItem;
    }
    EXPECT_EQ(items.size(), 42u);
    EXPECT_EQ(PaletteDefaultCommand("Paragraphe")->startText, "<P>");
    EXPECT_EQ(PaletteDefaultCommand("Nouvelle ligne")->startText, "<BR>");
    EXPECT_EQ(PaletteDefaultCommand("Style de titre"), nullptr);
}

class TagCommandTest : public DocumentFixture {
  protected:
    // A failed ASSERT here returns from Run only. The calling test then goes on, and its later
    // checks fail as well.
    void Run(const char* menuItem) {
        const TagCommand* command = FindTagCommand(menuItem);
        ASSERT_NE(command, nullptr) << menuItem;
        RunTagCommand(doc, *command);
    }
};

// Traced: Gras1 at caret 2 inserts "<B></B>" and leaves the caret between the tags at 2+3=5. BR11
// replaces "bc" and puts the caret after "<BR>" at 1+4=5. mnuJustifier at caret 4 puts it after
// the 33-character start tag, at 37.
TEST_F(TagCommandTest, WrapsOrReplacesTheSelection) {
    const struct {
        const char* item;
        int selStart, selLength;
        const char* text;
        int newStart, newLength;
    } cases[] = {
        {"Gras1", 2, 0, "ab<B></B>cd", 5, 0},
        {"Gras1", 0, 2, "<B>ab</B>cd", 3, 2},
        {"BR11", 1, 2, "a<BR>d", 5, 0},
        {"Pmenu11", 0, 4, "<P>", 3, 0},
        {"mnuJustifier", 4, 0, "abcd<DIV STYLE=\"text-align:justify;\"></DIV>", 37, 0},
    };
    for (const auto& c : cases) {
        Load("abcd");
        Select(c.selStart, c.selLength);
        Run(c.item);
        EXPECT_EQ(Text(), c.text) << c.item;
        EXPECT_EQ(buffer.SelStart(), c.newStart) << c.item;
        EXPECT_EQ(buffer.SelLength(), c.newLength) << c.item;
        // Each plain command records exactly one piece in the last command.
        EXPECT_EQ(shared.lastCommand.starts.size(), 1u);
        doc.Undo();
        EXPECT_EQ(Text(), "abcd") << c.item;
    }
}

// The selection "a-->b" already holds a comment end. The comment classes ('2') therefore cover
// "<!-- a-->" only, nine characters from offset 2. The rest, including the added " -->", stays
// plain ('0').
TEST_F(TagCommandTest, CommentOnASelectionHoldingACommentEndColoursUpToIt) {
    Load("x a-->b y");
    Select(2, 5);
    Run("Commentaire1");
    EXPECT_EQ(Text(), "x <!-- a-->b --> y");
    // Comment up to the selection's own "-->", plain text after it.
    EXPECT_EQ(Classes(), "002222222220000000");
    ExpectConverterClasses();
}

TEST_F(TagCommandTest, RepeatReplaysAMultiPieceCommandAsOneStep) {
    Load("ab\r\n", 4);
    // Only the first piece passes true as its last argument. The later pieces join the same last
    // command, which ends up holding three starts.
    doc.InsertMarkup("<TABLE>\r\n", {}, UndoInsert, true, true);
    doc.InsertMarkup("<TR><TD></TD></TR>\r\n", {}, UndoInsert, true, false);
    doc.InsertMarkup("</TABLE>\r\n", {}, UndoInsert, true, false);
    const std::string table = "<TABLE>\r\n<TR><TD></TD></TR>\r\n</TABLE>\r\n";
    EXPECT_EQ(Text(), "ab\r\n" + table);
    ASSERT_TRUE(CanRepeatLastCommand(shared.lastCommand));

    // The whole three-piece table is inserted again. One Undo removes the repeat and a second Undo
    // removes the first table.
    RepeatLastCommand(doc, shared.lastCommand);
    EXPECT_EQ(Text(), "ab\r\n" + table + table);
    EXPECT_EQ(shared.lastCommand.starts.size(), 3u);
    doc.Undo();
    EXPECT_EQ(Text(), "ab\r\n" + table);
    doc.Undo();
    EXPECT_EQ(Text(), "ab\r\n");
}

TEST_F(TagCommandTest, RepeatOfWrappingPiecesIsOneStepToo) {
    Load("one two");
    // The two pieces are added directly and nest in order, with the link outside and the bold
    // inside.
    shared.lastCommand.Add("<A HREF=\"x\">", "</A>", TextEncoding::Windows1252);
    shared.lastCommand.Add("<B>", "</B>", TextEncoding::Windows1252);
    const struct {
        int selStart, selLength;
        const char* text;
        // Traced: for "two" at 4 the new start is 4 plus the 12 characters of the link start tag
        // plus the 3 of "<B>", which gives 19. For caret 3 it gives 18.
        int newStart, newLength;
    } cases[] = {
        {4, 3, "one <A HREF=\"x\"><B>two</B></A>", 19, 3},
        {3, 0, "one<A HREF=\"x\"><B></B></A> two", 18, 0},
    };
    for (const auto& c : cases) {
        Load("one two");
        // The history is cleared, so UndoPossible turning false after one Undo proves the repeat
        // was a single step.
        doc.ClearHistory();
        Select(c.selStart, c.selLength);
        RepeatLastCommand(doc, shared.lastCommand);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(buffer.SelStart(), c.newStart);
        EXPECT_EQ(buffer.SelLength(), c.newLength);
        ExpectConverterClasses();
        // The repeat must be recorded as its own pieces, not as a whole-text snapshot.
        EXPECT_NE(doc.Ring().UndoCurrent().kind, UndoWholeText);
        doc.Undo();
        EXPECT_EQ(Text(), "one two");
        EXPECT_EQ(buffer.SelStart(), c.selStart);
        EXPECT_EQ(buffer.SelLength(), c.selLength);
        EXPECT_FALSE(doc.UndoPossible());
        doc.Redo();
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(buffer.SelStart(), c.newStart);
        EXPECT_EQ(buffer.SelLength(), c.newLength);
    }
}

// The last command keeps its texts in the encoding it was written in and is
// converted when repeated in a document of the other encoding.
TEST_F(TagCommandTest, RepeatConvertsBetweenEncodings) {
    // A UTF-8 format with LF line ends. The default format used by {} is the other encoding.
    const DocumentFormat utf8{TextEncoding::Utf8, false, LineEndStyle::Lf};
    buffer.SetFormat(utf8);
    Load("", 0);
    // Written in UTF-8, the title holds two multibyte sequences. Repeated in the default format,
    // one becomes a single byte and the other a numeric character reference. Repeated in UTF-8,
    // both stay as written.
    doc.InsertMarkup("<P TITLE=\"\xc3\xa9 \xce\xbb\">", "</P>", UndoInsert, true, true);
    const struct {
        DocumentFormat format;
        const char* text;
    } repeats[] = {
        {{}, "<P TITLE=\"\xe9 &#955;\"></P>"},
        {utf8, "<P TITLE=\"\xc3\xa9 \xce\xbb\"></P>"},
    };
    for (const auto& r : repeats) {
        buffer.SetFormat(r.format);
        Load("", 0);
        RepeatLastCommand(doc, shared.lastCommand);
        EXPECT_EQ(Text(), r.text);
    }
    buffer.SetFormat({});
    Load("", 0);
    // The reverse direction: a single byte written in the default format comes back as a two-byte
    // sequence in UTF-8.
    doc.InsertMarkup("<B TITLE=\"\xe9\">", "</B>", UndoInsert, true, true);
    buffer.SetFormat(utf8);
    Load("", 0);
    RepeatLastCommand(doc, shared.lastCommand);
    EXPECT_EQ(Text(), "<B TITLE=\"\xc3\xa9\"></B>");
}

class FontColourTest : public DocumentFixture {
  protected:
    // The fake chooser records the preset passed on each call and returns queued answers. With
    // none queued, as in the cancelling test, nothing is written.
    test::FakeColourChooser chooser;
};

// If the selection holds a colour, either "#" with six hex digits or six hex digits alone, only
// those digits are replaced, in upper case, and the old colour is offered as the preset. Otherwise
// the selection or caret is wrapped in a quoted FONT COLOR element with no preset. "ab#12" has too
// few digits after its hash to count.
TEST_F(FontColourTest, ReplacesASelectedValueOrWrapsInAFontElement) {
    const ColourValue chosen = MakeColour(0x12, 0xAB, 0x0F);
    const struct {
        const char* name;
        const char* text;
        int selStart, selLength;
        std::optional<ColourValue> preset;
        const char* result;
    } cases[] = {
        {"value with hash", "C=#ff00aa>", 2, 7, MakeColour(0xFF, 0x00, 0xAA), "C=#12AB0F>"},
        {"hash inside a longer selection", "<FONT COLOR=#0000Ff>x", 0, 13, MakeColour(0, 0, 0xFF),
         "<FONT COLOR=#12AB0F>x"},
        {"six digits, no hash", "ff00aa", 0, 6, MakeColour(0xFF, 0x00, 0xAA), "12AB0F"},
        {"not hexadecimal after the hash", "#ggg000", 0, 7, std::nullopt,
         "<FONT COLOR=\"#12AB0F\">#ggg000</FONT>"},
        {"hash too near the end", "ab#12", 0, 5, std::nullopt,
         "<FONT COLOR=\"#12AB0F\">ab#12</FONT>"},
        {"plain word", "word", 0, 4, std::nullopt, "<FONT COLOR=\"#12AB0F\">word</FONT>"},
        {"no selection", "ab", 1, 0, std::nullopt, "a<FONT COLOR=\"#12AB0F\"></FONT>b"},
    };
    for (const auto& c : cases) {
        Load(c.text);
        Select(c.selStart, c.selLength);
        chooser.presets.clear();
        chooser.answers = {chosen};
        FontColourCommand(doc, chooser);
        EXPECT_EQ(Text(), c.result) << c.name;
        // The chooser is asked exactly once per run, whichever path is taken.
        ASSERT_EQ(chooser.presets.size(), 1u) << c.name;
        EXPECT_EQ(chooser.presets[0], c.preset) << c.name;
        doc.Undo();
        EXPECT_EQ(Text(), c.text) << c.name;
    }
}

TEST_F(FontColourTest, CancellingChangesNothing) {
    // Both no selection and the whole "#ABCDEF" selected are cancelled without a change or an undo
    // step.
    for (const int selLength : {0, 7}) {
        Load("#ABCDEF");
        Select(0, selLength);
        FontColourCommand(doc, chooser);
        EXPECT_EQ(Text(), "#ABCDEF");
        EXPECT_FALSE(doc.UndoPossible());
    }
}

// The source is always quoted with BORDER=0. A "WxH" size, with or without blanks around the x,
// adds WIDTH and HEIGHT. A missing side or a text without numbers leaves that attribute out.
TEST(QuickImageText, TakesWidthAndHeightFromTheSizeText) {
    const std::pair<const char*, const char*> cases[] = {
        {"120x80", "<IMG SRC=\"a b.gif\" BORDER=0 WIDTH=120 HEIGHT=80>"},
        {"", "<IMG SRC=\"a b.gif\" BORDER=0>"},
        {"x80", "<IMG SRC=\"a b.gif\" BORDER=0 HEIGHT=80>"},
        {"120 x 80", "<IMG SRC=\"a b.gif\" BORDER=0 WIDTH=120 HEIGHT=80>"},
        {"unknown", "<IMG SRC=\"a b.gif\" BORDER=0>"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(QuickImageText("a b.gif", size), text);
}

TEST_F(TagCommandTest, QuickInsertionsStopOnAnEmptyReference) {
    Load("see here");
    Select(4, 4);
    // The selected "here" becomes the link text.
    QuickLink(doc, "page.html");
    EXPECT_EQ(Text(), "see <A HREF=\"page.html\">here</A>");
    // An empty reference makes both quick commands do nothing, so the text keeps the first link.
    QuickImage(doc, "", "1x1");
    QuickLink(doc, "");
    EXPECT_EQ(Text(), "see <A HREF=\"page.html\">here</A>");
}

// The question comes only when both "<HEAD>" and "</HEAD>" are present, matched without case
// ("</Head>"). A Yes moves the caret to the end tag's start: 6 + 6 + 2 = 14. A No or no question
// leaves the caret at 1. The result is true only after a Yes.
TEST_F(TagCommandTest, HeadQuestionOnlyWithBothHeadMarkers) {
    const struct {
        const char* name;
        const char* text;
        Answer answer;
        bool asked;
        int caret;
    } cases[] = {
        {"yes moves before the end tag", "<html><head>\r\n</Head><body>", Answer::Yes, true, 14},
        {"no keeps the caret", "<HEAD></HEAD>x", Answer::No, true, 1},
        {"no head", "<html><body>", Answer::Yes, false, 1},
        {"head never closed", "<HEAD><TITLE>", Answer::Yes, false, 1},
    };
    for (const auto& c : cases) {
        Load(c.text, 1);
        test::FakePrompt prompt;
        prompt.QueueAnswer(c.answer);
        const bool moved = OfferHeadPlacement(buffer, prompt);
        EXPECT_EQ(prompt.shown.size(), c.asked ? 1u : 0u) << c.name;
        EXPECT_EQ(moved, c.asked && c.answer == Answer::Yes) << c.name;
        EXPECT_EQ(buffer.Caret(), c.caret) << c.name;
    }
    Load("a\r\n<p></HEAD>");
    // With false the caret lands just past the marker: "</HEAD>" starts at 6 and is 7 long, which
    // gives 13.
    MoveCaretToMarker(buffer, "</HEAD>", false);
    EXPECT_EQ(buffer.Caret(), 13);
}

} // namespace
} // namespace qm
