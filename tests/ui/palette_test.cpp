// The element palette: its buttons run the menu commands on the document,
// the drop-down lists offer the "Communs" variants, the custom tab follows
// the custom buttons, and the arrangement dialog's changes are kept in
// qmark.ini across a restart.

#include "dialog_window.h"
#include "help/help_viewer.h"
#include "palette/custom_button_commands.h"
#include "palette/custom_button_file.h"
#include "palette/customize_dialog.h"
#include "palette/element_palette.h"
#include "palette/palette_commands.h"
#include "settings/ini_file.h"
#include "when_modal.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <optional>
#include <set>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

// Custom buttons and the palette arrangement are both loaded from the program ini in a temp config
// folder. IniPath is called only in the constructor body, after `config` has been built.
struct Window : test::DialogWindow {
    explicit Window(const std::string& text) : DialogWindow(text) {
        CustomButtonCommands::Of(form)->LoadFrom(IniPath());
        Commands().LoadFrom(IniPath());
    }
    PaletteCommands& Commands() { return *PaletteCommands::Of(form); }
    ElementPalette& Palette() { return Commands().Palette(); }
    std::filesystem::path IniPath() const { return ProgramIniFile(config.Path()); }
    // Switches to `tab` first, because Button indexes the buttons of the current tab.
    QToolButton* Button(int tab, std::size_t index) {
        Palette().Tabs()->setCurrentIndex(tab);
        return Palette().Button(index);
    }
    // Collects the tooltips of the shown buttons only; a tab's hidden spare buttons are left out.
    std::vector<QString> Hints(int tab) {
        Palette().Tabs()->setCurrentIndex(tab);
        std::vector<QString> hints;
        for (std::size_t i = 0; i < Palette().ShownButtons(); ++i)
            hints.push_back(Palette().Button(i)->toolTip());
        return hints;
    }
    // "Configuration des onglets", acted on by `act`, then closed.
    template <typename Act> void Arrange(Act act) {
        // The handler always closes the dialog with BtnClose after `act`, so it comes back closed
        // whatever `act` did.
        WhenModal([act](TFrmCustomize& dialog) {
            act(dialog);
            dialog.BtnClose->click();
        });
        Commands().Configurerlabarredoutils1->trigger();
    }
    // Reads the file back from disk under [Bouton]: nullopt when the key is missing, an empty
    // string when the slot was written empty.
    std::optional<std::string> Saved(const char* key) {
        return LoadIniFile(IniPath()).file.Get("Bouton", key);
    }

    test::TempFolder config;
};

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void shownUnderTheToolBarWhileADocumentIsOpen();
    void buttonsRunTheirMenuCommands();
    void dropDownListsOfferTheVariants();
    void everyCommandIsFoundOrStillToCome();
    void customTabFollowsTheCustomButtons();
    void removedButtonStaysRemovedAfterARestart();
    void resetThenCloseWritesTheDefaults();
    void toolBarMenuTogglesTheBars();
};

// The palette is shown only while a document is open; closing all documents hides it.
void PaletteTest::shownUnderTheToolBarWhileADocumentIsOpen() {
    Window w("");
    w.form.show();
    ElementPalette& palette = w.Palette();
    QVERIFY(palette.isVisible());
    QCOMPARE(palette.objectName(), QStringLiteral("BarreIconesPnl"));
    QCOMPARE(palette.Tabs()->count(), 8);
    QCOMPARE(palette.Tabs()->tabText(1), QStringLiteral("Spécialisés"));
    QCOMPARE(palette.Tabs()->tabText(7), QStringLiteral("Boutons personnalisés"));
    QCOMPARE(w.Hints(0).size(), std::size_t(15));
    QCOMPARE(w.Hints(0)[2], QStringLiteral("Gras"));
    QCOMPARE(w.Hints(4)[1], QStringLiteral("Base"));
    // The shown count is per tab. After Hints(6), tab 6 is current and has 13 buttons, so index 13
    // is its first hidden spare.
    QCOMPARE(w.Hints(6).size(), std::size_t(13));
    QVERIFY(!palette.Button(13)->isVisible());
    QVERIFY(!w.Button(0, 2)->icon().isNull());
    // Below the tool bar, above the document tabs.
    QVERIFY(palette.mapTo(&w.form, QPoint(0, 0)).y() >=
            w.form.ToolBar()->geometry().bottom());
    QVERIFY(palette.mapTo(&w.form, QPoint(0, 0)).y() < w.form.Tabs()->mapTo(&w.form, QPoint()).y());
    // The document is marked unmodified before CloseAll, so closing leaves no document open.
    w.Doc().Memo1().SetModified(false);
    w.form.Documents().CloseAll();
    QVERIFY(!palette.isVisible());
}

