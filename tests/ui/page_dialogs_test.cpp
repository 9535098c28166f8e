// The page properties from their menus and from the re-edit entry: the body
// dialog, the head dialog on each page and the title command, each writing
// its exact text as one undo step.

#include "dialog_window.h"
#include "dialogs/head_fields_dialog.h"
#include "dialogs/page/body_dialog.h"
#include "dialogs/page/body_in_document.h"
#include "dialogs/page/head_dialog.h"
#include "dialogs/source_file_check.h"
#include "display/page_renderer.h"
#include "help/help_viewer.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"
#include "when_modal.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

using test::HelpPage;
using test::WhenModal;

using Window = test::DialogWindow;

// The tag the body dialog writes when none of its defaults is changed.
const std::string kDefaultBody = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#000080\" "
                                 "VLINK=\"#800080\" ALINK=\"#FF0000\">";

} // namespace

// Each slot builds a fresh DialogWindow around the given text. WhenModal handlers are registered
// before the action that opens the dialog.
class PageDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menus();
    void bodyDefaultsAtTheCaret();
    void bodyReeditReplacesTheTag();
    void bodySchemesAndPreview();
    void headPagesWriteTheirLines();
    void headMetaPresets();
    void titleReadsAndReplacesTheHead();
};

// Checks that each dialog action sits in its menu and that BODY and TITLE are registered, which is
// what lets Reedit reach the body and title dialogs.
void PageDialogsTest::menus() {
    Window w("");
    QMenu* specialises = w.form.MenuNamed(QStringLiteral("Specialise1"));
    QMenu* head = w.form.MenuNamed(QStringLiteral("Entete1"));
    QVERIFY(specialises && head);
    QVERIFY(specialises->actions().contains(
        w.form.findChild<QAction*>(QStringLiteral("Dfinitionducorps1"))));
    for (const char* name : {"Titredudocument1", "Base1", "Meta1", "Lienderfrences1", "Index1"})
        QVERIFY(head->actions().contains(w.form.findChild<QAction*>(QLatin1String(name))));
    for (const char* name : {"BODY", "TITLE"})
        QVERIFY(TextCommands::Of(w.form)->Registry().Find(name));
}

void PageDialogsTest::bodyDefaultsAtTheCaret() {
    // SetSelection takes a start and a length: (1, 0) puts the caret between "a" and "b", so the
    // tag is inserted there.
    Window w("ab");
    w.Doc().Memo1().SetSelection(1, 0);
    WhenModal([](TBodyFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Corps du document <BODY>"));
        // Defaults on opening: the Netscape scheme, 10 in Edit2 and 20 in Edit1.
        QVERIFY(dialog.Netscape->isChecked());
        QCOMPARE(dialog.Edit2->Text(), QStringLiteral("10"));
        QCOMPARE(dialog.Edit1->Text(), QStringLiteral("20"));
        QVERIFY(dialog.CheckBox2->isChecked());
        QVERIFY(dialog.ScriptBtn);
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("aide/qmark/corps-du-document.html")));
        dialog.OkBtn->click();
    });
    w.Trigger("Dfinitionducorps1");
    QCOMPARE(w.Text(), "a" + kDefaultBody + "b");
    // Inserting at a plain caret asks nothing.
    QVERIFY(w.prompt.shown.empty());
    // One undo step brings back "ab" with the caret at 1 and no selection.
    w.ExpectOneUndo("ab", 1, 0);
}

void PageDialogsTest::bodyReeditReplacesTheTag() {
    // The tag is lowercase, its values are unquoted and it runs over two lines, so re-edit has to
    // find the whole tag across the CR LF.
    const std::string page =
        "<HTML>\r\n<body bgcolor=white LEFTMARGIN=0\r\n onLoad=\"go()\">\r\nx\r\n";
    Window w(page);
    // No keeps the dialog open; Yes then replaces the tag.
    w.prompt.QueueAnswer(Answer::No);
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TBodyFrm& dialog) {
        // The colour name is read as the colour it names, not as black.
        QCOMPARE(dialog.ColorButton1->Colour(), ColourValue{0xFFFFFF});
        // Edit2 shows the page's LEFTMARGIN=0 instead of its default of 10.
        QCOMPARE(dialog.Edit2->Text(), QStringLiteral("0"));
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onLoad")), std::string("go()"));
        dialog.OkBtn->click();
        // After the No the dialog is still open, so its fields can be changed and OK pressed
        // again.
        QVERIFY(dialog.isVisible());
        // This box is the one that adds BGPROPERTIES=FIXED to the written tag.
        dialog.CheckBox1->setChecked(true);
        dialog.OkBtn->click();
    });
    // The offset points two characters into "body", inside the tag name, which is enough for
    // re-edit to find the tag.
    w.Reedit("BODY", page.find("body") + 2);
    QCOMPARE(w.prompt.shown.size(), std::size_t{2});
    QCOMPARE(w.prompt.shown[0].first, std::string(kReplaceBodyQuestion));
    // The colours are rewritten in quoted hex form, while the unknown LEFTMARGIN and onLoad
    // attributes are kept after them.
    QCOMPARE(w.Text(), std::string("<HTML>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" "
                                   "LINK=\"#000080\" VLINK=\"#800080\" ALINK=\"#FF0000\" "
                                   "BGPROPERTIES=FIXED LEFTMARGIN=0 onLoad=\"go()\">\r\nx\r\n"));
    // The old tag comes back selected, as the command left it.
    w.ExpectOneUndo(page, 8, static_cast<int>(page.find(">\r\nx") - 7));
}

