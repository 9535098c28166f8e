// The list commands: what they take from the selection, the quick list
// made from selected lines, and the list written as one undo step.

#include "dialogs/lists/list_element_commands.h"
#include "dialogs/lists/list_reader.h"
#include "document_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using ListCommandTest = test::DocumentFixture;

// Each case loads its text, selects from selStart for selLength (kAll meaning the whole text) and
// calls PrepareListCommand with DL as the fallback name and the case's optional re-edit name. It
// then checks the chosen name, whether an existing list was found, whether a quick list is
// offered, the tag text handed over, where the selection ends up, and that the text itself is
// untouched.
TEST_F(ListCommandTest, HandOver) {
    struct Case {
        const char* name;
        const char* text;
        int selStart;
        int selLength;
        std::optional<ListName> reedit;
        ListName expectedName;
        bool found;
        bool quick;
        const char* tagText;
        int newStart;
        int newLength;
    };
    constexpr int kAll = -1;
    const ListName ul = ListName::UL;
    const ListName ol = ListName::OL;
    // Worked selections: in "ab <ul><li>x</UL> cd" the list starts after the three characters "ab
    // " and spans 14, so the selection becomes 3, 14. A start tag with no end tag finds nothing
    // and collapses the selection to 3, 0 at the list's start. A re-edit name of UL passes over
    // the outer OL and takes the inner UL at 8, 14. A selection of 0, 4 that covers only "<DL>"
    // still grows to the end tag, giving 19.
    const Case cases[] = {
        {"list in the selection",
         "ab <ul><li>x</UL> cd",
         0,
         kAll,
         {},
         ul,
         true,
         false,
         "<ul><li>x</UL>",
         3,
         14},
        {"the first list decides",
         "<OL><LI>a</OL><UL><LI>b</UL>",
         0,
         kAll,
         {},
         ol,
         true,
         false,
         "<OL><LI>a</OL>",
         0,
         14},
        {"menu",
         "x<menu>\r\n<li>m\r\n</menu>",
         0,
         kAll,
         {},
         ListName::MENU,
         true,
         false,
         "<menu>\r\n<li>m\r\n</menu>",
         1,
         22},
        {"nested list of the same kind",
         "<UL><LI>a<UL><LI>b</UL><LI>c</UL>z",
         0,
         kAll,
         {},
         ul,
         true,
         false,
         "<UL><LI>a<UL><LI>b</UL><LI>c</UL>",
         0,
         33},
        {"end past the selection",
         "<DL><DT>a<DD>b</DL>",
         0,
         4,
         {},
         ListName::DL,
         true,
         false,
         "<DL><DT>a<DD>b</DL>",
         0,
         19},
        {"no end tag: a new list at its start",
         "ab <UL><LI>x",
         0,
         kAll,
         {},
         ul,
         false,
         false,
         "",
         3,
         0},
        {"plain lines: quick list", "a\r\nb", 0, kAll, {}, ListName::DL, false, true, "", 0, 4},
        {"<ULX is no list", "<ULX>a</ULX>", 0, kAll, {}, ListName::DL, false, true, "", 0, 12},
        {"no selection: the dialog",
         "<UL><LI>a</UL>",
         2,
         0,
         {},
         ListName::DL,
         false,
         false,
         "",
         2,
         0},
        {"re-edit takes the list of its name", "<OL><LI><UL><LI>a</UL></OL>", 0, kAll, ul, ul, true,
         false, "<UL><LI>a</UL>", 8, 14},
        {"re-edit without the list: no quick list", "a\r\nb", 0, kAll, ol, ol, false, false, "", 0,
         0},
    };
    for (const Case& c : cases) {
        Load(c.text);
        Select(c.selStart,
               c.selLength == kAll ? static_cast<int>(std::string(c.text).size()) : c.selLength);
        // The tag text starts non-empty, so the cases that expect "" show that PrepareListCommand
        // clears it when no list is found.
        std::string tagText = "old";
        const ListCommandStart start = PrepareListCommand(buffer, tagText, ListName::DL, c.reedit);
        EXPECT_EQ(start.name, c.expectedName) << c.name;
        EXPECT_EQ(start.found, c.found) << c.name;
        EXPECT_EQ(start.quickList, c.quick) << c.name;
        EXPECT_EQ(tagText, c.tagText) << c.name;
        EXPECT_EQ(buffer.SelStart(), c.newStart) << c.name;
        EXPECT_EQ(buffer.SelLength(), c.newLength) << c.name;
        // Preparing only moves the selection; no case changes the document.
        EXPECT_EQ(Text(), c.text) << c.name;
    }
}

