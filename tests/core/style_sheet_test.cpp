// The style sheet editor's core: the sheet's exact text for tables of rules,
// the inline and source-file forms, the flattening, and the editor's OK,
// save and start-again rules with their messages.

#include "dialogs/css/style_sheet_editor.h"
#include "document_fixture.h"
#include "temp_folder.h"
#include "text/attribute_readers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace qm;

namespace {

using enum CssPropertyId;

// The record of a tag of the list.
RBalise& Tag(CssSheet& sheet, std::string_view name) {
    // Looks up a record by its tag name. It throws when the name is absent, so a misspelt tag
    // fails the test instead of filling some other record.
    for (RBalise& record : sheet.rules)
        if (record.tag == name)
            return record;
    throw std::logic_error("no such tag");
}

// Index of the unit with this caption in CssUnits, or -1 when none matches.
int Unit(std::string_view caption) {
    for (int i = 0; i < kCssUnitCount; ++i)
        if (CssUnits()[static_cast<std::size_t>(i)].caption == caption)
            return i;
    return -1;
}

// Index of the choice with this caption in the property's list, or -1 when none matches.
int Choice(CssPropertyId id, std::string_view caption) {
    const auto& choices = PropertyOf(id).choices;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].caption == caption)
            return static_cast<int>(i);
    return -1;
}

std::string Wrapped(const std::string& rules) {
    // The wrapper that every block of rules gets in the page text: CRLF line ends, with the rules
    // inside an HTML comment inside STYLE.
    return "<STYLE TYPE=\"text/css\">\r\n<!--\r\n" + rules + "-->\r\n</STYLE>\r\n";
}

struct SheetCase {
    const char* name;
    // fill edits a default-constructed sheet. forInsertion is passed straight to BuildStyleText.
    std::function<void(CssSheet&)> fill;
    bool forInsertion;
    std::string expected;
};

} // namespace

