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

TEST(UnknownAttributes, CarriedThroughEveryElementFamily) {
    struct Case {
        const char* name;
        Rewrite rewrite;
        std::string element;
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
        {"rule", RuleStart, "<hr id=r width=50% class=\"sep\" noshade data-x=\"a > b\">",
         "<HR WIDTH=50% NOSHADE id=r class=\"sep\" data-x=\"a > b\">"},
        {"rule: names only at attribute names", RuleStart,
         "<HR TITLE=\"SIZE=5 NOSHADE\" onResize=\"x\">",
         "<HR TITLE=\"SIZE=5 NOSHADE\" onResize=\"x\">"},
        {"bulleted list", ListStart, "<ul class=\"menu\" id=nav type=square>\r\n<li>a\r\n</ul>",
         "<UL TYPE=SQUARE class=\"menu\" id=nav>"},
        {"numbered list keeps what it does not write", ListStart,
         "<OL START=3 COMPACT role=list>\r\n<LI>a\r\n</OL>", "<OL START=3 COMPACT role=list>"},
        {"definition list", ListStart, "<DL aria-label='x' COMPACT><DT>a<DD>b</DL>",
         "<DL COMPACT aria-label='x'>"},
        {"applet keeps its onclick as written", AppletStart,
         "<APPLET CODE=\"a.class\" onclick=\"f()\" id=ap>\r\n</APPLET>",
         "<APPLET CODE=\"a.class\" onclick=\"f()\" id=ap>"},
        {"object", ObjectStart,
         "<OBJECT CLASSID=\"clsid:1\" class=obj WIDTH=10 data-n=1 onHelp='h(\"x\")'>\r\n</OBJECT>",
         "<OBJECT CLASSID=\"clsid:1\" WIDTH=10 onHelp='h(\"x\")' class=obj data-n=1>"},
    };
    for (const Case& c : cases) {
        const std::string once = c.rewrite(c.element);
        EXPECT_EQ(once, c.written) << c.name;
        EXPECT_EQ(c.rewrite(once + "x"), once) << c.name;
    }
}

} // namespace
} // namespace qm
