// The custom buttons: configured through their two dialogs, written to
// qmark.ini on OK, offered in both menus with their shortcuts, and run on the
// active document as one undo step.

#include "dialog_window.h"
#include "help/help_viewer.h"
#include "palette/custom_button_commands.h"
#include "palette/custom_button_file.h"
#include "palette/macro_dialog.h"
#include "palette/macro_properties_dialog.h"
#include "palette/shortcut_box.h"
#include "scripted_chooser.h"
#include "when_modal.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

// Wraps the shared dialog-window fixture and adds a temporary config folder and a scripted file
// chooser. The chooser is handed to the form before the buttons are loaded, so any file dialog
// opened later by a test takes its answer from chooser.results instead of asking the user.
struct Window : test::DialogWindow {
    explicit Window(const std::string& text) : DialogWindow(text) {
        form.SetChooser(&chooser);
        // In a fresh temporary folder the ini file is absent, and the tests then start with no
        // button in use: the configure dialog opens with an empty list.
        Commands().LoadFrom(IniPath());
    }
    CustomButtonCommands& Commands() { return *CustomButtonCommands::Of(form); }
    std::filesystem::path IniPath() const {
        return std::filesystem::path(config.Path()) / "Orvanne" / "qmark.ini";
    }
    // Looks the action up by object name among all of the form's children, so it finds items in
    // both the menu bar and the popup menu. Qt's findChild returns null when no child has that
    // name.
    QAction* Item(const char* name) { return form.findChild<QAction*>(QLatin1String(name)); }

    test::TempFolder config;
    test::ScriptedFileChooser chooser;
};

// Every block made here carries the same CTRL+1 shortcut. The tests that use it only look at the
// titles and the order of the blocks.
CustomButton Block(std::string title, std::string content) {
    return {std::move(title), "CTRL+1", CustomButtonKind::TextBlock, std::move(content), ""};
}

} // namespace

class CustomButtonsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menusWaitForADocumentAndAButton();
    void twoButtonsConfiguredAreWrittenShownAndRun();
    void removingTheSecondOfThreeMovesTheThirdUp();
    void cancelKeepsTheButtonsAndHelpShowsItsPage();
};

void CustomButtonsTest::menusWaitForADocumentAndAButton() {
    Window w("");
    auto* onglets = w.form.menuBar()->findChild<QMenu*>(QStringLiteral("Onglets1"));
    QVERIFY(onglets);
    auto* personalise2 = onglets->findChild<QMenu*>(QStringLiteral("Personalise2"));
    QVERIFY(personalise2);
    QCOMPARE(personalise2->title(), QStringLiteral("&Boutons personnalisés"));
    QCOMPARE(personalise2->actions().first()->objectName(), QStringLiteral("Configure1"));
    QCOMPARE(personalise2->actions().first()->text(), QStringLiteral("&Configurer les boutons"));
    auto* personalise1 = w.form.PopupMenu1->findChild<QMenu*>(QStringLiteral("Personalise1"));
    QVERIFY(personalise1);
    QCOMPARE(personalise1->actions().first()->objectName(), QStringLiteral("CustomProp1"));
    for (const char* name : {"Custom1", "Custom10", "Custom21", "Custom210"})
        QVERIFY2(!w.Item(name)->isVisible(), name);
    // While a document is open, the custom-buttons submenu is visible even though no button is
    // configured.
    QVERIFY(personalise2->menuAction()->isVisible());
    // Clears the modified flag first, so that CloseAll closes the document as an unchanged one.
    w.Doc().Memo1().SetModified(false);
    w.form.Documents().CloseAll();
    QVERIFY(!personalise2->menuAction()->isVisible());
    // The menu itself stays: it also opens the palette's arrangement.
    QVERIFY(onglets->menuAction()->isVisible());
}

