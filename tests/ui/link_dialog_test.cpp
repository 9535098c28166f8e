// The external link dialog from the "Communs" menu and from the re-edit
// entry of the context menu.

#include "dialog_window.h"
#include "when_modal.h"
#include "dialogs/link_dialog.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace qm;
using namespace qm::ui;

namespace {

// The dialog window with the re-edit entry chosen on an "A" tag.
struct Window : test::DialogWindow {
    using DialogWindow::DialogWindow;
    void Reedit() {
        TextCommands& commands = *TextCommands::Of(form);
        QVERIFY(Commande1Click(Doc(), commands.TagText(), commands.Registry(), "A"));
    }
};

using test::WhenModal;

} // namespace

class LinkDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newLinkWrapsSelectionAsOneStep();
    void emptyAddressKeepsDialogOpen();
    void reeditKeepsTargetAndContent();
    void fieldsEnterAUtf8DocumentAsTyped();
    void addressesWithASchemeAskNothing();
    void typedAddressIsNotCompletedFromTheHistory();
    void titleLabelStaysOnItsField();
};

void LinkDialogTest::newLinkWrapsSelectionAsOneStep() {
    Window w("Hello");
    w.Doc().Memo1().SetSelection(0, 5);
    auto* action = w.form.findChild<QAction*>(QStringLiteral("Lienexterne1"));
    QVERIFY(action);
    w.prompt.QueueAnswer(Answer::Yes); // page.htm does not exist
    WhenModal([](TlienFrm& dialog) {
        QVERIFY(dialog.ScriptBtn);
        dialog.AddressBox->setCurrentText(QStringLiteral("page.htm"));
        dialog.OkBtn->click();
    });
    action->trigger();
    QCOMPARE(w.Text(), std::string("<A HREF=\"page.htm\">Hello</A>"));
    QCOMPARE(w.prompt.shown.size(), std::size_t{1});
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("Hello"));
    QVERIFY(!w.Doc().UndoPossible());
}

void LinkDialogTest::emptyAddressKeepsDialogOpen() {
    Window w("");
    WhenModal([&w](TlienFrm& dialog) {
        dialog.OkBtn->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(w.prompt.shown.back().first, std::string(kLinkAddressNeeded));
        dialog.AnnulerBtn->click();
    });
    w.form.findChild<QAction*>(QStringLiteral("Lienexterne1"))->trigger();
    QCOMPARE(w.Text(), std::string());
}

void LinkDialogTest::reeditKeepsTargetAndContent() {
    const std::string page =
        "x <A HREF=\"a.htm\" TARGET=\"_top\" onClick=\"if(a>b)go()\">y <B>z</B></A> w";
    Window w(page);
    w.Doc().Memo1().SetSelection(3, 0);
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TlienFrm& dialog) {
        QCOMPARE(dialog.AddressBox->currentText(), QStringLiteral("a.htm"));
        QCOMPARE(dialog.TargetGroup->checkedId(), 4);
        QCOMPARE(dialog.TargetEdit->text(), QStringLiteral("_top"));
        dialog.AddressBox->setCurrentText(QStringLiteral("b.htm"));
        dialog.OkBtn->click();
    });
    w.Reedit();
    const std::string edited =
        "x <A HREF=\"b.htm\" TARGET=\"_top\" onClick=\"if(a>b)go()\">y <B>z</B></A> w";
    QCOMPARE(w.Text(), edited);

    // Opened again on its own output, OK writes the same text.
    w.Doc().Memo1().SetSelection(4, 0);
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([](TlienFrm& dialog) { dialog.OkBtn->click(); });
    w.Reedit();
    QCOMPARE(w.Text(), edited);
    w.Doc().Undo();
    w.Doc().Undo();
    QCOMPARE(w.Text(), page);
}

