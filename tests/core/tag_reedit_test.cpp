/*
 * Tests re-editing an element from the caret. PopupMenu1Popup decides the context menu state.
 * Commande1Click dispatches a tag name to its registered ElementCommand, and RunElementCommand
 * runs a command from the menu. The fixture registers recording handlers that store in a Seen what
 * each handler could observe at call time: the tag text, the selection, the request flags, whether
 * redraw was off and whether document handlers were active.
 */
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"
#include "fake_platform.h"
#include "text/tag_reedit.h"

#include <gtest/gtest.h>

#include <optional>

namespace qm {
namespace {

// Remembers whether screen updates are held back.
class FreezeTrackingBuffer : public MemoryBuffer {
  public:
    using MemoryBuffer::MemoryBuffer;
    // The flag follows the last SetRedraw call, so a handler reads whether the screen was frozen
    // while it ran.
    void SetRedraw(bool on) override { frozen = !on; }
    bool frozen = false;
};

// What a handler saw when the command called it.
struct Seen {
    std::string tagText;
    std::string selected;
    int selStart = 0;
    bool reeditMode = false;
    bool elementFound = false;
    bool frozen = false;
    bool handlersActive = true;
};

class TagReedit : public ::testing::Test {
  protected:
    // buffer and shared are declared before doc, so they are built before doc is constructed over
    // them.
    TagReedit() : doc(buffer, shared) {}

    // The whole text is replaced as plain text class and the selection is collapsed at the caret.
    void Load(const std::string& text, int caret) {
        buffer.Replace(0, buffer.Length(), text, CharClass::Text);
        buffer.SetSelection(caret, 0);
    }
    // The handler reads the buffer when it is called, so selected and selStart show what the
    // command prepared. findsItself marks a command that locates its own element.
    ElementCommand Recording(ElementMarkers markers, bool findsItself = false) {
        return {std::move(markers),
                [this](ElementRequest& request) {
                    seen = Seen{request.tagText,
                                buffer.SelectedText(),
                                buffer.SelStart(),
                                request.reeditMode,
                                request.elementFound,
                                buffer.frozen,
                                request.document.HandlersActive};
                },
                findsItself};
    }
    void RegisterUsualCommands() {
        // Each registration must succeed. BODY gets no markers and finds its element itself.
        ASSERT_TRUE(registry.Register("TABLE", Recording({"<TABLE", "</TABLE>"})));
        ASSERT_TRUE(registry.Register("HR", Recording({"<HR", ">"})));
        ASSERT_TRUE(registry.Register("A", Recording({"<A", "</A>"})));
        ASSERT_TRUE(registry.Register("BODY", Recording({}, true)));
    }

