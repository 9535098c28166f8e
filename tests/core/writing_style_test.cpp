/*
 * Tests how the program writes markup in its classic and HTML5 writing styles: the style word,
 * presentational attributes turned into CSS and read back, start tags, new tables, the tool's
 * tables command and the new-document template. Each test gives fixed input to one function and
 * compares exact strings. HTML5 output is also put through the page check, which must find
 * nothing. The tool test points XDG_CONFIG_HOME at a temporary folder, so a settings file written
 * there decides the default style for the runs after it.
 */
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_writer.h"
#include "text/new_document.h"
#include "base/document_encoding.h"
#include "text/presentational_css.h"
#include "text/start_tag_builder.h"
#include "base/writing_style.h"
#include "temp_folder.h"
#include "tidy_page_check.h"
#include "tool_command.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qm {
namespace {

// The page every HTML5 writer's output is checked in.
std::string MinimalHtml5Page(std::string_view body) {
    // The body goes between the body start and end tags exactly as given, and nothing is added
    // after it, so callers must end its lines with CR LF themselves.
    return "<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
           "<title>Essai</title>\r\n</head>\r\n<body>\r\n" +
           std::string(body) + "</body>\r\n</html>\r\n";
}

// The parser is case-sensitive and refuses an empty word, so "HTML5" gives no style. The loop
// checks that WritingStyleWord and ParseWritingStyle round-trip for both styles.
TEST(WritingStyle, WordsOfTheSettingAndTheTool) {
    EXPECT_EQ(ParseWritingStyle("classic"), WritingStyle::Classic);
    EXPECT_EQ(ParseWritingStyle("html5"), WritingStyle::Html5);
    EXPECT_EQ(ParseWritingStyle("HTML5"), std::nullopt);
    EXPECT_EQ(ParseWritingStyle(""), std::nullopt);
    for (WritingStyle style : {WritingStyle::Classic, WritingStyle::Html5})
        EXPECT_EQ(ParseWritingStyle(WritingStyleWord(style)), style);
}

TEST(PresentationalCss, TheSharedTable) {
    struct Case {
        const char* element;
        const char* attribute;
        const char* value;
        const char* css; // "" when the attribute stays an attribute
    };
    // The mapping depends on the element as well as the attribute. ALIGN=right gives text-align on
    // P but float on TABLE. On CAPTION, bottom goes to caption-side while left stays text-align.
    // Colours and keywords are lower-cased, bare numbers gain px, a percentage keeps its unit and
    // BORDER=0 gives nothing. The quote in BACKGROUND is escaped inside url(''), FACE's double
    // quotes become single quotes, and FONT SIZE numbers and relative sizes become size keywords.
    const Case cases[] = {
        {"TD", "BGCOLOR", "#FF0000", "background-color:#ff0000"},
        {"body", "bgcolor", "White", "background-color:white"},
        {"TD", "ALIGN", "CENTER", "text-align:center"},
        {"P", "ALIGN", "right", "text-align:right"},
        {"TABLE", "ALIGN", "right", "float:right"},
        {"TABLE", "ALIGN", "center", "margin-left:auto;margin-right:auto"},
        {"CAPTION", "ALIGN", "bottom", "caption-side:bottom"},
        {"CAPTION", "ALIGN", "left", "text-align:left"},
        {"CAPTION", "VALIGN", "bottom", "caption-side:bottom"},
        {"IMG", "ALIGN", "left", "float:left"},
        {"IMG", "ALIGN", "absmiddle", "vertical-align:middle"},
        {"TR", "VALIGN", "top", "vertical-align:top"},
        {"TD", "WIDTH", "120", "width:120px"},
        {"TABLE", "WIDTH", "50%", "width:50%"},
        {"TD", "HEIGHT", "30", "height:30px"},
        {"TABLE", "BORDER", "2", "border:2px solid"},
        {"TABLE", "BORDER", "0", ""},
        {"TR", "BORDERCOLOR", "#00FF00", "border-color:#00ff00"},
        {"TABLE", "CELLSPACING", "4", "border-spacing:4px"},
        {"TH", "NOWRAP", "", "white-space:nowrap"},
        {"IMG", "HSPACE", "5", "margin-left:5px;margin-right:5px"},
        {"IMG", "VSPACE", "6", "margin-top:6px;margin-bottom:6px"},
        {"TD", "BACKGROUND", "fond d'\xe9t\xe9.gif", "background-image:url('fond d\\'\xe9t\xe9.gif')"},
        {"FONT", "FACE", "\"Times New Roman\", Arial", "font-family:'Times New Roman', Arial"},
        {"FONT", "SIZE", "5", "font-size:x-large"},
        {"FONT", "SIZE", "+1", "font-size:larger"},
        {"FONT", "COLOR", "#0000FF", "color:#0000ff"},
        {"BASEFONT", "SIZE", "2", "font-size:small"},
        {"BODY", "TEXT", "#000000", "color:#000000"},
        // Kept by HTML5, or not presentational on that element.
        {"IMG", "WIDTH", "100", ""},
        {"IMG", "HEIGHT", "100", ""},
        {"TD", "COLSPAN", "2", ""},
        {"A", "HREF", "x.html", ""},
        {"TABLE", "FRAME", "box", ""},
    };
    // Each result is compared through StyleText, so a case with no CSS must give an empty
    // declaration list.
    for (const Case& c : cases) {
        EXPECT_EQ(StyleText(PresentationalCss(c.element, c.attribute, c.value)), c.css)
            << c.element << " " << c.attribute;
        // Only the cases that map to CSS must count as presentational; the others are not checked
        // either way.
        if (*c.css) {
            EXPECT_TRUE(IsPresentationalAttribute(c.element, c.attribute)) << c.attribute;
        }
    }
}

TEST(PresentationalCss, AttributeValuesAndStyleDeclarations) {
    // An ampersand is escaped unless a space follows it or it starts a reference closed by a
    // semicolon. "&D;", "&#233;" and "&eacute;" stay, while "&b.gif" and "&#z" become "&amp;".
    // Double quotes and less-than are always escaped.
    const std::pair<const char*, const char*> escapes[] = {
        {"plain", "plain"},
        {"a\"b", "a&quot;b"},
        {"a<b", "a&lt;b"},
        {"x&y", "x&amp;y"},
        {"R & D", "R & D"},
        {"a&b.gif?x=1&y=2&#z", "a&amp;b.gif?x=1&amp;y=2&amp;#z"},
        {"&D; looks like a reference", "&D; looks like a reference"},
        {"d&#233;j&#xE0; &amp; &eacute;", "d&#233;j&#xE0; &amp; &eacute;"},
    };
    for (const auto& [value, escaped] : escapes) EXPECT_EQ(EscapedAttributeValue(value), escaped);

    // Parsing lower-cases names, trims spaces, skips empty declarations and keeps semicolons
    // inside quotes. A repeated property takes the later value but keeps the first position, so
    // color comes first with the value blue.
    const std::vector<CssDeclaration> parsed = ParseStyleDeclarations(
        " Color : red; background-image:url('a;b.gif') ;;font-family:'x;y'; color:blue ");
    EXPECT_EQ(parsed, (std::vector<CssDeclaration>{{"color", "blue"},
                                                   {"background-image", "url('a;b.gif')"},
                                                   {"font-family", "'x;y'"}}));
    // Declarations are joined by semicolons with no spaces and no trailing semicolon.
    // DeclarationValue matches names in any case and gives an empty string for a missing one.
    EXPECT_EQ(StyleText(parsed), "color:blue;background-image:url('a;b.gif');font-family:'x;y'");
    EXPECT_EQ(DeclarationValue(parsed, "COLOR"), "blue");
    EXPECT_EQ(DeclarationValue(parsed, "margin"), "");
}

// Both styles of one start tag. The classic style is exactly what the
// writer asks for; the HTML5 one spells it anew and merges the kept style.
TEST(StartTagBuilder, BothStyles) {
    // Both styles receive the same chain of calls, so the two expected strings differ only through
    // the style.
    const auto build = [](WritingStyle style, std::string_view carried) {
        return StartTagBuilder(style, "TD")
            .Attribute("COLSPAN", "2")
            .Presentation("ALIGN", "center")
            .Presentation("BGCOLOR", "#FF0000", ClassicQuotes::Plain)
            .PresentationFlag("NOWRAP")
            .Declaration("padding", "3px")
            .Carried(carried)
            .Text();
    };
    // The classic style keeps the names as written and drops the padding declaration. The carried
    // text is added verbatim after the written attributes.
    EXPECT_EQ(build(WritingStyle::Classic, " class=x STYLE='color:red'"),
              "<TD COLSPAN=2 ALIGN=center BGCOLOR=\"#FF0000\" NOWRAP class=x STYLE='color:red'>");
    // HTML5 lower-cases the element and attribute names and quotes every value. It gathers
    // presentation, flag and declaration, in call order, into one style attribute placed last.
    EXPECT_EQ(build(WritingStyle::Html5, ""),
              "<td colspan=\"2\" style=\"text-align:center;background-color:#ff0000;"
              "white-space:nowrap;padding:3px\">");
    // A kept style keeps its other declarations; what the writer sets wins;
    // a kept presentational attribute becomes CSS too; other attributes are
    // spelt the HTML5 way.
    EXPECT_EQ(build(WritingStyle::Html5,
                    " CLASS=x STYLE=\"color:red;background-color:#000\" HEIGHT=7 onClick='a(\"b\")'"
                    " DISABLED"),
              "<td colspan=\"2\" class=\"x\" onclick=\"a(&quot;b&quot;)\" disabled "
              "style=\"text-align:center;background-color:#ff0000;white-space:nowrap;"
              "padding:3px;color:red;height:7px\">");
}

TEST(PresentationFromStyle, StyleDeclarationsReadAsAttributes) {
    struct Case {
        const char* element;
        const char* attributes;
        const char* read;
    };
    // This is the reverse mapping: declarations that have a classic attribute become upper-case
    // quoted attributes, and the rest stay in a style attribute. An attribute already present
    // wins: ALIGN=right drops text-align:center. width:3em stays CSS, and an entity in url() is
    // decoded to x&y. Only equal left and right margins become HSPACE. On CAPTION, bottom becomes
    // ALIGN when it is alone and VALIGN beside text-align.
    const Case cases[] = {
        {"TD", " style=\"background-color:#ff0000;text-align:center\"",
         " BGCOLOR=\"#ff0000\" ALIGN=\"center\""},
        {"TD", " class=c style=\"color:red;width:40px;white-space:nowrap\"",
         " class=c style=\"color:red\" WIDTH=\"40\" NOWRAP"},
        {"TD", " ALIGN=right style=\"text-align:center\"", " ALIGN=right"},
        {"TD", " style=\"width:3em\"", " style=\"width:3em\""},
        {"TD", " STYLE='color:red'", " STYLE='color:red'"}, // nothing taken: as written
        {"TABLE", " style=\"border:2px solid;border-spacing:0;float:right;width:50%\"",
         " BORDER=\"2\" CELLSPACING=\"0\" ALIGN=\"right\" WIDTH=\"50%\""},
        {"TD", " style=\"background-image:url('x&amp;y.gif')\"", " BACKGROUND=\"x&y.gif\""},
        {"CAPTION", " style=\"caption-side:bottom\"", " ALIGN=\"bottom\""},
        {"CAPTION", " style=\"caption-side:bottom;text-align:left\"",
         " VALIGN=\"bottom\" ALIGN=\"left\""},
        {"IMG", " style=\"margin-left:4px;margin-right:4px;margin-top:1px\"",
         " style=\"margin-top:1px\" HSPACE=\"4\""},
        {"FONT", " style=\"font-size:large;color:#00f\"", " SIZE=\"4\" COLOR=\"#00f\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresentationFromStyle(c.element, c.attributes), c.read) << c.attributes;
}

TEST(TableWriterHtml5, NewTableInBothStyles) {
    const TableDesign design = NewTableDesign();
    const std::string classic = JoinElementLines(WriteTable(design, WritingStyle::Classic));
    // Writing with no style gives the classic text, so classic is WriteTable's default.
    EXPECT_EQ(JoinElementLines(WriteTable(design)), classic);
    // Lines end in CR LF, so cutting at the first LF leaves the CR on the compared line.
    EXPECT_EQ(classic.substr(0, classic.find('\n')), "<TABLE BORDER=0>\r");
    const std::string html5 = JoinElementLines(WriteTable(design, WritingStyle::Html5));
    EXPECT_EQ(html5.substr(0, html5.find('\n')), "<table>\r");
    // The HTML5 table contains no upper-case letter anywhere, tags and attributes included.
    EXPECT_EQ(html5.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << html5;
    EXPECT_EQ(CheckPageText(MinimalHtml5Page(html5), TextEncoding::Utf8),
              std::vector<CheckFinding>{});
}

// qmark-tool tables writes in the style asked for, else in the one the
// user's settings choose.
TEST(ToolTablesStyle, StyleOptionAndSetting) {
    // The settings the tool reads come from this temporary folder, so the first run without an
    // option gets the classic default.
    test::TempFolder folder;
    ::setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    const std::string table = "<TABLE BORDER=0><TR><TD BGCOLOR=\"#FF0000\">x</TD></TR></TABLE>";
    // Cutting at the first CR keeps the line ending out of the comparison.
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\r')); };
    EXPECT_EQ(firstLine(test::RunToolCommand(tool::RunTables, {}, table).out), "<TABLE BORDER=0>");
    const test::ToolRun html5 = test::RunToolCommand(tool::RunTables, {"--style", "html5"}, table);
    EXPECT_EQ(html5.exit, 0) << html5.err;
    EXPECT_NE(html5.out.find("<td style=\"background-color:#ff0000\">"), std::string::npos) << html5.out;
    // A missing style value and the wrongly-cased word both give exit code 2, as the
    // case-sensitive parser rejects them.
    EXPECT_EQ(test::RunToolCommand(tool::RunTables, {"--style"}, table).exit, 2);
    EXPECT_EQ(test::RunToolCommand(tool::RunTables, {"--style", "HTML5"}, table).exit, 2);

    std::filesystem::create_directories(folder.Path("Orvanne"));
    // Once the settings choose html5, a run with no option writes lower case. An explicit --style
    // classic still overrides the setting.
    folder.Write("Orvanne/Quillmark.ini", "[Quillmark]\r\nStyleEcriture=html5\r\n");
    EXPECT_EQ(firstLine(test::RunToolCommand(tool::RunTables, {}, table).out), "<table>");
    EXPECT_EQ(firstLine(test::RunToolCommand(tool::RunTables, {"--style", "classic"}, table).out),
              "<TABLE BORDER=0>");
}

// The HTML5 template whatever the prolog setting says; the check finds
// nothing in it once it has a title.
TEST(NewDocumentHtml5, TemplateInLowerCaseWithCharsetAndLanguage) {
    // The fields hold a non-ASCII byte, an entity, double quotes and an ampersand. The title is
    // copied as given, while author and description go through attribute escaping: "R&D" becomes
    // "R&amp;D" and the quotes become &quot;.
    const HeadFields fields{"Caf\xe9 &#955;", "Une \"page\"", "R&D", "a, b"};
    // The HTML5 template comes out the same whether the prolog flag is off or on.
    for (const bool prolog : {false, true}) {
        const std::string text = NewDocumentText(fields, prolog, false, "01/02/2026", WritingStyle::Html5);
        EXPECT_EQ(text, "<!DOCTYPE html>\r\n<html lang=\"fr\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                        "<title>Caf\xe9 &#955;</title>\r\n"
                        "<meta name=\"author\" content=\"R&amp;D\">\r\n"
                        "<meta name=\"description\" content=\"Une &quot;page&quot;\">\r\n"
                        "<meta name=\"keywords\" content=\"a, b\">\r\n"
                        "</head>\r\n<body>\r\n\r\n\r\n</body>\r\n</html>\r\n");
        EXPECT_EQ(NewDocumentCaretLine(text), 10);
        EXPECT_EQ(CheckPageText(ProgramTextIn(text, TextEncoding::Utf8), TextEncoding::Utf8),
                  std::vector<CheckFinding>{});
    }
    // Setting the third argument puts a comment immediately after the doctype, and the page still
    // checks clean.
    const std::string withComment =
        NewDocumentText(fields, false, true, "01/02/2026", WritingStyle::Html5);
    EXPECT_EQ(withComment.find("<!DOCTYPE html>\r\n<!-- "), 0u);
    EXPECT_EQ(CheckPageText(ProgramTextIn(withComment, TextEncoding::Utf8), TextEncoding::Utf8),
              std::vector<CheckFinding>{});
}

} // namespace
} // namespace qm
