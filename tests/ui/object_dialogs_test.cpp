// The applet and object dialogs from their menus and from the re-edit entry
// of the context menu: the exact text written, the fields shown again on
// re-editing, one undo step, the parameter editors and the applet library.

#include "dialog_window.h"
#include "dialogs/objects/active_dialog.h"
#include "dialogs/objects/applet_dialog.h"
#include "dialogs/objects/applet_library.h"
#include "dialogs/objects/applet_object_commands.h"
#include "fake_text_services.h"
#include "help/help_viewer.h"
#include "platform/qt_text.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"
#include "when_modal.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::HelpPage;
using test::WhenModal;

using Window = test::DialogWindow;

// Tab captions in page order, so a comparison also checks the order of the pages.
QStringList PageCaptions(QTabWidget* pages) {
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
        captions << pages->tabText(i);
    return captions;
}

// QVERIFY and QCOMPARE return from this helper only; on failure the caller's test goes on, with
// the failure already recorded.
void AddParameter(ParameterPage* page, const QString& name, const QString& value) {
    page->NomEdit->setText(name);
    // Add stays disabled with a name alone and is enabled once a value is typed too.
    QVERIFY(!page->AjouterBtn->isEnabled());
    page->ValeurEdit->setText(value);
    QVERIFY(page->AjouterBtn->isEnabled());
    page->AjouterBtn->click();
    // A successful add empties both fields for the next parameter.
    QCOMPARE(page->NomEdit->text(), QString());
    QCOMPARE(page->ValeurEdit->text(), QString());
}

} // namespace

class ObjectDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menus();
    void appletOnAnEmptyDocument();
    void appletReeditShowsFieldsAndWritesTheSameText();
    void appletSelectionKeepsTheSurroundingWords();
    void appletParameterEditors();
    void appletLibraryFillsTheDialog();
    void objectOnAnEmptyDocument();
    void objectReeditShowsFieldsAndWritesTheSameText();
};

void ObjectDialogsTest::menus() {
    Window w("");
    QMenu* specialises = w.form.MenuNamed(QStringLiteral("Specialise1"));
    QMenu* extensions = w.form.MenuNamed(QStringLiteral("Extensions1"));
    QVERIFY(specialises && extensions);
    QVERIFY(specialises->actions().contains(w.form.findChild<QAction*>("AppletdeJava1")));
    QVERIFY(extensions->actions().contains(w.form.findChild<QAction*>("Active1")));
    QVERIFY(extensions->menuAction()->isVisible());
    // The re-edit registry must hold entries for both tag names used by Reedit below.
    for (const char* name : {"APPLET", "OBJECT"})
        QVERIFY(TextCommands::Of(w.form)->Registry().Find(name));
}

void ObjectDialogsTest::appletOnAnEmptyDocument() {
    Window w("");
    // OK without a code keeps the dialog open; a code naming no file asks
    // question 75 (answered Yes).
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([&w](TAppletFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Applet JAVA"));
        QCOMPARE(PageCaptions(dialog.Pages),
                 (QStringList{QStringLiteral("Attributs"), QStringLiteral("Paramètres"),
                              QStringLiteral("Applets prédéfinis")}));
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("320"));
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("240"));
        QCOMPARE(dialog.AlignBox->currentText(), QStringLiteral("A gauche"));
        QVERIFY(!dialog.MayScriptBox->isChecked());
        QVERIFY(dialog.ScriptBtn);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/applet-java.html")));
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        // The literal is split after the \xe9 escape because a hex escape would otherwise swallow
        // the "c" that follows as another hex digit.
        QCOMPARE(w.prompt.shown.back().first, std::string("Veuillez sp\xe9"
                                                          "cifier le CODE de votre applet."));
        dialog.CodeBox->setCurrentText(QStringLiteral("a.class"));
        // Typing a negative or non-number empties a number field.
        QTest::keyClicks(dialog.VSpaceEdit, QStringLiteral("-"));
        QCOMPARE(dialog.VSpaceEdit->text(), QString());
        AddParameter(dialog.Parameters, QStringLiteral("x"), QStringLiteral("1"));
        // Enter in the value field adds the parameter; the dialog stays open.
        dialog.Parameters->NomEdit->setText(QStringLiteral("y"));
        dialog.Parameters->ValeurEdit->setText(QStringLiteral("2"));
        // Enter in the value field adds the second parameter instead of pressing the dialog's OK.
        QTest::keyClick(dialog.Parameters->ValeurEdit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Parameters->ValeurEdit->text(), QString());
        dialog.OkBtn->click();
    });
    w.Trigger("AppletdeJava1");
    // Default width and height are written; each parameter is on its own line, indented by two
    // spaces, with "\r\n" line ends.
    QCOMPARE(w.Text(), std::string("<APPLET CODE=\"a.class\" WIDTH=320 HEIGHT=240>\r\n"
                                   "  <PARAM NAME=\"x\" VALUE=\"1\">\r\n"
                                   "  <PARAM NAME=\"y\" VALUE=\"2\">\r\n"
                                   "</APPLET>\r\n"));
    w.ExpectOneUndo("");
}

