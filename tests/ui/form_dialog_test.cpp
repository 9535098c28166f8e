// The form dialog from the "Formulaires" menu: the FORM element at the caret
// or around the selection, its pages and its events.

#include "dialog_window.h"
#include "dialogs/forms/form_dialog.h"
#include "help/help_viewer.h"
#include "scripting/events_dialog.h"
#include "when_modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

// Builds on the shared dialog window fixture and adds one way to open the form dialog: the menu
// item found by its object name "Formulaire1", not a click on the menu.
struct Window : test::DialogWindow {
    using DialogWindow::DialogWindow;
    // QVERIFY returns from this void helper, so a missing item fails the case before anything is
    // triggered.
    void Trigger() {
        auto* item = form.findChild<QAction*>(QStringLiteral("Formulaire1"));
        QVERIFY(item);
        item->trigger();
    }
};

using test::WhenModal;

} // namespace

// In every case the WhenModal handler is set up before Trigger opens the dialog; the handler fills
// in the dialog and closes it with OK or Annuler, and the test then checks the document text, the
// selection and undo.
class FormDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuComesFirstAndOnlyWithADocument();
    void emptyDialogInsertsWithTheCaretBetween();
    void selectionIsWrappedInOneStep();
    void destinationTypeFillsTheActionAndKeepsWhatWasTyped();
    void helpThenCancelChangesNothing();
    void scriptOffersTheFormEvents();
};

// The menu is checked with one document open and again after all documents are closed. The memo is
// marked unmodified first, so CloseAll has no unsaved text to stop on.
void FormDialogTest::menuComesFirstAndOnlyWithADocument() {
    Window w("");
    auto* menu = w.form.menuBar()->findChild<QMenu*>(QStringLiteral("Formulaires1"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Fo&rmulaires"));
    QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("Formulaire1"));
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Feuille de &formulaire..."));
    QVERIFY(menu->menuAction()->isVisible());
    w.Doc().Memo1().SetModified(false);
    w.form.Documents().CloseAll();
    QVERIFY(!w.form.ActiveEditor());
    QVERIFY(!menu->menuAction()->isVisible());
}

void FormDialogTest::emptyDialogInsertsWithTheCaretBetween() {
    Window w("ab");
    // A caret after "a" with nothing selected.
    w.Doc().Memo1().SetSelection(1, 0);
    WhenModal([](TFormeFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Feuille de formulaire"));
        QCOMPARE(dialog.Pages->count(), 3);
        QCOMPARE(dialog.Pages->tabText(1), QStringLiteral("Cible pour cadre"));
        QCOMPARE(dialog.ActionBox->currentText(),
                 QStringLiteral("http://www.exemple.fr/cgi-bin/formulaire.pl"));
        QCOMPARE(dialog.DestinationGroup->checkedId(), static_cast<int>(LinkType::Http));
        QCOMPARE(dialog.MethodGroup->checkedButton()->text(), QStringLiteral("POST"));
        QCOMPARE(dialog.EncodingGroup->checkedButton()->text(), QStringLiteral("-----"));
        QCOMPARE(dialog.TargetGroup->checkedId(), 0);
        dialog.ActionBox->setCurrentText(QString());
        dialog.OkBtn->click();
    });
    w.Trigger();
    // The caret lands on the empty line inside the element: 1 for "a", 6 for "<FORM>" and 2 for
    // the first "\r\n" give 9.
    QCOMPARE(w.Text(), std::string("a<FORM>\r\n\r\n</FORM>b"));
    QCOMPARE(w.Doc().Memo1().SelStart(), 9);
    QCOMPARE(w.Doc().Memo1().SelLength(), 0);
    // A single undo restores "ab" and leaves no further undo, so the insertion is one undo step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("ab"));
    QVERIFY(!w.Doc().UndoPossible());
}

void FormDialogTest::selectionIsWrappedInOneStep() {
    Window w("x<INPUT TYPE=\"text\" NAME=\"nom\">\r\ny");
    // The INPUT tag is 30 characters, and its "\r\n" makes 32, so the selection is the whole
    // control line without the final "y".
    w.Doc().Memo1().SetSelection(1, 32);
    WhenModal([](TFormeFrm& dialog) {
        dialog.ActionBox->setCurrentText(QStringLiteral("/cgi-bin/inscription.pl"));
        dialog.MethodGroup->button(static_cast<int>(FormMethod::Get))->click();
        dialog.EncodingGroup->button(static_cast<int>(FormEncoding::Text))->click();
        dialog.TargetGroup->button(4)->click(); // "_top ..."
        QCOMPARE(dialog.TargetEdit->text(), QStringLiteral("_top"));
        dialog.NameEdit->setText(QStringLiteral("Inscription élève"));
        dialog.OkBtn->click();
    });
    w.Trigger();
    // The typed name "Inscription élève" comes out as "Inscriptioneleve": the space is dropped and
    // the accented letters lose their accents.
    const std::string tag = "<FORM NAME=\"Inscriptioneleve\" ACTION=\"/cgi-bin/inscription.pl\" "
                            "METHOD=GET ENCTYPE=\"text/plain\" TARGET=\"_top\">";
    // The control already ends with its line end: an empty line comes
    // before the end tag.
    QCOMPARE(w.Text(), "x" + tag + "\r\n<INPUT TYPE=\"text\" NAME=\"nom\">\r\n\r\n</FORM>y");
    // The selection keeps its 32 characters but moves past the opening tag and its line end: 1 +
    // tag length + 2.
    QCOMPARE(w.Doc().Memo1().SelStart(), static_cast<int>(1 + tag.size() + 2));
    QCOMPARE(w.Doc().Memo1().SelLength(), 32);
    // Undo brings back both the text and the original selection at 1, length 32.
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("x<INPUT TYPE=\"text\" NAME=\"nom\">\r\ny"));
    QCOMPARE(w.Doc().Memo1().SelStart(), 1);
    QCOMPARE(w.Doc().Memo1().SelLength(), 32);
}

