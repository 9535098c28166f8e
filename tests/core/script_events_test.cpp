// The event dialog's model: the attribute text handed to calling dialogs,
// the entries kept while switching events, and the function skeleton.

#include "document_fixture.h"
#include "scripting/script_events.h"

#include <set>

namespace qm {
namespace {

using test::DocumentFixture;

// Collecting the attribute names into a set removes duplicates, so a size of 28 shows 28 distinct
// names. The output order must hold the numbers 1 to 28 exactly once, and a set of size 28 whose
// lowest is 1 and highest is 28 proves that.
TEST(ScriptEvents, TableHoldsEveryEventOnceInBothOrders) {
    std::set<std::string_view> attributes;
    for (const ScriptEvent& event : ScriptEvents())
        attributes.insert(event.attribute);
    EXPECT_EQ(attributes.size(), 28u);
    std::set<int> ordered(EventOutputOrder().begin(), EventOutputOrder().end());
    EXPECT_EQ(ordered.size(), 28u);
    EXPECT_EQ(*ordered.begin(), 1);
    EXPECT_EQ(*ordered.rbegin(), 28);
    // The control name and the attribute name are two fields of one event and can differ in case.
    // Event 21 is written with a lower-case "u".
    EXPECT_EQ(ScriptEventByNumber(17).control, "onDragdrop");
    EXPECT_EQ(ScriptEventByNumber(21).attribute, "onKeyup");
    // A name is found whatever its case: "ONMOUSEOVER" gives 3 and "onkeyup" gives 21. An unknown
    // name gives 0, which is outside 1 to 28.
    EXPECT_EQ(ScriptEventNumber("ONMOUSEOVER"), 3);
    EXPECT_EQ(ScriptEventNumber("onkeyup"), 21);
    EXPECT_EQ(ScriptEventNumber("onNothing"), 0);
}

// Entries may be made in any order, but the text follows EventOutputOrder. In "two", event 3 is
// entered before event 1 and still comes after it. In "first and last", event 13 comes first and
// event 11 comes last.
TEST(ScriptEvents, AttributesFollowTheOutputOrderNotTheOrderOfEntry) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> entries;
        std::string expected;
    };
    // Each attribute starts with one space. Script text is copied unchanged, with no escaping of
    // "&" or "<". Text that holds a double quote is wrapped in single quotes.
    const Case cases[] = {
        {"none", {}, ""},
        {"two", {{3, "montre()"}, {1, "go()"}}, " onClick=\"go()\" onMouseOver=\"montre()\""},
        {"key up lower u", {{21, "k()"}}, " onKeyup=\"k()\""},
        {"unchanged text", {{10, "a('x') && b<1"}}, " onLoad=\"a('x') && b<1\""},
        {"double quotes inside: single quotes around", {{10, "a(\"x\")"}}, " onLoad='a(\"x\")'"},
        {"first and last", {{11, "u()"}, {13, "a()"}}, " onAbort=\"a()\" onUnload=\"u()\""},
    };
    for (const Case& c : cases) {
        EventsModel model;
        for (const auto& [number, text] : c.entries)
            model.Entry(number) = text;
        EXPECT_EQ(EventAttributes(model), c.expected) << c.name;
    }
    // Every event written once, whether or not the caller enabled it.
    EventsModel all;
    // Fills every event from 1 to kScriptEventCount with the same one-letter script, so only the
    // names and the order vary.
    for (int n = 1; n <= kScriptEventCount; ++n)
        all.Entry(n) = "f";
    const std::string text = EventAttributes(all);
    // A reverse find from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(text.rfind(" onAbort=\"f\" onAfterUpdate=\"f\"", 0), 0u);
    EXPECT_NE(text.find("\" onKeyup=\"f\" onLoad=\"f\" onMouseDown"), std::string::npos);
    // Each attribute adds its name plus five characters: the space, "=", two quotes and "f". The
    // total is therefore 28 × 5 plus the length of all names joined.
    EXPECT_EQ(text.size(), 28 * 5 + std::string("onAbortonAfterUpdateonBeforeUpdateonBluronChange"
                                                "onClickonDblClickonDragDroponErroronFocusonHelp"
                                                "onKeyDownonKeyPressonKeyuponLoadonMouseDown"
                                                "onMouseMoveonMouseOutonMouseOveronMouseUponMove"
                                                "onReadyStateChangeonResizeonResetonSelect"
                                                "onScrollonSubmitonUnload")
                                        .size());
}

