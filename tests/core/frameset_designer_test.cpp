// The frameset designer's core: the frame tree and its sketch, the frame
// properties dialog's fields, the HTML written and its place in the page.

#include "dialogs/frames/frame_design.h"
#include "dialogs/frames/frame_properties_form.h"
#include "dialogs/frames/frame_sketch.h"
#include "dialogs/frames/frame_tree.h"
#include "dialogs/frames/frame_writer.h"
#include "dialogs/source_file_check.h"
#include "document_fixture.h"
#include "fake_platform.h"
#include "scripting/script_events.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using enum SplitDirection;

// 400 pixels of room on both sides once a splitter is taken.
FrameTree Sketch() {
    // The splitter is 3 pixels thick, as the SplitterRect width of 3 in the first tree test shows.
    return FrameTree(403, 303);
}

// A name and a source are what a frame needs for the written frameset to count as complete.
void Name(FrameNode& node, const std::string& name, const std::string& src) {
    node.properties.Name = name;
    node.properties.Src = src;
}

std::string Joined(const FramesetText& text) {
    return JoinElementLines(text.lines);
}

// --- The tree -------------------------------------------------------------

TEST(FrameTree, SplitHalvesTheCurrentFrameAndKeepsItsRecordOnTheFrameset) {
    FrameTree tree = Sketch();
    // The border is set on the root before it splits. It stays on the root, which becomes the
    // frameset, while both new frames get the defaults.
    tree.Root().properties.Border = 3;
    // A vertical split divides the width: 400 free pixels make frames of 200 at x 0 and x 203,
    // with the splitter from x 200 to x 203.
    ASSERT_TRUE(tree.Split(Vertical));
    const FrameNode& root = tree.Root();
    EXPECT_EQ(root.properties.Border, 3);
    EXPECT_EQ(root.first->properties, kDefaultFrameProperties);
    EXPECT_EQ(root.second->properties, kDefaultFrameProperties);
    EXPECT_EQ(&tree.Current(), root.first.get());
    EXPECT_EQ(tree.Rect(*root.first), (FrameRect{0, 0, 200, 303}));
    EXPECT_EQ(tree.Rect(*root.second), (FrameRect{203, 0, 200, 303}));
    EXPECT_EQ(tree.SplitterRect(root), (FrameRect{200, 0, 3, 303}));

    // The current frame is now the left 200 by 303 frame. Taking the 3-pixel splitter from 303
    // leaves 300, so the top half is 150 high.
    ASSERT_TRUE(tree.Split(Horizontal));
    EXPECT_EQ(tree.Rect(tree.Current()), (FrameRect{0, 0, 200, 150}));
    EXPECT_EQ(tree.SplitCount(Vertical), 1);
    EXPECT_EQ(tree.SplitCount(Horizontal), 1);
    EXPECT_EQ(tree.Leaves().size(), 3u);
}

TEST(FrameTree, OnlyTheRootSplitsWhenTooSmallForTwoShares) {
    // The smallest share of a 100-pixel root is 4: another frame needs 11
    // pixels to be cut in two.
    EXPECT_TRUE(SplitAllowed(false, 11, 100));
    // Ten pixels cannot hold two shares of 4 plus a 3-pixel splitter, which need 4 + 3 + 4 = 11.
    EXPECT_FALSE(SplitAllowed(false, 10, 100));
    EXPECT_TRUE(SplitAllowed(true, 0, 100));
    FrameTree tree(100, 50);
    ASSERT_TRUE(tree.Split(Vertical));
    // A vertical split of 100 pixels gives a left frame of 48, since (100 - 3) / 2 rounds down.
    // Moving the splitter 38 to the left leaves it 10 wide.
    tree.MoveSplitter(tree.Root(), -38);
    ASSERT_EQ(tree.Rect(tree.Current()).width, 10);
    // The frame is only 10 wide, too narrow to cut across, but its 50-pixel height can still be
    // split.
    EXPECT_FALSE(tree.CanSplit(Vertical));
    EXPECT_FALSE(tree.Split(Vertical));
    EXPECT_TRUE(tree.CanSplit(Horizontal));
    // One more pixel makes the frame 11 wide, which is enough for a vertical split.
    tree.MoveSplitter(tree.Root(), 1);
    EXPECT_TRUE(tree.Split(Vertical));
    // The root splits whatever its size.
    FrameTree tiny(2, 2);
    EXPECT_TRUE(tiny.Split(Horizontal));
    // A 2-pixel root cannot even hold the splitter, so the second frame is left with no height at
    // all.
    EXPECT_EQ(tiny.Rect(*tiny.Root().second).height, 0);
}