// "é" and "λ" typed in the fields of a UTF-8 page are written as they are
// (never as "&#955;"), and re-editing shows them again as typed.
void LinkDialogTest::fieldsEnterAUtf8DocumentAsTyped() {
    Window w("");
    w.form.Documents().SaveInEncoding(TextEncoding::Utf8);
    w.Doc().InsertMarkup("\xce\xb1\xce\xb2", {}, UndoInsert, false, true);
    w.Doc().Memo1().SetSelection(0, 4);
    const QString typed = QString::fromUtf8("\u00e9 \u03bb");
    w.prompt.QueueAnswer(Answer::Yes);
    WhenModal([&typed](TlienFrm& dialog) {
        dialog.AddressBox->setCurrentText(QString::fromUtf8("\u00e9t\u00e9.htm"));
        dialog.TitleEdit->setText(typed);
        dialog.OkBtn->click();
    });
    w.form.findChild<QAction*>(QStringLiteral("Lienexterne1"))->trigger();
    const std::string written = w.Text();
    QVERIFY2(written.find("HREF=\"\xc3\xa9t\xc3\xa9.htm\"") != std::string::npos, written.c_str());
    QVERIFY2(written.find("\"\xc3\xa9 \xce\xbb\"") != std::string::npos, written.c_str());
    QVERIFY(written.find("&#") == std::string::npos);
    QVERIFY(written.ends_with(">\xce\xb1\xce\xb2</A>"));

    w.Doc().Memo1().SetSelection(1, 0);
    w.prompt.QueueAnswer(Answer::Yes);
    QString shown;
    WhenModal([&shown](TlienFrm& dialog) {
        shown = dialog.TitleEdit->text();
        dialog.OkBtn->click();
    });
    w.Reedit();
    QCOMPARE(shown, typed);
    QCOMPARE(w.Text(), written);
}

QTEST_MAIN(LinkDialogTest)
// Question 75 is for files of this disk: a web, news or mail address typed
// with the direct type goes in without it, the mail link re-read too.
void LinkDialogTest::addressesWithASchemeAskNothing() {
    for (const char* address :
         {"http://exemple.fr/", "news:fr.comp.infosystemes.www", "mailto:a@b.fr"}) {
        Window w("Hello");
        w.Doc().Memo1().SetSelection(0, 5);
        WhenModal([address](TlienFrm& dialog) {
            dialog.AddressBox->setCurrentText(QLatin1String(address));
            dialog.OkBtn->click();
        });
        w.form.findChild<QAction*>(QStringLiteral("Lienexterne1"))->trigger();
        QVERIFY2(w.prompt.shown.empty(), address);
        QCOMPARE(w.Text(), "<A HREF=\"" + std::string(address) + "\">Hello</A>");
    }
    const std::string mail = "<A HREF=\"mailto:a@b.fr\">x</A>";
    Window w(mail);
    w.Doc().Memo1().SetSelection(1, 0);
    WhenModal([](TlienFrm& dialog) { dialog.OkBtn->click(); });
    w.Reedit();
    QVERIFY(w.prompt.shown.empty());
    QCOMPARE(w.Text(), mail);
}

// Typing an address that begins a remembered one keeps what was typed: the
// history is offered in the drop-down only.
void LinkDialogTest::typedAddressIsNotCompletedFromTheHistory() {
    Window w("");
    WhenModal([](TlienFrm& dialog) {
        dialog.AddressBox->addItem(QStringLiteral("page.htm#haut"));
        dialog.AddressBox->setCurrentText(QString());
        QTest::keyClicks(dialog.AddressBox->lineEdit(), QStringLiteral("page.htm"));
        QCOMPARE(dialog.AddressBox->currentText(), QStringLiteral("page.htm"));
        dialog.AnnulerBtn->click();
    });
    w.form.findChild<QAction*>(QStringLiteral("Lienexterne1"))->trigger();
}

// With the newsgroup type the preview is hidden: "Astuce:" stays right
// above its box instead of floating in the freed space.
void LinkDialogTest::titleLabelStaysOnItsField() {
    Window w("");
    WhenModal([](TlienFrm& dialog) {
        dialog.resize(dialog.sizeHint().width(), 600);
        dialog.TypeGroup->button(static_cast<int>(LinkType::News))->click();
        QTRY_VERIFY(!dialog.Preview->isVisible());
        const int gap = dialog.TitleEdit->geometry().top() - dialog.TitleLabel->geometry().bottom();
        QVERIFY2(gap < 20, QByteArray::number(gap).constData());
        dialog.AnnulerBtn->click();
    });
    w.form.findChild<QAction*>(QStringLiteral("Lienexterne1"))->trigger();
}

#include "link_dialog_test.moc"