// The reader accepts single, double or no quotes, blanks and line breaks around "=", and a ">"
// inside a quoted value. It ignores a handler name that appears inside another attribute's value.
TEST(ScriptEvents, EventsAreReadInAnyQuotingAndWrittenBackWhole) {
    struct Case {
        const char* name;
        std::string tag;
        int number;
        std::string text;
        const char* written;
    };
    const std::string longScript(300, 'x');
    const Case cases[] = {
        {"single quotes around double", "<A onClick='alert(\"hi\")'>", 1, "alert(\"hi\")",
         " onClick='alert(\"hi\")'"},
        {"unquoted", "<BODY onload=init()>", 10, "init()", " onLoad=\"init()\""},
        {"> inside the script", "<A onClick=\"if(a>b)f()\">x</A>", 1, "if(a>b)f()",
         " onClick=\"if(a>b)f()\""},
        {"blanks around =", "<A\r\nonclick = \"go()\">", 1, "go()", " onClick=\"go()\""},
        {"name inside another value", "<A HREF=\"x?onclick=y\">", 1, "", ""},
        {"longer than the edit field", "<A onClick=\"" + longScript + "\">", 1, longScript, ""},
    };
    for (const Case& c : cases) {
        EventsModel model;
        ReadEventAttributes(c.tag, model);
        EXPECT_EQ(model.Entry(c.number), c.text) << c.name;
        // An empty expected text skips the write-back check. The 300-character script is only
        // checked on reading.
        if (*c.written) {
            EXPECT_EQ(EventAttributes(model), c.written) << c.name;
            // A second re-edit reads back the same script.
            EventsModel again;
            // Writing the model out, wrapping it in "<A" and ">" and reading it back must give an
            // equal model. This shows the writer's quoting is something the reader understands.
            ReadEventAttributes("<A" + EventAttributes(model) + ">", again);
            EXPECT_EQ(again, model) << c.name;
        }
    }
}

// Choose stores the edit text under the current event and returns the stored text of the newly
// chosen event. Trace: choosing 1 returns "". Choosing 3 with "go()" stores it under 1. Choosing 1
// with "montre()" stores that under 3 and returns "go()".
TEST(ScriptEvents, SwitchingKeepsTextsAndCancelDropsOnlyTheUnstoredTyping) {
    EventsModel model;
    std::string edit = model.Choose(1, "");
    EXPECT_EQ(edit, "");
    edit = model.Choose(3, "go()"); // typed into onClick, then onMouseOver chosen
    EXPECT_EQ(model.Entry(1), "go()");
    edit = model.Choose(1, "montre()");
    EXPECT_EQ(edit, "go()");
    EXPECT_EQ(model.Entry(3), "montre()");
    // Typing into onClick and cancelling: nothing stored.
    model.Show();
    EXPECT_EQ(model.current, 0);
    EXPECT_EQ(model.Entry(1), "go()");
    model.Choose(1, "");
    // Store cuts text at 255 characters, so 300 characters keep only 255.
    model.Store(std::string(300, 'x'));
    EXPECT_EQ(model.Entry(1).size(), 255u);
}

// Blanks outside quotes are removed, while "a b" inside quotes is kept. "()" is added to "calcul",
// but not to "g )", which becomes "g)". Text made only of blanks gives an empty name.
TEST(ScriptEvents, FunctionNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"calcul", "calcul()"},
        {"total (a, b)", "total(a,b)"},
        {"f(\"a b\")", "f(\"a b\")"},
        {"  ", ""},
        {"g )", "g)"},
    };
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(FunctionSkeletonName(typed), name) << typed;
}

// The fake prompt records each message shown as a pair of text and icon. Tests check that list to
// see which warnings came up.
class FunctionSkeleton : public DocumentFixture {
  protected:
    test::FakePrompt prompt;
};