TEST(StyleSheetText, TablesOfRulesGiveTheirExactText) {
    const std::vector<SheetCase> cases = {
        {"nothing set", [](CssSheet&) {}, true, ""},
        {"tag with colour and alignment",
         [](CssSheet& s) {
             // Each group of declarations goes on its own line, indented four spaces, with "; "
             // after each declaration.
             Tag(s, "H1")[Color].colour = HtmlColorToColor("#FF0000");
             Tag(s, "H1")[TextAlign].choice = Choice(TextAlign, "centr\xe9");
         },
         true, Wrapped("H1 {\r\n    color:#FF0000; \r\n    text-align:center; \r\n}\r\n")},
        {"lengths of one group share a line",
         [](CssSheet& s) {
             // margin-top and width are written on one line as a group.
             Tag(s, "P")[MarginTop] = {.text = "2", .unit = Unit("cm")};
             Tag(s, "P")[Width] = {.text = "50", .unit = Unit("%")};
         },
         true, Wrapped("P {\r\n    margin-top:2cm; width:50%; \r\n}\r\n")},
        {"font family list", [](CssSheet& s) { Tag(s, "BODY")[FontFamily].text = "Arial,Verdana"; },
         true, Wrapped("BODY {\r\n    font-family:Arial,Verdana; \r\n}\r\n")},
        {"font size listed or typed",
         [](CssSheet& s) {
             Tag(s, "P")[FontSize].choice = Choice(FontSize, "m\xe9" "dium");
             // Rules come out in record order, so H2 comes before P although P was set first.
             Tag(s, "H2")[FontSize] = {.text = "12", .unit = Unit("pt")};
         },
         true,
         Wrapped("H2 {\r\n    font-size:12pt; \r\n}\r\nP {\r\n    font-size:medium; \r\n}\r\n")},
        {"class-only rule",
         [](CssSheet& s) {
             // The class record writes a selector made only of the class, with no tag.
             s.rules[kClassRecord].className = "remarque";
             s.rules[kClassRecord][FontStyle].choice = Choice(FontStyle, "italique");
         },
         true, Wrapped(".remarque {\r\n    font-style:italic; \r\n}\r\n")},
        {"tag with a class, units written as keywords, every group in order",
         [](CssSheet& s) {
             RBalise& h1 = Tag(s, "H1");
             h1.className = "titre";
             h1[Cursor].choice = Choice(Cursor, "main");
             // The expected text shows the fixed order of the groups, whatever order they were set
             // in. Non-numeric lengths such as "x" and "abc" are written as 0. The pcs unit writes
             // "in", and choices write their keyword rather than their caption.
             h1[ZIndex].text = "3";
             h1[BorderTop].text = "2";
             h1[BorderBottom].text = "x";
             h1[BorderStyle].choice = Choice(BorderStyle, "pointill\xe9  (Explorer)");
             h1[TextIndent] = {.text = "1", .unit = Unit("pcs")};
             h1[BackgroundImage].text = "fond.gif";
             h1[BackgroundPosition] = {.text = "10", .second = "20"};
             h1[ListStyleImage].text = "puce.gif";
             h1[FontWeight].choice = Choice(FontWeight, "900 (Netscape)");
             h1[Height] = {.text = "abc", .unit = Unit("px")};
             h1[Float].choice = Choice(Float, "aucun");
         },
         true,
         Wrapped("H1.titre {\r\n"
                 "    height:0px; float:none; \r\n"
                 "    font-weight:900; \r\n"
                 "    list-style-image:URL(puce.gif); \r\n"
                 "    background-image:URL(fond.gif); background-position:10px 20px; \r\n"
                 "    text-indent:1in; \r\n"
                 "    border-top:2px; border-bottom:0px; border-style:dotted; \r\n"
                 "    z-index:3; \r\n"
                 "    cursor:pointer; \r\n"
                 "}\r\n")},
        {"background position needs both numbers, colours after it",
         [](CssSheet& s) {
             RBalise& body = Tag(s, "BODY");
             // A background position with only one number is left out. background-color is written
             // before color.
             body[BackgroundPosition].text = "10";
             body[Color].colour = HtmlColorToColor("#000000");
             body[BackgroundColor].colour = HtmlColorToColor("#FFFFFF");
         },
         true, Wrapped("BODY {\r\n    background-color:#FFFFFF; color:#000000; \r\n}\r\n")},
        {"source file alone", [](CssSheet& s) { s.sourceFile = "styles.css"; }, true,
         "<STYLE TYPE=\"text/css\" SRC=\"styles.css\">\n\r<!--\n\r@import url(styles.css);\n\r-->"
         "\n\r</STYLE>\r\n"},
        {"source file before the rules",
         [](CssSheet& s) {
             // When not inserting, the source-file block comes first, and the rules follow in
             // their own wrapped block.
             s.sourceFile = "a.css";
             Tag(s, "B")[Color].colour = HtmlColorToColor("#0000FF");
         },
         false,
         "<STYLE TYPE=\"text/css\" SRC=\"a.css\">\n\r<!--\n\r@import url(a.css);\n\r-->\n\r"
         "</STYLE>\r\n" +
             Wrapped("B {\r\n    color:#0000FF; \r\n}\r\n")},
        {"inline for insertion: record 0's group lines alone, no source file",
         [](CssSheet& s) {
             // Inline for insertion writes only the class record's declaration lines, without
             // selector or braces. The tag rule and the source file are dropped.
             s.inlineStyle = true;
             s.sourceFile = "a.css";
             s.rules[kClassRecord].className = "note";
             s.rules[kClassRecord][Color].colour = HtmlColorToColor("#0000FF");
             Tag(s, "B")[Color].colour = HtmlColorToColor("#FF0000");
         },
         true, "    color:#0000FF; \r\n"},
        {"inline not for insertion: the SPAN's opening line and the class rule",
         [](CssSheet& s) {
             // Not for insertion, the inline form starts with the SPAN's opening text and follows
             // it with the whole class rule.
             s.inlineStyle = true;
             s.rules[kClassRecord].className = "note";
             s.rules[kClassRecord][Color].colour = HtmlColorToColor("#0000FF");
         },
         false, "<SPAN STYLE=\"\r\n.note {\r\n    color:#0000FF; \r\n}\r\n"},
        {"the spare record never writes",
         [](CssSheet& s) { s.rules[kRuleRecordCount - 1][Color].colour = 0; }, true, ""},
    };
    for (const SheetCase& c : cases) {
        CssSheet sheet;
        // Each case starts from a fresh sheet, so cases share no state. The last case shows that
        // the record at kRuleRecordCount − 1 writes nothing even with a colour set.
        c.fill(sheet);
        EXPECT_EQ(BuildStyleText(sheet, c.forInsertion), c.expected) << c.name;
    }
}

