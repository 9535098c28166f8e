// The font, rule and spacer dialogs from their menus, from the re-edit
// entry of the context menu, and the font dialog for the cell editor.

#include "dialog_window.h"
#include "dialogs/table/cell_dialog.h"
#include "dialogs/text/font_dialog.h"
#include "dialogs/text/font_sample_view.h"
#include "dialogs/text/rule_dialog.h"
#include "dialogs/text/rule_preview.h"
#include "dialogs/text/spacer_dialog.h"
#include "dialogs/text/spacer_preview.h"
#include "dialogs/text/text_property_commands.h"
#include "help/help_viewer.h"
#include "scripting/events_dialog.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"
#include "when_modal.h"
#include "widgets/face_list_editor.h"
#include "widgets/spin_text_box.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::HelpPage;
using test::WhenModal;

using Window = test::DialogWindow;

// Looks up the check box for a style by using the tag's enum value as an index into StyleBoxes, so
// the tag's value must lie within that array; for example, Style(dialog, FontStyleTag::B) is
// StyleBoxes at B's value.
QCheckBox* Style(TFontFrm& dialog, FontStyleTag tag) {
    return dialog.StyleBoxes[static_cast<std::size_t>(tag)];
}

} // namespace

// QtTest runs each private slot below as a separate test function, in the order they are declared.
class TextPropertyDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menus();
    void fontWrapsTheSelectionAsOneStep();
    void fontReeditShowsFieldsAndWritesTheSameText();
    void fontFaceListAndBaseFontMode();
    void fontEnterAfterTypingAFaceAddsIt();
    void fontSampleFollowsTheFields();
    void ruleDefaultsAndOneUndo();
    void ruleReeditShowsFieldsAndWritesTheSameText();
    void spacerNeedsASize();
    void cellEditorPoliceWrapsTheSelection();
};

// Checks that the font, lettering, rule and spacer actions sit in their menus, and that the FONT
// and HR tag names are registered as text commands.
void TextPropertyDialogsTest::menus() {
    Window w("");
    QMenu* communs = w.form.MenuNamed(QStringLiteral("Commun1"));
    QMenu* specialises = w.form.MenuNamed(QStringLiteral("Specialise1"));
    // QVERIFY returns from the test on failure, so the loops below never dereference a missing
    // menu.
    QVERIFY(communs && specialises);
    QCOMPARE(specialises->title(), QStringLiteral("&Spécialisés"));
    // findChild gives null for a missing action and the menu never holds null, so each check
    // proves both that the action exists and where it is placed.
    for (const char* name : {"Police1", "Lettrage1"})
        QVERIFY(communs->actions().contains(w.form.findChild<QAction*>(QLatin1String(name))));
    for (const char* name : {"Lignehorizontale1", "Spacer1"})
        QVERIFY(specialises->actions().contains(w.form.findChild<QAction*>(QLatin1String(name))));
    for (const char* name : {"FONT", "HR"})
        QVERIFY(TextCommands::Of(w.form)->Registry().Find(name));
}

void TextPropertyDialogsTest::fontWrapsTheSelectionAsOneStep() {
    // Defaults write nothing.
    Window w("un mot ici");
    // Start 3, length 3 selects "mot", which is what the second dialog wraps and what the undo
    // check restores.
    w.Doc().Memo1().SetSelection(3, 3);
    // The handler is set up before the trigger that opens the dialog it drives.
    WhenModal([](TFontFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Police"));
        QCOMPARE(dialog.Heading->text(), QStringLiteral("Définition des propriétés de la police."));
        // The size box starts at 3, and the face box starts at the default face.
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("3"));
        QCOMPARE(dialog.FaceEditor->FontName->currentText(), QStringLiteral("Times New Roman"));
        QVERIFY(dialog.ScriptBtn->isEnabled());
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/police.html")));
        dialog.OkBtn->click();
    });
    w.Trigger("Police1");
    // OK with every field at its default leaves the text alone and records no undo step.
    QCOMPARE(w.Text(), std::string("un mot ici"));
    QVERIFY(!w.Doc().UndoPossible());

    WhenModal([](TFontFrm& dialog) {
        // List rows map to sizes as row + 1, so row 4 gives size 5; the re-edit test below shows
        // row 1 for SIZE=2.
        dialog.ListBox1->setCurrentRow(4);
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("5"));
        Style(dialog, FontStyleTag::B)->setChecked(true);
        Style(dialog, FontStyleTag::I)->setChecked(true);
        dialog.OkBtn->click();
    });
    // Lettrage1 opens the same TFontFrm dialog as Police1.
    w.Trigger("Lettrage1");
    // FONT is the outer wrapper, then B, then I, in that nesting order.
    QCOMPARE(w.Text(), std::string("un <FONT SIZE=5><B><I>mot</I></B></FONT> ici"));
    // A single undo restores both the text and the 3,3 selection, so the whole wrap is one step.
    w.ExpectOneUndo("un mot ici", 3, 3);
}

