// The external link dialog from the "Communs" menu and from the re-edit
// entry of the context menu.

#include "dialog_window.h"
#include "dialogs/link_dialog.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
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

void WhenModal(std::function<void(TlienFrm&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TlienFrm*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
    });
}

} // namespace

class LinkDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newLinkWrapsSelectionAsOneStep();
    void emptyAddressKeepsDialogOpen();
    void reeditKeepsTargetAndContent();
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

QTEST_MAIN(LinkDialogTest)
#include "link_dialog_test.moc"
