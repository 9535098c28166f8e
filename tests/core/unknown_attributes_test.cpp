// Re-reading an element and writing it back without a change keeps the
// attributes its dialog has no field for, as written, after the dialog's
// own; a second rewrite changes nothing.

#include "dialogs/lists/list_reader.h"
#include "dialogs/lists/list_writer.h"
#include "dialogs/objects/active_object_model.h"
#include "dialogs/objects/applet_model.h"
#include "dialogs/text/font_reader.h"
#include "dialogs/text/font_writer.h"
#include "dialogs/text/rule_model.h"

#include <functional>
#include <gtest/gtest.h>

namespace qm {
namespace {

// An element's start tag as its dialog writes it after re-reading `element`.
using Rewrite = std::function<std::string(std::string_view element)>;

// Each helper reads the element with its dialog's reader and returns the start tag that dialog's
// writer builds from what it read.
std::string FontStart(std::string_view element) {
    return FontElementTexts(ReadFont(element)).start;
}
std::string RuleStart(std::string_view element) {
    return RuleTag(ReadRule(element));
}
std::string ListStart(std::string_view element) {
    return ListStartTag(ReadList(element));
}
std::string AppletStart(std::string_view element) {
    return AppletStartTag(ReadApplet(element));
}
std::string ObjectStart(std::string_view element) {
    return ObjectStartTag(ReadActiveObject(element));
}

// In each case the dialog's own attributes come first, and the others follow in their written
// order with their quoting kept. In the font case, the two faces are rejoined without their space.
// In the rule case, a ">" inside a quoted value does not end the tag.
TEST(UnknownAttributes, CarriedThroughEveryElementFamily) {
    struct Case {
        const char* name;
        Rewrite rewrite;
        std::string element;
        // The start tag expected after one rewrite.
        std::string written;
    };
    const Case cases[] = {
        {"font", FontStart,
         "<font class=note face=\"Arial\", \"Helvetica\" style='color:red' "
         "onClick=\"go()\">x</font>",
         "<FONT FACE=\"Arial\",\"Helvetica\" onClick=\"go()\" class=note style='color:red'>"},
        {"font with nothing but others", FontStart, "<FONT id=f lang=fr>x</FONT>",
         "<FONT id=f lang=fr>"},
        {"font: an event the font does not offer", FontStart,
         "<FONT SIZE=2 onLoad='a(\"b\")'>x</FONT>", "<FONT SIZE=2 onLoad='a(\"b\")'>"},
        {"font: a stray quote before the faces stays before them", FontStart,
         "<FONT \"x\" FACE=\"A\">y</FONT>", "<FONT \"x\" FACE=\"A\">"},
        {"font: a face holding a double quote", FontStart, "<FONT FACE='a\"b'>y</FONT>",
         "<FONT FACE='a\"b'>"},
        {"font: an = without its value", FontStart, "<FONT FACE=\"A\" x=",
         "<FONT FACE=\"A\" x=\"\">"},
        {"rule", RuleStart, "<hr id=r width=50% class=\"sep\" noshade data-x=\"a > b\">",
         "<HR WIDTH=50% NOSHADE id=r class=\"sep\" data-x=\"a > b\">"},
        {"rule: names only at attribute names", RuleStart,
         "<HR TITLE=\"SIZE=5 NOSHADE\" onResize=\"x\">",
         "<HR TITLE=\"SIZE=5 NOSHADE\" onResize=\"x\">"},
        {"rule: a width or alignment its boxes cannot hold", RuleStart,
         "<HR WIDTH=580% ALIGN=left=E SIZE=3>", "<HR SIZE=3 WIDTH=580% ALIGN=left=E>"},
        {"bulleted list", ListStart, "<ul class=\"menu\" id=nav type=square>\r\n<li>a\r\n</ul>",
         "<UL TYPE=SQUARE class=\"menu\" id=nav>"},
        {"numbered list keeps what it does not write", ListStart,
         "<OL START=3 COMPACT role=list>\r\n<LI>a\r\n</OL>", "<OL START=3 COMPACT role=list>"},
        {"definition list", ListStart, "<DL aria-label='x' COMPACT><DT>a<DD>b</DL>",
         "<DL COMPACT aria-label='x'>"},
        {"list: a < in a name stays, the > in a script does not end the tag", ListStart,
         "<UL < onClick=\">\">\r\n<LI>a\r\n</UL>", "<UL TYPE=DISC onClick=\">\" <>"},
        {"applet keeps its onclick as written", AppletStart,
         "<APPLET CODE=\"a.class\" onclick=\"f()\" id=ap>\r\n</APPLET>",
         "<APPLET CODE=\"a.class\" onclick=\"f()\" id=ap>"},
        {"object", ObjectStart,
         "<OBJECT CLASSID=\"clsid:1\" class=obj WIDTH=10 data-n=1 onHelp='h(\"x\")'>\r\n</OBJECT>",
         "<OBJECT CLASSID=\"clsid:1\" WIDTH=10 onHelp='h(\"x\")' class=obj data-n=1>"},
        {"applet: a percentage size is kept as written", AppletStart,
         "<APPLET CODE=\"a.class\" WIDTH=\"50%\" HEIGHT=200 HSPACE=-3>\r\n</APPLET>",
         "<APPLET CODE=\"a.class\" HEIGHT=200 WIDTH=\"50%\" HSPACE=-3>"},
        {"object: so are sizes no field holds", ObjectStart,
         "<OBJECT CLASSID=\"clsid:1\" WIDTH=100% HEIGHT='auto' BORDER=2>\r\n</OBJECT>",
         "<OBJECT CLASSID=\"clsid:1\" BORDER=2 WIDTH=100% HEIGHT='auto'>"},
        {"applet: stray quoted texts, a quote in a name", AppletStart,
         "<APPLET \">\"E\"=\"\">\r\n</APPLET>", "<APPLET CODE=\"\" \">\" E\"=\"\">"},
    };
    // Each case is rewritten twice. The second rewrite reads the first result with "x" appended
    // after the tag and must give the same tag back.
    for (const Case& c : cases) {
        const std::string once = c.rewrite(c.element);
        EXPECT_EQ(once, c.written) << c.name;
        // If the tag changed here, repeated edits in the dialog would keep altering it.
        EXPECT_EQ(c.rewrite(once + "x"), once) << c.name;
    }
}

} // namespace
} // namespace qm