// Each value is one that a standards-mode page applies: a length typed
// without a unit is in pixels (a line height is a factor), a border side is
// a width in pixels, and the choices write keywords that browsers know.
TEST(StyleSheetText, ValuesCurrentBrowsersApply) {
    const struct {
        CssPropertyId id;
        CssSetting setting;
        const char* value;
    } cases[] = {
        {Height, {.text = "50"}, "50px"},
        {Height, {.text = "50", .unit = Unit("cm")}, "50cm"},
        {Top, {.text = "-4"}, "-4px"},
        {MarginTop, {.text = "12"}, "12px"},
        {MarginTop, {.text = "1.5"}, "1.5px"},
        {MarginTop, {.text = "2em"}, "2em"},
        {MarginTop, {.text = "5%"}, "5%"},
        {MarginTop, {.text = "auto"}, "auto"},
        {TextIndent, {.text = "3", .unit = Unit("pt")}, "3pt"},
        {LineHeight, {.text = "1.5"}, "1.5"},
        {FontSize, {.text = "14"}, "14px"},
        {BorderTop, {.text = "5"}, "5px"},
        {BorderLeftWidth, {.text = "2"}, "2px"},
        {ZIndex, {.text = "3"}, "3"},
        {Overflow, {.choice = Choice(Overflow, "aucun")}, "hidden"},
        {Cursor, {.choice = Choice(Cursor, "main")}, "pointer"},
    };
    // Text already carrying a unit or a keyword (2em, 5%, auto) passes unchanged. A decimal gets
    // px like a whole number, and a unit chosen from the list replaces the default px.
    for (const auto& c : cases)
        EXPECT_EQ(PropertyValue(PropertyOf(c.id), c.setting), c.value)
            << PropertyOf(c.id).cssName << " " << c.setting.text;
    // Labels are kept in the program's own byte encoding.
    EXPECT_EQ(PropertyOf(BackgroundPosition).label, "Position de l'arri\xe8re-plan:");
}

TEST(StyleSheetText, TagListAndRecords) {
    const RuleTable table = EmptyRuleTable();
    // Tags run from ALL at record 1 to XMP at record 84. The slots at both ends, 0 and 85, have no
    // tag.
    EXPECT_EQ(table[1].tag, "ALL");
    EXPECT_EQ(table[3].tag, "A");
    EXPECT_EQ(table[84].tag, "XMP");
    EXPECT_EQ(table[0].tag, "");
    EXPECT_EQ(table[85].tag, "");
    // Tag choice i maps to record i + 1. No choice (-1) maps to the class record.
    EXPECT_EQ(RecordOfTagChoice(-1), kClassRecord);
    EXPECT_EQ(RecordOfTagChoice(0), 1);
    EXPECT_EQ(RecordOfTagChoice(83), 84);
}