void TextPropertyDialogsTest::fontReeditShowsFieldsAndWritesTheSameText() {
    // Two faces, a size, a colour, a script handler and an inner bold tag, so that every field is
    // loaded and OK with no change must write back byte-identical text.
    const std::string element = "<FONT FACE=\"Arial\",\"Courier\" SIZE=2 COLOR=\"#FF0000\" "
                                "onClick=\"f()\"><B>abc</B></FONT>";
    const std::string page = "x " + element + " y";
    Window w(page);
    WhenModal([](TFontFrm& dialog) {
        QCOMPARE(dialog.FaceEditor->FontList->count(), 2);
        QCOMPARE(dialog.FaceEditor->FontList->item(1)->text(), QStringLiteral("Courier"));
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("2"));
        // Row 1 matches SIZE=2 by the row = size − 1 rule.
        QCOMPARE(dialog.ListBox1->currentRow(), 1);
        QCOMPARE(dialog.ColorButton1->Colour(), HtmlColorToColor("#FF0000"));
        QVERIFY(Style(dialog, FontStyleTag::B)->isChecked());
        QVERIFY(!Style(dialog, FontStyleTag::I)->isChecked());
        // The handler text is stored in Events under the number of its event name.
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onClick")), std::string("f()"));
        dialog.OkBtn->click();
    });
    w.Reedit("FONT", 4);
    QCOMPARE(w.Text(), page);

    // The size changed, bold kept: one undo step puts the old element back,
    // selected as the re-edit left it.
    WhenModal([](TFontFrm& dialog) {
        dialog.Edit1->setText(QStringLiteral("4"));
        dialog.OkBtn->click();
    });
    w.Reedit("FONT", 4);
    std::string changed = page;
    // Six characters replace "SIZE=2"; the faces, colour, bold tag and handler stay as they were.
    changed.replace(changed.find("SIZE=2"), 6, "SIZE=4");
    QCOMPARE(w.Text(), changed);
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
    // The undo brings back a selection of the whole element, starting after the two characters "x
    // ".
    QCOMPARE(w.Doc().Memo1().SelStart(), 2);
    QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(element.size()));

    // From the menu with the element selected: the same replacement.
    WhenModal([](TFontFrm& dialog) {
        Style(dialog, FontStyleTag::B)->setChecked(false);
        dialog.OkBtn->click();
    });
    // The selection spans the whole page, yet the result keeps "x " and " y" and only rewrites the
    // element.
    w.Doc().Memo1().SetSelection(0, static_cast<int>(page.size()));
    w.Trigger("Police1");
    std::string unbolded = page;
    // Ten is the length of "<B>abc</B>"; unchecking bold drops only that wrapper.
    unbolded.replace(unbolded.find("<B>abc</B>"), 10, "abc");
    QCOMPARE(w.Text(), unbolded);
}