void ObjectDialogsTest::appletReeditShowsFieldsAndWritesTheSameText() {
    const std::string element =
        "<APPLET CODEBASE=\"java/\" CODE=\"Demo.class\" ALT=\"Pas de Java\" NAME=\"demo\" "
        "ALIGN=texttop HEIGHT=50 HSPACE=4 VSPACE=6 MAYSCRIPT onHelp=\"aide()\">\r\n"
        "  <PARAM NAME=\"couleur\" VALUE=\"FF0000\">\r\n"
        "</APPLET>";
    const std::string page = "avant\r\n" + element + "\r\napr\xe8s";
    Window w(page);
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TAppletFrm& dialog) {
        QCOMPARE(dialog.CodeBaseEdit->text(), QStringLiteral("java/"));
        QCOMPARE(dialog.CodeBox->currentText(), QStringLiteral("Demo.class"));
        QCOMPARE(dialog.AltEdit->text(), QStringLiteral("Pas de Java"));
        QCOMPARE(dialog.NameEdit->text(), QStringLiteral("demo"));
        QCOMPARE(dialog.AlignBox->currentText(), QStringLiteral("Texte en haut"));
        // The element has no WIDTH, so the width field stays empty rather than showing the default
        // 320.
        QCOMPARE(dialog.WidthEdit->Text(), QString());
        QCOMPARE(dialog.HeightEdit->Text(), QStringLiteral("50"));
        QCOMPARE(dialog.HSpaceEdit->text(), QStringLiteral("4"));
        QCOMPARE(dialog.VSpaceEdit->text(), QStringLiteral("6"));
        QVERIFY(dialog.MayScriptBox->isChecked());
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onHelp")), std::string("aide()"));
        QCOMPARE(dialog.Parameters->List->count(), 1);
        dialog.OkBtn->click();
    });
    // The 10 falls inside "<APPLET": the element starts after the 7 characters of "avant\r\n".
    w.Reedit("APPLET", 10);
    QCOMPARE(w.Text(), page);
    // Even an unchanged rewrite makes one undo step, and undoing it leaves the same text with
    // nothing left to undo.
    QVERIFY(w.Doc().UndoPossible());
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
    QVERIFY(!w.Doc().UndoPossible());
}

void ObjectDialogsTest::appletSelectionKeepsTheSurroundingWords() {
    const std::string page = "texte <APPLET CODE=\"a.class\" WIDTH=100 HEIGHT=50></APPLET> suite";
    Window w(page);
    // The whole page is selected; the dialog reads the applet inside it and the words around it
    // are kept.
    w.Doc().Memo1().SetSelection(0, static_cast<int>(page.size()));
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TAppletFrm& dialog) {
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("100"));
        dialog.AlignBox->setCurrentIndex(static_cast<int>(ObjectAlign::Bottom));
        dialog.OkBtn->click();
    });
    w.Trigger("AppletdeJava1");
    // The rewritten element gains "\r\n" after the opening and the closing tag, before " suite".
    QCOMPARE(w.Text(), std::string("texte <APPLET CODE=\"a.class\" ALIGN=bottom WIDTH=100 "
                                   "HEIGHT=50>\r\n</APPLET>\r\n suite"));
    w.ExpectOneUndo(page);
}

