// The JavaScript generators dialog opened from its menu entries: each page
// on a small page with its defaults, the whole document after OK, and undo
// taking back the visible part, the library script and the BODY tag one at
// a time.

#include "dialog_window.h"
#include "editor/document_file.h"
#include "help/help_viewer.h"
#include "scripting/generators/banner_page.h"
#include "scripting/generators/generator_commands.h"
#include "scripting/generators/javascripts_dialog.h"
#include "when_modal.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include <vector>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;
using Window = test::DialogWindow;

const std::string kHead = "<HTML>\r\n<HEAD>\r\n";
const std::string kBody = "</HEAD>\r\n<BODY>\r\n";
const std::string kEnd = "\r\n</BODY>\r\n</HTML>\r\n";
// The caret stands on the empty line of the body.
const std::string kPage = kHead + kBody + kEnd;
const int kCaret = static_cast<int>(kHead.size() + kBody.size());

// A shipped library file as the document receives it.
std::string Library(const std::string& name) {
    const auto file = ReadDocumentFile(std::string(QM_SOURCE_DATA_DIR) + "/scripts/jscript/" + name);
    return file ? file->text : std::string("(missing " + name + ")");
}

// Undo goes back through `states`, newest first, and then no further.
void ExpectUndoSteps(Window& w, const std::vector<std::string>& states) {
    for (const std::string& state : states) {
        QVERIFY(w.Doc().UndoPossible());
        w.Doc().Undo();
        QCOMPARE(w.Text(), state);
    }
    QVERIFY(!w.Doc().UndoPossible());
}

// The dialog's page of the given class, after checking the dialog's frame.
template <class Page> Page* PageOf(TJavaScriptsFrm& dialog, const QString& title) {
    [&] {
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.Pages->count(), 1);
        QCOMPARE(dialog.Pages->tabText(0), title);
    }();
    return qobject_cast<Page*>(dialog.Page());
}

QString HelpPage(ElementDialog& dialog) {
    dialog.AideBtn->click();
    return dialog.Help() ? dialog.Help()->Browser()->source().toString() : QString();
}

} // namespace

class JavaScriptGeneratorsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuEntries();
    void bannerWithDefaults();
    void statusBarBannerFieldsAndSketch();
};

void JavaScriptGeneratorsTest::menuEntries() {
    Window w("");
    QMenu* menu = w.form.MenuNamed(QStringLiteral("JavaScript1"));
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    for (const char* name : {"Bannire1"}) {
        auto* entry = w.form.findChild<QAction*>(QLatin1String(name));
        QVERIFY2(entry && actions.contains(entry), name);
        QVERIFY(entry->isEnabled());
    }
    // The entries come after the hand-written script commands.
    QVERIFY(actions.indexOf(w.form.findChild<QAction*>("ScriptBref")) <
            actions.indexOf(w.form.findChild<QAction*>("Bannire1")));
}

void JavaScriptGeneratorsTest::bannerWithDefaults() {
    Window w(kPage);
    w.Doc().Memo1().SetSelection(kCaret, 0);
    WhenModal([](TJavaScriptsFrm& dialog) {
        BannerPage* page = PageOf<BannerPage>(dialog, QStringLiteral("Bannière JavaScript"));
        QVERIFY(page);
        QVERIFY(!dialog.ScriptBtn);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/8.html")));
        QCOMPARE(page->TextEdit->text(), QStringLiteral("Ce texte est l'esquisse de votre résultat."));
        QCOMPARE(page->WidthEdit->Text(), QStringLiteral("40"));
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("100"));
        QVERIFY(page->PreviewRunning());
        dialog.OkBtn->click();
        QVERIFY(!page->PreviewRunning());
        // The field shows the text as the script receives it.
        QCOMPARE(page->TextEdit->text(), QStringLiteral("Ce texte est l\\'esquisse de votre résultat."));
    });
    w.Trigger("Bannire1");
    const std::string form = "<FORM NAME=\"formBan1\">\r\n<INPUT TYPE=\"text\" NAME=\"Fbanniere1\" "
                             "SIZE=\"40\"><BR>\r\n</FORM>\r\n";
    const std::string library = Library("ban1.scr");
    QCOMPARE(w.Text(), kHead + library +
                           "</HEAD>\r\n<BODY onLoad=\"msgBan1='Ce texte est l\\'esquisse de votre "
                           "r\xe9sultat.'; banniere1(100);\" onUnload=\"clearTimeout(ban1)\">\r\n" +
                           form + kEnd);
    ExpectUndoSteps(w, {kHead + library + kBody + form + kEnd, kHead + kBody + form + kEnd, kPage});
}

void JavaScriptGeneratorsTest::statusBarBannerFieldsAndSketch() {
    Window w("<body bgcolor=\"#FFFFFF\">xy");
    w.Doc().Memo1().SetSelection(24, 2); // collapsed to its start before the dialog opens
    WhenModal([](TJavaScriptsFrm& dialog) {
        auto* page = qobject_cast<BannerPage*>(dialog.Page());
        QVERIFY(page);
        page->TextEdit->setText(QStringLiteral("Bonjour"));
        page->BehaviourGroup->button(1)->click();
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("10"));
        page->BehaviourGroup->button(2)->click();
        QCOMPARE(page->DelayEdit->Text(), QStringLiteral("100"));
        page->BehaviourGroup->button(0)->click();
        page->DisplayGroup->button(1)->click();
        page->WidthEdit->SetText(QStringLiteral("0"));
        page->DelayEdit->SetText(QString());
        QVERIFY(page->Sketch->text().size() > 0);
        dialog.OkBtn->click();
    });
    w.Trigger("Bannire1");
    QCOMPARE(w.Text(), "<body bgcolor=\"#FFFFFF\" onLoad=\"msgBan4='Bonjour'; banniere4(100);\" "
                       "onUnload=\"clearTimeout(ban4)\">" + Library("ban4.scr") + "xy");

    // Cancel writes nothing.
    const std::string before = w.Text();
    WhenModal([](TJavaScriptsFrm& dialog) { dialog.AnnulerBtn->click(); });
    w.Trigger("Bannire1");
    QCOMPARE(w.Text(), before);
}

QTEST_MAIN(JavaScriptGeneratorsTest)
#include "javascript_generators_test.moc"