TEST(FrameTree, DeletingAFrameUndoesItsSplitAndTheFramesetStartsOver) {
    FrameTree tree = Sketch();
    tree.Split(Vertical);
    tree.Root().first->properties.Name = "gauche";
    tree.Split(Horizontal); // the left part, which keeps "gauche" as its frameset's
    // This splits the top frame of the left part, the current one after the horizontal split, and
    // brings the leaves to four.
    tree.Split(Vertical);
    EXPECT_EQ(tree.Leaves().size(), 4u);
    const FrameNode* left = tree.Root().first.get();
    tree.SetCurrent(*left->first->second); // a leaf below the left part
    // Deleting a leaf undoes its parent's split. The parent, left->first, becomes a leaf again and
    // is made current.
    tree.DeleteFrame();
    EXPECT_EQ(&tree.Current(), left->first.get());
    EXPECT_TRUE(tree.Current().IsLeaf());
    EXPECT_EQ(tree.SplitCount(Vertical), 1);
    EXPECT_EQ(tree.SplitCount(Horizontal), 1);
    // The current frame is now one half of the left part's horizontal split, so deleting it turns
    // the left part back into a leaf, and its record, still named "gauche", survives.
    tree.DeleteFrame();
    EXPECT_EQ(&tree.Current(), left);
    EXPECT_EQ(left->properties.Name, "gauche");
    EXPECT_EQ(tree.Leaves().size(), 2u);
    // A frame of the root's split: every split goes.
    tree.DeleteFrame();
    EXPECT_FALSE(tree.IsSplit());
    EXPECT_EQ(&tree.Current(), &tree.Root());
    tree.DeleteFrame(); // nothing split: nothing happens
    EXPECT_FALSE(tree.IsSplit());

    // DeleteFrameset undoes every split and also resets the root's record to the defaults, so the
    // spacing set here does not survive.
    tree.Root().properties.FrameSpacing = 9;
    tree.Split(Horizontal);
    tree.SetCurrent(tree.Root()); // not a leaf: ignored
    EXPECT_EQ(&tree.Current(), tree.Root().first.get());
    tree.DeleteFrameset();
    EXPECT_FALSE(tree.IsSplit());
    EXPECT_EQ(tree.Root().properties, kDefaultFrameProperties);
    EXPECT_EQ(&tree.Current(), &tree.Root());
}

TEST(FrameTree, SplitterMovesOnlyAsFarAsEveryFrameKeepsItsShare) {
    FrameTree tree = Sketch(); // one vertical split: smallest share 4 % of 400 = 16
    tree.Split(Vertical);
    FrameNode& root = tree.Root();
    // MoveSplitter returns how far the splitter actually moved. Here the first frame goes from 200
    // to 100.
    EXPECT_EQ(tree.MoveSplitter(root, -100), -100);
    EXPECT_EQ(root.firstSize, 100);
    // The first frame can shrink only to 16, so from 100 the move is clamped to -84.
    EXPECT_EQ(tree.MoveSplitter(root, -500), -84);
    EXPECT_EQ(root.firstSize, 16);
    // The second frame stops at 16, so the first frame grows to 400 - 16 = 384, a move of 368.
    EXPECT_EQ(tree.MoveSplitter(root, 500), 384 - 16);
    EXPECT_EQ(tree.Rect(*root.second).width, 16);

    // Two vertical splits: 4 % of 403 - 6. The inner left frame stands in
    // the way of the outer splitter.
    tree.MoveSplitter(root, -184); // left part 200
    tree.SetCurrent(*root.first);
    // The left part has 200 - 3 = 197 pixels to split, giving frames of 98 and 99.
    tree.Split(Vertical); // 98 | 99
    EXPECT_EQ(tree.Rect(*root.first->second).width, 99);
    // Moving the outer splitter left takes width from the inner right frame of 99. Its share of 4
    // % of 397 is 15, so only 84 of the 150 requested pixels move.
    EXPECT_EQ(tree.MoveSplitter(root, -150), -(99 - 15));
    EXPECT_EQ(tree.Rect(*root.first->second).width, 15);
    EXPECT_EQ(tree.MoveSplitter(*root.second, 5), 0); // a leaf has no splitter
}

