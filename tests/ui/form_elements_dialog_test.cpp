// The form elements dialog from the "Formulaires" menu: each kind writes
// its control as one undo step, a control outside every form is offered a
// form, and the value lists, type selectors and events as the user meets them.

#include "dialog_window.h"
#include "dialogs/forms/form_dialog.h"
#include "dialogs/forms/form_elements_dialog.h"
#include "dialogs/forms/value_list_view.h"
#include "help/help_viewer.h"
#include "scripting/events_dialog.h"
#include "when_modal.h"
#include "widgets/spin_text_box.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace qm;
using namespace qm::ui;

namespace {

using Window = test::DialogWindow;

using test::WhenModal;

// Fills the new-value field, sets the dialog's CheckedBox only when the dialog has one (it is
// tested before use, so kinds without it just add the label), then clicks Add as the user would.
void AddValue(TBoitesFrm& dialog, const QString& label, bool checked = false) {
    dialog.NewValueEdit->setText(label);
    if (dialog.CheckedBox)
        dialog.CheckedBox->setChecked(checked);
    dialog.AddBtn->click();
}

// A click where the user would click: on an entry's box or on its label.
void ClickBox(ValueListView& view, int row) {
    // Mouse events for an item view go to its viewport, and BoxRect(row) is given in viewport
    // coordinates, so the click lands on the row's check box.
    QTest::mouseClick(view.List->viewport(), Qt::LeftButton, {}, view.List->BoxRect(row).center());
}
// Clicks 10 pixels in from the right edge of the row's visual rect, at its vertical middle; the
// rect comes from the model index of column 0, in viewport coordinates.
void ClickLabel(ValueListView& view, int row) {
    const QRect rect = view.List->visualRect(view.List->model()->index(row, 0));
    QTest::mouseClick(view.List->viewport(), Qt::LeftButton, {},
                      QPoint(rect.right() - 10, rect.center().y()));
}

// Collects the entry texts in row order, so a move, an edit or a deletion can be checked as one
// list comparison.
QStringList Labels(const ValueListView& view) {
    QStringList labels;
    for (int row = 0; row < view.List->count(); ++row)
        labels << view.List->item(row)->text();
    return labels;
}

// Clears the box, then types through key events instead of SetText, so the box handles the digits
// as it would for the user; the cases below rely on it correcting out-of-range values such as 0.
void TypeNumber(SpinTextBox* box, const QString& typed) {
    box->SetText(QString());
    QTest::keyClicks(box, typed);
}

} // namespace

// QtTest runs each private slot as its own test, and each slot builds its own DialogWindow, so no
// document or undo history is shared between them.
class FormElementsDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuHoldsTheTwelveEntriesAfterTheForm();
    void eachKindWritesItsHtmlInsideAForm();
    void outsideEveryFormTheControlIsSelectedForTheFormDialog();
    void utf8DocumentGetsTheControlInItsOwnBytes();
    void checkBoxListAddsEditsMovesAndStopsAtForty();
    void radioBoxesKeepOneCheckedAndDropDownSwitchesViews();
    void typeSelectorsLeadDescriptionHelpAndScript();
    void scriptOffersTheKindsEventsAndWritesThem();
};

// Only object names are compared, in menu order: the form entry first, then the twelve control
// kinds.
void FormElementsDialogTest::menuHoldsTheTwelveEntriesAfterTheForm() {
    Window w("");
    QMenu* menu = w.form.MenuNamed(QStringLiteral("Formulaires1"));
    QVERIFY(menu);
    QStringList names;
    // Separators are skipped, so the comparison holds wherever separators sit in the menu.
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            names << action->objectName();
    QCOMPARE(names, (QStringList{"Formulaire1", "Botecoche1", "Botedeslection1", "Boteliste1",
                                 "Botelistemenudroulant1", "BoiteTexte", "BoitePasse",
                                 "Botedetextemultiligne1", "Bouton1", "BoutonReco", "BoutonSoum",
                                 "Entrecache1", "FileForm1"}));
}

