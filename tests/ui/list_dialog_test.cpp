// The list dialog from its four menu items and from the re-edit entry, and
// the quick list made from selected lines.

#include "dialog_window.h"
#include "dialogs/lists/list_dialog.h"
#include "help/help_viewer.h"
#include "scripting/events_dialog.h"
#include "when_modal.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

using Window = test::DialogWindow;

// A cell never given an item reads as the empty string, so untouched cells compare equal to an
// empty QString.
QString Cell(TListeFrm& dialog, int row, int column) {
    const QTableWidgetItem* item = dialog.ItemsGrid->item(row, column);
    return item ? item->text() : QString();
}

// Empty grid cells have no item, so one is created first; setItem hands its ownership to the grid.
void SetCell(TListeFrm& dialog, int row, int column, const QString& text) {
    if (!dialog.ItemsGrid->item(row, column))
        dialog.ItemsGrid->setItem(row, column, new QTableWidgetItem);
    dialog.ItemsGrid->item(row, column)->setText(text);
}

} // namespace

// Each slot is one case run by QTEST_MAIN, and each builds its own windows.
class ListDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menusAndReeditNames();
    void defaultsOfEachCommandAndOneUndo();
    void fieldsFollowThePage();
    void quickListWithoutTheDialog();
    void reeditShowsTheFieldsAndWritesTheSameText();
    void reeditKeepsNestedListsAndDefinitions();
    void longListKeepsAllItems();
};

// The four list commands sit in the Tableaux menu and are enabled, and the re-edit registry knows
// all four list tag names.
void ListDialogTest::menusAndReeditNames() {
    Window w("");
    QMenu* tables = w.form.MenuNamed(QStringLiteral("Tableaux1"));
    QVERIFY(tables);
    QCOMPARE(tables->title(), QStringLiteral("&Tableaux"));
    for (const char* name :
         {"Listeordonnee1", "Listenonordonnee1", "Definitiondeliste1", "Listedemenus1"}) {
        auto* action = w.form.findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action && tables->actions().contains(action), name);
        QVERIFY(action->isEnabled());
    }
    for (const char* name : {"UL", "OL", "DL", "MENU"})
        QVERIFY(TextCommands::Of(w.form)->Registry().Find(name));
}

// For each command, checks the page and title it opens on, the common defaults and the text OK
// writes into an empty document. One undo goes back to an empty document with the caret at 0.
void ListDialogTest::defaultsOfEachCommandAndOneUndo() {
    struct Case {
        const char* action;
        ListPage page;
        const char* title;
        const char* written;
    };
    // The menu command opens on the bullets page under the bullet list title, yet writes MENU. The
    // bullet list gets TYPE=DISC by default.
    const Case cases[] = {
        {"Listenonordonnee1", ListPage::Bullets, "Liste non ordonnée",
         "<UL TYPE=DISC>\r\n  <LI>\r\n</UL>"},
        {"Listeordonnee1", ListPage::Numbers, "Liste ordonnée", "<OL>\r\n  <LI>\r\n</OL>"},
        {"Definitiondeliste1", ListPage::Definitions, "Définition de liste",
         "<DL>\r\n  <DT><DD>\r\n</DL>"},
        {"Listedemenus1", ListPage::Bullets, "Liste non ordonnée", "<MENU>\r\n  <LI>\r\n</MENU>"},
    };
    for (const Case& c : cases) {
        Window w("");
        WhenModal([&c](TListeFrm& dialog) {
            QCOMPARE(dialog.windowTitle(), QString::fromUtf8(c.title));
            QCOMPARE(dialog.PageControl1->currentIndex(), static_cast<int>(c.page));
            QCOMPARE(dialog.PageControl1->tabText(0), QStringLiteral("Avec puces"));
            QCOMPARE(dialog.PageControl1->tabText(1), QStringLiteral("Numéros"));
            QCOMPARE(dialog.PageControl1->tabText(2), QStringLiteral("Hiérarchisation"));
            QCOMPARE(dialog.StartEdit->Text(), QStringLiteral("1"));
            QCOMPARE(dialog.ItemsSpin->value(), 1);
            QCOMPARE(dialog.ItemsGrid->rowCount(), 1);
            QVERIFY(!dialog.CompactCheck->isChecked());
            QVERIFY(dialog.ScriptBtn);
            dialog.OkBtn->click();
        });
        w.Trigger(c.action);
        QCOMPARE(w.Text(), std::string(c.written));
        w.ExpectOneUndo("", 0, 0);
    }
    // A separate window checks Help and shows that Cancel afterwards writes nothing.
    Window help("");
    WhenModal([](TListeFrm& dialog) {
        dialog.AideBtn->click();
        QVERIFY(dialog.Help());
        QVERIFY(dialog.Help()->Browser()->source().toString().endsWith(
            QStringLiteral("aide/qmark/listes.html")));
        dialog.AnnulerBtn->click();
    });
    help.Trigger("Listeordonnee1");
    QCOMPARE(help.Text(), std::string());
}