TEST(FrameTree, ResizingKeepsEachShare) {
    FrameTree tree = Sketch();
    tree.Split(Horizontal);
    // The horizontal split gave 150 over 150, and moving the splitter up 50 leaves the top frame
    // 100 of 300.
    tree.MoveSplitter(tree.Root(), -50); // 100 of 300
    // After the resize there are 600 pixels to share, and 100 of 300 becomes 200 of 600. The label
    // then reads 33 percent.
    tree.Resize(806, 606);
    EXPECT_EQ(tree.Rect(*tree.Root().first), (FrameRect{0, 0, 806, 200}));
    EXPECT_EQ(ShareLabel(tree, *tree.Root().first), "33% V");
    // Split before the sketch was shown: halves once it has a size.
    FrameTree unsized(0, 0);
    unsized.Split(Vertical);
    unsized.Resize(403, 303);
    EXPECT_EQ(unsized.Rect(unsized.Current()), (FrameRect{0, 0, 200, 303}));
}

// --- The sketch -------------------------------------------------------------

TEST(FrameSketch, LabelsShowEachShareAndPointsFindFramesAndSplitters) {
    FrameTree tree = Sketch();
    // An unsplit root shows no share.
    EXPECT_EQ(ShareLabel(tree, tree.Root()), "");
    tree.Split(Vertical);
    // Moving the splitter left 100 gives a first frame at x 0 to 100, the splitter at 100 to 103
    // and a second frame from 103 to 403.
    tree.MoveSplitter(tree.Root(), -100); // 100 | 300
    tree.Split(Horizontal);               // the left part: 150 over 150
    const FrameNode& left = *tree.Root().first;
    EXPECT_EQ(ShareLabel(tree, *left.first), "50% V");
    // The last frame of a split takes what is left and shows "*", as the written ROWS and COLS
    // values do.
    EXPECT_EQ(ShareLabel(tree, *left.second), "*");
    EXPECT_EQ(ShareLabel(tree, *tree.Root().second), "*");
    EXPECT_EQ(SharePercent(100, 403), 25);
    EXPECT_EQ(SharePercent(1, 3), 0);
    EXPECT_EQ(SharePercent(2, 7), 50);

    // The left part is split at 150, with its splitter at y 150 to 153. So y 10 falls in its top
    // frame and y 160 in its bottom one.
    EXPECT_EQ(LeafAt(tree, 10, 10), left.first.get());
    EXPECT_EQ(LeafAt(tree, 10, 160), left.second.get());
    EXPECT_EQ(LeafAt(tree, 300, 10), tree.Root().second.get());
    // The point x 101 lies on the root's splitter, not in a frame, and x 500 lies outside the
    // sketch, so neither finds a leaf.
    EXPECT_EQ(LeafAt(tree, 101, 10), nullptr);
    EXPECT_EQ(LeafAt(tree, 500, 10), nullptr);
    // SplitterAt returns the split node whose splitter holds the point: the root's at x 101, the
    // left part's at y 151.
    EXPECT_EQ(SplitterAt(tree, 101, 10), &tree.Root());
    EXPECT_EQ(SplitterAt(tree, 50, 151), &left);
    EXPECT_EQ(SplitterAt(tree, 50, 10), nullptr);
}

// --- The HTML -------------------------------------------------------------------