// Inside a form, with "x" selected: the control goes in front of the
// selection, the caret after it, no form dialog opens, one undo restores.
void FormElementsDialogTest::eachKindWritesItsHtmlInsideAForm() {
    // One row of the table: the menu action to trigger, the single tab title the dialog must show,
    // how to fill the dialog, and the exact bytes the document must receive.
    struct Case {
        const char* action;
        QString tab;
        std::function<void(TBoitesFrm&)> fill;
        std::string html;
    };
    // The multiline kind appears twice, once with initial text and once without, because the empty
    // case writes no text lines at all.
    const Case cases[] = {
        {"Botecoche1", QStringLiteral("Case à cocher"),
         [](TBoitesFrm& d) {
             d.NameEdit->setText(QStringLiteral("choix"));
             AddValue(d, QStringLiteral("Oui"), true);
             AddValue(d, QStringLiteral("Non"));
         },
         "<INPUT TYPE=\"checkbox\" NAME=\"choix\" VALUE=\"Oui\" CHECKED> Oui<BR>\r\n"
         "<INPUT TYPE=\"checkbox\" NAME=\"choix\" VALUE=\"Non\"> Non<BR>\r\n"},
        {"Botedeslection1", QStringLiteral("case radio"),
         [](TBoitesFrm& d) {
             // The name comes out as "Prenomclient", without its accent and its space, and with
             // LineBreakBox unchecked the radio line ends without "<BR>".
             d.NameEdit->setText(QStringLiteral("Prénom client"));
             d.LineBreakBox->setChecked(false);
             AddValue(d, QStringLiteral("é"), true);
         },
         "<INPUT TYPE=\"radio\" NAME=\"Prenomclient\" VALUE=\"\xe9\" CHECKED> \xe9\r\n"},
        {"Boteliste1", QStringLiteral("Boîte liste"),
         [](TBoitesFrm& d) {
             d.NameEdit->setText(QStringLiteral("ville"));
             // Typed 0 becomes 1; the next keystroke appends "2" to that 1, giving the SIZE=12
             // expected below.
             TypeNumber(d.VisibleLinesEdit, QStringLiteral("0")); // corrected to 1
             QCOMPARE(d.VisibleLinesEdit->Text(), QStringLiteral("1"));
             QTest::keyClicks(d.VisibleLinesEdit, QStringLiteral("2"));
             d.MultipleBox->setChecked(true);
             AddValue(d, QStringLiteral("Paris"));
             AddValue(d, QStringLiteral("Lyon"));
         },
         "<SELECT NAME=\"ville\" SIZE=12 MULTIPLE>\r\n  <OPTION VALUE=\"Paris\"> Paris\r\n"
         "  <OPTION VALUE=\"Lyon\"> Lyon\r\n</SELECT>\r\n"},
        {"Botelistemenudroulant1", QStringLiteral("Boîte liste déroulante"),
         [](TBoitesFrm& d) {
             d.NameEdit->setText(QStringLiteral("pays"));
             AddValue(d, QStringLiteral("France"));
         },
         "<SELECT NAME=\"pays\">\r\n  <OPTION VALUE=\"France\"> France\r\n</SELECT>\r\n"},
        {"BoiteTexte", QStringLiteral("Boîte texte"),
         [](TBoitesFrm& d) {
             d.NameEdit->setText(QStringLiteral("N"));
             // With these two typed values the tag gets SIZE=20 MAXLENGTH=30; nothing is typed for
             // the initial value, so no VALUE attribute is written.
             TypeNumber(d.VisibleLengthEdit, QStringLiteral("20"));
             TypeNumber(d.MaxLengthEdit, QStringLiteral("30"));
             // The box under "Propriétés" is labelled as the initial value.
             auto* label = d.findChild<QLabel*>(QStringLiteral("InitialValueLabel"));
             QVERIFY(label && label->buddy() == d.InitialValueEdit);
             QCOMPARE(label->text(), QStringLiteral("Valeur &initiale:"));
         },
         "<INPUT TYPE=\"text\" NAME=\"N\" SIZE=20 MAXLENGTH=30>\r\n"},
        {"BoitePasse", QStringLiteral("Boîte texte"),
         [](TBoitesFrm& d) {
             // For the password kind the script button is hidden and the initial value is masked,
             // yet the text typed in it is kept unchanged.
             QVERIFY(d.ScriptBtn->isHidden());
             QCOMPARE(d.InitialValueEdit->echoMode(), QLineEdit::Password);
             d.NameEdit->setText(QStringLiteral("code"));
             // Typed 0 is corrected to 10 here, not to 1 as for visible lines; SIZE=40 in the
             // expected tag comes from the dialog itself, since the fill never touches the visible
             // length.
             TypeNumber(d.MaxLengthEdit, QStringLiteral("0")); // corrected to 10
             QCOMPARE(d.MaxLengthEdit->Text(), QStringLiteral("10"));
             d.InitialValueEdit->setText(QStringLiteral("secret mot"));
             QCOMPARE(d.InitialValueEdit->text(), QStringLiteral("secret mot"));
         },
         "<INPUT TYPE=\"password\" NAME=\"code\" SIZE=40 MAXLENGTH=10 VALUE=\"secret mot\">\r\n"},
        {"Botedetextemultiligne1", QStringLiteral("Boîte texte multiligne"),
         [](TBoitesFrm& d) {
             d.NameEdit->setText(QStringLiteral("texte"));
             // The text "abc" is written on its own line, followed by an extra blank line, between
             // the opening and closing tags; COLS=40 ROWS=2 are never typed.
             d.InitialTextEdit->setPlainText(QStringLiteral("abc"));
         },
         "<TEXTAREA NAME=\"texte\" COLS=40 ROWS=2>\r\nabc\r\n\r\n</TEXTAREA>\r\n"},
        {"Botedetextemultiligne1", QStringLiteral("Boîte texte multiligne"),
         [](TBoitesFrm& d) { d.NameEdit->setText(QStringLiteral("vide")); },
         "<TEXTAREA NAME=\"vide\" COLS=40 ROWS=2>\r\n</TEXTAREA>\r\n"},
        {"Bouton1", QStringLiteral("Bouton"),
         [](TBoitesFrm& d) {
             // The preview shows "&&" because a single "&" in button text is taken as a mnemonic
             // marker, while the written VALUE keeps the single "&".
             d.ButtonTextEdit->setText(QStringLiteral("Calculer & voir"));
             QCOMPARE(d.ButtonPreview->text(), QStringLiteral("Calculer && voir"));
         },
         "<INPUT TYPE=\"button\" VALUE=\"Calculer & voir\">\r\n"},
        {"BoutonReco", QStringLiteral("Bouton"),
         [](TBoitesFrm& d) { d.ButtonTextEdit->setText(QStringLiteral("Effacer")); },
         "<INPUT TYPE=\"reset\" VALUE=\"Effacer\">\r\n"},
        {"BoutonSoum", QStringLiteral("Bouton"),
         [](TBoitesFrm& d) { d.ButtonTextEdit->setText(QStringLiteral("Envoyer")); },
         "<INPUT TYPE=\"submit\" VALUE=\"Envoyer\">\r\n"},
        {"Entrecache1", QStringLiteral("Entrée cachée"),
         [](TBoitesFrm& d) {
             // The hidden kind also hides the script button; no name is set, and the written tag
             // carries no NAME attribute.
             QVERIFY(d.ScriptBtn->isHidden());
             d.HiddenValueEdit->setText(QStringLiteral("V"));
         },
         "<INPUT TYPE=\"hidden\" VALUE=\"V\">\r\n"},
        {"FileForm1", QStringLiteral("Fichier attaché"),
         [](TBoitesFrm& d) {
             d.NameEdit->setText(QStringLiteral("photo"));
             d.AcceptEdit->setText(QStringLiteral("image/*"));
         },
         "<INPUT TYPE=\"file\" NAME=\"photo\" ACCEPT=\"image/*\">\r\n"},
    };
    // A fresh window for each case, so one case's undo steps cannot satisfy another case's
    // UndoPossible check.
    for (const Case& c : cases) {
        // "<FORM>\r\n" is 8 bytes, so SetSelection(8, 1) selects exactly the "x".
        const std::string before = "<FORM>\r\nx\r\n</FORM>";
        Window w(before);
        w.Doc().Memo1().SetSelection(8, 1);
        // The handler is registered before Trigger because the dialog runs modally inside Trigger;
        // the lambda runs once the dialog shows, and clicking OK ends its modal loop.
        WhenModal([&c](TBoitesFrm& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Eléments du formulaire"));
            QCOMPARE(dialog.Pages->count(), 1);
            QCOMPARE(dialog.Pages->tabText(0), c.tab);
            c.fill(dialog);
            dialog.OkBtn->click();
        });
        w.Trigger(c.action);
        // The control goes in front of the selected "x" and the "x" stays; the selection is not
        // replaced.
        QCOMPARE(w.Text(), "<FORM>\r\n" + c.html + "x\r\n</FORM>");
        // The caret lands right after the inserted bytes: 8 plus the HTML length, with nothing
        // selected.
        QCOMPARE(w.Doc().Memo1().SelStart(), static_cast<int>(8 + c.html.size()));
        QCOMPARE(w.Doc().Memo1().SelLength(), 0);
        // No message was shown while a control was inserted inside an existing form.
        QVERIFY(w.prompt.shown.empty());
        w.Doc().Undo();
        QCOMPARE(w.Text(), before);
        // With the one Undo above, this check proves the insertion was a single undo step; the
        // action name is printed if it fails.
        QVERIFY2(!w.Doc().UndoPossible(), c.action);
    }
}