// The start number only on "Numéros", COMPACT everywhere else, the second
// column only for definitions; the menu sample writes a bare MENU.
void ListDialogTest::fieldsFollowThePage() {
    // The caret is at 1, between "a" and "b", so the list is written between them with no line
    // breaks added around it.
    Window w("ab");
    w.Doc().Memo1().SetSelection(1, 0);
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.BulletGroup->checkedId(), static_cast<int>(BulletStyle::Disc));
        QVERIFY(!dialog.StartEdit->isEnabled());
        QVERIFY(dialog.CompactCheck->isEnabled());
        // Column 1 holds the definitions and is shown only on their page.
        QVERIFY(dialog.ItemsGrid->isColumnHidden(1));
        dialog.PageControl1->setCurrentIndex(static_cast<int>(ListPage::Numbers));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Liste ordonnée"));
        QVERIFY(dialog.StartEdit->isEnabled());
        QVERIFY(!dialog.CompactCheck->isEnabled());
        dialog.PageControl1->setCurrentIndex(static_cast<int>(ListPage::Definitions));
        QVERIFY(!dialog.ItemsGrid->isColumnHidden(1));
        QCOMPARE(dialog.ItemsGrid->horizontalHeaderItem(0)->text(), QStringLiteral("Terme"));
        // Three rows set on the definitions page are kept after going back to bullets.
        dialog.ItemsSpin->setValue(3);
        QCOMPARE(dialog.ItemsGrid->rowCount(), 3);
        dialog.PageControl1->setCurrentIndex(static_cast<int>(ListPage::Bullets));
        dialog.BulletGroup->button(static_cast<int>(BulletStyle::Menu))->click();
        dialog.CompactCheck->setChecked(true);
        // The written text gives &#955; for λ and the single byte 0xE9 for é.
        SetCell(dialog, 1, 0, QStringLiteral("λ é"));
        dialog.OkBtn->click();
    });
    w.Trigger("Listenonordonnee1");
    QCOMPARE(w.Text(), std::string("a<MENU>\r\n  <LI>\r\n  <LI>&#955; \xe9\r\n  <LI>\r\n</MENU>b"));
    // One undo gives back "ab" with the caret at 1 and nothing selected.
    w.ExpectOneUndo("ab", 1, 0);

    // A lone "-" or 0 in the start box becomes 1; a negative start stays.
    for (const auto& [typed, written] :
         {std::pair{"-", "<OL>"}, std::pair{"0", "<OL>"}, std::pair{"-3", "<OL START=-3>"}}) {
        Window numbers("");
        WhenModal([typed](TListeFrm& dialog) {
            dialog.StartEdit->SetText(QLatin1String(typed));
            dialog.OkBtn->click();
        });
        numbers.Trigger("Listeordonnee1");
        QCOMPARE(numbers.Text(), std::string(written) + "\r\n  <LI>\r\n</OL>");
    }
}