TEST(StyleSheetText, WholeNumbersAndFlattening) {
    const std::vector<std::pair<std::string, long>> numbers = {
        {"12", 12}, {" 7 ", 7}, {"-3", -3}, {"+4", 4}, {"abc", 0}, {"1x", 0}, {"", 0},
        {"99999999999", 0}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(WholeNumberValue(text), value) << text;
    // Each line's indent and CRLF collapse to single spaces, so two declaration lines become one
    // line that starts and ends with a space.
    EXPECT_EQ(FlattenStyleText("    color:#0000FF; \r\n    text-align:left; \r\n"),
              " color:#0000FF; text-align:left; ");
    // LF CR, CRLF, lone LF and lone CR each become a single CRLF; "\n\r" counts as one break, not
    // two.
    EXPECT_EQ(WithCrLfLineBreaks("a\n\rb\r\nc\nd\re"), "a\r\nb\r\nc\r\nd\r\ne");
}

TEST(StyleSheetText, PreviewPage) {
    // Inline: the SPAN as OK writes it, declarations only, so the preview
    // shows the style (a selector and braces inside STYLE void it).
    CssSheet sheet;
    sheet.inlineStyle = true;
    sheet.rules[kClassRecord].className = "note";
    sheet.rules[kClassRecord][Color].colour = HtmlColorToColor("#0000FF");
    // In the inline case the page is built only around the selected text, wrapped in the SPAN that
    // OK would write.
    EXPECT_EQ(
        StylePreviewPage(PreviewStyleText(sheet), true, "<P>ici</P>", "ici"),
        "<HTML><BODY><SPAN CLASS=\"note\" STYLE=\" color:#0000FF; \">ici</SPAN></BODY></HTML>");
    sheet.inlineStyle = false;
    EXPECT_EQ(PreviewStyleText(sheet), Wrapped(".note {\r\n    color:#0000FF; \r\n}\r\n"));
    // The preview always starts with <HTML><HEAD> and the style. A page starting with exactly that
    // uppercase text loses its copy of it; a lowercase one is kept whole after the style.
    EXPECT_EQ(StylePreviewPage("S", false, "<HTML><HEAD><head><TITLE>", ""),
              "<HTML><HEAD>S<head><TITLE>");
    EXPECT_EQ(StylePreviewPage("S", false, "<html><head></head>", ""),
              "<HTML><HEAD>S<html><head></head>");
}

TEST(StyleSheetEditorRules, ClassFieldFollowsTheCurrentRecord) {
    StyleSheetEditor editor;
    // The rule buttons need a class name or a chosen tag. With neither, they are disabled.
    EXPECT_FALSE(editor.RuleButtonsEnabled());
    editor.SetClassField("remarque");
    EXPECT_TRUE(editor.RuleButtonsEnabled());
    // Tag choice 30 is record 31. The class field shows that record's own class, which is empty
    // here.
    editor.ChooseTag(30); // H1
    EXPECT_EQ(editor.CurrentRecord(), 31);
    EXPECT_EQ(editor.ClassField(), "");
    EXPECT_TRUE(editor.RuleButtonsEnabled());
    editor.SetClassField("titre");
    EXPECT_EQ(editor.sheet.rules[31].className, "titre");
    // The class rule keeps its own class.
    EXPECT_EQ(editor.sheet.rules[kClassRecord].className, "remarque");
    // Switching to inline makes the class record current, so the field shows its class again.
    editor.SetInline(true);
    EXPECT_EQ(editor.CurrentRecord(), kClassRecord);
    EXPECT_EQ(editor.ClassField(), "remarque");
    editor.SetInline(false);
    editor.ChooseTag(-1);
    editor.SetClassField("");
    EXPECT_FALSE(editor.RuleButtonsEnabled());
}

TEST(StyleSheetEditorRules, StartAgainAsksFirst) {
    test::FakePrompt prompt;
    StyleSheetEditor editor;
    editor.ChooseTag(2);
    editor.Current()[Color].colour = 0;
    editor.title = "/tmp/a.css";
    // The answer No leaves everything as it was, the tag choice included, and StartAgain returns
    // false.
    prompt.QueueAnswer(Answer::No);
    EXPECT_FALSE(editor.StartAgain(prompt));
    EXPECT_EQ(prompt.shown.back().first, kStartAgainQuestion);
    EXPECT_EQ(editor.TagChoice(), 2);
    prompt.QueueAnswer(Answer::Yes);
    // Yes empties every rule, clears the tag choice and resets the title to the default name.
    EXPECT_TRUE(editor.StartAgain(prompt));
    EXPECT_EQ(editor.sheet.rules, EmptyRuleTable());
    EXPECT_EQ(editor.TagChoice(), -1);
    EXPECT_EQ(editor.title, "sansnom.css");
}

class StyleSheetInsertion : public test::DocumentFixture {
  protected:
    test::FakePrompt prompt;
};

TEST_F(StyleSheetInsertion, InlineStyleWrapsTheSelection) {
    Load("un mot ici");
    // Select(3, 3) takes "mot". ExpectOneUndo checks that a single undo restores the original text
    // and this selection.
    Select(3, 3);
    CssSheet sheet;
    sheet.inlineStyle = true;
    sheet.rules[kClassRecord].className = "note";
    sheet.rules[kClassRecord][Color].colour = HtmlColorToColor("#0000FF");
    EXPECT_TRUE(InsertStyleSheet(doc, prompt, sheet));
    EXPECT_EQ(Text(), "un <SPAN CLASS=\"note\" STYLE=\" color:#0000FF; \">mot</SPAN> ici");
    ExpectOneUndo("un mot ici", 3, 3);

    // A class alone, and a style alone.
    sheet.rules[kClassRecord][Color].colour = ColorNone;
    Select(3, 3);
    EXPECT_TRUE(InsertStyleSheet(doc, prompt, sheet));
    EXPECT_EQ(Text(), "un <SPAN CLASS=\"note\">mot</SPAN> ici");
    ExpectOneUndo("un mot ici", 3, 3);
    sheet.rules[kClassRecord].className.clear();
    sheet.rules[kClassRecord][FontFamily].text = "Arial";
    Select(3, 3);
    EXPECT_TRUE(InsertStyleSheet(doc, prompt, sheet));
    EXPECT_EQ(Text(), "un <SPAN STYLE=\" font-family:Arial; \">mot</SPAN> ici");
    // Inline insertion never asks anything.
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(StyleSheetInsertion, InlineQuotesCannotEndTheAttribute) {
    // Double quotes in the class or the style become single quotes, so neither can close its
    // attribute early.
    EXPECT_EQ(InlineSpanStart("a\"b", " background-image:URL(\"x.gif\"); "),
              "<SPAN CLASS=\"a'b\" STYLE=\" background-image:URL('x.gif'); \">");
}

TEST_F(StyleSheetInsertion, SheetGoesInsideTheHeadWhenTheUserAgrees) {
    const std::string page = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>x</BODY></HTML>";
    // Offset 28 is where "</HEAD>" starts. 41 is just after "<BODY>": 28 + 7 for "</HEAD>" + 6 for
    // "<BODY>".
    const int inBody = 41;
    const int headEnd = 28;
    Load(page, inBody);
    CssSheet sheet;
    sheet.rules[31][TextAlign].choice = Choice(TextAlign, "centr\xe9");
    const std::string text = BuildStyleText(sheet, true);
    prompt.QueueAnswer(Answer::Yes);
    // Yes puts the sheet just before "</HEAD>". The single undo restores the page and leaves the
    // caret at 28 with nothing selected.
    EXPECT_TRUE(InsertStyleSheet(doc, prompt, sheet));
    EXPECT_EQ(Text(), page.substr(0, headEnd) + text + page.substr(headEnd));
    // The caret went before "</HEAD>" first: undo puts it back there.
    ExpectOneUndo(page, headEnd, 0);

    Caret(inBody);
    prompt.QueueAnswer(Answer::No);
    // No inserts the sheet at the caret instead.
    EXPECT_TRUE(InsertStyleSheet(doc, prompt, sheet));
    EXPECT_EQ(Text(), page.substr(0, inBody) + text + page.substr(inBody));
}

TEST_F(StyleSheetInsertion, NothingToInsertKeepsTheEditorOpen) {
    Load("abc");
    CssSheet sheet;
    sheet.inlineStyle = true; // no style, no class
    // Inline with neither class nor style has nothing to write. Not inline, a class record with a
    // class but no declarations writes nothing either, and InsertStyleSheet returns false.
    EXPECT_FALSE(InsertStyleSheet(doc, prompt, sheet));
    sheet.inlineStyle = false;
    sheet.rules[kClassRecord].className = "vide";
    EXPECT_FALSE(InsertStyleSheet(doc, prompt, sheet));
    EXPECT_EQ(Text(), "abc");
    // Each refusal shows the Information message and the text is left alone.
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].first, kNothingToInsertMessage);
    EXPECT_EQ(prompt.shown[0].second, MessageIcon::Information);
}