TEST(FrameWriter, SplitsEachWayWithSharesAndFixedSizes) {
    // Each case makes one split, optionally moves its splitter and sets fixed sizes, then checks
    // the single FRAMESET tag that results.
    const struct {
        const char* name;
        SplitDirection direction;
        int firstFixed;
        int secondFixed;
        int move;
        const char* sizes;
    } cases[] = {
        {"columns at a quarter", Vertical, 0, 0, -100, "COLS=\"25%,*\""},
        {"rows at a half", Horizontal, 0, 0, 0, "ROWS=\"50%,*\""},
        {"fixed top", Horizontal, 100, 0, 0, "ROWS=\"100,*\""},
        {"fixed bottom", Horizontal, 0, 100, 0, "ROWS=\"*,100\""},
        {"first fixed wins", Vertical, 120, 80, 0, "COLS=\"120,*\""},
        {"a height does not size columns", Vertical, 0, 0, 0, "COLS=\"50%,*\""},
    };
    for (const auto& c : cases) {
        FrameTree tree = Sketch();
        tree.Split(c.direction);
        FrameNode& root = tree.Root();
        // Moving the splitter 100 to the left in the column case leaves the first frame 100 of
        // 400, written as 25%.
        tree.MoveSplitter(root, c.move);
        Name(*root.first, "menu", "menu.htm");
        Name(*root.second, "main", "main.htm");
        (c.direction == Horizontal ? root.first->properties.FixedHeight
                                   : root.first->properties.FixedWidth) = c.firstFixed;
        (c.direction == Horizontal ? root.second->properties.FixedHeight
                                   : root.second->properties.FixedWidth) = c.secondFixed;
        // In the vertical cases the first frame also gets a height, which must not show in COLS. A
        // fixed size counts only in the split's direction, and when both frames have one the first
        // frame's size is written.
        root.first->properties.FixedHeight += c.direction == Vertical ? 50 : 0;
        // With the third argument false, the text ends with the outer frameset's closing tag.
        const FramesetText text = WriteFrameset(tree, "", false);
        // The text counts as complete because every frame has both a name and a source.
        EXPECT_TRUE(text.complete) << c.name;
        EXPECT_EQ(Joined(text), std::string("<FRAMESET ") + c.sizes +
                                    ">\r\n"
                                    "  <FRAME NAME=\"menu\" SRC=\"menu.htm\">\r\n"
                                    "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n"
                                    "</FRAMESET>\r\n")
            << c.name;
    }
}

TEST(FrameWriter, NestedFramesetsTakeTheSplitFramesRecordAndOnlyTheOuterOneTheEvents) {
    FrameTree tree = Sketch();
    // The root's spacing and border, negative and zero included, go on the outer FRAMESET tag.
    tree.Root().properties.FrameSpacing = -1;
    tree.Root().properties.Border = 0;
    tree.Split(Vertical);
    FrameNode& left = *tree.Root().first;
    // The left frame's record is the one that becomes the inner FRAMESET's attributes once the
    // frame is split.
    left.properties.FrameBorder = false;
    left.properties.BorderColor = 0x0000FF; // red in the low byte
    tree.Split(Horizontal);
    Name(*left.first, "haut", "haut.htm");
    Name(*left.second, "bas", "bas.htm");
    TFrameProperties& right = tree.Root().second->properties;
    // The right leaf sets every frame field. The expected line shows the order NAME, SRC,
    // SCROLLING, MARGINWIDTH, MARGINHEIGHT, NORESIZE, FRAMEBORDER, BORDERCOLOR.
    right = {.FrameBorder = false,
             .BorderColor = 0x804020,
             .MarginWidth = 0,
             .MarginHeight = 5,
             .Name = "droite",
             .NoResize = true,
             .Scrolling = FrameScrolling::Yes,
             .Src = "d.htm"};
    // The events go on the outer FRAMESET only. With true, the text ends with a "<NOFRAMES>" line
    // in place of the outer closing tag, giving seven lines.
    const FramesetText text = WriteFrameset(tree, " onLoad=\"go()\"", true);
    EXPECT_TRUE(text.complete);
    ASSERT_EQ(text.lines.size(), 7u);
    // BORDERCOLOR writes the low byte first, so 0x804020 becomes "#204080".
    EXPECT_EQ(Joined(text),
              "<FRAMESET COLS=\"50%,*\" FRAMESPACING=-1 BORDER=0 onLoad=\"go()\">\r\n"
              "  <FRAMESET ROWS=\"50%,*\" FRAMEBORDER=\"No\" BORDERCOLOR=\"#FF0000\">\r\n"
              "    <FRAME NAME=\"haut\" SRC=\"haut.htm\">\r\n"
              "    <FRAME NAME=\"bas\" SRC=\"bas.htm\">\r\n"
              "  </FRAMESET>\r\n"
              "  <FRAME NAME=\"droite\" SRC=\"d.htm\" SCROLLING=\"Yes\" MARGINWIDTH=0 "
              "MARGINHEIGHT=5 NORESIZE FRAMEBORDER=\"No\" BORDERCOLOR=\"#204080\">\r\n"
              "<NOFRAMES>\r\n");

    // Without a name the text is incomplete and the line has no NAME. Margins of 10 and 16, the
    // values the margin boxes fall back to, are not written, but SCROLLING="No" still is.
    right.Name.clear();
    right.Scrolling = FrameScrolling::No;
    right.MarginWidth = 10;
    right.MarginHeight = 16;
    const FramesetText missing = WriteFrameset(tree, "", false);
    EXPECT_FALSE(missing.complete);
    // Index 5 is the right frame's line, after the outer tag, the inner frameset's four lines and
    // nothing else.
    EXPECT_EQ(missing.lines[5],
              "  <FRAME SRC=\"d.htm\" SCROLLING=\"No\" NORESIZE FRAMEBORDER=\"No\" "
              "BORDERCOLOR=\"#204080\">\r\n");
    EXPECT_FALSE(FrameDesignComplete(tree));
}

