// The table designer in the window: a new table, merging, the cell
// properties, re-editing a table and the 3-D command's hand-over.

#include "dialog_window.h"
#include "when_modal.h"
#include "dialogs/link_dialog.h"
#include "dialogs/table/cell_dialog.h"
#include "dialogs/table/sketch_widget.h"
#include "dialogs/table/table_dialog.h"
#include "dialogs/table/table_messages.h"
#include "help/help_viewer.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QSpinBox>
#include <QTextBrowser>
#include <QToolTip>
#include <QTextEdit>
#include <QWhatsThis>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

// A prompt that notes which dialog was open when each message was shown.
struct ModalNotingPrompt : test::FakePrompt {
    // The base class records the text first, then the modal dialog active at that moment is noted.
    // This keeps over[i] paired with shown[i].
    void Message(const std::string& text, MessageIcon icon) override {
        FakePrompt::Message(text, icon);
        over.push_back(QApplication::activeModalWidget());
    }
    // Runs parallel to shown: one entry per message, null when no modal dialog was active.
    std::vector<QWidget*> over;
};

struct Window : test::DialogWindow {
    using DialogWindow::DialogWindow;
    void Designer() { form.findChild<QAction*>(QStringLiteral("Table1"))->trigger(); }
    void Table3d() { form.findChild<QAction*>(QStringLiteral("Table3d1"))->trigger(); }
    // Re-edits the TABLE tag at the caret through the text commands. A failing QVERIFY returns
    // from this helper, and the test records the failure.
    void Reedit() {
        TextCommands& commands = *TextCommands::Of(form);
        QVERIFY(Commande1Click(Doc(), commands.TagText(), commands.Registry(), "TABLE"));
    }
};

// The expected output for a 2×2 table whose top row is merged. Lines end in CRLF and are indented
// two spaces per level. A cell with text spreads over three lines, while an empty cell stays on
// one.
const std::string kMergedTable = "<TABLE BORDER=0>\r\n"
                                 "  <TR>\r\n"
                                 "    <TD COLSPAN=2>\r\n"
                                 "A\r\n"
                                 "    </TD>\r\n"
                                 "  </TR>\r\n"
                                 "  <TR>\r\n"
                                 "    <TD></TD>\r\n"
                                 "    <TD></TD>\r\n"
                                 "  </TR>\r\n"
                                 "</TABLE>\r\n";

} // namespace

class TableDesignerTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void mergeWritesTheTableAndReeditShowsIt();
    void cellPropertiesColourOneCell();
    void messagesLimitsAndClearAll();
    void table3dCommandOpensTheSelectedTable();
    void unreadableTablesStayInTheDocument();
    void okAsksBeforeLosingWhatItCannotHold();
    void cellEditorLinkWrapsTheSelection();
    void whatsThisExplainsEveryField();
};