// Without "<FORM": the whole control, every piece of it, is selected and the
// form dialog opens on it; "Annuler" leaves it selected, OK wraps it.
void FormElementsDialogTest::outsideEveryFormTheControlIsSelectedForTheFormDialog() {
    // Two radio lines; the form dialog must see exactly this many bytes selected.
    const std::string html = "<INPUT TYPE=\"radio\" NAME=\"r\" VALUE=\"a\"> a<BR>\r\n"
                             "<INPUT TYPE=\"radio\" NAME=\"r\" VALUE=\"b\"> b<BR>\r\n";
    // Runs once with the form dialog cancelled and once with it accepted, ending in the same
    // checks.
    for (const bool wrap : {false, true}) {
        Window w("ab");
        // "ab" with "b" selected: the control goes between "a" and "b", and "b" stays after it.
        w.Doc().Memo1().SetSelection(1, 1);
        WhenModal([&w, &html, wrap](TBoitesFrm& dialog) {
            dialog.NameEdit->setText(QStringLiteral("r"));
            AddValue(dialog, QStringLiteral("a"));
            AddValue(dialog, QStringLiteral("b"));
            // Registered inside the elements dialog's handler, because the form dialog only opens
            // after that dialog's OK, still within Trigger.
            WhenModal([&w, &html, wrap](TFormeFrm& form) {
                QCOMPARE(w.Doc().Memo1().SelStart(), 1);
                QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(html.size()));
                // The action is left empty, so the wrapping tag below is a bare "<FORM>".
                form.ActionBox->setCurrentText(QString());
                (wrap ? form.OkBtn : form.AnnulerBtn)->click();
            });
            dialog.OkBtn->click();
        });
        w.Trigger("Botedeslection1");
        if (wrap) {
            // OK wraps the selected control in "<FORM>\r\n" and "\r\n</FORM>"; one Undo removes
            // only the wrap, so the following checks apply to both runs.
            QCOMPARE(w.Text(), "a<FORM>\r\n" + html + "\r\n</FORM>b");
            w.Doc().Undo();
        }
        QCOMPARE(w.Text(), "a" + html + "b");
        QCOMPARE(w.Doc().Memo1().SelStart(), 1);
        QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(html.size()));
        // A second Undo removes the control itself: writing the control and wrapping it are
        // separate undo steps.
        w.Doc().Undo();
        QCOMPARE(w.Text(), std::string("ab"));
    }
}