void TextPropertyDialogsTest::fontFaceListAndBaseFontMode() {
    Window w("ab");
    w.Doc().Memo1().SetSelection(1, 0);
    // Answers are consumed in order: the first add gets No, the second Yes; a third answer is
    // queued later for "Seconde".
    w.prompt.QueueAnswer(Answer::No);
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([&w](TFontFrm& dialog) {
        dialog.FaceEditor->FontName->setCurrentText(QString());
        // The add button is disabled while the face name is empty.
        QVERIFY(!dialog.FaceEditor->AjouterBtn->isEnabled());
        dialog.FaceEditor->FontName->setCurrentText(QStringLiteral("Police Inconnue"));
        QVERIFY(dialog.FaceEditor->AjouterBtn->isEnabled());
        dialog.FaceEditor->AjouterBtn->click(); // "Non"
        QCOMPARE(dialog.FaceEditor->FontList->count(), 0);
        // Each shown prompt is recorded as a text and icon pair, and back() is the latest one.
        QCOMPARE(w.prompt.shown.back().first,
                 std::string("La police [Police Inconnue] n'est pas disponible sur ce syst\xe8me. "
                             "Voulez-vous l'utiliser quand m\xeame?"));
        dialog.FaceEditor->AjouterBtn->click(); // "Oui"
        dialog.FaceEditor->AjouterBtn->click(); // already listed: no question
        // The duplicate add asked nothing, so only the No and Yes prompts were shown.
        QCOMPARE(w.prompt.shown.size(), std::size_t{2});
        dialog.FaceEditor->FontName->setCurrentText(QStringLiteral("Seconde"));
        w.prompt.QueueAnswer(Answer::Yes);
        dialog.FaceEditor->AjouterBtn->click();
        QCOMPARE(dialog.FaceEditor->FontList->count(), 2);
        // A new face becomes the current row; at the last row, down is disabled and up is enabled.
        QCOMPARE(dialog.FaceEditor->FontList->currentRow(), 1);
        QVERIFY(dialog.FaceEditor->HautBtn->isEnabled());
        QVERIFY(!dialog.FaceEditor->BasBtn->isEnabled());
        dialog.FaceEditor->HautBtn->click();
        QCOMPARE(dialog.FaceEditor->FontList->item(0)->text(), QStringLiteral("Seconde"));
        QVERIFY(!dialog.FaceEditor->HautBtn->isEnabled());
        QVERIFY(dialog.FaceEditor->BasBtn->isEnabled());
        // The current row followed "Seconde" up to row 0, so deleting removes it; the written FACE
        // shows only "Police Inconnue".
        dialog.FaceEditor->EffacerBtn->click();
        QCOMPARE(dialog.FaceEditor->FontList->count(), 1);

        // Base-font mode clears and locks the styles, and gives them back.
        Style(dialog, FontStyleTag::U)->setChecked(true);
        // Base-font mode unchecks and disables the style boxes and disables scripts; turning it
        // off restores the earlier checks.
        dialog.ChkBaseFont->setChecked(true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Police de base (BASEFONT)"));
        QCOMPARE(dialog.Heading->text(),
                 QStringLiteral("Définition des différentes propriétés de la police de base."));
        QVERIFY(!Style(dialog, FontStyleTag::U)->isChecked());
        QVERIFY(!Style(dialog, FontStyleTag::U)->isEnabled());
        QVERIFY(!dialog.ScriptBtn->isEnabled());
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/police-de-base.html")));
        dialog.ChkBaseFont->setChecked(false);
        QVERIFY(Style(dialog, FontStyleTag::U)->isChecked());
        QVERIFY(dialog.ScriptBtn->isEnabled());
        dialog.ChkBaseFont->setChecked(true);
        dialog.Edit1->setText(QStringLiteral("9"));
        // setText does not emit editingFinished, so it is emitted here to run the range check that
        // turns 9 into 7.
        Q_EMIT dialog.Edit1->editingFinished();
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("7"));
        dialog.OkBtn->click();
    });
    w.Trigger("Police1");
    // A 1,0 selection is a caret between "a" and "b", so BASEFONT goes in as a lone tag with no
    // closing tag and no style tags.
    QCOMPARE(w.Text(), std::string("a<BASEFONT FACE=\"Police Inconnue\" SIZE=7>b"));
    w.ExpectOneUndo("ab", 1, 0);
}