void TableDesignerTest::mergeWritesTheTableAndReeditShowsIt() {
    Window w("");
    // The handler is set up before the action that opens the modal designer, because that action
    // blocks until the designer closes.
    WhenModal<TTableFrm>([](TTableFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Insérer un tableau"));
        // UpDown1 holds the row count and UpDown2 the column count. A new table starts at 2 by 2.
        QCOMPARE(dialog.UpDown1->value(), 2);
        QCOMPARE(dialog.UpDown2->value(), 2);
        // ClickCell takes the column first, then the row. Here both cells of row 0 are selected.
        dialog.ClickCell(0, 0);
        dialog.ClickCell(1, 0);
        // UpdateMenu refreshes the enabled states before they are checked.
        dialog.UpdateMenu();
        QVERIFY(dialog.MergeItem->isEnabled());
        QVERIFY(dialog.RowPropertiesItem->isEnabled());
        // With two cells selected, cell properties are off. Row properties stay on because both
        // cells share row 0.
        QVERIFY(!dialog.CellPropertiesItem->isEnabled());
        QCOMPARE(dialog.MergeItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        dialog.MergeItem->trigger();
        // The span is stored on the left cell. Slot(1, 0) becomes covered, as the re-read below
        // confirms.
        QCOMPARE(dialog.Result().Slot(0, 0).ColSpan, std::int8_t{2});
        // The merged cell stays selected and gets its content through its
        // properties.
        QVERIFY(dialog.Result().Slot(0, 0).Selected);
        // The cell dialog's handler is registered before EditProperties opens it, and gives the
        // merged cell its "A".
        WhenModal<TCelluleFrm>([](TCelluleFrm& cell) {
            cell.Memo1->setPlainText(QStringLiteral("A"));
            cell.OkBtn->click();
        });
        dialog.EditProperties();
        dialog.OkBtn->click();
    });
    w.Designer();
    QCOMPARE(w.Text(), kMergedTable);

    // The re-edit entry opens the designer on that table, merged.
    w.Doc().Memo1().SetSelection(3, 0);
    WhenModal<TTableFrm>([](TTableFrm& dialog) {
        QVERIFY(dialog.Rereading());
        const TableDesign& design = dialog.Result();
        QCOMPARE(design.columnCount, 2);
        QCOMPARE(design.rowCount, 2);
        QCOMPARE(design.Slot(0, 0).ColSpan, std::int8_t{2});
        QVERIFY(design.Slot(1, 0).IsCovered());
        QCOMPARE(design.Slot(0, 0).Lines, std::vector<std::string>{"A"});
        QVERIFY(!dialog.Sketch->CellRect(0, 0).isEmpty());
        // A cell's hint is its tooltip.
        dialog.show();
        const QPoint centre = dialog.Sketch->CellRect(0, 0).center();
        // The help event is sent synchronously at the centre of cell (0, 0).
        QHelpEvent help(QEvent::ToolTip, centre, dialog.Sketch->mapToGlobal(centre));
        QApplication::sendEvent(dialog.Sketch, &help);
        // The hint starts with the 1-based position: cell (0, 0) gives "(1,1)", followed by the
        // cell's lines.
        QCOMPARE(QToolTip::text(), QStringLiteral("(1,1)\nA"));
        // The merged cell spans both columns, so it is wider than column 0 of row 1.
        QVERIFY(dialog.Sketch->CellRect(0, 0).width() > dialog.Sketch->CellRect(0, 1).width());
        dialog.OkBtn->click();
    });
    w.Reedit();
    // Re-editing adds no line end after a table that has one.
    QCOMPARE(w.Text(), kMergedTable);
    QVERIFY(w.prompt.shown.empty());
    // The first Undo reverts the re-edit, which gives the same text back. The second reverts the
    // insertion. After that nothing is left, so each action was exactly one step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), kMergedTable);
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string());
    QVERIFY(!w.Doc().UndoPossible());
}