TEST(FrameWriter, FloatingFrameOfAnUnsplitPage) {
    // For a floating frame, SRC and NAME are written even when empty, the border colour and
    // NoResize never appear, and a percent width is written with a "%" sign.
    const struct {
        const char* name;
        TFrameProperties frame;
        const char* expected;
    } cases[] = {
        {"defaults", {.Name = "n", .Src = "a.htm"}, "<IFRAME SRC=\"a.htm\" NAME=\"n\">"},
        {"everything",
         {.FrameBorder = false,
          .BorderColor = 0x123456,
          .MarginWidth = 0,
          .MarginHeight = 4,
          .Name = "n",
          .NoResize = true,
          .Scrolling = FrameScrolling::No,
          .Src = "a.htm",
          .Width = 50,
          .WidthPercent = true,
          .Height = 200,
          .HeightPercent = false,
          .HSpace = 3,
          .VSpace = 7,
          .Align = FrameAlign::Right},
         "<IFRAME SRC=\"a.htm\" NAME=\"n\" SCROLLING=\"No\" MARGINWIDTH=0 MARGINHEIGHT=4 "
         "FRAMEBORDER=\"No\" ALIGN=right WIDTH=50% HEIGHT=200 VSPACE=7 HSPACE=3>"},
        {"top, yes",
         {.Name = "n", .Scrolling = FrameScrolling::Yes, .Src = "a", .Align = FrameAlign::Top},
         "<IFRAME SRC=\"a\" NAME=\"n\" SCROLLING=\"Yes\" ALIGN=top>"},
        {"middle", {.Align = FrameAlign::Middle}, "<IFRAME SRC=\"\" NAME=\"\" ALIGN=middle>"},
        {"bottom", {.Align = FrameAlign::Bottom}, "<IFRAME SRC=\"\" NAME=\"\" ALIGN=bottom>"},
        {"left", {.Align = FrameAlign::Left}, "<IFRAME SRC=\"\" NAME=\"\" ALIGN=left>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingFrameStartTag(c.frame), c.expected) << c.name;
}

// --- The properties dialog ----------------------------------------------------------

TEST(FrameProperties, BoxRules) {
    // Each rule takes a box's typed text and returns what the box keeps. The margins fall back to
    // 16 and 10, are capped at 32767 and trimmed. Fixed sizes and spaces keep nothing for zero,
    // negative or too large values. Frame spacing accepts negatives and falls back to 2, and the
    // border falls back to 8 but keeps 0.
    const struct {
        std::string (*rule)(std::string_view);
        const char* typed;
        const char* kept;
    } cases[] = {
        {MarginHeightText, "-1", "16"},
        {MarginHeightText, "x", "16"},
        {MarginHeightText, "0", "0"},
        {MarginHeightText, "40000", "32767"},
        {MarginWidthText, "", "10"},
        {MarginWidthText, " 7 ", "7"},
        {FixedSizeText, "0", ""},
        {FixedSizeText, "10000", ""},
        {FixedSizeText, "100", "100"},
        {FixedSizeText, "-3", ""},
        {SpaceText, "0", ""},
        {SpaceText, "1", "1"},
        {FrameSpacingText, "-5", "-5"},
        {FrameSpacingText, "a", "2"},
        {FramesetBorderText, "-1", "8"},
        {FramesetBorderText, "0", "0"},
        {FramesetBorderText, "", "8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule(c.typed), c.kept) << c.typed;
    // A percent value of 150 is refused, the same number in pixels is kept, and zero keeps
    // nothing.
    EXPECT_EQ(FloatingSizeText("150", true), "");
    EXPECT_EQ(FloatingSizeText("150", false), "150");
    EXPECT_EQ(FloatingSizeText("0", false), "");
}

TEST(FrameProperties, EachModeStoresOnlyTheFieldsItShows) {
    FrameFieldTexts typed = FieldTextsOf(kDefaultFrameProperties);
    EXPECT_EQ(typed.marginHeight, "16");
    EXPECT_EQ(typed.fixedWidth, "");
    typed.src = "a.htm";
    typed.name = "a";
    typed.noResize = true;
    typed.frameBorder = false;
    typed.borderColour = 0xFF;
    typed.fixedWidth = "120";
    typed.width = "300";
    typed.widthPercent = false;
    typed.align = FrameAlign::Middle;
    typed.frameSpacing = "-4";
    typed.border = "x";

    TFrameProperties frame;
    // Frame mode keeps the source, name, NoResize, frame border, colour and fixed width. The
    // floating size, alignment and frameset fields are dropped.
    StoreFieldTexts(typed, FrameDialogMode::Frame, frame);
    EXPECT_EQ(frame, (TFrameProperties{.FrameBorder = false,
                                       .BorderColor = 0xFF,
                                       .Name = "a",
                                       .NoResize = true,
                                       .Src = "a.htm",
                                       .FixedWidth = 120}));
    TFrameProperties floating;
    // Floating mode keeps the width and alignment but drops the colour, NoResize and fixed width.
    StoreFieldTexts(typed, FrameDialogMode::FloatingFrame, floating);
    EXPECT_EQ(floating, (TFrameProperties{.FrameBorder = false,
                                          .Name = "a",
                                          .Src = "a.htm",
                                          .Width = 300,
                                          .WidthPercent = false,
                                          .Align = FrameAlign::Middle}));
    TFrameProperties set;
    // Frameset mode keeps only the border settings, the colour and the spacing. The unreadable
    // border text "x" falls back to 8.
    StoreFieldTexts(typed, FrameDialogMode::Frameset, set);
    EXPECT_EQ(set,
              (TFrameProperties{
                  .FrameBorder = false, .BorderColor = 0xFF, .FrameSpacing = -4, .Border = 8}));
    // What was stored shows again as it was kept.
    EXPECT_EQ(FieldTextsOf(floating).width, "300");
    EXPECT_EQ(FieldTextsOf(set).frameSpacing, "-4");

    // PartsOf tells which groups of the dialog each mode shows.
    EXPECT_TRUE(PartsOf(FrameDialogMode::Frame).fixedSize);
    EXPECT_FALSE(PartsOf(FrameDialogMode::FloatingFrame).borderColour);
    EXPECT_TRUE(PartsOf(FrameDialogMode::Frameset).framesetPage);
    EXPECT_FALSE(PartsOf(FrameDialogMode::Frameset).framePages);
}

TEST(FrameProperties, OkNeedsSourceAndIdentifierAndAsksForAMissingFile) {
    test::TempFolder folder;
    folder.Write("menu.htm", "x");
    const std::string document = folder.Path("page.htm");
    test::FakePrompt prompt;
    FrameFieldTexts texts;
    texts.src = "menu.htm";
    // A name of only a space and punctuation leaves nothing once cleaned, so OK is refused with
    // one message.
    texts.name = " ! ";
    EXPECT_FALSE(AcceptFrameFields(texts, FrameDialogMode::Frame, prompt, document));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez sp\xe9"
                                     "cifier un FICHIER SOURCE et un NOM "
                                     "IDENTIFICATEUR au cadre.");
    // The name's spaces are dropped and its high bytes become plain letters. The cleaned text is
    // written back into the fields.
    texts.name = "mon cadre \xe9t\xe9";
    // "menu.htm" exists beside "page.htm", so no question about the source is asked.
    EXPECT_TRUE(AcceptFrameFields(texts, FrameDialogMode::FloatingFrame, prompt, document));
    EXPECT_EQ(texts.name, "moncadreete");
    texts.src = "manque.htm";
    // The source file does not exist, so the prompt asks the missing-source question, and the
    // queued No answer refuses OK.
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(AcceptFrameFields(texts, FrameDialogMode::Frame, prompt, document));
    EXPECT_EQ(prompt.shown.back().first, std::string(kMissingSourceQuestion));
    // The frameset page has no source.
    FrameFieldTexts set;
    EXPECT_TRUE(AcceptFrameFields(set, FrameDialogMode::Frameset, prompt, document));
}

// --- Into the page ---------------------------------------------------------------

class FrameInsertion : public test::DocumentFixture {
  protected:
    // Two frames side by side at a half, named and with sources.
    static FrameTree TwoColumns() {
        FrameTree tree = Sketch();
        tree.Split(Vertical);
        Name(*tree.Root().first, "menu", "menu.htm");
        Name(*tree.Root().second, "main", "main.htm");
        return tree;
    }
    // A single Undo must bring back both the text and the selection and leave nothing more to
    // undo, so each insertion is one undo step.
    void ExpectOneUndoRestores(const std::string& before, int selStart, int selLength) {
        doc.Undo();
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(buffer.SelStart(), selStart);
        EXPECT_EQ(buffer.SelLength(), selLength);
        EXPECT_FALSE(doc.UndoPossible());
    }
    // The closing tag is left out so that each case appends whatever follows it.
    static constexpr const char* kFrames = "<FRAMESET COLS=\"50%,*\">\r\n"
                                           "  <FRAME NAME=\"menu\" SRC=\"menu.htm\">\r\n"
                                           "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n";
};

TEST_F(FrameInsertion, TheBodyBecomesTheNoFramesContent) {
    const std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n"
                             "<BODY BGCOLOR=\"#FFFFFF\">\r\n<P>texte</P>\r\n</BODY>\r\n</HTML>\r\n";
    Load(page);
    Select(40, 5);
    // The FRAMESET goes after "</HEAD>" with the events on its tag. The whole BODY, tags included,
    // moves inside NOFRAMES, and the closing tags come before "</HTML>".
    InsertFrameDesign(doc, TwoColumns(), " onUnload=\"f()\"");
    EXPECT_EQ(Text(), "<HTML>\r\n<HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n"
                      "<FRAMESET COLS=\"50%,*\" onUnload=\"f()\">\r\n"
                      "  <FRAME NAME=\"menu\" SRC=\"menu.htm\">\r\n"
                      "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n"
                      "<NOFRAMES>\r\n"
                      "<BODY BGCOLOR=\"#FFFFFF\">\r\n<P>texte</P>\r\n</BODY>\r\n"
                      "</NOFRAMES>\r\n</FRAMESET>\r\n</HTML>\r\n");
    ExpectOneUndoRestores(page, 40, 5);

    // In a UTF-8 page the accented source grows on its way in: the closing
    // lines still follow the body's end.
    buffer.SetFormat({TextEncoding::Utf8, false, LineEndStyle::CrLf});
    const std::string utf8Page = "<BODY>\r\n\xc3\xa9t\xc3\xa9\r\n</BODY>";
    Load(utf8Page);
    // The history is cleared so that the single-undo check sees only this insertion.
    doc.ClearHistory();
    FrameTree tree = TwoColumns();
    tree.Root().first->properties.Src = "\xe9t\xe9.htm";
    InsertFrameDesign(doc, tree, "");
    EXPECT_EQ(Text(), "<FRAMESET COLS=\"50%,*\">\r\n"
                      "  <FRAME NAME=\"menu\" SRC=\"\xc3\xa9t\xc3\xa9.htm\">\r\n"
                      "  <FRAME NAME=\"main\" SRC=\"main.htm\">\r\n"
                      "<NOFRAMES>\r\n<BODY>\r\n\xc3\xa9t\xc3\xa9\r\n</BODY>\r\n"
                      "</NOFRAMES>\r\n</FRAMESET>");
    ExpectOneUndoRestores(utf8Page, 0, 0);
}

TEST_F(FrameInsertion, WithoutABodyTheFramesetFollowsTheHead) {
    // With a HEAD, the frameset goes on a new line after "</HEAD>" and pushes the rest of that
    // line down. Without one, it goes at the caret. A BODY without its end, or with an "</BODY>"
    // before it, is left in place after the frameset.
    const struct {
        const char* name;
        std::string page;
        int caret;
        std::string expected;
    } cases[] = {
        {"head on its own lines", "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n</HTML>", 0,
         std::string("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n") + kFrames + "</FRAMESET>\r\n</HTML>"},
        {"head followed on its line", "<HEAD></HEAD><P>", 0,
         std::string("<HEAD></HEAD>\r\n") + kFrames + "</FRAMESET>\r\n<P>"},
        {"no head: at the caret", "avant\r\napr\xe8s", 7,
         std::string("avant\r\n") + kFrames + "</FRAMESET>\r\napr\xe8s"},
        // An unclosed body is no body to keep: none of it is lost.
        {"body without its end", "<HEAD></HEAD>\r\n<BODY>\r\n<P>fin", 0,
         std::string("<HEAD></HEAD>\r\n") + kFrames + "</FRAMESET>\r\n<BODY>\r\n<P>fin"},
        {"end before the body", "<!-- </BODY> -->\r\n<BODY>\r\nx", 18,
         std::string("<!-- </BODY> -->\r\n") + kFrames + "</FRAMESET>\r\n<BODY>\r\nx"},
    };
    for (const auto& c : cases) {
        Load(c.page, c.caret);
        doc.ClearHistory();
        InsertFrameDesign(doc, TwoColumns(), "");
        EXPECT_EQ(Text(), c.expected) << c.name;
        ExpectOneUndoRestores(c.page, c.caret, 0);
    }
}

TEST_F(FrameInsertion, AnUnsplitPageWrapsTheSelectionInAFloatingFrame) {
    Load("<P>contenu</P>");
    Select(3, 7);
    FrameTree tree = Sketch();
    test::FakePrompt prompt;
    // The unsplit root has no name or source yet, so the design is refused with the message for
    // all frames.
    EXPECT_FALSE(AcceptFrameDesign(tree, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].first, "Veuillez sp\xe9"
                                     "cifier un FICHIER SOURCE et un NOM "
                                     "IDENTIFICATEUR pour chacun des cadres.");
    Name(tree.Root(), "f", "f.htm");
    EXPECT_TRUE(AcceptFrameDesign(tree, prompt));
    InsertFrameDesign(doc, tree, " onLoad=\"x()\"");
    // The selected text becomes the IFRAME's content. The event text passed in is not written for
    // a floating frame.
    EXPECT_EQ(Text(), "<P><IFRAME SRC=\"f.htm\" NAME=\"f\">contenu</IFRAME></P>");
    ExpectOneUndoRestores("<P>contenu</P>", 3, 7);
}

TEST(FrameDesign, PropertiesCommandsOpenTheRightRecordAndMode) {
    FrameTree tree = Sketch();
    // While nothing is split, the frame command edits the root as a floating frame. After a split
    // it edits the current leaf in Frame mode, while the frameset command always opens the root's
    // record.
    EXPECT_EQ(FramePropertiesOf(tree).mode, FrameDialogMode::FloatingFrame);
    EXPECT_EQ(FramesetPropertiesOf(tree).record, &tree.Root());
    tree.Split(Horizontal);
    EXPECT_EQ(FramePropertiesOf(tree).mode, FrameDialogMode::Frame);
    EXPECT_EQ(FramePropertiesOf(tree).record, tree.Root().first.get());
    EXPECT_EQ(FramesetPropertiesOf(tree).mode, FrameDialogMode::Frameset);
    EXPECT_EQ(FramesetPropertiesOf(tree).record, &tree.Root());

    EventsModel events;
    OfferFramesetEvents(events);
    int offered = 0;
    for (bool enabled : events.enabled)
        offered += enabled ? 1 : 0;
    // Fourteen events are offered for a frameset: unloading is among them, key events are not.
    EXPECT_EQ(offered, 14);
    EXPECT_TRUE(events.enabled[ScriptEventNumber("onUnload") - 1]);
    EXPECT_FALSE(events.enabled[ScriptEventNumber("onKeyDown") - 1]);
}

} // namespace
} // namespace qm