TEST(StyleSheetSave, WritesTheWholeTextAndAsksBeforeReplacing) {
    test::TempFolder folder;
    test::FakePrompt prompt;
    CssSheet sheet;
    std::vector<std::string> presets;
    std::string chosen = folder.Path("styles.css");
    // The chooser records the name it was offered and returns chosen. An empty chosen stands for a
    // cancelled chooser.
    const auto choose = [&](const std::string& preset) {
        presets.push_back(preset);
        return chosen;
    };
    // Nothing to save: told, no chooser.
    EXPECT_FALSE(SaveStyleSheet(sheet, "sansnom.css", prompt, choose));
    EXPECT_EQ(prompt.shown.back().first, kNothingToSaveMessage);
    EXPECT_TRUE(presets.empty());

    sheet.sourceFile = "base.css";
    sheet.rules[3][Color].colour = HtmlColorToColor("#FF0000");
    // The result compares equal to the written path on success and tests false when nothing was
    // saved. The offered name is the preset passed in.
    EXPECT_EQ(SaveStyleSheet(sheet, "sansnom.css", prompt, choose), chosen);
    EXPECT_EQ(presets.back(), "sansnom.css");
    // Plain CSS: a browser linking the sheet reads every rule.
    EXPECT_EQ(folder.Read("styles.css"), "@import url(base.css);\r\nA {\r\n"
                                         "    color:#FF0000; \r\n}\r\n");

    // The file exists now: No keeps it, Yes replaces it.
    sheet.sourceFile.clear();
    const std::size_t before = prompt.shown.size();
    prompt.QueueAnswer(Answer::No);
    // Passing the full path offers the chooser only its file name. Because the file now exists,
    // the user is asked, and No writes nothing.
    EXPECT_FALSE(SaveStyleSheet(sheet, chosen, prompt, choose));
    EXPECT_EQ(presets.back(), "styles.css");
    EXPECT_EQ(prompt.shown.back().first,
              "Voulez-vous sauvegarder par dessus le document [" + chosen + "]?");
    EXPECT_NE(folder.Read("styles.css").find("base.css"), std::string::npos);
    prompt.QueueAnswer(Answer::Yes);
    EXPECT_EQ(SaveStyleSheet(sheet, chosen, prompt, choose), chosen);
    EXPECT_EQ(folder.Read("styles.css").find("base.css"), std::string::npos);
    // Exactly two prompts were added, the two overwrite questions; a successful save shows nothing
    // else.
    EXPECT_EQ(prompt.shown.size(), before + 2);

    // Cancelled in the chooser: nothing happens.
    chosen.clear();
    // A cancelled chooser neither writes nor shows anything.
    EXPECT_FALSE(SaveStyleSheet(sheet, "styles.css", prompt, choose));
    EXPECT_EQ(prompt.shown.size(), before + 2);
}