// Selected lines with no list around them become a bullet list at once, with no dialog.
void ListDialogTest::quickListWithoutTheDialog() {
    const std::string before = "avant\r\na\r\nb\r\nc\r\napr\xe8s";
    Window w(before);
    // "avant" and its line end take 7 characters, so the selection starts at the "a" line; 9
    // characters cover three one-letter lines with their line ends.
    w.Doc().Memo1().SetSelection(7, 9); // "a", "b", "c" and the last line end
    bool dialogShown = false;
    // Queued before Trigger: if a modal dialog is open when the timer fires, it is noted and
    // closed so the test cannot hang.
    QTimer::singleShot(0, [&dialogShown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    w.Trigger("Listenonordonnee1");
    // Lets the zero-delay timer fire even though no modal loop ran, so the flag is final before it
    // is checked.
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);
    QCOMPARE(w.Text(),
             std::string("avant\r\n<UL>\r\n  <LI>a\r\n  <LI>b\r\n  <LI>c\r\n</UL>\r\napr\xe8s"));
    // One undo restores the lines and the same selection, 9 characters from offset 7.
    w.ExpectOneUndo(before, 7, 9);
}

// The dialog's own output comes back field for field, and OK writes it
// again unchanged; one undo puts the old list back selected.
void ListDialogTest::reeditShowsTheFieldsAndWritesTheSameText() {
    Window w("x\r\ny");
    w.Doc().Memo1().SetSelection(3, 0);
    WhenModal([](TListeFrm& dialog) {
        // Sets letters, start 3 and two items, one holding markup, then adds an onClick handler
        // through the events dialog.
        dialog.NumberGroup->button(static_cast<int>(NumberStyle::LowerLetters))->click();
        dialog.StartEdit->SetText(QStringLiteral("3"));
        dialog.ItemsSpin->setValue(2);
        SetCell(dialog, 0, 0, QStringLiteral("un"));
        SetCell(dialog, 1, 0, QStringLiteral("deux <B>gras</B>"));
        // "&Script" offers the mouse events and onHelp.
        WhenModal<TEventsFrm>([](TEventsFrm& events) {
            // Counts the enabled event buttons: the list allows exactly eight, onHelp among them
            // and onKeyDown not.
            int offered = 0;
            for (int number = 1; number <= kScriptEventCount; ++number)
                offered += events.EventButton(number)->isEnabled();
            QCOMPARE(offered, 8);
            QVERIFY(events.EventButton(ScriptEventNumber("onHelp"))->isEnabled());
            QVERIFY(!events.EventButton(ScriptEventNumber("onKeyDown"))->isEnabled());
            events.EventButton(ScriptEventNumber("onClick"))->click();
            events.Edit1->setText(QStringLiteral("go()"));
            events.OkBtn->click();
        });
        // The events dialog runs modally from ScriptBtn, so its handler is queued first and this
        // click returns after it closes.
        dialog.ScriptBtn->click();
        dialog.OkBtn->click();
    });
    w.Trigger("Listeordonnee1");
    const std::string list =
        "<OL TYPE=a START=3 onClick=\"go()\">\r\n  <LI>un\r\n  <LI>deux <B>gras</B>\r\n</OL>";
    // Written at offset 3, before "y", with no line break after </OL>.
    QCOMPARE(w.Text(), "x\r\n" + list + "y");

    const std::string page = w.Text();
    // Drops the first insertion from the history so the single undo checked below belongs to the
    // re-edit.
    w.Doc().ClearHistory();
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.PageControl1->currentIndex(), static_cast<int>(ListPage::Numbers));
        QCOMPARE(dialog.NumberGroup->checkedId(), static_cast<int>(NumberStyle::LowerLetters));
        QCOMPARE(dialog.StartEdit->Text(), QStringLiteral("3"));
        QCOMPARE(dialog.ItemsSpin->value(), 2);
        QCOMPARE(Cell(dialog, 0, 0), QStringLiteral("un"));
        QCOMPARE(Cell(dialog, 1, 0), QStringLiteral("deux <B>gras</B>"));
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onClick")), std::string("go()"));
        dialog.OkBtn->click();
    });
    // Offset 5 lies inside the tag name: x and its line end take 0 to 2, and the list opens at 3.
    w.Reedit("OL", 5);
    QCOMPARE(w.Text(), page);
    w.ExpectOneUndo(page, 3, static_cast<int>(list.size()));
}

