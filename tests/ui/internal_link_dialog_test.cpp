// The internal link dialog from the "Communs" menu and from the re-edit
// entry, the other dialogs' start-tag and return modes of both link
// dialogs, and the new destination that the external dialog's preview
// writes into its target file.

#include "dialog_window.h"
#include "when_modal.h"
#include "dialogs/internal_link_dialog.h"
#include "dialogs/link_commands.h"
#include "dialogs/link_dialog.h"
#include "temp_folder.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <filesystem>
#include <functional>

using namespace qm;
using namespace qm::ui;

namespace {

// Reedit runs the re-edit command for the A tag at the caret; LastMessage returns the text of the
// latest message, or an empty string if none was shown.
struct Window : test::DialogWindow {
    using DialogWindow::DialogWindow;
    void Reedit() {
        TextCommands& commands = *TextCommands::Of(form);
        QVERIFY(Commande1Click(Doc(), commands.TagText(), commands.Registry(), "A"));
    }
    std::string LastMessage() const {
        return prompt.shown.empty() ? "" : prompt.shown.back().first;
    }
};

using test::WhenModal;

// Clicks the centre of the row in the viewport like a real mouse click, so selection and
// deselection by clicking are what get tested.
void ClickItem(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace

class InternalLinkDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void emptyDocumentNewDestinationAsOneStep();
    void reeditShowsItsFieldsAndWritesTheSameText();
    void otherDialogsGetTheStartTagOrTheAddress();
    void previewMenuWritesNewDestinationIntoTarget();
    void longLinesShowWholeInTheirTip();
};

void InternalLinkDialogTest::emptyDocumentNewDestinationAsOneStep() {
    Window w("");
    // The existing destinations of a document without any: message 94.
    WhenModal<TLienIntFrm>([&w](TLienIntFrm& dialog) {
        // Page 1 holds the existing destinations; here it has none, so the message shows at once.
        QCOMPARE(dialog.Pages->currentIndex(), 1);
        QCOMPARE(w.LastMessage(), std::string(kNoDestinationInDocument));
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Destinationexistante1");

    WhenModal<TLienIntFrm>([&w](TLienIntFrm& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Lien interne dans un document"));
        QCOMPARE(dialog.Pages->currentIndex(), 0);
        // The line list stays hidden until a new name is typed; the empty document then offers one
        // line.
        QVERIFY(!dialog.Lines->isVisible());
        dialog.OkBtn->click();
        QCOMPARE(w.LastMessage(), std::string(kChooseDestination));
        dialog.NewNameEdit->setText(QStringLiteral("haut"));
        QVERIFY(dialog.Lines->isVisible());
        QCOMPARE(dialog.Lines->count(), 1);
        dialog.OkBtn->click();
        // OK with a name but no chosen line shows a message and keeps the dialog open.
        QCOMPARE(w.LastMessage(), std::string(kChooseDestinationLine));
        QVERIFY(dialog.isVisible());
        // A second click on the chosen line takes the choice back.
        ClickItem(dialog.Lines, 0);
        QVERIFY(dialog.Lines->item(0)->isSelected());
        ClickItem(dialog.Lines, 0);
        QVERIFY(!dialog.Lines->item(0)->isSelected());
        // The third click selects the line again before OK.
        ClickItem(dialog.Lines, 0);
        dialog.OkBtn->click();
    });
    w.Trigger("Lieninterne1");
    // The link is written at the caret and the anchor on the chosen line, and one undo removes
    // both.
    QCOMPARE(w.Text(), std::string("<A HREF=\"#haut\"></A><A NAME=\"haut\"></A>"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string());
    QVERIFY(!w.Doc().UndoPossible());
}

// The line view sizes entries like the first line: a longer line is cut
// with "...", and its tip shows it whole.
void InternalLinkDialogTest::longLinesShowWholeInTheirTip() {
    // A line of 300 'x' followed by " fin", far wider than the short first line.
    const std::string longLine = std::string(300, 'x') + " fin";
    Window w("court\r\n" + longLine);
    WhenModal<TLienIntFrm>([&longLine](TLienIntFrm& dialog) {
        dialog.NewNameEdit->setText(QStringLiteral("haut"));
        QCOMPARE(dialog.Lines->count(), 2);
        QListWidgetItem* item = dialog.Lines->item(1);
        const QPoint at = dialog.Lines->visualItemRect(item).center();
        // A tooltip help event at the centre of the row is sent to the viewport, as hovering over
        // it would do.
        QHelpEvent help(QEvent::ToolTip, at, dialog.Lines->viewport()->mapToGlobal(at));
        QApplication::sendEvent(dialog.Lines->viewport(), &help);
        QVERIFY2(QToolTip::text().contains(QString::fromStdString(longLine)),
                 qPrintable(QToolTip::text()));
        // Hiding the tip keeps it from staying on screen after the dialog is cancelled.
        QToolTip::hideText();
        dialog.AnnulerBtn->click();
    });
    w.Trigger("Lieninterne1");
}

void InternalLinkDialogTest::reeditShowsItsFieldsAndWritesTheSameText() {
    const std::string page = "<A NAME=\"fin\">x</A>\r\n<P>voir <A HREF=\"#fin\" NAME=\"retour\" "
                             "onMouseOver=\"if(a>b)m()\">ici</A></P>\r\nbas";
    Window w(page);
    // One character past the start of "<A HREF", inside the link tag.
    w.Doc().Memo1().SetSelection(static_cast<int>(page.find("<A HREF")) + 1, 0);
    WhenModal<TLienIntFrm>([](TLienIntFrm& dialog) {
        QCOMPARE(dialog.Pages->currentIndex(), 1);
        QCOMPARE(dialog.Destinations->count(), 1);
        QVERIFY(dialog.Destinations->item(0)->isSelected());
        QCOMPARE(dialog.NameEdit->text(), QStringLiteral("retour"));
        // An event value with ">" inside its quotes comes through whole.
        QCOMPARE(dialog.Events.Entry(ScriptEventNumber("onMouseOver")), std::string("if(a>b)m()"));
        dialog.OkBtn->click();
    });
    w.Reedit();
    QCOMPARE(w.Text(), page);

    // A new destination on the last line instead: the old link is replaced,
    // its content kept, and one undo restores the page.
    w.Doc().Memo1().SetSelection(static_cast<int>(page.find("<A HREF")) + 1, 0);
    WhenModal<TLienIntFrm>([](TLienIntFrm& dialog) {
        dialog.Pages->setCurrentIndex(0);
        dialog.NewNameEdit->setText(QStringLiteral("le bas"));
        // Row 2 is the third line, "bas".
        ClickItem(dialog.Lines, 2);
        dialog.OkBtn->click();
    });
    w.Reedit();
    // The name "le bas" is written as "lebas" in both the link and the new anchor.
    QCOMPARE(w.Text(),
             std::string("<A NAME=\"fin\">x</A>\r\n<P>voir <A HREF=\"#lebas\" NAME=\"retour\" "
                         "onMouseOver=\"if(a>b)m()\">ici</A></P>\r\n"
                         "<A NAME=\"lebas\">bas</A>"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);

    // A UTF-8 document: the destination with an accent is found, shown and
    // written back in the document's own encoding.
    const std::string utf8 = "<A NAME=\"caf\xc3\xa9\">x</A> <A HREF=\"#caf\xc3\xa9\">y</A>";
    Window u(utf8);
    u.Doc().Memo1().SetFormat({TextEncoding::Utf8});
    u.Doc().Memo1().SetSelection(static_cast<int>(utf8.find("<A HREF")) + 1, 0);
    WhenModal<TLienIntFrm>([](TLienIntFrm& dialog) {
        QCOMPARE(dialog.Destinations->count(), 1);
        // The UTF-8 bytes are shown as the accented character in the list.
        QCOMPARE(dialog.Destinations->item(0)->text(), QStringLiteral("caf\u00e9"));
        QVERIFY(dialog.Destinations->item(0)->isSelected());
        dialog.OkBtn->click();
    });
    u.Reedit();
    QCOMPARE(u.Text(), utf8);
}

void InternalLinkDialogTest::otherDialogsGetTheStartTagOrTheAddress() {
    const std::string page = "<A NAME=\"fin\">x</A>";
    Window w(page);
    WhenModal<TLienIntFrm>([](TLienIntFrm& dialog) {
        dialog.Pages->setCurrentIndex(1);
        ClickItem(dialog.Destinations, 0);
        // The name "été 1" is written as "ete1": the accents are dropped and so is the space.
        dialog.NameEdit->setText(QStringLiteral("\u00e9t\u00e9 1"));
        dialog.OkBtn->click();
    });
    // Only the start tag is returned; the document stays as it was.
    QCOMPARE(AskLinkStartTag(w.form, LinkKind::Internal, &w.form),
             std::string("<A HREF=\"#fin\" NAME=\"ete1\">"));
    QCOMPARE(w.Text(), page);

    WhenModal<TLienIntFrm>([](TLienIntFrm& dialog) {
        // In address mode the script button is disabled, and cancelling returns an empty
        // LinkAddress.
        QVERIFY(!dialog.ScriptBtn->isEnabled());
        dialog.AnnulerBtn->click();
    });
    QCOMPARE(AskLinkAddress(w.form, LinkKind::Internal, &w.form), LinkAddress{});

    w.prompt.QueueAnswer(Answer::Yes); // b.htm is not there
    WhenModal<TlienFrm>([](TlienFrm& dialog) {
        QVERIFY(!dialog.ScriptBtn->isEnabled());
        dialog.AddressBox->setCurrentText(QStringLiteral("b.htm"));
        dialog.TargetEdit->setText(QStringLiteral("mon cadre"));
        dialog.OkBtn->click();
    });
    // The target "mon cadre" is returned as "moncadre".
    QCOMPARE(AskLinkAddress(w.form, LinkKind::External, &w.form),
             (LinkAddress{"b.htm", "moncadre"}));

    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal<TlienFrm>([](TlienFrm& dialog) {
        // When a start tag is asked for, the script button is enabled.
        QVERIFY(dialog.ScriptBtn->isEnabled());
        dialog.AddressBox->setCurrentText(QStringLiteral("b.htm"));
        dialog.OkBtn->click();
    });
    QCOMPARE(AskLinkStartTag(w.form, LinkKind::External, &w.form),
             std::string("<A HREF=\"b.htm\">"));
    QCOMPARE(w.Text(), page);
}

void InternalLinkDialogTest::previewMenuWritesNewDestinationIntoTarget() {
    test::TempFolder folder;
    // Write returns the path of the file it created; the external dialog's preview reads this
    // file.
    const std::string target = folder.Write("cible.htm", "<H1>Titre</H1>\r\n<P>texte</P>\r\n");
    Window w("Hello");
    w.Doc().Memo1().SetSelection(0, 5);
    WhenModal<TlienFrm>([&target, &w](TlienFrm& dialog) {
        dialog.AddressBox->setCurrentText(QString::fromStdString(target));
        // The preview lists the target file's content in three rows.
        QCOMPARE(dialog.Preview->count(), 3);
        QVERIFY(!dialog.Preview->isHidden());
        // The name prompt is replaced with a function that returns a fixed name, so no input
        // dialog opens.
        dialog.AskDestinationName = [] { return QStringLiteral("titre"); };
        dialog.NewDestinationItem->trigger(); // no line chosen: nothing
        QCOMPARE(dialog.Destinations->count(), 0);
        ClickItem(dialog.Preview, 0);
        // The chosen preview line is wrapped in an anchor and the new name is added to the
        // destinations.
        dialog.NewDestinationItem->trigger();
        QCOMPARE(dialog.Preview->item(0)->text(),
                 QStringLiteral("<A NAME=\"titre\"><H1>Titre</H1></A>"));
        QCOMPARE(dialog.Destinations->count(), 1);
        dialog.NewDestinationItem->trigger(); // the same name again: message 100
        QCOMPARE(w.LastMessage(), std::string(kDestinationExists));
        ClickItem(dialog.Destinations, 0);
        dialog.OkBtn->click();
    });
    w.Trigger("Lienexterne1");
    // HREF joins the target path and "#titre", and the target file is saved with the anchor around
    // its first line.
    QCOMPARE(w.Text(), "<A HREF=\"" + target + "#titre\">Hello</A>");
    QCOMPARE(folder.Read("cible.htm"),
             std::string("<A NAME=\"titre\"><H1>Titre</H1></A>\r\n<P>texte</P>\r\n"));

    // A target that cannot be written: message 80, and the dialog stays so
    // that no link to a missing destination is written.
    const std::string locked = folder.Write("verrou.htm", "<P>x</P>\r\n");
    WhenModal<TlienFrm>([&](TlienFrm& dialog) {
        dialog.AddressBox->setCurrentText(QString::fromStdString(locked));
        dialog.AskDestinationName = [] { return QStringLiteral("x"); };
        ClickItem(dialog.Preview, 0);
        dialog.NewDestinationItem->trigger();
        std::filesystem::remove(locked);
        // A directory now has the file's name, so saving the new destination into it fails.
        std::filesystem::create_directory(locked); // cannot be written over
        w.prompt.QueueAnswer(Answer::Yes);         // no longer a file: question 75
        dialog.OkBtn->click();
        // The message is the constant text followed by the path and "]".
        QCOMPARE(w.LastMessage(), std::string(kDiskFullWriting) + locked + "]");
        QVERIFY(dialog.isVisible());
        dialog.AnnulerBtn->click();
    });
    const std::string before = w.Text();
    w.Trigger("Lienexterne1");
    // After "Annuler" the document text is unchanged.
    QCOMPARE(w.Text(), before);
}

QTEST_MAIN(InternalLinkDialogTest)
#include "internal_link_dialog_test.moc"