void TextPropertyDialogsTest::fontEnterAfterTypingAFaceAddsIt() {
    // Enter in the face box after typing adds the face and keeps the dialog;
    // Enter without typing closes it with "OK".
    Window w("ab");
    w.Doc().Memo1().SetSelection(0, 2);
    w.prompt.QueueAnswer(Answer::Yes); // the face is not installed: use it anyway
    bool stayedOpen = false;
    WhenModal([&stayedOpen](TFontFrm& dialog) {
        // Selecting all first makes the typed name replace the default face instead of being
        // appended to it.
        dialog.FaceEditor->FontName->lineEdit()->selectAll();
        QTest::keyClicks(dialog.FaceEditor->FontName, QStringLiteral("Police Inconnue"));
        QTest::keyClick(dialog.FaceEditor->FontName, Qt::Key_Return);
        // Visibility is read right after the first Return, before the second one can close the
        // dialog.
        stayedOpen = dialog.isVisible();
        QCOMPARE(dialog.FaceEditor->FontList->count(), 1);
        QTest::keyClick(dialog.FaceEditor->FontName, Qt::Key_Return);
        // If the second Return fails to close the dialog, rejecting it keeps the trigger from
        // blocking, and the text check below then fails.
        if (dialog.isVisible())
            dialog.reject();
    });
    w.Trigger("Police1");
    QVERIFY(stayedOpen);
    // The default size is not written; only the face added by Enter appears.
    QCOMPARE(w.Text(), std::string("<FONT FACE=\"Police Inconnue\">ab</FONT>"));
}