// Choosing the Explorer scheme sets the background and ColorButton3 but leaves the text colour
// chosen beforehand alone. BitBtn3 then resets only the text colour, to black.
void PageDialogsTest::bodySchemesAndPreview() {
    Window w("");
    WhenModal([](TBodyFrm& dialog) {
        dialog.ColorButton2->SetColour(0x00FF00);
        dialog.Explorer->click();
        QCOMPARE(dialog.ColorButton1->Colour(), ColourValue{0xC0C0C0});
        QCOMPARE(dialog.ColorButton3->Colour(), ColourValue{0xFF0000});
        QCOMPARE(dialog.ColorButton2->Colour(), ColourValue{0x00FF00});
        // The preview renders sample text, so its plain text contains the captions for normal and
        // visited-link text.
        const QString shown = dialog.Preview->PageView()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("Texte normal")));
        QVERIFY(shown.contains(QStringLiteral("Lien visité")));
        dialog.BitBtn3->click();
        QCOMPARE(dialog.ColorButton2->Colour(), ColourValue{0});
        QCOMPARE(dialog.ColorButton1->Colour(), ColourValue{0xC0C0C0});
        // Cancel writes nothing, and the document stays empty.
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Dfinitionducorps1");
    QCOMPARE(w.Text(), std::string());
}

void PageDialogsTest::headPagesWriteTheirLines() {
    const std::string page = "<HTML><HEAD>\r\n<TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY></BODY>";
    Window w(page);
    // The single question is answered Yes, so the lines go inside the head.
    w.prompt.QueueAnswer(Answer::Yes); // into the head
    WhenModal([](THeaderFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tête du document"));
        // Opened from Base1, the dialog starts on page 0 with focus in the address box.
        QCOMPARE(dialog.Pages->currentIndex(), 0);
        QCOMPARE(dialog.focusWidget(), dialog.ComboBox3);
        dialog.ComboBox3->setCurrentText(QStringLiteral("http://ici.fr/"));
        // The second target button fills the target field with "_blank".
        dialog.RadioGroup2->button(1)->click();
        QCOMPARE(dialog.Edit5->text(), QStringLiteral("_blank"));
        dialog.Pages->setCurrentIndex(3);
        // The help link follows the current page: on page 3 it points to the index anchor.
        QVERIFY(HelpPage(dialog).endsWith(QStringLiteral("tete-du-document.html#index")));
        dialog.Edit8->setText(QStringLiteral("cherche.cgi"));
        dialog.Pages->setCurrentIndex(2);
        dialog.ComboBox1->setCurrentText(QStringLiteral("http://ici.fr/style.css"));
        dialog.CheckBox1->setChecked(true);
        // Checking CheckBox1 hides Edit7.
        QVERIFY(dialog.Edit7->isHidden());
        dialog.OkBtn->click();
    });
    w.Trigger("Base1");
    // A web address is not a file: no question about a missing source.
    QCOMPARE(w.prompt.shown.size(), std::size_t{1});
    QVERIFY(w.prompt.shown[0].first != std::string(kMissingSourceQuestion));
    // The new lines go just before </HEAD> in page order, BASE, ISINDEX and then LINK, each ending
    // in CR LF.
    QCOMPARE(w.Text(),
             std::string("<HTML><HEAD>\r\n<TITLE>t</TITLE>\r\n<BASE HREF=\"http://ici.fr/\" "
                         "TARGET=\"_blank\">\r\n<ISINDEX ACTION=\"cherche.cgi\">\r\n<LINK "
                         "REL=\"stylesheet\" TYPE=\"text/css\" HREF=\"http://ici.fr/style.css\">"
                         "\r\n</HEAD>\r\n<BODY></BODY>"));
    // Undo puts the text back and leaves the caret at the offset where </HEAD> began.
    w.ExpectOneUndo(page, static_cast<int>(page.find("</HEAD>")), 0);

    // Nothing filled: nothing written, no question.
    w.prompt.shown.clear();
    WhenModal([](THeaderFrm& dialog) {
        // Opened from Index1, the dialog starts on page 3 with focus in the action field, and
        // nothing from the previous opening is filled in.
        QCOMPARE(dialog.Pages->currentIndex(), 3);
        QCOMPARE(dialog.focusWidget(), dialog.Edit8);
        dialog.OkBtn->click();
    });
    w.Trigger("Index1");
    QCOMPARE(w.Text(), page);
    QVERIFY(w.prompt.shown.empty());
}