// Each selected block follows "avant\r\n", which is seven bytes, so the selection starts at 7. The
// quick list replaces exactly the selected lines, and ExpectOneUndo checks that a single undo
// restores the old text and that selection.
TEST_F(ListCommandTest, QuickLists) {
    struct Case {
        const char* name;
        const char* selected;
        ListName list;
        const char* written;
    };
    // Each line becomes an item indented by two blanks. A line end closing the selection stays
    // after the end tag, an empty line gives an empty item, and DL lines become terms with an
    // empty definition.
    const Case cases[] = {
        {"three lines", "a\r\nb\r\nc", ListName::UL,
         "<UL>\r\n  <LI>a\r\n  <LI>b\r\n  <LI>c\r\n</UL>"},
        {"a final line end keeps its place", "a\r\nb\r\n", ListName::OL,
         "<OL>\r\n  <LI>a\r\n  <LI>b\r\n</OL>\r\n"},
        {"an empty line in between", "a\r\n\r\nb", ListName::MENU,
         "<MENU>\r\n  <LI>a\r\n  <LI>\r\n  <LI>b\r\n</MENU>"},
        {"terms", "mot\r\nautre", ListName::DL,
         "<DL>\r\n  <DT>mot<DD>\r\n  <DT>autre<DD>\r\n</DL>"},
        {"one line", "seul", ListName::UL, "<UL>\r\n  <LI>seul\r\n</UL>"},
    };
    for (const Case& c : cases) {
        const std::string before = std::string("avant\r\n") + c.selected + "apr\xe8s";
        Load(before);
        Select(7, static_cast<int>(std::string(c.selected).size()));
        std::string tagText;
        const ListCommandStart start = PrepareListCommand(buffer, tagText, c.list);
        ASSERT_TRUE(start.quickList) << c.name;
        // WriteQuickList gets only the document and the name, so it works on the selection that
        // PrepareListCommand left in place.
        WriteQuickList(doc, start.name);
        EXPECT_EQ(Text(), "avant\r\n" + std::string(c.written) + "apr\xe8s") << c.name;
        ExpectOneUndo(before, 7, static_cast<int>(std::string(c.selected).size()));
    }
}

// The quick list of a UTF-8 page keeps its characters as they are.
TEST_F(ListCommandTest, QuickListInUtf8) {
    Load("\xce\xbb\xc3\xa9\r\nx");
    // The format is set after loading, and the expected text holds the same bytes as the loaded
    // lines.
    buffer.SetFormat({TextEncoding::Utf8});
    Select(0, buffer.Length());
    std::string tagText;
    ASSERT_TRUE(PrepareListCommand(buffer, tagText, ListName::UL).quickList);
    WriteQuickList(doc, ListName::UL);
    EXPECT_EQ(Text(), "<UL>\r\n  <LI>\xce\xbb\xc3\xa9\r\n  <LI>x\r\n</UL>");
}

TEST_F(ListCommandTest, NewAndReplacedListsAreOneUndoStep) {
    // The caret sits at 3, after "a\r\n", with no selection, so the false flag makes
    // WriteListElement insert a new list there. Its end tag carries no line end, which is why "b"
    // follows "</OL>" directly.
    Load("a\r\nb", 3);
    ListModel m = NewListModel(ListName::OL);
    m.items = {{"un", ""}, {"deux", ""}};
    WriteListElement(doc, m, false);
    EXPECT_EQ(Text(), "a\r\n<OL>\r\n  <LI>un\r\n  <LI>deux\r\n</OL>b");
    ExpectOneUndo("a\r\nb", 3, 0);

    // "x " puts the list at 2, and the outer UL together with its nested one is 33 characters
    // long: the span ExpectOneUndo checks after the replacement.
    const std::string old = "x <UL><LI>a<UL><LI>n</UL><LI>b</UL> y";
    Load(old);
    Select(0, static_cast<int>(old.size()));
    std::string tagText;
    const ListCommandStart start = PrepareListCommand(buffer, tagText, ListName::UL);
    ASSERT_TRUE(start.found);
    ListModel read = ReadList(tagText);
    read.bullet = BulletStyle::Square;
    // The true flag replaces the selected list. The nested UL stays inside item "a", and the
    // changed bullet appears as TYPE=SQUARE.
    WriteListElement(doc, read, true);
    EXPECT_EQ(Text(), "x <UL TYPE=SQUARE>\r\n  <LI>a<UL><LI>n</UL>\r\n  <LI>b\r\n</UL> y");
    ExpectOneUndo(old, 2, 33);
}

// A UTF-8 page: the dialog reads program text, and what it writes comes
// back as the page's own characters.
TEST_F(ListCommandTest, ReplacedListInUtf8) {
    const std::string old = "<UL><LI>\xce\xbb<LI>\xc3\xa9t\xc3\xa9</UL>";
    Load(old);
    buffer.SetFormat({TextEncoding::Utf8});
    Select(0, buffer.Length());
    std::string tagText;
    ASSERT_TRUE(PrepareListCommand(buffer, tagText, ListName::UL).found);
    // ReadList hands the dialog program text: one item comes back as a numeric character
    // reference, the other as single-byte characters.
    const ListModel read = ReadList(tagText);
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(read.items[0].text, "&#955;");
    EXPECT_EQ(read.items[1].text, "\xe9t\xe9");
    // Writing converts the items back to the page's own bytes. TYPE=DISC appears because the read
    // model carries the disc bullet.
    WriteListElement(doc, read, true);
    EXPECT_EQ(Text(), "<UL TYPE=DISC>\r\n  <LI>\xce\xbb\r\n  <LI>\xc3\xa9t\xc3\xa9\r\n</UL>");
    ExpectOneUndo(old, 0, static_cast<int>(old.size()));
}

} // namespace
} // namespace qm