void CustomButtonsTest::twoButtonsConfiguredAreWrittenShownAndRun() {
    Window w("ab");
    const std::string imported = w.config.Write("bloc.txt", "<HR>\n<P>Jean, \"moi\"</P>\n");
    // Queues the path as the chooser's next answer; the Import button below takes it instead of
    // showing a real file dialog.
    w.chooser.results.push_back({imported});
    // The handler applies to the next modal dialog of this type. It must be registered before the
    // trigger at the end of this test, which opens the dialog and blocks until the handler closes
    // it. Each nested handler is likewise set up before the click that opens its dialog.
    WhenModal([&w](TMacroFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configurer les boutons personnalisés"));
        QCOMPARE(dialog.TreeView->count(), 0);
        QVERIFY(!dialog.BtnEnlever->isEnabled());
        // The list has the focus, so Insert and Delete work from the start.
        QCOMPARE(dialog.focusWidget(), dialog.TreeView);
        // The first button: a text block imported from a file.
        WhenModal([&w](TMacroPropFrm& properties) {
            QCOMPARE(properties.CmbShortCut->text(), QStringLiteral("CTRL+1"));
            // Icon index 0 is a single text block, so only the one content box is shown. Index 2,
            // chosen for the second button, shows the start and end fields instead.
            QCOMPARE(properties.IconCombo->currentIndex(), 0);
            QVERIFY(properties.RTFContenu->isVisibleTo(&properties));
            QVERIFY(!properties.Edit1->isVisibleTo(&properties));
            properties.EditTitle->setText(QStringLiteral("Signature"));
            properties.BtnImport->click();
            // The chooser records each call. Entry 0 shows that Import asked to open a document.
            QCOMPARE(w.chooser.calls.at(0).first, FileChooserMode::OpenDocument);
            QCOMPARE(properties.RTFContenu->toPlainText(),
                     QStringLiteral("<HR>\n<P>Jean, \"moi\"</P>\n"));
            properties.Button1->click();
        });
        dialog.BtnAjouter->click();
        QCOMPARE(dialog.TreeView->count(), 1);
        // The second: a start/end pair, added with the Insert key.
        WhenModal([&w](TMacroPropFrm& properties) {
            QCOMPARE(properties.CmbShortCut->text(), QStringLiteral("CTRL+2"));
            // A Ctrl+F2 press in the shortcut box leaves it empty. The next press, Ctrl+Shift+7,
            // is written in the same upper-case form as the defaults CTRL+1 and CTRL+2.
            QTest::keyClick(properties.CmbShortCut, Qt::Key_F2, Qt::ControlModifier);
            QCOMPARE(properties.CmbShortCut->text(), QString());
            QTest::keyClick(properties.CmbShortCut, Qt::Key_7,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(properties.CmbShortCut->text(), QStringLiteral("CTRL+SHIFT+7"));
            properties.IconCombo->setCurrentIndex(2);
            QVERIFY(properties.Edit1->isVisibleTo(&properties));
            QVERIFY(!properties.RTFContenu->isVisibleTo(&properties));
            properties.EditTitle->setText(QStringLiteral("Span"));
            properties.Edit1->setText(QStringLiteral("<SPAN CLASS=\"é\">"));
            // The end field is still empty, so OK shows the prompt and the dialog stays open. A
            // second OK, once Edit2 is filled, is accepted.
            properties.Button1->click();
            QCOMPARE(w.prompt.shown.size(), std::size_t(1));
            QCOMPARE(w.prompt.shown[0].first,
                     std::string("Veuillez sp\xe9" "cifier un titre, un raccourci et un contenu \xe0 ce bouton."));
            QVERIFY(properties.isVisible());
            properties.Edit2->setText(QStringLiteral("</SPAN>"));
            properties.Button1->click();
        });
        // The Insert key on the list adds a button the same way BtnAjouter does.
        QTest::keyClick(dialog.TreeView, Qt::Key_Insert);
        QCOMPARE(dialog.TreeView->count(), 2);
        QCOMPARE(dialog.TreeView->item(1)->text(), QStringLiteral("Span"));
        // Button1 is OK. It writes the two buttons to the ini file; the check after the trigger
        // reads them back.
        dialog.Button1->click();
    });
    w.Item("Configure1")->trigger();

    // Written to the file, read back the same.
    const CustomButtonSet buttons = w.Commands().Buttons();
    QCOMPARE(UsedButtonCount(buttons), std::size_t(2));
    // The imported text is stored with CR LF line ends and without its final line end:
    // "<HR>\n<P>…</P>\n" becomes "<HR>\r\n<P>…</P>".
    QCOMPARE(buttons[0].content, std::string("<HR>\r\n<P>Jean, \"moi\"</P>"));
    // The accented letter typed into the QString field is stored as the single byte \xe9, the byte
    // the document text uses.
    QCOMPARE(buttons[1].content, std::string("<SPAN CLASS=\"\xe9\">"));
    // Loading the file again must give exactly the set held in memory.
    QVERIFY(LoadCustomButtons(w.IniPath()) == buttons);

    // Both menus show them with their shortcuts; the third items stay hidden.
    for (const char* name : {"Custom1", "Custom21"}) {
        QVERIFY2(w.Item(name)->isVisible(), name);
        QCOMPARE(w.Item(name)->text(), QStringLiteral("Signature"));
        QCOMPARE(w.Item(name)->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    }
    for (const char* name : {"Custom2", "Custom22"}) {
        QCOMPARE(w.Item(name)->text(), QStringLiteral("Span"));
        QCOMPARE(w.Item(name)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+7")));
    }
    QVERIFY(!w.Item("Custom3")->isVisible());
    QVERIFY(!w.Item("Custom23")->isVisible());

    // Running each: the exact text, one undo step.
    w.Doc().Memo1().SetSelection(1, 0);
    w.Item("Custom21")->trigger();
    QCOMPARE(w.Text(), std::string("a<HR>\r\n<P>Jean, \"moi\"</P>b"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("ab"));
    // Selects "b". The start/end pair wraps the selection, and the selection stays on the wrapped
    // text.
    w.Doc().Memo1().SetSelection(1, 1);
    w.Item("Custom2")->trigger();
    QCOMPARE(w.Text(), std::string("a<SPAN CLASS=\"\xe9\">b</SPAN>"));
    QCOMPARE(w.Doc().Memo1().SelectedText(), std::string("b"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("ab"));
    // Both undos leave nothing to undo, so each button run was a single undo step.
    QVERIFY(!w.Doc().UndoPossible());
    // "Répéter dernière commande" repeats the button.
    auto* repeat = w.Item("Rpterdernirecommande1");
    QVERIFY(repeat && repeat->isEnabled());
}

void CustomButtonsTest::removingTheSecondOfThreeMovesTheThirdUp() {
    Window w("");
    CustomButtonSet buttons;
    buttons[0] = Block("Un", "1");
    buttons[1] = Block("Deux", "2");
    buttons[2] = Block("Trois", "3");
    // An empty string returned by SaveCustomButtons means the file was written.
    QCOMPARE(SaveCustomButtons(w.IniPath(), buttons), std::string());
    // Reloads from the file so that the menus show the three buttons before the dialog is opened.
    w.Commands().LoadFrom(w.IniPath());
    QCOMPARE(w.Item("Custom3")->text(), QStringLiteral("Trois"));
    WhenModal([](TMacroFrm& dialog) {
        QCOMPARE(dialog.TreeView->currentRow(), 0);
        dialog.TreeView->setCurrentRow(1);
        QTest::keyClick(dialog.TreeView, Qt::Key_Delete);
        QCOMPARE(dialog.TreeView->count(), 2);
        dialog.Button1->click();
    });
    // The popup menu's properties item opens the same configure dialog as Configure1.
    w.Item("CustomProp1")->trigger();
    for (const char* name : {"Custom2", "Custom22"})
        QCOMPARE(w.Item(name)->text(), QStringLiteral("Trois"));
    QVERIFY(!w.Item("Custom3")->isVisible());
    QVERIFY(!w.Item("Custom23")->isVisible());
    // In the file, the third button now fills slot 1, so no empty slot is left between buttons.
    QCOMPARE(LoadCustomButtons(w.IniPath())[1].title, std::string("Trois"));
}

void CustomButtonsTest::cancelKeepsTheButtonsAndHelpShowsItsPage() {
    Window w("");
    WhenModal([](TMacroFrm& dialog) {
        dialog.BtnHelp->click();
        QVERIFY(dialog.Help());
        QVERIFY(dialog.Help()->Browser()->source().toString().endsWith(
            QStringLiteral("aide/qmark/349.html")));
        WhenModal([](TMacroPropFrm& properties) {
            properties.EditTitle->setText(QStringLiteral("Oublié"));
            properties.RTFContenu->setPlainText(QStringLiteral("x"));
            properties.Button1->click();
        });
        dialog.BtnAjouter->click();
        QCOMPARE(dialog.TreeView->count(), 1);
        // Button2 is Cancel. The button added above is dropped, nothing is written to disk, and
        // the menu item stays hidden.
        dialog.Button2->click();
    });
    w.Item("Configure1")->trigger();
    QCOMPARE(UsedButtonCount(w.Commands().Buttons()), std::size_t(0));
    QVERIFY(!std::filesystem::exists(w.IniPath()));
    QVERIFY(!w.Item("Custom21")->isVisible());
}

QTEST_MAIN(CustomButtonsTest)
#include "custom_buttons_test.moc"
