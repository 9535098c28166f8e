// The table dialogs in the window: the 3-D table command, the cell and
// row properties dialog and its content editor.

#include "dialog_window.h"
#include "when_modal.h"
#include "dialogs/table/cell_dialog.h"
#include "dialogs/table/table3d_dialog.h"
#include "dialogs/table/table_commands.h"
#include "dialogs/table/table_extensions_dialog.h"
#include "widgets/win95_color_button.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace qm;
using namespace qm::ui;

namespace {

using test::WhenModal;

QAction* Table3dAction(test::DialogWindow& w) {
    return w.form.findChild<QAction*>(QStringLiteral("Table3d1"));
}

// The 3-D template with the default colours and size around `font`.
std::string DefaultTable3d(const std::string& font, const std::string& text) {
    return "<TABLE CELLPADDING=0 CELLSPACING=0>\r\n<TR>\r\n"
           "  <TD COLSPAN=3 HEIGHT=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
           "  <TD HEIGHT=12></TD>\r\n</TR>\r\n<TR>\r\n"
           "  <TD ROWSPAN=5 WIDTH=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
           "  <TD ROWSPAN=4 HEIGHT=80 BGCOLOR=\"#0000FF\">\r\n"
           "<FONT SIZE=3 FACE=\"" + font + "\" COLOR=\"#FFFFFF\">\r\n" + text +
           "</FONT>\r\n  </TD>\r\n"
           "  <TD ROWSPAN=4 WIDTH=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
           "  <TD ROWSPAN=5 WIDTH=16 BGCOLOR=\"#808080\"></TD>\r\n"
           "</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n</TR>\r\n<TR>\r\n"
           "  <TD COLSPAN=2 HEIGHT=12 BGCOLOR=\"#0000FF\"></TD>\r\n"
           "</TR>\r\n<TR>\r\n  <TD WIDTH=12></TD>\r\n"
           "  <TD COLSPAN=3 HEIGHT=16 BGCOLOR=\"#808080\"></TD>\r\n"
           "</TR>\r\n</TABLE>\r\n";
}

// A cell dialog on its own, with a fake prompt and a history.
struct CellDialogFixture {
    TCelluleFrm::Services Services() {
        return {prompt, "SansNom.html", {}, history, {}, {}};
    }
    test::FakePrompt prompt;
    std::vector<std::string> history;
};

} // namespace

class TableDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void table3dDefaultsWriteTheTemplateAsOneStep();
    void table3dSizeAndPreview();
    void cellTypeResetsAlignmentAndBold();
    void cellEditorWrapsAndPastes();
    void cellOkTrimsAndKeepsEmptyHeight();
    void cellMissingBackgroundAsks();
    void rowPageReturnsTheRow();
    void captionModeStoresTheStyle();
    void extensionModeAsksForMissingBackground();
    void colourButtonDoubleClickOpensTheChooser();
    void colourButtonMarksACustomColour();
};

// The window opens on "avant  apr\xe8s", whose first six characters are "avant ", so the template
// lands between the two spaces. The expected text is therefore "avant " + table + " apr\xe8s".
void TableDialogsTest::table3dDefaultsWriteTheTemplateAsOneStep() {
    test::DialogWindow w("avant  apr\xe8s");
    w.Doc().Memo1().SetSelection(6, 1); // collapsed: the template goes in at its start
    QString font;
    // WhenModal is registered before the action fires, because trigger() blocks in the dialog's
    // modal loop. The callback checks the defaults, records whichever font the dialog offers first
    // and closes the dialog with OK.
    WhenModal<TTable3dFrm>([&font](TTable3dFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tableau 3D"));
        QCOMPARE(dialog.FontSize->currentText(), QStringLiteral("3"));
        font = dialog.FontName->currentText();
        dialog.OkBtn->click();
    });
    Table3dAction(w)->trigger();
    // The expectation is built from the recorded font name, so it never fixes a font of its own.
    // An empty text leaves the FONT element holding only its line break.
    const std::string table = DefaultTable3d(font.toStdString(), "");
    QCOMPARE(w.Text(), "avant " + table + " apr\xe8s");
    // One Undo brings back the original text and leaves nothing more to undo. Together these prove
    // the whole template went in as a single step.
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("avant  apr\xe8s"));
    QVERIFY(!w.Doc().UndoPossible());
}

