// The HTML command reference window: F8 opens and closes it, letters jump
// through the list, "Insérer" (or Enter in the list) wraps or goes in front of the selection, and a
// missing reference file opens it empty after a message.

#include "dialog_window.h"
#include "palette/html_reference_command.h"
#include "palette/html_reference_window.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace qm;
using namespace qm::ui;

namespace {

// Finds the palette command on the test window's form by its object name and dereferences the
// result without a check, so every test that calls it needs that command to be built into the
// form.
HtmlReferenceCommand& Command(test::DialogWindow& w) {
    return *w.form.findChild<HtmlReferenceCommand*>(QStringLiteral("HtmlReferenceCommand"));
}

// Scans the loaded reference entries in order and returns the index of the first whose command
// text equals the given string, or -1 when none does; the tests also use this index as a top-level
// row of TreeView1.
int IndexOf(const TTagFrm& window, const char* command) {
    const auto& entries = window.Reference().entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].command == command)
            return static_cast<int>(i);
    return -1;
}

} // namespace

class HtmlReferenceWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void f8TogglesTheWindow();
    void lettersAndDescriptions();
    void insertion();
    void missingFileOpensEmpty();
};

// The same menu action opens and closes the window: the first trigger makes a visible window
// reachable through the command, and the second makes the QPointer turn null.
void HtmlReferenceWindowTest::f8TogglesTheWindow() {
    test::DialogWindow w("");
    QAction* item = w.form.findChild<QAction*>(QStringLiteral("CommandesHTMLMenu"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F8));
    QVERIFY(w.form.MenuNamed(QStringLiteral("Specialise1"))->actions().contains(item));
    item->trigger();
    QPointer<TTagFrm> window = Command(w).ReferenceWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Les commandes HTML en bref"));
    // The whole reference from its file is shown, with one tree row per entry and the same count
    // in the status line.
    const int count = static_cast<int>(window->Reference().entries.size());
    QVERIFY(count > 80);
    QCOMPARE(window->TreeView1->topLevelItemCount(), count);
    QCOMPARE(window->StatusLine->text(), QStringLiteral("%1 balises HTML").arg(count));
    QCOMPARE(window->Button1->toolTip(), QStringLiteral("Insérer la commande HTML"));
    // Index 25 is the last of the A to Z letter buttons, whose names count from 1, so
    // ExplorerButton26 is labelled Z.
    QCOMPARE(window->ExplorerButtons[25]->objectName(), QStringLiteral("ExplorerButton26"));
    QCOMPARE(window->ExplorerButtons[25]->text(), QStringLiteral("Z"));
    // When the reference file is found, opening the window raises no message.
    QVERIFY(w.prompt.shown.empty());
    item->trigger();
    // The check is retried while events are processed, because the window may only be gone after
    // pending events have run.
    QTRY_VERIFY(!window);
    QVERIFY(!Command(w).ReferenceWindow());
}

void HtmlReferenceWindowTest::lettersAndDescriptions() {
    test::DialogWindow w("");
    Command(w).TagsClick();
    TTagFrm* window = Command(w).ReferenceWindow();
    // B twice in the list: the first B entry, then the second.
    QTest::keyClick(window->TreeView1, Qt::Key_B);
    QCOMPARE(window->Selected(), IndexOf(*window, "<B></B>"));
    QCOMPARE(window->RichEdit1->toPlainText(), QStringLiteral("Texte en gras."));
    QTest::keyClick(window->TreeView1, Qt::Key_B);
    QCOMPARE(window->Selected(), IndexOf(*window, "<BASE HREF=\"\">"));
    // 'T' - 'A' is 19, the button for T; clicking it selects the TABLE entry.
    window->ExplorerButtons['T' - 'A']->click();
    QCOMPARE(window->Selected(), IndexOf(*window, "<TABLE></TABLE>"));
    window->close();
}

void HtmlReferenceWindowTest::insertion() {
    test::DialogWindow w("un mot");
    Command(w).TagsClick();
    TTagFrm* window = Command(w).ReferenceWindow();
    // In "un mot", selection (3, 3) starts at "m" and is three characters long, so it covers
    // "mot"; a pair tag wraps it.
    w.Doc().Memo1().SetSelection(3, 3);
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(IndexOf(*window, "<B></B>")));
    window->Button1->click();
    QCOMPARE(w.Text(), std::string("un <B>mot</B>"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("un mot"));

    // A single tag goes in front of the selection, which stays selected.
    w.Doc().Memo1().SetSelection(3, 3);
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(IndexOf(*window, "<HR>")));
    window->Button1->click();
    QCOMPARE(w.Text(), std::string("un <HR>mot"));
    QCOMPARE(w.Doc().Memo1().SelectedText(), std::string("mot"));
    w.Doc().Undo();
    QCOMPARE(w.Text(), std::string("un mot"));
    // After two insertions and two undos nothing is left to undo, so each insertion is a single
    // undo step.
    QVERIFY(!w.Doc().UndoPossible());

    // Enter in the list inserts as the button does, for keyboard users.
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(IndexOf(*window, "<B></B>")));
    // Each pass first sets the selection on "mot" again and ends with an undo, so both keys start
    // from "un mot".
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        w.Doc().Memo1().SetSelection(3, 3);
        QTest::keyClick(window->TreeView1, key);
        QCOMPARE(w.Text(), std::string("un <B>mot</B>"));
        w.Doc().Undo();
    }
    window->close();
}

void HtmlReferenceWindowTest::missingFileOpensEmpty() {
    test::TempFolder empty;
    test::FakePrompt prompt;
    // Built directly over an empty temporary folder so that no reference file is found; the last
    // argument is a callback that returns null.
    TTagFrm window(QString::fromStdString(empty.Path()), prompt, [] { return nullptr; });
    QCOMPARE(window.TreeView1->topLevelItemCount(), 0);
    QCOMPARE(window.StatusLine->text(), QStringLiteral("0 balises HTML"));
    // Exactly one message is shown, and it is informational.
    QCOMPARE(prompt.shown.size(), std::size_t(1));
    QCOMPARE(prompt.shown[0].second, MessageIcon::Information);
    // With no entries, neither the letter button nor the insert button selects anything, and
    // Selected() stays at -1.
    window.ExplorerButtons[0]->click(); // nothing to select, nothing breaks
    window.Button1->click();
    QCOMPARE(window.Selected(), -1);
}

QTEST_MAIN(HtmlReferenceWindowTest)
#include "html_reference_window_test.moc"