void PageDialogsTest::headMetaPresets() {
    // The page has no head, so the META line is inserted at the caret, offset 0, followed by CR
    // LF.
    Window w("x");
    WhenModal([](THeaderFrm& dialog) {
        // Meta1 opens page 1 with focus in Edit2.
        QCOMPARE(dialog.Pages->currentIndex(), 1);
        QCOMPARE(dialog.focusWidget(), dialog.Edit2);
        // Each preset fills the name field and changes which fields are shown: button 2 shows an
        // instruction line and hides Edit3, while button 1 ("Refresh") hides Edit1 and shows Edit3
        // for the delay.
        dialog.RadioGroup1->button(2)->click();
        QCOMPARE(dialog.Edit2->text(), QStringLiteral("Ext-cache"));
        QCOMPARE(dialog.Edit11->text(), QStringLiteral("name="));
        QCOMPARE(dialog.Label4->text(), QStringLiteral("&Instructions:"));
        QVERIFY(dialog.Edit3->isHidden());
        dialog.RadioGroup1->button(1)->click();
        QCOMPARE(dialog.Edit2->text(), QStringLiteral("Refresh"));
        QVERIFY(dialog.Edit1->isHidden());
        QVERIFY(!dialog.Edit3->isHidden());
        dialog.Edit3->SetText(QStringLiteral("5"));
        dialog.Edit11->setText(QStringLiteral("next.htm"));
        dialog.OkBtn->click();
    });
    w.Trigger("Meta1");
    // CONTENT joins the delay from Edit3 and the address from Edit11 as "5;URL=next.htm".
    QCOMPARE(w.Text(),
             std::string("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5;URL=next.htm\">\r\nx"));
    w.ExpectOneUndo("x", 0, 0);
}

void PageDialogsTest::titleReadsAndReplacesTheHead() {
    // The head holds a title, a STYLE block and an Author META, and the dialog has to read the
    // title and the author from it.
    const std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Vieux</TITLE>\r\n<STYLE>p{}</STYLE>\r\n"
                             "<META NAME=\"Author\" CONTENT=\"Moi\">\r\n</HEAD>\r\n<BODY>c</BODY>";
    Window w(page);
    WhenModal([](TEtiquetteFrm& dialog) {
        QCOMPARE(dialog.Edit1->text(), QStringLiteral("Vieux"));
        // Edit3 is filled from the Author META, while Edit2 has nothing to read and stays empty.
        QCOMPARE(dialog.Edit3->text(), QStringLiteral("Moi"));
        QCOMPARE(dialog.Edit2->text(), QString());
        dialog.Edit1->setText(QStringLiteral("Neuf été"));
        dialog.Edit4->setText(QStringLiteral("k"));
        dialog.accept();
    });
    // Offset 20 falls inside "<TITLE": "<HTML>\r\n<HEAD>\r\n" is 16 characters long.
    w.Reedit("TITLE", 20);
    // The title is replaced in place, and the Keywords and Description lines are inserted right
    // after it, before STYLE; Description is written even though it is empty, and the Author line
    // is kept.
    QCOMPARE(w.Text(), std::string("<HTML>\r\n<HEAD>\r\n<TITLE>Neuf \xe9t\xe9</TITLE>\r\n"
                                   "<META NAME=\"Keywords\" CONTENT=\"k\">\r\n<META "
                                   "NAME=\"Description\" CONTENT=\"\">\r\n<STYLE>p{}</STYLE>\r\n"
                                   "<META NAME=\"Author\" CONTENT=\"Moi\">\r\n</HEAD>\r\n"
                                   "<BODY>c</BODY>"));
    // The stretch of the head that changed comes back selected.
    w.ExpectOneUndo(page, static_cast<int>(page.find("Vieux")), 12);
}

QTEST_MAIN(PageDialogsTest)
#include "page_dialogs_test.moc"