void TableDialogsTest::table3dSizeAndPreview() {
    test::DialogWindow w("");
    QString font;
    WhenModal<TTable3dFrm>([&font](TTable3dFrm& dialog) {
        font = dialog.FontName->currentText();
        // setCurrentText does not emit activated, so the test emits it by hand. That is what makes
        // the preview follow: size 7 gives an 18-point preview.
        dialog.FontSize->setCurrentText(QStringLiteral("7"));
        Q_EMIT dialog.FontSize->activated(6);
        QCOMPARE(dialog.Memo1->font().pointSize(), 18);
        // With "9" set and index 0 reported, the box ends up reading "3" and the preview drops
        // back to 10 points.
        dialog.FontSize->setCurrentText(QStringLiteral("9"));
        Q_EMIT dialog.FontSize->activated(0);
        QCOMPARE(dialog.FontSize->currentText(), QStringLiteral("3"));
        QCOMPARE(dialog.Memo1->font().pointSize(), 10);
        // Each editor line comes out followed by "<BR>\r\n", as the expectation below spells out
        // for the two lines.
        dialog.Memo1->setPlainText(QStringLiteral("Un\nDeux"));
        dialog.OkBtn->click();
    });
    Table3dAction(w)->trigger();
    QCOMPARE(w.Text(), DefaultTable3d(font.toStdString(), "Un<BR>\r\nDeux<BR>\r\n"));
}

void TableDialogsTest::cellTypeResetsAlignmentAndBold() {
    CellDialogFixture f;
    CellPageFields fields;
    fields.hAlign = 3;
    // The third argument is 1 here and 0 in the other cell tests; with 1, alignment 3 shows as id
    // 3 and as a horizontally centred editor that is not bold.
    TCelluleFrm dialog(f.Services(), fields, 1, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Propriétés de la cellule"));
    QCOMPARE(dialog.HAlignGroup->checkedId(), 3);
    QVERIFY(!dialog.Memo1->font().bold());
    QVERIFY(dialog.Memo1->document()->defaultTextOption().alignment() & Qt::AlignHCenter);
    // Choosing kind 0 moves the alignment to id 2 and makes the editor bold. Choosing kind 1 moves
    // it back to 0 and not bold.
    dialog.CellKindGroup->button(0)->click();
    QCOMPARE(dialog.HAlignGroup->checkedId(), 2);
    // Typed text shows in the editor's font: no weight of its own.
    QVERIFY(dialog.Memo1->document()->defaultFont().bold());
    // The boldness comes only from the document's default font. The caret's own format carries no
    // FontWeight property.
    QVERIFY(!dialog.Memo1->textCursor().charFormat().hasProperty(QTextFormat::FontWeight));
    dialog.CellKindGroup->button(1)->click();
    QCOMPARE(dialog.HAlignGroup->checkedId(), 0);
    QVERIFY(!dialog.Memo1->font().bold());
    // Ticking the no-wrap box switches the editor to QTextEdit::NoWrap.
    dialog.NoWrapCheck->setChecked(true);
    QCOMPARE(dialog.Memo1->lineWrapMode(), QTextEdit::NoWrap);
}

void TableDialogsTest::cellEditorWrapsAndPastes() {
    CellDialogFixture f;
    CellPageFields fields;
    fields.lines = {"abc"};
    // The one history line "abc" becomes the editor text.
    TCelluleFrm dialog(f.Services(), fields, 0, {});
    QTextCursor cursor = dialog.Memo1->textCursor();
    cursor.setPosition(1);
    dialog.Memo1->setTextCursor(cursor);
    QAction* bold = nullptr;
    // The bold item is found by its visible text "Gras" and must carry Ctrl+G.
    for (QAction* action : dialog.CommunsMenu->actions())
        if (action->text() == QStringLiteral("Gras"))
            bold = action;
    QVERIFY(bold);
    QCOMPARE(bold->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // With the caret at 1, "<B></B>" goes in at the caret and the caret ends between the tags.
    // That is position 1 + 3 = 4.
    bold->trigger();
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("a<B></B>bc"));
    QCOMPARE(dialog.Memo1->textCursor().position(), 4);

    // "a<B></B>" is 8 characters long, so 8..10 selects "bc". WrapSelection surrounds it and keeps
    // the same two characters selected.
    cursor = dialog.Memo1->textCursor();
    cursor.setPosition(8);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    dialog.Memo1->setTextCursor(cursor);
    dialog.WrapSelection("<I>", "</I>");
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("a<B></B><I>bc</I>"));
    QCOMPARE(dialog.Memo1->textCursor().selectedText(), QStringLiteral("bc"));

    // Shift+Insert pastes through the same wrapping.
    QApplication::clipboard()->setText(QStringLiteral("é"));
    cursor.setPosition(0);
    dialog.Memo1->setTextCursor(cursor);
    // The pasted "é" goes in at 0 and the caret ends right after it, at 1.
    QTest::keyClick(dialog.Memo1, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("éa<B></B><I>bc</I>"));
    QCOMPARE(dialog.Memo1->textCursor().position(), 1);

    // Items whose dialogs are not given stay disabled.
    for (QAction* action : dialog.SpecialisesMenu->actions())
        QVERIFY(!action->isEnabled());
}