void ObjectDialogsTest::appletParameterEditors() {
    Window w("");
    test::FakeColourChooser colours;
    // This one answer is what the colour chooser returns for the first EditAsColour call below.
    colours.answers.push_back(ColourValue{0x00FF00}); // green: blue 00, green FF, red 00
    w.form.SetColourChooser(&colours);
    WhenModal([&colours](TAppletFrm& dialog) {
        ParameterPage* page = dialog.Parameters;
        QVERIFY(page->EditAvecBtn && page->EditMenu);
        QCOMPARE(page->EditMenu->actions().size(), 3);
        AddParameter(page, QStringLiteral("fond"), QStringLiteral("FF0000"));
        AddParameter(page, QStringLiteral("texte"), QStringLiteral("Bonjour"));
        page->List->setCurrentRow(0);
        page->EditAsColour();
        // The value "FF0000" is handed to the chooser as 0x0000FF in the chooser's order, and the
        // green answer comes back as "00FF00".
        QCOMPARE(colours.presets.back(), std::optional<ColourValue>(ColourValue{0x0000FF}));
        QCOMPARE(page->List->item(0)->text(),
                 QStringLiteral("<PARAM NAME=\"fond\" VALUE=\"00FF00\">"));
        // Moving and deleting.
        page->DownBtn->click();
        QCOMPARE(page->List->currentRow(), 1);
        QVERIFY(!page->DownBtn->isEnabled());
        page->List->setCurrentRow(0);
        // Row 0 now holds "texte", so deleting it leaves only "fond".
        page->EffacerBtn->click();
        QCOMPARE(page->List->count(), 1);
        // The text editor: the input box with the parameter's name.
        WhenModal([](QInputDialog& input) {
            QCOMPARE(input.windowTitle(), QStringLiteral("Edition d'une valeur"));
            QCOMPARE(input.labelText(), QStringLiteral("Entrez la valeur pour: fond"));
            QCOMPARE(input.textValue(), QStringLiteral("00FF00"));
            input.setTextValue(QStringLiteral("abc"));
            input.accept();
        });
        page->List->setCurrentRow(0);
        page->EditAsText();
        QCOMPARE(page->List->item(0)->text(),
                 QStringLiteral("<PARAM NAME=\"fond\" VALUE=\"abc\">"));
        dialog.AnnulerBtn->click();
    });
    w.Trigger("AppletdeJava1");
    // The dialog was cancelled, so nothing is written.
    QCOMPARE(w.Text(), std::string());
}

void ObjectDialogsTest::appletLibraryFillsTheDialog() {
    Window w("");
    WhenModal([&w](TAppletFrm& dialog) {
        QTreeWidget* tree = dialog.AppletTree;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* group = tree->topLevelItem(0);
        tree->setCurrentItem(group);
        // A group is not an applet, so Insert stays disabled until an applet is selected.
        QVERIFY(!dialog.InsererBtn->isEnabled());
        QTreeWidgetItem* applet = group->child(0);
        QCOMPARE(applet->text(0), QStringLiteral("Defilement"));
        // A group and an applet show different icons.
        QVERIFY(!group->icon(0).isNull());
        QVERIFY(!applet->icon(0).isNull());
        // Icons are compared by cache key: the group's differs from the applet's, and two applets
        // share one.
        QVERIFY(group->icon(0).cacheKey() != applet->icon(0).cacheKey());
        QCOMPARE(applet->icon(0).cacheKey(), group->child(1)->icon(0).cacheKey());
        tree->setCurrentItem(applet);
        QVERIFY(dialog.InsererBtn->isEnabled());
        // The untitled document has no folder: only the warning.
        dialog.InsererBtn->click();
        // rfind with position 0 tests that the message starts with "ATTENTION".
        QVERIFY(w.prompt.shown.back().first.rfind("ATTENTION", 0) == 0);
        QCOMPARE(dialog.CodeBox->currentText(), QStringLiteral("Defilement.class"));
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("400"));
        // Inserting from the library fills code, width and the four parameters even after the
        // warning.
        QCOMPARE(dialog.Parameters->List->count(), 4);
        dialog.AnnulerBtn->click();
    });
    w.Trigger("AppletdeJava1");
    QCOMPARE(w.Text(), std::string());

    // A page with a folder: the library ships no class files, so no copy is
    // offered (it could only fail); one warning names the missing file.
    test::TempFolder folder;
    // Giving the document a real file path as caption gives it a folder for the second case.
    w.form.Documents().Active()->caption = folder.Write("page.html", "");
    // Cleared so the size check below counts only the messages of this insertion.
    w.prompt.shown.clear();
    WhenModal([&w](TAppletFrm& dialog) {
        dialog.AppletTree->setCurrentItem(dialog.AppletTree->topLevelItem(0)->child(0));
        dialog.InsererBtn->click();
        QCOMPARE(w.prompt.shown.size(), std::size_t{1});
        QCOMPARE(w.prompt.shown[0].first,
                 AppletFilesMissing({"Defilement.class"},
                                    PathFromQ(w.program.Path()) + "/java/exemples/"));
        QCOMPARE(dialog.CodeBox->currentText(), QStringLiteral("Defilement.class"));
        dialog.AnnulerBtn->click();
    });
    w.Trigger("AppletdeJava1");
}

