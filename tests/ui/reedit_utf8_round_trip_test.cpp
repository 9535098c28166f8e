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
    void elementsWrittenInTheirOwnLayoutKeepTheirTextAndSettle();
};

namespace {

// Puts `page` into a fresh UTF-8 document of `w`.
void LoadUtf8Page(test::DialogWindow& w, const std::string& page) {
    w.form.Documents().SaveInEncoding(TextEncoding::Utf8);
    w.Doc().Memo1().SetSelection(0, w.Doc().Memo1().Length());
    w.Doc().InsertMarkup(page, {}, UndoInsert, false, true);
    w.Doc().ClearHistory();
}

// Re-edits the element named `name` whose start tag begins the second line
// and presses OK at once; false when no dialog opened.
bool ReeditAndPressOk(test::DialogWindow& w, const char* name) {
    for (int i = 0; i < 4; ++i)
        w.prompt.QueueAnswer(Answer::Yes);
    bool opened = false;
    test::WhenModal([&opened](ElementDialog& dialog) {
        opened = true;
        dialog.OkBtn->click();
    });
    w.Reedit(name, 4);
    return opened;
}

} // namespace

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
        const std::string page = "x\r\n" + c.element + "\r\ny";
        LoadUtf8Page(w, page);
        QVERIFY2(ReeditAndPressOk(w, c.name), c.name);
        QVERIFY2(w.Text() == page, (std::string(c.name) + ": " + w.Text()).c_str());
    }
}

// Elements that their dialog lays out its own way (a table's rows, the body
// tag's attribute order): the first OK may rearrange the markup but keeps
// every character of the text, and a second OK changes nothing more.
void ReeditUtf8RoundTripTest::elementsWrittenInTheirOwnLayoutKeepTheirTextAndSettle() {
    const struct {
        const char* name;
        std::string element;
    } cases[] = {
        {"TABLE", "<TABLE BORDER=1 SUMMARY=\"" + kTricky + "\">\r\n<TR>\r\n<TD>" + kTricky +
                      "</TD>\r\n</TR>\r\n</TABLE>"},
        {"BODY", "<BODY BGCOLOR=\"#FFFFFF\" onLoad=\"f('" + kTricky + "')\">"},
    };
    for (const auto& c : cases) {
        test::DialogWindow w("");
        LoadUtf8Page(w, "x\r\n" + c.element + "\r\ny");
        QVERIFY2(ReeditAndPressOk(w, c.name), c.name);
        const std::string once = w.Text();
        QVERIFY2(once.find(kTricky) != std::string::npos, (std::string(c.name) + ": " + once).c_str());
        QVERIFY2(ReeditAndPressOk(w, c.name), c.name);
        QVERIFY2(w.Text() == once, (std::string(c.name) + ": " + w.Text()).c_str());
    }
}

QTEST_MAIN(ReeditUtf8RoundTripTest)
#include "reedit_utf8_round_trip_test.moc"