// A saved sheet never holds the wrapper of a sheet inside a page, in either
// mode; the page's own text keeps it.
TEST(StyleSheetSave, TheFileIsPlainCssInEveryMode) {
    CssSheet sheet;
    sheet.rules[kClassRecord].className = "note";
    sheet.rules[kClassRecord][Color].colour = HtmlColorToColor("#00FF00");
    sheet.rules[3][Color].colour = HtmlColorToColor("#FF0000");
    const struct {
        const char* name;
        bool inlineStyle;
        const char* expected;
    } cases[] = {
        {"sheet", false,
         ".note {\r\n    color:#00FF00; \r\n}\r\nA {\r\n    color:#FF0000; \r\n}\r\n"},
        {"inline style: the class alone", true, ".note {\r\n    color:#00FF00; \r\n}\r\n"},
    };
    for (const auto& c : cases) {
        sheet.inlineStyle = c.inlineStyle;
        // In inline mode the saved file holds only the class rule. The page form from
        // BuildStyleText still carries markup in both modes.
        EXPECT_EQ(PlainStyleSheetText(sheet), c.expected) << c.name;
        EXPECT_NE(BuildStyleText(sheet, false).find('<'), std::string::npos) << c.name;
    }
}

TEST(StyleSheetSave, AFailedWriteIsToldNotTakenForASave) {
    test::TempFolder folder;
    test::FakePrompt prompt;
    CssSheet sheet;
    sheet.rules[3][Color].colour = 0;
    const std::string missingFolder = folder.Path("absent/styles.css");
    // The chosen path lies in a folder that does not exist. The save must fail and show an Error
    // message that names the file.
    EXPECT_FALSE(
        SaveStyleSheet(sheet, "sansnom.css", prompt, [&](const std::string&) { return missingFolder; }));
    ASSERT_FALSE(prompt.shown.empty());
    EXPECT_EQ(prompt.shown.back().second, MessageIcon::Error);
    EXPECT_NE(prompt.shown.back().first.find("styles.css"), std::string::npos);
}