// In a UTF-8 page the values arrive as typed, a letter Windows-1252 lacks
// included, and the control selected for the form is the whole of it in
// the document's own bytes.
void FormElementsDialogTest::utf8DocumentGetsTheControlInItsOwnBytes() {
    Window w("");
    // The format is set before any text goes in, so "ab" and the control are stored as UTF-8 with
    // CRLF line ends.
    w.Doc().Memo1().SetFormat({TextEncoding::Utf8, false, LineEndStyle::CrLf});
    w.Doc().InsertMarkup("ab", {}, UndoInsert, false, true);
    // The setup insertion is dropped from the undo history.
    w.Doc().ClearHistory();
    w.Doc().Memo1().SetSelection(1, 0);
    // The typed value appears twice in the document's UTF-8 bytes, in VALUE and as the visible
    // label, while the name is written without its accent.
    const std::string html = "<INPUT TYPE=\"checkbox\" NAME=\"Prenom\" VALUE=\"\xc3\xa9t\xc3\xa9 "
                             "\xce\xbb\"> \xc3\xa9t\xc3\xa9 \xce\xbb<BR>\r\n";
    WhenModal([&w, &html](TBoitesFrm& dialog) {
        dialog.NameEdit->setText(QStringLiteral("Prénom"));
        AddValue(dialog, QStringLiteral("été λ"));
        WhenModal([&w, &html](TFormeFrm& form) {
            // The selection length is counted in bytes of the document, so it equals html.size()
            // and not the number of characters.
            QCOMPARE(w.Doc().Memo1().SelLength(), static_cast<int>(html.size()));
            form.AnnulerBtn->click();
        });
        dialog.OkBtn->click();
    });
    w.Trigger("Botecoche1");
    // Cancelling the form dialog leaves the control unwrapped between "a" and "b".
    QCOMPARE(w.Text(), "a" + html + "b");
}