    FreezeTrackingBuffer buffer;
    EditorShared shared;
    EditorDocument doc;
    ReeditRegistry registry;
    std::string tagText = "left over";
    std::optional<Seen> seen;
};

// kTableStart is the length of "<p>Texte TABLE</p>\r\n", which is 20. Adding the 43-character
// table and "\r\n" gives kFontStart, 65.
const std::string kPage = "<p>Texte TABLE</p>\r\n<table border=1><tr><td>a</td></tr></TABLE>\r\n"
                          "<font size=2>b</font>";
constexpr int kTableStart = 20;
constexpr int kFontStart = 65;

TEST_F(TagReedit, ContextMenuOffersOnlyRegisteredNamesAfterALessThan) {
    RegisterUsualCommands();
    // Register refuses P, so the <p> caret case below has nothing to offer.
    EXPECT_FALSE(registry.Register("P", Recording({"<P", ">"})));
    struct Case {
        int caret;
        const char* caption; // empty: the entry is hidden
    } cases[] = {
        {kTableStart + 1, "&Reprise de la balise TABLE"}, // just after "<"
        {kTableStart + 3, "&Reprise de la balise TABLE"},
        {kTableStart + 6, "&Reprise de la balise TABLE"},
        {1, ""},               // <p>
        {12, ""},              // TABLE as plain text
        // Anywhere else inside the start tag, up to its ">".
        {kTableStart + 9, "&Reprise de la balise TABLE"},  // inside "border"
        {kTableStart + 15, "&Reprise de la balise TABLE"}, // before ">"
        {kTableStart + 16, ""},                            // after ">"
        {kTableStart + 38, ""},                            // in "</TABLE>"
        {kFontStart + 3, ""},  // <font>: re-editable but nothing registered
        {kFontStart + 8, ""},  // inside "size=2" of that <font>
    };
    for (const auto& c : cases) {
        Load(kPage, c.caret);
        const ContextMenuState state = PopupMenu1Popup(buffer, nullptr, false, registry);
        EXPECT_EQ(state.showReedit, *c.caption != '\0') << "caret " << c.caret;
        EXPECT_EQ(state.reeditCaption, c.caption) << "caret " << c.caret;
    }
}

// Without a selection, cut and copy are off, and paste is off while the clipboard is empty. The
// boolean argument comes back as canRepeatSearch.
TEST_F(TagReedit, ContextMenuEditingEntries) {
    Load(kPage, 3);
    test::FakeClipboard clipboard;
    ContextMenuState state = PopupMenu1Popup(buffer, &clipboard, true, registry);
    EXPECT_FALSE(state.canCut || state.canCopy || state.canPaste);
    EXPECT_TRUE(state.canRepeatSearch);
    clipboard.SetText("x");
    buffer.SetSelection(0, 2);
    state = PopupMenu1Popup(buffer, &clipboard, false, registry);
    EXPECT_TRUE(state.canCut && state.canCopy && state.canPaste);
    EXPECT_FALSE(state.canRepeatSearch);
}

// From any caret in the tag name, the whole element from '<' through "</TABLE>" is both selected
// and passed as tagText. The handler runs with redraw back on and document handlers off. The
// handlers are active again afterwards.
TEST_F(TagReedit, DispatchHandsTheWholeElementToItsCommand) {
    RegisterUsualCommands();
    const std::string table = "<table border=1><tr><td>a</td></tr></TABLE>";
    for (const int caret : {kTableStart + 1, kTableStart + 4, kTableStart + 6}) {
        Load(kPage, caret);
        seen.reset();
        ASSERT_TRUE(Commande1Click(doc, tagText, registry, "TABLE"));
        ASSERT_TRUE(seen) << caret;
        EXPECT_EQ(seen->tagText, table);
        EXPECT_EQ(seen->selected, table);
        EXPECT_EQ(seen->selStart, kTableStart);
        EXPECT_TRUE(seen->reeditMode);
        EXPECT_TRUE(seen->elementFound);
        EXPECT_FALSE(seen->frozen) << "the dialog must see a live screen";
        EXPECT_FALSE(seen->handlersActive);
        EXPECT_TRUE(doc.HandlersActive);
    }
}

TEST_F(TagReedit, DispatchOfContentlessTagsAndShortNames) {
    RegisterUsualCommands();
    // HR's end marker is ">", so its element is the start tag alone.
    Load("<hr size=2><p>x", 2);
    ASSERT_TRUE(Commande1Click(doc, tagText, registry, "HR"));
    EXPECT_EQ(seen->tagText, "<hr size=2>");

    // The step back stops at the start of the document.
    Load("<a href=\"x.html\">lien</a> suite", 1);
    ASSERT_TRUE(Commande1Click(doc, tagText, registry, "A"));
    EXPECT_EQ(seen->tagText, "<a href=\"x.html\">lien</a>");
}

// A right-click inside the link's address re-edits the link, also past a
// ">" inside a quoted value.
TEST_F(TagReedit, DispatchFromInsideTheStartTag) {
    RegisterUsualCommands();
    const std::string link = "<A HREF=\"page.htm\" onClick=\"go(1>0)\" TITLE=\"t\">voir</A>";
    const std::string page = "x " + link + " y";
    // The caret is one past each found text. "0)" lies after the '>' inside the quoted onClick,
    // and "t\">" is inside TITLE. The element always starts at 2, after "x ".
    for (const char* inside : {"page.htm", "0)", "t\">"}) {
        const int caret = static_cast<int>(page.find(inside)) + 1;
        Load(page, caret);
        EXPECT_EQ(PopupMenu1Popup(buffer, nullptr, false, registry).reeditName, "A") << inside;
        seen.reset();
        ASSERT_TRUE(Commande1Click(doc, tagText, registry, "A"));
        ASSERT_TRUE(seen) << inside;
        EXPECT_EQ(seen->tagText, link) << inside;
        EXPECT_EQ(seen->selStart, 2) << inside;
    }
    // A caret in the element's content is outside the start tag, so no re-edit is offered.
    Load(page, static_cast<int>(page.find("voir")) + 1);
    EXPECT_FALSE(PopupMenu1Popup(buffer, nullptr, false, registry).showReedit);
}

TEST_F(TagReedit, ElementWithoutItsEndIsTreatedAsNew) {
    // Without </TABLE> the selection would run to the end of the document,
    // and the dialog's output would replace everything after the table.
    RegisterUsualCommands();
    // Caret 6 is inside "<table". No "</TABLE>" follows, so nothing is found and the handler gets
    // empty texts.
    Load("x\r\n<table><tr><td>a\r\n<p>rest of the page", 6);
    ASSERT_TRUE(Commande1Click(doc, tagText, registry, "TABLE"));
    EXPECT_FALSE(seen->elementFound);
    EXPECT_EQ(seen->tagText, "");
    EXPECT_EQ(seen->selected, "");
    EXPECT_EQ(seen->selStart, 0);
}

TEST_F(TagReedit, PageCommandsAndUnknownNames) {
    RegisterUsualCommands();
    Load("<html><body bgcolor=red>x", 8);
    buffer.SetSelection(8, 3);
    // A command that finds its element itself gets the user's selection untouched ("ody", from 8
    // for 3) and no re-edit mode.
    ASSERT_TRUE(Commande1Click(doc, tagText, registry, "BODY"));
    EXPECT_FALSE(seen->reeditMode);
    EXPECT_EQ(seen->tagText, "");
    EXPECT_EQ(seen->selStart, 8);
    EXPECT_EQ(seen->selected, "ody"); // the command finds its element itself

    seen.reset();
    // An unregistered name returns false and calls no handler.
    EXPECT_FALSE(Commande1Click(doc, tagText, registry, "IMG"));
    EXPECT_FALSE(seen);
}

TEST_F(TagReedit, MenuCommandWithASelectionWithoutTheElementStartsANewOne) {
    RegisterUsualCommands();
    Load("<p>un texte</p>", 0);
    buffer.SetSelection(3, 8);
    // From the menu, a selection without the element collapses to its start (3) and leaves tagText
    // empty.
    RunElementCommand(doc, tagText, *registry.Find("TABLE"), false);
    EXPECT_FALSE(seen->elementFound);
    EXPECT_EQ(seen->tagText, "");
    EXPECT_EQ(seen->selStart, 3);
    EXPECT_EQ(seen->selected, "");

    // A user selection holding the element is narrowed to it.
    Load("avant <HR> apr\xe8s", 0);
    // The selection covers the whole line. It is narrowed to "<HR>", which counts as found but not
    // as re-edit mode.
    buffer.SetSelection(0, 12);
    RunElementCommand(doc, tagText, *registry.Find("HR"), false);
    EXPECT_TRUE(seen->elementFound);
    EXPECT_FALSE(seen->reeditMode);
    EXPECT_EQ(seen->selected, "<HR>");
}

} // namespace
} // namespace qm