void ObjectDialogsTest::objectOnAnEmptyDocument() {
    Window w("");
    WhenModal([&w](TActiveFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ActiveX (Explorer)"));
        QCOMPARE(PageCaptions(dialog.Pages),
                 (QStringList{QStringLiteral("Attributs"), QStringLiteral("Paramètres")}));
        QCOMPARE(dialog.BorderEdit->Text(), QStringLiteral("0"));
        // The object's parameter page has no edit-with button, unlike the applet's.
        QVERIFY(!dialog.Parameters->EditAvecBtn);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/activex.html")));
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().first,
                 std::string("Veuillez sp\xe9"
                             "cifier la classe identificatrice (CLASS ID) de "
                             "l'objet."));
        dialog.ClassIdEdit->setText(QStringLiteral("clsid:1"));
        dialog.TabIndexEdit->setText(QStringLiteral("3"));
        dialog.NoTabBox->setChecked(true);
        // Ticking NOTAB disables the tab index, and the written text then has NOTAB and no
        // TABINDEX.
        QVERIFY(!dialog.TabIndexEdit->isEnabled());
        AddParameter(dialog.Parameters, QStringLiteral("FileName"), QStringLiteral("a.avi"));
        WhenModal([](QInputDialog& input) {
            QCOMPARE(input.labelText(), QStringLiteral("Entrez la valeur pour: FileName"));
            input.setTextValue(QStringLiteral("b.avi"));
            input.accept();
        });
        // Edit opens the text input for the selected parameter, "FileName", and writes back
        // "b.avi".
        dialog.Parameters->EditerBtn->click();
        dialog.OkBtn->click();
    });
    w.Trigger("Active1");
    QCOMPARE(w.Text(), std::string("<OBJECT CLASSID=\"clsid:1\" WIDTH=320 HEIGHT=240 NOTAB>\r\n"
                                   "  <PARAM NAME=\"FileName\" VALUE=\"b.avi\">\r\n"
                                   "</OBJECT>\r\n"));
    w.ExpectOneUndo("");
}

void ObjectDialogsTest::objectReeditShowsFieldsAndWritesTheSameText() {
    const std::string element =
        "<OBJECT CODEBASE=\"http://x/a.cab\" CODETYPE=\"application/x\" TYPE=\"video/avi\" "
        "CLASSID=\"clsid:2\" STANDBY=\"Un instant...\" NAME=\"film\" DATA=\"f.avi\" "
        "ALIGN=absbottom WIDTH=10 HEIGHT=20 HSPACE=1 VSPACE=2 BORDER=3 TABINDEX=5 DECLARE "
        "onClick=\"go()\">\r\n  <PARAM NAME=\"a\" VALUE=\"1\">\r\n  Pas d'ActiveX ici.\r\n"
        "</OBJECT>\r\n";
    // "x\r\n" is 3 characters, so position 5 in the re-edit below lies inside "<OBJECT".
    const std::string page = "x\r\n" + element + "y";
    Window w(page);
    WhenModal([](TActiveFrm& dialog) {
        QCOMPARE(dialog.CodeBaseEdit->text(), QStringLiteral("http://x/a.cab"));
        QCOMPARE(dialog.CodeTypeEdit->text(), QStringLiteral("application/x"));
        QCOMPARE(dialog.TypeEdit->text(), QStringLiteral("video/avi"));
        QCOMPARE(dialog.ClassIdEdit->text(), QStringLiteral("clsid:2"));
        QCOMPARE(dialog.StandbyEdit->text(), QStringLiteral("Un instant..."));
        QCOMPARE(dialog.AlignBox->currentText(), QStringLiteral("Abs en bas"));
        QCOMPARE(dialog.NameEdit->text(), QStringLiteral("film"));
        QCOMPARE(dialog.DataEdit->text(), QStringLiteral("f.avi"));
        QCOMPARE(dialog.WidthEdit->Text(), QStringLiteral("10"));
        QCOMPARE(dialog.BorderEdit->Text(), QStringLiteral("3"));
        QCOMPARE(dialog.TabIndexEdit->text(), QStringLiteral("5"));
        QVERIFY(dialog.TabIndexEdit->isEnabled());
        QVERIFY(dialog.DeclareBox->isChecked());
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onClick")), std::string("go()"));
        QCOMPARE(dialog.Parameters->List->count(), 1);
        // The text between the parameters and the closing tag must survive, since the rewritten
        // page is compared whole.
        dialog.OkBtn->click();
    });
    w.Reedit("OBJECT", 5);
    QCOMPARE(w.Text(), page);
    // One undo restores the same text and leaves nothing more to undo.
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
    QVERIFY(!w.Doc().UndoPossible());
}

QTEST_MAIN(ObjectDialogsTest)
#include "object_dialogs_test.moc"
