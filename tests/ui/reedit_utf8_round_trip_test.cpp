// Re-editing an element of a UTF-8 page and pressing OK without a change
// leaves the page byte for byte as it was: the element's text crosses from
// the document to its dialog and back exactly once each way.

#include "dialog_window.h"
#include "dialogs/element_dialog.h"
#include "when_modal.h"

#include <QtTest>

#include <string>

using namespace qm;
using namespace qm::ui;

namespace {

// Text whose Windows-1252 program form ("Ã©tÃ©") is itself valid UTF-8 ("été"):
// a second conversion changes it. Then a character Windows-1252 lacks.
const std::string kTrickyWord = "\xc3\x83\xc2\xa9t\xc3\x83\xc2\xa9";
const std::string kTricky = kTrickyWord + " \xce\xbb";

} // namespace

class ReeditUtf8RoundTripTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void okWithoutChangeLeavesTheUtf8PageByteIdentical();
};

void ReeditUtf8RoundTripTest::okWithoutChangeLeavesTheUtf8PageByteIdentical() {
    const struct {
        const char* name;
        std::string element;
    } cases[] = {
        {"IMG", "<IMG SRC=\"rouge.png\" BORDER=0 ALT=\"" + kTricky + "\">"},
        {"A", "<A HREF=\"" + kTrickyWord + "\xce\xbb.htm\" TARGET=\"_top\">" + kTricky + "</A>"},
        {"APPLET", "<APPLET CODE=\"Demo.class\" ALT=\"" + kTricky +
                       "\" HEIGHT=50>\r\n  <PARAM NAME=\"texte\" VALUE=\"" + kTricky +
                       "\">\r\n</APPLET>"},
        {"FONT",
         "<FONT SIZE=2 COLOR=\"#FF0000\" onClick=\"f('" + kTricky + "')\">" + kTricky + "</FONT>"},
        {"HR", "<HR WIDTH=300 ALIGN=right SIZE=5 NOSHADE COLOR=\"#00FF00\" onMouseOver=\"f('" +
                   kTricky + "')\">"},
        {"OL", "<OL TYPE=a START=3>\r\n  <LI>" + kTricky + "\r\n</OL>"},
        {"UL", "<UL TYPE=DISC>\r\n  <LI>" + kTricky + "\r\n</UL>"},
        {"DL", "<DL>\r\n  <DT>" + kTricky + "<DD>" + kTricky + "\r\n</DL>"},
        {"MENU", "<MENU>\r\n  <LI>" + kTricky + "\r\n</MENU>"},
        {"OBJECT", "<OBJECT CLASSID=\"clsid:12345\" WIDTH=50 HEIGHT=50 ID=\"film\">\r\n"
                   "  <PARAM NAME=\"titre\" VALUE=\"" + kTricky + "\">\r\n</OBJECT>"},
    };
    for (const auto& c : cases) {
        test::DialogWindow w("");
        w.form.Documents().SaveInEncoding(TextEncoding::Utf8);
        const std::string page = "x\r\n" + c.element + "\r\ny";
        w.Doc().Memo1().SetSelection(0, w.Doc().Memo1().Length());
        w.Doc().InsertMarkup(page, {}, UndoInsert, false, true);
        w.Doc().ClearHistory();
        for (int i = 0; i < 4; ++i)
            w.prompt.QueueAnswer(Answer::Yes);
        bool opened = false;
        test::WhenModal([&opened](ElementDialog& dialog) {
            opened = true;
            dialog.OkBtn->click();
        });
        w.Reedit(c.name, 4);
        QVERIFY2(opened, c.name);
        QVERIFY2(w.Text() == page, (std::string(c.name) + ": " + w.Text()).c_str());
    }
}

QTEST_MAIN(ReeditUtf8RoundTripTest)
#include "reedit_utf8_round_trip_test.moc"