// Caret 30 is inside the body, yet with the second option true the skeleton goes just before
// "</HEAD>".
TEST_F(FunctionSkeleton, GoesBeforeTheHeadEndWithTwoEmptyLines) {
    const std::string page = "<HTML><HEAD>\r\n</HEAD>\r\n<BODY>x</BODY>\r\n";
    Load(page, 30);
    EXPECT_EQ(CreateFunctionSkeleton(doc, prompt, {"calcul", true, false}), "calcul()");
    const std::string skeleton = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\n"
                                 "function calcul() {\r\n\r\n\r\n}\r\n//  Fin du script -->\r\n"
                                 "</SCRIPT>\r\n";
    EXPECT_EQ(Text(), "<HTML><HEAD>\r\n" + skeleton + "</HEAD>\r\n<BODY>x</BODY>\r\n");
    // The caret is on the second empty line.
    const int secondEmptyLine =
        14 + int(std::string("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut "
                             "du script\r\nfunction calcul() {\r\n\r\n")
                     .size());
    EXPECT_EQ(buffer.SelStart(), secondEmptyLine);
    EXPECT_EQ(buffer.SelLength(), 0);
    ExpectConverterClasses();
    // The whole insertion is a single undo step, and no message is shown on success.
    doc.Undo();
    EXPECT_EQ(Text(), page);
    EXPECT_TRUE(prompt.shown.empty());
}

// With the second option false, the skeleton goes at the selection, and the selected "alert(1)"
// becomes the function body.
TEST_F(FunctionSkeleton, SelectionBecomesTheBodyWithoutTheHeadBox) {
    Load("<P>alert(1)</P>", 3);
    Select(3, 8);
    CreateFunctionSkeleton(doc, prompt, {"f", false, false});
    EXPECT_EQ(Text(), "<P><SCRIPT LANGUAGE=\"JavaScript\">\r\n<!-- debut du script\r\nfunction f() "
                      "{\r\nalert(1)\r\n}\r\n//  Fin du script -->\r\n</SCRIPT>\r\n</P>");
    // The caret ends just after the body, so the 8 characters before it are the text that was
    // moved.
    EXPECT_EQ(buffer.Text().substr(buffer.SelStart() - 8, 8), "alert(1)");
}

TEST_F(FunctionSkeleton, WarningsInsertNothing) {
    const std::string page = "<HEAD>\r\nfunction calcul() {\r\n}\r\n</HEAD>\r\n";
    Load(page, 0);
    // "calcul" looks for "function calcul {", finds none, and inserts.
    EXPECT_EQ(CreateFunctionSkeleton(doc, prompt, {"calcul", true, false}), "calcul()");
    EXPECT_TRUE(prompt.shown.empty());
    doc.Undo();
    // After the undo the page again holds "function calcul() {", so the name "calcul()" is found
    // and refused.
    Caret(page.size());
    EXPECT_EQ(CreateFunctionSkeleton(doc, prompt, {"calcul()", true, false}), "");
    EXPECT_EQ(CreateFunctionSkeleton(doc, prompt, {"", true, false}), "");
    // Two refusals give two messages, in call order: the existing function first, then the missing
    // name. Neither inserts text.
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].first, kFunctionExists);
    EXPECT_EQ(prompt.shown[1].first, kFunctionNameNeeded);
    EXPECT_EQ(prompt.shown[1].second, MessageIcon::Warning);
    EXPECT_EQ(Text(), page);
}

// The third option restores the caller's selection after the insertion. In the first case,
// selection 20 to 24 covers "lien", because "<HEAD>\r\n</HEAD>\r\n<P>" is 20 characters. It must
// still cover "lien" after the script pushes it along.
TEST_F(FunctionSkeleton, EventModeGivesTheCallerItsSelectionBack) {
    struct Case {
        const char* name;
        std::string page;
        int start;
        int length;
        std::string selected;
    };
    const Case cases[] = {
        {"head before the element", "<HEAD>\r\n</HEAD>\r\n<P>lien</P>", 20, 4, "lien"},
        // Without "</HEAD>" the script goes where the element starts; OK then
        // replaces the element, not a stretch of the script.
        {"no head", "<BODY><MAP NAME=\"m\"></MAP></BODY>", 6, 20, "<MAP NAME=\"m\"></MAP>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.page, 0);
        Select(c.start, c.length);
        CreateFunctionSkeleton(doc, prompt, {"go", true, true});
        EXPECT_EQ(buffer.SelectedText(), c.selected);
    }
}

} // namespace
} // namespace qm