void FormElementsDialogTest::checkBoxListAddsEditsMovesAndStopsAtForty() {
    Window w("<FORM>\r\n</FORM>");
    w.Doc().Memo1().SetSelection(8, 0);
    WhenModal([&w](TBoitesFrm& dialog) {
        ValueListView& view = *dialog.Values;
        // Add stays disabled while the new-value field is empty.
        QVERIFY(!dialog.AddBtn->isEnabled());
        // Enter in the new-value field adds, it does not close the dialog.
        dialog.NewValueEdit->setText(QStringLiteral("un"));
        // Return in the field adds the value and empties the field, while the dialog stays open.
        QTest::keyClick(dialog.NewValueEdit, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.NewValueEdit->text().isEmpty());
        AddValue(dialog, QStringLiteral("deux"), true);
        AddValue(dialog, QStringLiteral("trois"));
        QCOMPARE(Labels(view), (QStringList{"un", "deux", "trois"}));
        QCOMPARE(view.List->item(1)->checkState(), Qt::Checked);

        // A click on the box of "un" checks it without selecting the row, so Edit stays disabled.
        ClickBox(view, 0); // the box toggles, nothing gets selected
        QCOMPARE(view.List->item(0)->checkState(), Qt::Checked);
        QVERIFY(!view.EditBtn->isEnabled());
        // Selecting the last row enables Up and disables Down.
        ClickLabel(view, 2);
        QVERIFY(view.EditBtn->isEnabled());
        QVERIFY(view.UpBtn->isEnabled());
        QVERIFY(!view.DownBtn->isEnabled());
        // After the move, the checked state stays with "deux", now at row 2.
        view.UpBtn->click(); // "trois" swaps with "deux", checked state and all
        QCOMPARE(Labels(view), (QStringList{"un", "trois", "deux"}));
        QCOMPARE(view.List->item(2)->checkState(), Qt::Checked);
        ClickLabel(view, 1); // a second click deselects
        QVERIFY(!view.EditBtn->isEnabled());

        // Edit in place: Escape drops the edit, Enter keeps it, and a click
        // on another entry keeps an open edit too.
        ClickLabel(view, 0);
        view.EditBtn->click();
        QVERIFY(view.List->Editing());
        auto* editor = qobject_cast<QLineEdit*>(view.List->indexWidget(view.List->currentIndex()));
        QVERIFY(editor);
        editor->setText(QStringLiteral("jamais"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(Labels(view).first(), QStringLiteral("un"));
        view.EditBtn->click();
        editor = qobject_cast<QLineEdit*>(view.List->indexWidget(view.List->currentIndex()));
        QVERIFY(editor);
        editor->setText(QStringLiteral("toujours"));
        QTest::keyClick(editor, Qt::Key_Return); // the item view commits it a moment later
        // QTRY_COMPARE polls until the commit arrives, since it does not happen at once.
        QTRY_COMPARE(Labels(view).first(), QStringLiteral("toujours"));
        view.EditBtn->click();
        editor = qobject_cast<QLineEdit*>(view.List->indexWidget(view.List->currentIndex()));
        QVERIFY(editor);
        editor->setText(QStringLiteral("souvent"));
        // Clicking another label commits "souvent" and selects row 2 ("deux"), which Delete then
        // removes.
        ClickLabel(view, 2);
        QCOMPARE(Labels(view), (QStringList{"souvent", "trois", "deux"}));
        QVERIFY(view.DeleteBtn->isEnabled());
        view.DeleteBtn->click();
        QCOMPARE(Labels(view), (QStringList{"souvent", "trois"}));

        // Two entries remain, and 38 more make 40, the limit.
        for (int i = 0; i < 38; ++i)
            AddValue(dialog, QString::number(i));
        QCOMPARE(view.List->count(), 40);
        // The 41st value is refused: the count stays 40, the text stays in the field, and exactly
        // one warning is shown.
        AddValue(dialog, QStringLiteral("de trop"));
        QCOMPARE(view.List->count(), 40);
        QCOMPARE(dialog.NewValueEdit->text(), QStringLiteral("de trop")); // nothing lost
        QCOMPARE(w.prompt.shown.size(), std::size_t{1});
        QCOMPARE(w.prompt.shown[0].second, MessageIcon::Warning);
        // Cancel writes nothing, as the check after Trigger confirms.
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Botecoche1");
    QCOMPARE(w.Text(), std::string("<FORM>\r\n</FORM>"));
}

void FormElementsDialogTest::radioBoxesKeepOneCheckedAndDropDownSwitchesViews() {
    Window w("<FORM>\r\n</FORM>");
    w.Doc().Memo1().SetSelection(8, 0);
    WhenModal([](TBoitesFrm& dialog) {
        ValueListView& view = *dialog.Values;
        AddValue(dialog, QStringLiteral("a"), true);
        AddValue(dialog, QStringLiteral("b"));
        // Radio entries are exclusive: checking "b" through its box unchecks "a".
        ClickBox(view, 1);
        QCOMPARE(view.List->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(view.List->item(1)->checkState(), Qt::Checked);
        // Adding an entry already checked also unchecks the one that was checked before.
        AddValue(dialog, QStringLiteral("c"), true);
        QCOMPARE(view.List->item(1)->checkState(), Qt::Unchecked);
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Botedeslection1");

    WhenModal([](TBoitesFrm& dialog) {
        dialog.NameEdit->setText(QStringLiteral("d"));
        AddValue(dialog, QStringLiteral("un"));
        AddValue(dialog, QStringLiteral("deux"));
        // By default the drop-down kind shows a combo-box preview rather than the entry list.
        QCOMPARE(dialog.DropDownPreview->count(), 2);
        QVERIFY(dialog.DropDownViews->currentWidget() != dialog.Values);
        // Checking ViewAsListBox switches the stack to the entry list, where entries can be
        // selected and moved.
        dialog.ViewAsListBox->setChecked(true);
        QCOMPARE(dialog.DropDownViews->currentWidget(), dialog.Values);
        ClickLabel(*dialog.Values, 0);
        // "un" moves down below "deux"; "trois" is then added at the end.
        dialog.Values->DownBtn->click();
        AddValue(dialog, QStringLiteral("trois"));
        QCOMPARE(Labels(*dialog.Values), (QStringList{"deux", "un", "trois"}));
        dialog.ViewAsListBox->setChecked(false);
        // Switching back rebuilds the preview in the list's new order.
        QCOMPARE(dialog.DropDownPreview->itemText(0), QStringLiteral("deux"));
        QCOMPARE(dialog.DropDownPreview->count(), 3);
        dialog.OkBtn->click();
    });
    w.Trigger("Botelistemenudroulant1");
    // The options are written in list order, not in the order they were added.
    QCOMPARE(w.Text(), std::string("<FORM>\r\n<SELECT NAME=\"d\">\r\n"
                                   "  <OPTION VALUE=\"deux\"> deux\r\n"
                                   "  <OPTION VALUE=\"un\"> un\r\n"
                                   "  <OPTION VALUE=\"trois\"> trois\r\n"
                                   "</SELECT>\r\n</FORM>"));
}

void FormElementsDialogTest::typeSelectorsLeadDescriptionHelpAndScript() {
    Window w("");
    WhenModal([](TBoitesFrm& dialog) {
        // The text box kind opens with help topic 38 and a visible script button.
        QCOMPARE(dialog.HelpTopic(), 38);
        QVERIFY(dialog.ScriptBtn->isVisible());
        // The second type choice turns the text box into a password box: its description changes,
        // the script button hides, and the initial value is masked.
        dialog.TextTypeChoice->button(1)->click();
        QCOMPARE(dialog.Description->text(),
                 QStringLiteral("La boîte mot de passe cache l'entrée du texte sur la ligne."));
        QVERIFY(dialog.ScriptBtn->isHidden());
        QCOMPARE(dialog.InitialValueEdit->echoMode(), QLineEdit::Password);
        // Help opens a viewer on the page for this dialog at anchor #40, with an empty notice.
        dialog.AideBtn->click();
        QVERIFY(dialog.Help());
        QVERIFY(dialog.Help()->Browser()->source().toString().endsWith(
            QStringLiteral("aide/qmark/elements-formulaire.html#40")));
        QVERIFY(dialog.Help()->Notice()->text().isEmpty());
        // Nameless OK keeps the dialog open with the name message.
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        dialog.AnnulerBtn->click();
    });
    w.Trigger("BoiteTexte");
    QCOMPARE(w.prompt.shown.size(), std::size_t{1});
    // The prompt records the message as bytes, so it is compared with a byte string.
    QCOMPARE(w.prompt.shown[0].first,
             std::string("Veuillez sp\xe9"
                         "cifier un nom identificateur et/ou identifier l'objet."));

    WhenModal([](TBoitesFrm& dialog) {
        QCOMPARE(dialog.Description->text(),
                 QStringLiteral("Le bouton soumettre envoie le contenu du formulaire."));
        // Choosing the first button type gives the normal button description and help topic 42,
        // which Help opens as anchor #42.
        dialog.ButtonTypeChoice->button(0)->click();
        QCOMPARE(dialog.Description->text(),
                 QStringLiteral("Le bouton normal est utilisé avec le JavaScript."));
        QCOMPARE(dialog.HelpTopic(), 42);
        dialog.AideBtn->click();
        QVERIFY(dialog.Help()->Browser()->source().toString().endsWith(
            QStringLiteral("aide/qmark/elements-formulaire.html#42")));
        dialog.AnnulerBtn->click();
    });
    w.Trigger("BoutonSoum");
    // Both dialogs were cancelled, so the empty document stays empty.
    QCOMPARE(w.Text(), std::string());
}

void FormElementsDialogTest::scriptOffersTheKindsEventsAndWritesThem() {
    Window w("<FORM>\r\n</FORM>");
    w.Doc().Memo1().SetSelection(8, 0);
    WhenModal([](TBoitesFrm& dialog) {
        dialog.NameEdit->setText(QStringLiteral("l"));
        AddValue(dialog, QStringLiteral("a"));
        // The type is given explicitly here, as WhenModal<TEventsFrm>.
        WhenModal<TEventsFrm>([](TEventsFrm& events) {
            // ScriptEventNumber turns an event name into the index that EventButton and EventMark
            // take.
            const int onClick = ScriptEventNumber("onClick");
            QVERIFY(events.EventButton(onClick)->isEnabled());
            QVERIFY(!events.EventMark(onClick)->pixmap().isNull()); // Explorer only for lists
            // onBlur has no mark, and onKeyDown is disabled for a list box.
            QVERIFY(events.EventMark(ScriptEventNumber("onBlur"))->pixmap().isNull());
            QVERIFY(!events.EventButton(ScriptEventNumber("onKeyDown"))->isEnabled());
            events.EventButton(ScriptEventNumber("onChange"))->click();
            events.Edit1->setText(QStringLiteral("choisir(this)"));
            events.OkBtn->click();
        });
        // The events dialog is opened and closed before OK, so its event is part of what OK
        // writes.
        dialog.ScriptBtn->click();
        dialog.OkBtn->click();
    });
    w.Trigger("Boteliste1");
    // SIZE=3 comes from the dialog, since no visible line count is typed here, and the chosen
    // event is written after it, inside the SELECT tag.
    QCOMPARE(w.Text(), std::string("<FORM>\r\n<SELECT NAME=\"l\" SIZE=3 onChange=\"choisir(this)\">"
                                   "\r\n  <OPTION VALUE=\"a\"> a\r\n</SELECT>\r\n</FORM>"));
}

QTEST_MAIN(FormElementsDialogTest)
#include "form_elements_dialog_test.moc"