void TableDialogsTest::cellOkTrimsAndKeepsEmptyHeight() {
    CellDialogFixture f;
    TTableCell cell;
    cell.ColSpan = cell.RowSpan = 1;
    cell.Height = 40;
    // CellPageOf fills the page fields from the cell, so the height box starts at the cell's 40.
    TCelluleFrm dialog(f.Services(), CellPageOf(cell), 0, {});
    QCOMPARE(dialog.HeightBox->value(), 40);
    // Blank and space-only lines at both ends are dropped, while the empty line between "x" and
    // "y" stays. That leaves {"x", "", "y"}.
    dialog.Memo1->setPlainText(QStringLiteral("\n  \nx\n\ny\n \n"));
    // A height of 0 in the box leaves the stored height at 40 once StoreCellPage writes the page
    // back.
    dialog.HeightBox->setValue(0);
    dialog.WidthBox->setValue(50);
    dialog.WidthPercentCheck->setChecked(true);
    dialog.OkBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    StoreCellPage(dialog.CellResult(), cell);
    QCOMPARE(cell.Lines, (std::vector<std::string>{"x", "", "y"}));
    QCOMPARE(cell.Height, 40);
    QCOMPARE(cell.Width, 50);
    QVERIFY(cell.WidthPercent);
}

void TableDialogsTest::cellMissingBackgroundAsks() {
    CellDialogFixture f;
    TCelluleFrm dialog(f.Services(), CellPageFields{}, 0, {});
    // The dialog is shown so that isVisible() tells whether OK closed it.
    dialog.show();
    dialog.Background->SetText("absent.gif");
    // The fake prompt answers the question about the missing background. "No" keeps the dialog
    // open after one question.
    f.prompt.QueueAnswer(Answer::No);
    dialog.OkBtn->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.prompt.shown.size(), std::size_t{1});
    // "Yes" accepts the missing file: the dialog closes, and the name is both kept in the result
    // and added to the fixture's history.
    f.prompt.QueueAnswer(Answer::Yes);
    dialog.OkBtn->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.CellResult().background, std::string("absent.gif"));
    QCOMPARE(f.history, std::vector<std::string>{"absent.gif"});
}