void TableDesignerTest::cellPropertiesColourOneCell() {
    Window w("x");
    // The caret sits after "x", so the table is inserted right behind it.
    w.Doc().Memo1().SetSelection(1, 0);
    WhenModal<TTableFrm>([](TTableFrm& dialog) {
        // Selects the last cell: column 1, row 1.
        dialog.ClickCell(1, 1);
        WhenModal<TCelluleFrm>([](TCelluleFrm& cell) {
            QCOMPARE(cell.windowTitle(), QStringLiteral("Propriétés de la cellule"));
            cell.AideBtn->click();
            QVERIFY(cell.Help());
            QVERIFY(cell.Help()->Browser()->source().toString().endsWith(
                QStringLiteral("aide/qmark/cellule.html")));
            QVERIFY(cell.Help()->Notice()->text().isEmpty());
            // Only this cell gets BGCOLOR="#FF0000" in the output below.
            cell.BgColorBtn->SetColour(MakeColour(0xFF, 0x00, 0x00));
            cell.OkBtn->click();
        });
        QCOMPARE(dialog.CellPropertiesItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        dialog.CellPropertiesItem->trigger();
        dialog.OkBtn->click();
    });
    w.Designer();
    QCOMPARE(w.Text(), std::string("x<TABLE BORDER=0>\r\n"
                                   "  <TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n  </TR>\r\n"
                                   "  <TR>\r\n    <TD></TD>\r\n    <TD BGCOLOR=\"#FF0000\"></TD>\r\n"
                                   "  </TR>\r\n</TABLE>\r\n"));
}

void TableDesignerTest::messagesLimitsAndClearAll() {
    Window w("");
    WhenModal<TTableFrm>([&w](TTableFrm& dialog) {
        // With nothing selected, both merge and properties are refused with a message.
        dialog.MergeCells();
        QCOMPARE(w.prompt.shown.back().first, std::string(kTableMergeNeedsCellsMessage));
        dialog.EditProperties();
        QCOMPARE(w.prompt.shown.back().first, std::string(kTableSelectCellOrRowMessage));
        dialog.ClickCell(0, 0);
        // These two cells share column 0 but lie in different rows. That is neither one cell nor
        // one row, so properties are refused again.
        dialog.ClickCell(0, 1);
        dialog.EditProperties();
        QCOMPARE(w.prompt.shown.back().first, std::string(kTableOneCellOrRowMessage));

        dialog.UpDown1->setValue(0); // put back to 1
        QCOMPARE(dialog.UpDown1->value(), 1);
        // The design follows the spin box, so the clamped value is also the row count.
        QCOMPARE(dialog.Result().rowCount, 1);
        QCOMPARE(dialog.AddColumnItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        // Starting from 2 columns, 10 triggers add a column and the last 2 change nothing.
        for (int i = 0; i < 12; ++i) // stops at 12 without a word
            dialog.AddColumnItem->trigger();
        QCOMPARE(dialog.Result().columnCount, 12);
        QCOMPARE(dialog.UpDown2->value(), 12);
        dialog.UpdateMenu();
        // At the 12-column limit, the add-column entry is disabled.
        QVERIFY(!dialog.AddColumnItem->isEnabled());

        dialog.WidthEdit->setText(QStringLiteral("250"));
        Q_EMIT dialog.WidthEdit->editingFinished(); // above 100 %: emptied
        QCOMPARE(dialog.WidthEdit->text(), QString());
        dialog.BorderEdit->setText(QStringLiteral("-3"));
        // A negative border is put back to 0 rather than emptied.
        Q_EMIT dialog.BorderEdit->editingFinished();
        QCOMPARE(dialog.BorderEdit->text(), QStringLiteral("0"));

        // ClearBtn brings back the 2×2 defaults in both the design and the spin boxes.
        dialog.ClearBtn->click();
        QCOMPARE(dialog.Result().columnCount, 2);
        QCOMPARE(dialog.UpDown2->value(), 2);
        QCOMPARE(dialog.UpDown1->value(), 2);
        // Cancelling leaves the document untouched, so it stays empty.
        dialog.AnnulerBtn->click();
    });
    w.Designer();
    QCOMPARE(w.Text(), std::string());
}

void TableDesignerTest::table3dCommandOpensTheSelectedTable() {
    const std::string page = "a <table border=2><tr><td>z</td></tr></table> b";
    Window w(page);
    // The whole page is selected, including the text around the table.
    w.Doc().Memo1().SetSelection(0, static_cast<int>(page.size()));
    WhenModal<TTableFrm>([](TTableFrm& dialog) {
        QVERIFY(dialog.Rereading());
        // The lowercase border attribute is read back as 2.
        QCOMPARE(dialog.BorderEdit->text(), QStringLiteral("2"));
        QCOMPARE(dialog.Result().Slot(0, 0).Lines, std::vector<std::string>{"z"});
        dialog.OkBtn->click();
    });
    w.Table3d();
    // The table is rewritten in uppercase with CRLF line ends. The text around it stays, with " b"
    // following the table's final CRLF.
    QCOMPARE(w.Text(), std::string("a <TABLE BORDER=2>\r\n  <TR>\r\n    <TD>\r\nz\r\n    </TD>\r\n"
                                   "  </TR>\r\n</TABLE>\r\n b"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
}

void TableDesignerTest::unreadableTablesStayInTheDocument() {
    // The second case has 13 columns, one above the 12 the designer holds.
    const struct {
        const char* name;
        std::string page;
        const char* message;
    } cases[] = {
        {"nested", "<TABLE><TR><TD><TABLE></TABLE></TD></TR></TABLE>", kTableNestedMessage},
        {"too many columns",
         "<TABLE><TR><TD>1<TD>2<TD>3<TD>4<TD>5<TD>6<TD>7<TD>8<TD>9<TD>10<TD>11<TD>12<TD>13"
         "</TR></TABLE>",
         kTableTooManyColumnsMessage},
    };
    for (const auto& c : cases) {
        Window w(c.page);
        ModalNotingPrompt noting;
        w.form.SetPrompt(&noting);
        w.Doc().Memo1().SetSelection(0, static_cast<int>(c.page.size()));
        QWidget* designer = nullptr;
        WhenModal<TTableFrm>([&designer](TTableFrm& dialog) {
            designer = &dialog;
            // When the table cannot be read, the designer falls back to a new 2-column table.
            QVERIFY(!dialog.Rereading());
            QCOMPARE(dialog.Result().columnCount, 2);
            QTest::qWait(50); // the designer's first events, its message among them
            dialog.OkBtn->click();
        });
        w.Designer();
        QVERIFY2(!noting.shown.empty(), c.name);
        QCOMPARE(noting.shown.front().first, std::string(c.message));
        // The message is said over the designer, not before it is shown.
        QVERIFY2(noting.over.front() == designer, c.name);
        // The new table goes in before the old one, which stays.
        QVERIFY2(w.Text().size() > c.page.size(), c.name);
        QCOMPARE(w.Text().substr(w.Text().size() - c.page.size()), c.page);
    }
}

// A re-read table whose code the designer cannot wholly hold: OK names what
// would be lost; "Non" keeps the dialog open and the page unchanged, "Oui"
// replaces the table. A table it holds wholly asks nothing.
void TableDesignerTest::okAsksBeforeLosingWhatItCannotHold() {
    // WIDTH=auto cannot be held and triggers the question. The class attribute is carried over.
    const std::string page = "<TABLE WIDTH=auto class=x><TR><TD>a</TD></TR></TABLE>";
    Window w(page);
    w.Doc().Memo1().SetSelection(0, static_cast<int>(page.size()));
    WhenModal<TTableFrm>([&w](TTableFrm& dialog) {
        QVERIFY(dialog.Rereading());
        // Answering No first keeps the dialog open and the page as it was.
        w.prompt.QueueAnswer(Answer::No);
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(
            w.prompt.shown.back().first,
            std::string("Quillmark ne peut reprendre tout le code de ce tableau : l'attribut "
                        "WIDTH de <TABLE> serait perdu. Remplacer quand m\xeame le tableau ?"));
        w.prompt.QueueAnswer(Answer::Yes);
        dialog.OkBtn->click();
    });
    w.Designer();
    // WIDTH is dropped, BORDER=0 is added and class=x is kept.
    QCOMPARE(w.Text(), std::string("<TABLE BORDER=0 class=x>\r\n  <TR>\r\n    <TD>\r\na\r\n    "
                                   "</TD>\r\n  </TR>\r\n</TABLE>\r\n"));

    // A THEAD section is held wholly, so OK asks nothing and the section is written back.
    const std::string kept = "<TABLE class=x><THEAD><TR><TD>a</TD></TR></THEAD></TABLE>";
    Window again(kept);
    again.Doc().Memo1().SetSelection(0, static_cast<int>(kept.size()));
    WhenModal<TTableFrm>([](TTableFrm& dialog) { dialog.OkBtn->click(); });
    again.Designer();
    QVERIFY(again.prompt.shown.empty());
    QCOMPARE(again.Text(),
             std::string("<TABLE BORDER=0 class=x>\r\n<THEAD>\r\n  <TR>\r\n    <TD>\r\n"
                         "a\r\n    </TD>\r\n  </TR>\r\n</THEAD>\r\n</TABLE>\r\n"));
}

void TableDesignerTest::cellEditorLinkWrapsTheSelection() {
    Window w("");
    // The Yes also answers the question asked about the missing link target.
    w.prompt.QueueAnswer(Answer::Yes); // b.htm is not there
    WhenModal<TTableFrm>([](TTableFrm& dialog) {
        dialog.ClickCell(0, 0);
        WhenModal<TCelluleFrm>([](TCelluleFrm& cell) {
            cell.Memo1->setPlainText(QStringLiteral("voir ici"));
            QTextCursor cursor = cell.Memo1->textCursor();
            // Selects "ici", offsets 5 to 8 of "voir ici".
            cursor.setPosition(5);
            cursor.setPosition(8, QTextCursor::KeepAnchor);
            cell.Memo1->setTextCursor(cursor);
            // The link command is the second entry of SpecialisesMenu.
            QAction* link = cell.SpecialisesMenu->actions().at(1);
            QCOMPARE(link->text(), QStringLiteral("Lien externe"));
            QVERIFY(link->isEnabled());
            WhenModal<TlienFrm>([](TlienFrm& links) {
                links.AddressBox->setCurrentText(QStringLiteral("b.htm"));
                links.OkBtn->click();
            });
            link->trigger();
            QCOMPARE(cell.Memo1->toPlainText(), QStringLiteral("voir <A HREF=\"b.htm\">ici</A>"));
            // After wrapping, the selection still covers only the linked word.
            QCOMPARE(cell.Memo1->textCursor().selectedText(), QStringLiteral("ici"));
            cell.OkBtn->click();
        });
        dialog.EditProperties();
        dialog.OkBtn->click();
    });
    w.Designer();
    QVERIFY(w.Text().find("    <TD>\r\nvoir <A HREF=\"b.htm\">ici</A>\r\n    </TD>\r\n") !=
            std::string::npos);
}

// The text a what's-this click on `widget` shows: its own, or that of the
// nearest box around it inside the dialog (a radio button shows its group's).
QString WhatsThisReaching(QWidget* widget, const QWidget* dialog) {
    // Walks up the parents but stops before the dialog, so the dialog's own text never counts.
    // Returns empty when nothing on the way has a text.
    for (; widget && widget != dialog; widget = widget->parentWidget())
        if (!widget->whatsThis().isEmpty())
            return widget->whatsThis();
    return {};
}

// The title bar's help button and Shift+F1 enter the what's-this mode; a
// click on a field then shows its text. Every field and button has one.
void TableDesignerTest::whatsThisExplainsEveryField() {
    Window w("");
    WhenModal<TTableFrm>([](TTableFrm& dialog) {
        QVERIFY(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        // The dialog must be exposed and active, because Shift+F1 goes to the active window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
        QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // The top-level widgets are noted first, so the popup can be found as whichever visible
        // one is new after the click.
        const QWidgetList before = QApplication::topLevelWidgets();
        QTest::mouseClick(dialog.BorderEdit, Qt::LeftButton);
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QWidget* popup = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (!before.contains(widget) && widget->isVisible())
                popup = widget;
        QVERIFY(popup);
        QVERIFY(dialog.BorderEdit->whatsThis().contains(QStringLiteral("<b>Bordure</b>")));
        QVERIFY(dialog.BorderEdit->whatsThis().contains(QStringLiteral("BORDER")));
        QWhatsThis::hideText();

        QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(QWhatsThis::inWhatsThisMode());
        // Escape is sent while the mode is on, to show it ends the mode.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        QVERIFY(dialog.isVisible()); // Escape left the mode, not the dialog

        QWidgetList fields;
        // Collects buttons, line edits, spin boxes and the sketch, the widgets a user can click
        // for help.
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QAbstractSpinBox*>(widget) || widget == dialog.Sketch)
                fields.append(widget);
        // The count check keeps the loop from passing on an empty list.
        QVERIFY(fields.size() >= 20);
        for (QWidget* field : fields)
            QVERIFY2(!WhatsThisReaching(field, &dialog).isEmpty(),
                     qPrintable(field->objectName() + QLatin1Char(' ') +
                                QString::fromLatin1(field->metaObject()->className())));
        // reject closes the designer without inserting anything.
        dialog.reject();
    });
    w.Designer();
}

// Creates the application and runs each declared slot in turn.
QTEST_MAIN(TableDesignerTest)
#include "table_designer_test.moc"