void FormDialogTest::destinationTypeFillsTheActionAndKeepsWhatWasTyped() {
    Window w("");
    WhenModal([](TFormeFrm& dialog) {
        dialog.DestinationGroup->button(static_cast<int>(LinkType::Ftp))->click();
        QVERIFY(dialog.ActionBox->currentText().startsWith(QStringLiteral("ftp://")));
        QVERIFY(dialog.ExampleLabel->text().contains(QStringLiteral("ftp://")));
        QCOMPARE(dialog.ActionBox->count(), 0); // the template was not typed
        dialog.ActionBox->setCurrentText(QStringLiteral("ftp://moi@ici/"));
        // Switching to Direct clears the action and shows the Direct example, while the address
        // typed for FTP is kept as the only list item, ready to be picked again.
        dialog.DestinationGroup->button(static_cast<int>(LinkType::Direct))->click();
        QCOMPARE(dialog.ActionBox->currentText(), QString());
        QCOMPARE(dialog.ExampleLabel->text(), QStringLiteral("e.g.  /cgi-shl/mailto.exe"));
        QCOMPARE(dialog.ActionBox->count(), 1);
        QCOMPARE(dialog.ActionBox->itemText(0), QStringLiteral("ftp://moi@ici/"));
        dialog.ActionBox->setCurrentIndex(0);
        dialog.OkBtn->click();
    });
    w.Trigger();
    // Only the action and the default POST method are written; the unchanged encoding and target
    // add no attributes.
    QCOMPARE(w.Text(), std::string("<FORM ACTION=\"ftp://moi@ici/\" METHOD=POST>\r\n\r\n</FORM>"));
}

void FormDialogTest::helpThenCancelChangesNothing() {
    Window w("abc");
    w.Doc().Memo1().SetSelection(1, 1);
    WhenModal([](TFormeFrm& dialog) {
        // Help opens a viewer on the form page with an empty notice, and Annuler afterwards must
        // undo nothing.
        dialog.AideBtn->click();
        QVERIFY(dialog.Help());
        QVERIFY(dialog.Help()->Browser()->source().toString().endsWith(
            QStringLiteral("aide/qmark/formulaire.html")));
        QVERIFY(dialog.Help()->Notice()->text().isEmpty());
        dialog.AnnulerBtn->click();
    });
    w.Trigger();
    // Text, selection and undo history are all as before the dialog opened.
    QCOMPARE(w.Text(), std::string("abc"));
    QCOMPARE(w.Doc().Memo1().SelStart(), 1);
    QCOMPARE(w.Doc().Memo1().SelLength(), 1);
    QVERIFY(!w.Doc().UndoPossible());
}

void FormDialogTest::scriptOffersTheFormEvents() {
    Window w("");
    WhenModal([](TFormeFrm& dialog) {
        // The events handler is set up before ScriptBtn is clicked, because that click is what
        // opens the events dialog.
        WhenModal<TEventsFrm>([](TEventsFrm& events) {
            int offered = 0;
            // Counts the enabled event buttons: the form offers 9 events, and onClick is not among
            // them.
            for (int number = 1; number <= kScriptEventCount; ++number)
                offered += events.EventButton(number)->isEnabled();
            QCOMPARE(offered, 9);
            QVERIFY(!events.EventButton(ScriptEventNumber("onClick"))->isEnabled());
            const int onSubmit = ScriptEventNumber("onSubmit");
            events.EventButton(onSubmit)->click();
            events.Edit1->setText(QStringLiteral("return verifier()"));
            events.OkBtn->click();
        });
        dialog.ScriptBtn->click();
        // The action is emptied, so the written tag carries only the onSubmit handler.
        dialog.ActionBox->setCurrentText(QString());
        dialog.OkBtn->click();
    });
    w.Trigger();
    QCOMPARE(w.Text(), std::string("<FORM onSubmit=\"return verifier()\">\r\n\r\n</FORM>"));
}

QTEST_MAIN(FormDialogTest)
#include "form_dialog_test.moc"