void TableDialogsTest::rowPageReturnsTheRow() {
    CellDialogFixture f;
    TTableRow row;
    row.VAlign = 3;
    // The constructor taking a TTableRow gives the row title and a single page, with the row's
    // vertical alignment preselected.
    TCelluleFrm dialog(f.Services(), row, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Propriétés de la rangée"));
    QCOMPARE(dialog.Pages->count(), 1);
    QCOMPARE(dialog.VAlignGroup->checkedId(), 3);
    dialog.HAlignGroup->button(2)->click();
    dialog.BgColorBtn->SetColour(MakeColour(0xFF, 0, 0));
    dialog.OkBtn->click();
    QCOMPARE(dialog.RowResult().HAlign, std::uint8_t{2});
    QCOMPARE(dialog.RowResult().VAlign, std::uint8_t{3});
    QCOMPARE(dialog.RowResult().BgColor, MakeColour(0xFF, 0, 0));
}

void TableDialogsTest::captionModeStoresTheStyle() {
    CellDialogFixture f;
    TTableProps props;
    props.Caption = "Tarifs";
    props.CaptionPlace = 1; // style 0: bottom
    // The services here list five members, one fewer than the cell dialog's. The dialog opens in
    // caption mode on one page.
    TTieFrm dialog({f.prompt, "SansNom.html", {}, f.history, {}}, TTieFrm::Mode::Caption, props, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Titre du tableau"));
    QCOMPARE(dialog.Pages->count(), 1);
    QCOMPARE(dialog.CaptionEdit->text(), QStringLiteral("Tarifs"));
    // CaptionPlace 1 checks vertical button 1 and horizontal button 0. The horizontal box stays
    // hidden while style 0 is chosen.
    QCOMPARE(dialog.VerticalGroup->checkedId(), 1);
    QCOMPARE(dialog.HorizontalGroup->checkedId(), 0);
    QVERIFY(dialog.HorizontalBox->isHidden());
    // Style 1 shows the horizontal box. The result then holds that style, horizontal button 2 as
    // CaptionPlace, and the untouched vertical choice 1 as CaptionVPlace.
    dialog.StyleGroup->button(1)->click();
    QVERIFY(!dialog.HorizontalBox->isHidden());
    dialog.HorizontalGroup->button(2)->click();
    dialog.OkBtn->click();
    QCOMPARE(dialog.Result().CaptionStyle, std::uint8_t{1});
    QCOMPARE(dialog.Result().CaptionPlace, std::uint8_t{2});
    QCOMPARE(dialog.Result().CaptionVPlace, std::uint8_t{1});
}

void TableDialogsTest::extensionModeAsksForMissingBackground() {
    CellDialogFixture f;
    TTableProps props;
    props.VAlign = 3; // only from a re-read table: no button shows it, OK keeps it
    TTieFrm dialog({f.prompt, "SansNom.html", {}, f.history, {}}, TTieFrm::Mode::Extensions, props,
                   {});
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Extensions sur les tableaux"));
    QCOMPARE(dialog.Pages->tabText(0), QStringLiteral("Général"));
    QCOMPARE(dialog.Pages->tabText(1), QStringLiteral("Autres propriétés"));
    // No vertical button is checked for VAlign 3, yet the result below still holds 3.
    QCOMPARE(dialog.VAlignGroup->checkedId(), -1);
    // The frame and rule groups have 9 and 5 buttons, so ids 8 and 3 are the last frame button and
    // the fourth rule button.
    QCOMPARE(dialog.FrameGroup->buttons().size(), 9);
    QCOMPARE(dialog.RulesGroup->buttons().size(), 5);
    dialog.FrameGroup->button(8)->click();
    dialog.RulesGroup->button(3)->click();
    dialog.BgColorBtn->SetColour(MakeColour(0, 0x80, 0));
    dialog.Background->SetText("fond.gif");
    // A missing background is asked about here too: "No" keeps the dialog open, and "Yes" closes
    // it with every choice stored.
    f.prompt.QueueAnswer(Answer::No);
    dialog.OkBtn->click();
    QVERIFY(dialog.isVisible());
    f.prompt.QueueAnswer(Answer::Yes);
    dialog.OkBtn->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.Result().FrameKind, std::uint8_t{8});
    QCOMPARE(dialog.Result().RulesKind, std::uint8_t{3});
    QCOMPARE(dialog.Result().VAlign, std::uint8_t{3});
    QCOMPARE(dialog.Result().BgColor, MakeColour(0, 0x80, 0));
    QCOMPARE(dialog.Result().Background, std::string("fond.gif"));
}

// The colour buttons of the cell, row, 3-D table and frame pages: a double
// click goes to the chooser, and the palette's modal loop does not swallow
// its second click.
void TableDialogsTest::colourButtonDoubleClickOpensTheChooser() {
    int chooserCalls = 0;
    TWin95ColorButton button(MakeColour(0xFF, 0, 0), [&chooserCalls](ColourValue) {
        ++chooserCalls;
        return std::optional<ColourValue>();
    });
    button.show();
    bool paletteShown = false;
    // Closes the palette if it opens, so that the test cannot hang on it.
    QTimer watch;
    // Polling every 20 ms closes any popup that opens and records that one appeared.
    QObject::connect(&watch, &QTimer::timeout, [&paletteShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            paletteShown = true;
            popup->close();
        }
    });
    watch.start(20);
    QTest::mouseDClick(&button, Qt::LeftButton);
    // The wait runs past the double-click interval. A palette that a delayed single click would
    // open has had time to appear, yet none may show.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(chooserCalls, 1);
    QVERIFY(!paletteShown);

    // A single click still drops the palette once the double-click time is over.
    QTest::mouseClick(&button, Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the timer has seen and closed the palette. A
    // single click never reaches the chooser.
    QTRY_VERIFY(paletteShown);
    QCOMPARE(chooserCalls, 1);
}

// A colour chosen through "&Autres..." shows as the custom choice when the
// palette opens again; a palette colour marks its own cell.
void TableDialogsTest::colourButtonMarksACustomColour() {
    // Each case gives a starting colour, whether the palette should show a custom cell, and how
    // many other cells should be marked.
    struct Case {
        const char* name;
        ColourValue colour;
        bool custom;
        int markedPaletteCells;
    };
    const Case cases[] = {
        {"custom colour", MakeColour(0x12, 0x34, 0x56), true, 0},
        {"palette colour", MakeColour(0xFF, 0, 0), false, 1},
    };
    for (const Case& c : cases) {
        TWin95ColorButton button(c.colour, {});
        QToolButton* customCell = nullptr;
        int marked = 0;
        // The zero timer runs inside the palette's loop, which button.click() enters. A cell
        // counts as marked when its autoRaise is off, and the custom cell is matched by object
        // name.
        QTimer::singleShot(0, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY(popup);
            customCell = popup->findChild<QToolButton*>(QStringLiteral("CouleurPersonnalisee"));
            if (customCell)
                QVERIFY2(!customCell->autoRaise(), c.name);
            for (QToolButton* cell : popup->findChildren<QToolButton*>())
                if (cell != customCell && !cell->autoRaise())
                    ++marked;
            popup->close();
        });
        button.click(); // no mouse: the palette drops at once
        QCOMPARE((customCell != nullptr), c.custom);
        QCOMPARE(marked, c.markedPaletteCells);
    }
}

// QTEST_MAIN supplies main() and runs each private slot as a test. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TableDialogsTest)
#include "table_dialogs_test.moc"