void TextPropertyDialogsTest::fontSampleFollowsTheFields() {
    Window w("");
    WhenModal([](TFontFrm& dialog) {
        QCOMPARE(dialog.Sample->Look().face, std::string("Times New Roman"));
        // The sample starts at 10 points; checking Big below raises it to 14 with the size field
        // unchanged.
        QCOMPARE(dialog.Sample->Look().points, 10);
        dialog.FaceEditor->FontName->setCurrentText(QStringLiteral("Arial"));
        Style(dialog, FontStyleTag::Strong)->setChecked(true);
        Style(dialog, FontStyleTag::Big)->setChecked(true);
        // The signal is emitted directly instead of opening a colour picker.
        Q_EMIT dialog.ColorButton1->ColourPicked(HtmlColorToColor("#0000FF"));
        const FontSampleLook& look = dialog.Sample->Look();
        QCOMPARE(look.face, std::string("Arial"));
        // The Strong style shows as bold in the sample.
        QVERIFY(look.bold);
        QCOMPARE(look.points, 14);
        QCOMPARE(look.colour, HtmlColorToColor("#0000FF"));
        QVERIFY(!dialog.Sample->BlinkTimer()->isActive());
        Style(dialog, FontStyleTag::Blink)->setChecked(true);
        // Blink starts a 500 ms timer; the wait allows up to 2000 ms for the text to be hidden at
        // least once.
        QVERIFY(dialog.Sample->BlinkTimer()->isActive());
        QCOMPARE(dialog.Sample->BlinkTimer()->interval(), 500);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Sample->TextShown(), 2000);
        Style(dialog, FontStyleTag::Blink)->setChecked(false);
        // Unchecking Blink stops the timer and shows the text again, even if it was hidden.
        QVERIFY(!dialog.Sample->BlinkTimer()->isActive());
        QVERIFY(dialog.Sample->TextShown());
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Police1");
    // Annuler leaves the empty page empty.
    QCOMPARE(w.Text(), std::string());
}

void TextPropertyDialogsTest::ruleDefaultsAndOneUndo() {
    Window w("");
    WhenModal([](THrFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ligne horizontale"));
        QCOMPARE(dialog.Edit1->Text(), QStringLiteral("100"));
        QVERIFY(dialog.LargeurCheck->isChecked());
        QCOMPARE(dialog.Edit2->Text(), QStringLiteral("2"));
        QCOMPARE(dialog.RadioGroup1->checkedId(), static_cast<int>(RuleAlign::Center));
        QVERIFY(dialog.CheckBox2->isChecked());
        // The default colour is the zero colour value.
        QCOMPARE(dialog.ColorButton1->Colour(), ColourValue{0});
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/ligne-horizontale.html")));
        dialog.OkBtn->click();
    });
    w.Trigger("Lignehorizontale1");
    // Width 100 with %, size 2, centre and shading are all defaults, so a bare HR is written.
    QCOMPARE(w.Text(), std::string("<HR>"));
    w.ExpectOneUndo("", 0, 0);

    Window half("ab");
    half.Doc().Memo1().SetSelection(1, 0);
    WhenModal([](THrFrm& dialog) {
        const int full = dialog.Preview->BarRect().width();
        dialog.Edit1->SetText(QStringLiteral("50"));
        // TextEdited is emitted by hand after SetText; at 50 the preview bar must be half the full
        // width, within 2 pixels of rounding.
        Q_EMIT dialog.Edit1->TextEdited(QStringLiteral("50"));
        QVERIFY(qAbs(dialog.Preview->BarRect().width() * 2 - full) <= 2);
        dialog.RadioGroup1->button(static_cast<int>(RuleAlign::Left))->click();
        dialog.OkBtn->click();
    });
    half.Trigger("Lignehorizontale1");
    // The width is written with % because the percent box stays checked, and the alignment is
    // written in lower case.
    QCOMPARE(half.Text(), std::string("a<HR WIDTH=50% ALIGN=left>b"));
    half.ExpectOneUndo("ab", 1, 0);

    // With "%" the arrows stop at 100 and the box takes 3 characters; without
    // it they go on.
    struct Step {
        bool percent;
        const char* from;
        const char* after;
        int maxLength;
    };
    for (const Step& step : {Step{true, "100", "100", 3}, Step{false, "100", "101", 4}}) {
        Window steps("");
        // The step is captured by value because the handler runs after the loop variable has moved
        // on.
        WhenModal([step](THrFrm& dialog) {
            dialog.LargeurCheck->setChecked(step.percent);
            dialog.Edit1->SetText(QLatin1String(step.from));
            dialog.Edit1->stepBy(1);
            QCOMPARE(dialog.Edit1->Text(), QLatin1String(step.after));
            QCOMPARE(dialog.Edit1->findChild<QLineEdit*>()->maxLength(), step.maxLength);
            dialog.AnnulerBtn->click();
        });
        steps.Trigger("Lignehorizontale1");
    }

    // Percent off: 300 stays, and 100 is written too.
    for (const char* width : {"300", "100"}) {
        Window pixels("");
        WhenModal([width](THrFrm& dialog) {
            dialog.Edit1->SetText(QLatin1String(width));
            // The width is set before percent is unchecked; unchecking keeps the value, while
            // checking percent empties an out-of-range value (see the re-edit test).
            dialog.LargeurCheck->setChecked(false);
            QCOMPARE(dialog.Edit1->Text(), QLatin1String(width));
            dialog.OkBtn->click();
        });
        pixels.Trigger("Lignehorizontale1");
        QCOMPARE(pixels.Text(), "<HR WIDTH=" + std::string(width) + ">");
    }
}

void TextPropertyDialogsTest::ruleReeditShowsFieldsAndWritesTheSameText() {
    const std::string rule =
        "<HR WIDTH=300 ALIGN=right SIZE=5 NOSHADE COLOR=\"#00FF00\" onMouseOver=\"f()\">";
    // CRLF line breaks put the rule at offset 3.
    const std::string page = "x\r\n" + rule + "\r\ny";
    Window w(page);
    WhenModal([](THrFrm& dialog) {
        QCOMPARE(dialog.Edit1->Text(), QStringLiteral("300"));
        // A WIDTH value without % leaves the percent box unchecked.
        QVERIFY(!dialog.LargeurCheck->isChecked());
        QCOMPARE(dialog.Edit2->Text(), QStringLiteral("5"));
        QCOMPARE(dialog.RadioGroup1->checkedId(), static_cast<int>(RuleAlign::Right));
        // NOSHADE shows as an unchecked shade box.
        QVERIFY(!dialog.CheckBox2->isChecked());
        QCOMPARE(dialog.ColorButton1->Colour(), HtmlColorToColor("#00FF00"));
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onMouseOver")), std::string("f()"));
        dialog.OkBtn->click();
    });
    w.Reedit("HR", 5);
    QCOMPARE(w.Text(), page);

    WhenModal([](THrFrm& dialog) {
        dialog.CheckBox2->setChecked(true);
        // Percent on: 300 is out of range and empties the box.
        dialog.LargeurCheck->setChecked(true);
        QCOMPARE(dialog.Edit1->Text(), QString());
        dialog.OkBtn->click();
    });
    w.Reedit("HR", 5);
    // Shading back on drops NOSHADE, and the emptied width drops WIDTH; the other attributes keep
    // their order.
    QCOMPARE(w.Text(), "x\r\n<HR ALIGN=right SIZE=5 COLOR=\"#00FF00\" onMouseOver=\"f()\">\r\ny");
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
    // The undo selects the whole rule again, starting after "x\r\n".
    QCOMPARE(w.Doc().Memo1().SelStart(), 3);
    QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(rule.size()));
}