void PaletteTest::buttonsRunTheirMenuCommands() {
    Window w("un mot");
    w.form.show();
    // Start 3 with length 3 selects "mot".
    w.Doc().Memo1().SetSelection(3, 3);
    w.Button(0, 2)->click(); // "Gras"
    QCOMPARE(w.Text(), std::string("un <B>mot</B>"));
    // After wrapping, the selection stays on the inner text rather than taking in the new tags.
    QCOMPARE(w.Doc().Memo1().SelectedText(), std::string("mot"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("un mot"));
    // The plain "Nouvelle ligne" and "Paragraphe" insert their default
    // variant, replacing the selection.
    w.Button(0, 11)->click();
    QCOMPARE(w.Text(), std::string("un <BR>"));
    w.Doc().Memo1().SetSelection(0, 0);
    // With the caret back at 0, <P> is inserted before everything else.
    w.Button(0, 12)->click();
    QCOMPARE(w.Text(), std::string("<P>un <BR>"));
    // The "Spécialisés" hint names the command it runs: the rule dialog.
    QCOMPARE(w.Button(1, 5)->toolTip(), QStringLiteral("Ligne horizontale"));
    QVERIFY(w.Button(1, 5)->isEnabled());
    // The "Spécialisés" button opens the same dialog as its menu command; it is rejected, so
    // nothing is written.
    WhenModal([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ligne horizontale"));
        dialog.reject();
    });
    w.Button(1, 5)->click();
}

void PaletteTest::dropDownListsOfferTheVariants() {
    Window w("");
    w.form.show();
    QToolButton* newLine = w.Button(0, 11);
    QCOMPARE(newLine->toolTip(), QStringLiteral("Nouvelle ligne"));
    QCOMPARE(newLine->popupMode(), QToolButton::MenuButtonPopup);
    // FillDropDown fills one shared menu, which becomes the menu of button 11.
    QMenu* list = w.Palette().FillDropDown(11);
    QCOMPARE(newLine->menu(), list);
    const QList<QAction*> items = list->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[0]->text(), QStringLiteral("&Sans vérifier la marge (par défaut)"));
    // The first variant is the default and carries the same shortcut as the command.
    QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QCOMPARE(items[4]->text(), QStringLiteral("&Empêcher un changement de ligne"));
    items[0]->trigger();
    QCOMPARE(w.Text(), std::string("<BR>"));

    // The same shared list is refilled for each button.
    QCOMPARE(w.Palette().FillDropDown(0)->actions().size(), 14); // "Police"
    QCOMPARE(w.Palette().FillDropDown(9)->actions().size(), 3);  // "Préformaté"
    QCOMPARE(w.Palette().FillDropDown(12)->actions()[0]->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+P")));
    QVERIFY(w.Palette().FillDropDown(2)->actions().isEmpty()); // "Gras" has none
    // "Style de titre" has no command: a click opens the heading list.
    QToolButton* headings = w.Button(0, 1);
    // With no command behind the button, any click opens the list instead of running a default.
    QCOMPARE(headings->popupMode(), QToolButton::InstantPopup);
    QVERIFY(headings->isEnabled());
    QMenu* headingList = w.Palette().FillDropDown(1);
    QCOMPARE(headingList->actions().size(), 6);
    QCOMPARE(headingList->actions()[2]->text(), QStringLiteral("Style de titre 3"));
    headingList->actions()[2]->trigger();
    // The caret was left after <BR>, so the third heading is inserted there as an empty pair.
    QCOMPARE(w.Text(), std::string("<BR><H3></H3>"));
}

// Walks every shown button of the seven fixed tabs; the custom tab, index 7, is not part of the
// arrangement.
void PaletteTest::everyCommandIsFoundOrStillToCome() {
    // Commands whose dialogs are still being built show disabled buttons
    // until their menu items exist.
    const std::set<std::string> toCome = {"StyleSheet11", "Bannire1",  "HeureDate1",
                                          "ListeJScript", "CouleurScr", "ImagesScr",
                                          "LienScr",      "BulleScr",   "MultiScr",
                                          "PubScr",       "FlashScr",   "passwordScr"};
    Window w("");
    w.form.show();
    for (int tab = 0; tab < 7; ++tab) {
        w.Palette().Tabs()->setCurrentIndex(tab);
        for (std::size_t i = 0; i < w.Palette().ShownButtons(); ++i) {
            // The arrangement stores 20 slots per tab, so button i of tab t is slot t*20+i; for
            // example, "Base", button 1 of tab 4, is slot 81.
            const PaletteEntry* entry = w.Commands().Arrangement().At(tab * 20 + i);
            QVERIFY(entry);
            // Entries with no command, such as "Style de titre", open a list and are not checked
            // against the actions.
            if (entry->command.empty())
                continue;
            const bool found =
                w.form.findChild<QAction*>(QString::fromStdString(entry->command)) != nullptr;
            QVERIFY2(found || toCome.count(entry->command), entry->command.c_str());
            // A button is enabled exactly when its action exists, so buttons still to come show as
            // disabled.
            QCOMPARE(w.Palette().Button(i)->isEnabled(), found);
        }
    }
}

void PaletteTest::customTabFollowsTheCustomButtons() {
    Window w("ab");
    w.form.show();
    // With no custom buttons saved, the tab holds only the configuration button.
    QCOMPARE(w.Hints(7), std::vector<QString>{QStringLiteral("Configurer les boutons personnalisés")});
    CustomButtonSet buttons;
    buttons[0] = {"Signature", "CTRL+1", CustomButtonKind::TextBlock, "--JM", ""};
    buttons[1] = {"Petit", "CTRL+2", CustomButtonKind::StartEndPair, "<SMALL>", "</SMALL>"};
    QCOMPARE(SaveCustomButtons(w.IniPath(), buttons), std::string());
    // Reloading from the ini is what adds the new buttons to the tab, after the configuration
    // button and in slot order.
    CustomButtonCommands::Of(w.form)->LoadFrom(w.IniPath());
    QCOMPARE(w.Hints(7), (std::vector<QString>{QStringLiteral("Configurer les boutons personnalisés"),
                                               QStringLiteral("Signature"),
                                               QStringLiteral("Petit")}));
    // (1, 1) selects "b", so the start/end pair of the third button wraps it.
    w.Doc().Memo1().SetSelection(1, 1);
    w.Button(7, 2)->click();
    QCOMPARE(w.Text(), std::string("a<SMALL>b</SMALL>"));
    // The first button opens the configuration dialog.
    WhenModal([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configurer les boutons personnalisés"));
        dialog.reject();
    });
    w.Button(7, 0)->click();
}

void PaletteTest::removedButtonStaysRemovedAfterARestart() {
    Window w("");
    w.form.show();
    w.Arrange([](TFrmCustomize& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration des onglets"));
        // The combo lists the seven arrangeable tabs; the custom tab is not among them.
        QCOMPARE(dialog.ComboTabs->count(), 7);
        QCOMPARE(dialog.ComboTabs->itemText(0), QStringLiteral("commun"));
        QCOMPARE(dialog.TreeView1->count(), 15);
        QCOMPARE(dialog.TreeButtons->count(), 0);
        // With no removed buttons waiting, Add stays disabled.
        QVERIFY(!dialog.BtnAdd->isEnabled());
        dialog.TreeView1->setCurrentRow(2);
        QCOMPARE(dialog.TreeView1->currentItem()->text(), QStringLiteral("Gras"));
        // Removing moves "Gras" from the tab's list to the list of unused buttons.
        dialog.BtnRemove->click();
        QCOMPARE(dialog.TreeView1->count(), 14);
        QCOMPARE(Texts(dialog.TreeButtons), QStringList{QStringLiteral("Gras")});
        // Down and up on "Tête": "Base" goes first and back.
        dialog.ComboTabs->setCurrentIndex(4);
        // Up is disabled while the top item is selected, and the current row follows the moved
        // item.
        QVERIFY(!dialog.HautBtn->isEnabled());
        dialog.BasBtn->click();
        QCOMPARE(Texts(dialog.TreeView1).first(), QStringLiteral("Base"));
        QCOMPARE(dialog.TreeView1->currentRow(), 1);
        dialog.HautBtn->click();
        QCOMPARE(Texts(dialog.TreeView1).first(),
                 QStringLiteral("Propriétés de la tête du document"));
        dialog.Button1->click();
        QVERIFY(dialog.Help());
        QVERIFY(dialog.Help()->Browser()->toPlainText().contains(
            QStringLiteral("Configuration des onglets")));
    });
    // The palette shows the change as soon as the dialog closes: 14 buttons, with "Italique" moved
    // up to index 2.
    QCOMPARE(w.Hints(0).size(), std::size_t(14));
    QCOMPARE(w.Hints(0)[2], QStringLiteral("Italique"));
    // The key NomN holds slot N-1: Nom3 is slot 2 of tab 0, and Nom15, slot 14, is now empty
    // because only 14 buttons are left.
    QCOMPARE(w.Saved("Nom3"), std::optional<std::string>("Italique"));
    QCOMPARE(w.Saved("Nom15"), std::optional<std::string>(""));

    // Restarting reads it back: "Gras" is offered, and added to "Tête" it
    // goes last there.
    w.Commands().LoadFrom(w.IniPath());
    QCOMPARE(w.Hints(0).size(), std::size_t(14));
    w.Arrange([](TFrmCustomize& dialog) {
        QCOMPARE(Texts(dialog.TreeButtons), QStringList{QStringLiteral("Gras")});
        dialog.ComboTabs->setCurrentIndex(4);
        QVERIFY(dialog.BtnAdd->isEnabled());
        dialog.BtnAdd->click();
        QCOMPARE(Texts(dialog.TreeView1).last(), QStringLiteral("Gras"));
        QCOMPARE(dialog.TreeButtons->count(), 0);
        QVERIFY(!dialog.BtnAdd->isEnabled());
    });
    // "Gras" lands at the end of "Tête", which is slot 85 and so key Nom86, one past the tab's
    // earlier last button.
    QCOMPARE(w.Hints(4).back(), QStringLiteral("Gras"));
    QCOMPARE(w.Saved("Nom86"), std::optional<std::string>("Gras"));
}

void PaletteTest::resetThenCloseWritesTheDefaults() {
    Window w("");
    // Closed by its title bar, the dialog keeps what it changed too: the
    // palette already shows it.
    WhenModal([](TFrmCustomize& dialog) {
        dialog.TreeView1->setCurrentRow(0);
        dialog.BtnRemove->click();
        dialog.reject();
    });
    w.Commands().Configurerlabarredoutils1->trigger();
    QCOMPARE(w.Saved("Nom1"), std::optional<std::string>("Style de titre"));
    QCOMPARE(w.Hints(0).front(), QStringLiteral("Style de titre"));
    w.Arrange([](TFrmCustomize& dialog) {
        dialog.TreeView1->setCurrentRow(0);
        dialog.BtnRemove->click();
        // After the second removal both removed buttons wait in the unused list.
        QCOMPARE(dialog.TreeButtons->count(), 2);
        // Button4 brings back the default arrangement and empties the unused list, and closing
        // writes it: Nom1 and Nom2 hold their defaults, Nom82 (slot 81 of "Tête") holds "Base",
        // and Nom140 (the last slot of tab 6) is empty.
        dialog.Button4->click();
        QCOMPARE(dialog.TreeView1->count(), 15);
        QCOMPARE(dialog.TreeButtons->count(), 0);
    });
    QCOMPARE(w.Saved("Nom1"), std::optional<std::string>("Police"));
    QCOMPARE(w.Saved("Nom2"), std::optional<std::string>("Style de titre"));
    QCOMPARE(w.Saved("Nom82"), std::optional<std::string>("Base"));
    QCOMPARE(w.Saved("Nom140"), std::optional<std::string>(""));
}

void PaletteTest::toolBarMenuTogglesTheBars() {
    Window w("");
    w.form.show();
    QMenu* menu = w.Commands().PopBarres;
    QCOMPARE(menu->objectName(), QStringLiteral("PopBarres"));
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->text(), QStringLiteral("Afficher la barre de &statut"));
    QCOMPARE(items[1]->text(), QStringLiteral("Afficher la barre d'&outils"));
    QCOMPARE(items[2]->text(), QStringLiteral("Afficher la barre des &marges"));
    QCOMPARE(items[3]->text(), QStringLiteral("Afficher le navigateur &interne"));
    // The check marks are set when the menu is about to show, so the signal is emitted by hand
    // before they are read.
    Q_EMIT menu->aboutToShow();
    QCOMPARE(items[1]->isChecked(), w.form.Barredicone1->isChecked());
    QVERIFY(items[1]->isChecked());
    // Turning the tool bar off also clears the saved toolBar setting and hides the palette;
    // triggering it again brings the palette back.
    items[1]->trigger();
    QVERIFY(!w.form.Barredicone1->isChecked());
    QVERIFY(!w.form.Settings().toolBar);
    QVERIFY(!w.Palette().isVisible());
    Q_EMIT menu->aboutToShow();
    QVERIFY(!items[1]->isChecked());
    items[1]->trigger();
    QVERIFY(w.Palette().isVisible());
    // The "Onglets" menu opens the arrangement dialog.
    QMenu* onglets = w.form.MenuNamed(QStringLiteral("Onglets1"));
    // The first item of "Onglets" is the very action that opens the arrangement dialog.
    QCOMPARE(onglets->actions().first(), w.Commands().Configurerlabarredoutils1);
}

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