void ListDialogTest::reeditKeepsNestedListsAndDefinitions() {
    const std::string nested =
        "<UL COMPACT TYPE=SQUARE>\r\n  <LI>a <UL><LI>n</UL>\r\n  <LI>b\r\n</UL>";
    // The outer list has a nested UL in its first item and sits between paragraphs.
    Window w("<P>\r\n" + nested + "\r\n<P>");
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.BulletGroup->checkedId(), static_cast<int>(BulletStyle::Square));
        QVERIFY(dialog.CompactCheck->isChecked());
        QCOMPARE(dialog.ItemsGrid->rowCount(), 2);
        // The nested list stays inside its item's cell as raw markup.
        QCOMPARE(Cell(dialog, 0, 0), QStringLiteral("a <UL><LI>n</UL>"));
        dialog.OkBtn->click();
    });
    // The outer list from its own name, the inner one from its name.
    w.Reedit("UL", 6);
    QCOMPARE(w.Text(), "<P>\r\n" + nested + "\r\n<P>");
    Window inner("<P>\r\n" + nested + "\r\n<P>");
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.ItemsGrid->rowCount(), 1);
        QCOMPARE(Cell(dialog, 0, 0), QStringLiteral("n"));
        dialog.AnnulerBtn->click();
    });
    // The opening paragraph and its line end take 5 characters, and the inner tag begins 34 into
    // the list, at 39, so 41 falls within its name.
    inner.Reedit("UL", 41);

    // The literal is split because a hex escape swallows every hex digit that follows, and the f
    // of finition is one.
    const std::string definitions = "<DL>\r\n  <DT>terme<DD>d\xe9"
                                    "finition\r\n</DL>";
    Window dl(definitions);
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.PageControl1->currentIndex(), static_cast<int>(ListPage::Definitions));
        QCOMPARE(Cell(dialog, 0, 0), QStringLiteral("terme"));
        // The second column reads back the definition with é decoded from its byte.
        QCOMPARE(Cell(dialog, 0, 1), QStringLiteral("définition"));
        dialog.OkBtn->click();
    });
    dl.Reedit("DL", 2);
    QCOMPARE(dl.Text(), definitions);

    // The caret at the end of MENU: five characters back reach its "<".
    const std::string menu = "x<MENU>\r\n  <LI>a\r\n</MENU>";
    Window menus(menu);
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.PageControl1->currentIndex(), static_cast<int>(ListPage::Bullets));
        QCOMPARE(dialog.BulletGroup->checkedId(), static_cast<int>(BulletStyle::Menu));
        QCOMPARE(Cell(dialog, 0, 0), QStringLiteral("a"));
        dialog.OkBtn->click();
    });
    menus.Reedit("MENU", 6);
    QCOMPARE(menus.Text(), menu);
    // The menu text is 25 characters long; after one undo the selection runs from offset 1 over
    // the 24 characters of the list.
    menus.ExpectOneUndo(menu, 1, static_cast<int>(menu.size()) - 1);
}

// More items than the count box usually takes: none is dropped.
void ListDialogTest::longListKeepsAllItems() {
    // 1200 items, each on its own indented line.
    std::string list = "<OL>\r\n";
    for (int item = 1; item <= 1200; ++item)
        list += "  <LI>" + std::to_string(item) + "\r\n";
    list += "</OL>";
    Window w(list);
    WhenModal([](TListeFrm& dialog) {
        QCOMPARE(dialog.ItemsSpin->value(), 1200);
        QCOMPARE(dialog.ItemsGrid->rowCount(), 1200);
        // Row 1199 is the last row and holds item 1200.
        QCOMPARE(Cell(dialog, 1199, 0), QStringLiteral("1200"));
        dialog.OkBtn->click();
    });
    w.Reedit("OL", 2);
    QCOMPARE(w.Text(), list);
}

// Generates main, which runs each slot.
QTEST_MAIN(ListDialogTest)
#include "list_dialog_test.moc"