void TextPropertyDialogsTest::spacerNeedsASize() {
    Window w("un mot");
    w.Doc().Memo1().SetSelection(3, 3);
    WhenModal([&w](TSpacerFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Espacement"));
        QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("En bas"));
        // There are nine alignments, and "En bas" is the default.
        QCOMPARE(dialog.ComboBox1->count(), 9);
        dialog.OkBtn->click();
        // OK without a size keeps the dialog open and shows the warning text with the warning
        // icon.
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().second, MessageIcon::Warning);
        QCOMPARE(w.prompt.shown.back().first, std::string(kSpacerSizeNeeded));
        dialog.Edit1->setValue(20);
        // "Texte" stands on the block's bottom line, then beside its middle.
        QCOMPARE(dialog.Preview->TextRect().bottom(), dialog.Preview->BlockRect().bottom());
        dialog.Edit2->setValue(40);
        dialog.ComboBox1->setCurrentIndex(1);
        QVERIFY(qAbs(dialog.Preview->TextRect().center().y() -
                     dialog.Preview->BlockRect().center().y()) <= 1);
        dialog.Edit2->setValue(0);
        // Edit2 back at 0 and alignment back to index 0, so the tag carries only the width and
        // ALIGN=bottom, with no attribute for Edit2.
        dialog.ComboBox1->setCurrentIndex(0);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/espacement.html")));
        dialog.OkBtn->click();
    });
    w.Trigger("Spacer1");
    // The spacer wraps the selection as a block, like FONT does.
    QCOMPARE(w.Text(), std::string("un <SPACER TYPE=block WIDTH=20 ALIGN=bottom>mot</SPACER>"));
    w.ExpectOneUndo("un mot", 3, 3);
}

void TextPropertyDialogsTest::cellEditorPoliceWrapsTheSelection() {
    Window w("");
    std::vector<std::string> history;
    TCelluleFrm::Insertions insertions;
    // The cell editor reaches the font dialog through this callback, with the window's form as
    // parent.
    insertions.font = [&w] { return AskFontTexts(w.form, nullptr); };
    TCelluleFrm cell({w.prompt, "SansNom.html", {}, history, {}, insertions}, CellPageFields{}, 0,
                     w.program.Path());
    cell.Memo1->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = cell.Memo1->textCursor();
    cursor.setPosition(1);
    // The anchor at 1 and the position at 2 select just "b".
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    cell.Memo1->setTextCursor(cursor);
    QAction* police = nullptr;
    // The action is found by its visible text; if several matched, the last one would be kept.
    for (QAction* action : cell.CommunsMenu->actions())
        if (action->text() == QStringLiteral("Police"))
            police = action;
    QVERIFY(police && police->isEnabled());
    // Ctrl+D is bound to this action inside the cell editor.
    QCOMPARE(police->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    WhenModal([](TFontFrm& dialog) {
        dialog.Edit1->setText(QStringLiteral("1"));
        Style(dialog, FontStyleTag::Sup)->setChecked(true);
        dialog.OkBtn->click();
    });
    police->trigger();
    QCOMPARE(cell.Memo1->toPlainText(), QStringLiteral("a<FONT SIZE=1><SUP>b</SUP></FONT>c"));
    // After wrapping, the selection stays on "b" inside the new tags, with FONT outermost and SUP
    // inside.
    QCOMPARE(cell.Memo1->textCursor().selectedText(), QStringLiteral("b"));
    QCOMPARE(w.Text(), std::string()); // the document is not touched

    // "Annuler" leaves the editor as it was.
    WhenModal([](TFontFrm& dialog) { dialog.AnnulerBtn->click(); });
    police->trigger();
    // The text is still the result of the first wrap.
    QCOMPARE(cell.Memo1->toPlainText(), QStringLiteral("a<FONT SIZE=1><SUP>b</SUP></FONT>c"));
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TextPropertyDialogsTest)
#include "text_property_dialogs_test.moc"
