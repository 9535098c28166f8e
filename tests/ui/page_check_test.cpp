// "Vérifier la page" in the window: the results panel under the documents,
// a double click taking the caret to a finding, a new run replacing the
// findings, and a large page checked in the background.

#include "check/check_results_panel.h"
#include "check/page_check_command.h"
#include "editor/editor_document.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "main/main_window.h"
#include "settings/settings_store.h"
#include "temp_folder.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTreeWidget>

using namespace qm;
using namespace qm::ui;

namespace {

// The third line holds `body`; lines end in CR LF as the buffer keeps them.
std::string PageWithBody(const std::string& body) {
    return "<!DOCTYPE html>\r\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>t</title>"
           "</head>\r\n<body>" + body + "</body></html>\r\n";
}

} // namespace

// Qt Test slots run in order, and each one builds its own Fixture, so no window, settings or temp
// files carry over from one test to the next.
class PageCheckTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // Members are built in the order they are declared, so `settings` exists before the window
        // takes it. The window is destroyed first, while the fakes it points at are still alive.
        Fixture() : window(QStringLiteral(QM_SOURCE_DATA_DIR), settings) {
            window.SetPrompt(&prompt);
            window.SetDocumentDialogs(&dialogs);
            // Found by object name; the pointer stays null if the window made no such command,
            // which the first test checks before using it.
            command = window.findChild<PageCheckCommand*>(QStringLiteral("PageCheckCommand"));
            // The window is sized and shown so that the tree has real geometry; the double click
            // below aims at the screen rectangle of an item.
            window.resize(900, 700);
            window.show();
        }
        // Writes the file into the temp folder and opens it; the returned buffer is the active
        // document's, so this relies on the newly opened document becoming active.
        EditBuffer& Open(const std::string& name, const std::string& text) {
            window.Documents().OpenDocument(folder.Write(name, text));
            return *window.Documents().Active()->buffer;
        }
        QTreeWidget* Rows() const { return command->Panel()->Results(); }
        void DoubleClickRow(int row) {
            QTreeWidgetItem* item = Rows()->topLevelItem(row);
            // Scrolling first keeps the item's rectangle inside the viewport, so the click lands
            // on the row even when the list is long.
            Rows()->scrollToItem(item);
            const QPoint centre = Rows()->visualItemRect(item).center();
            // A single click comes before the double click, as with a real mouse, so the row is
            // current when the double click arrives.
            QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(Rows()->viewport(), Qt::LeftButton, {}, centre);
        }
        MemorySettingsStore settings;
        test::FakePrompt prompt;
        test::FakeDocumentDialogs dialogs;
        test::TempFolder folder;
        TMainForm window;
        PageCheckCommand* command = nullptr;
    };

  private Q_SLOTS:
    void FindingsShowAndLeadToTheirPlace() {
        Fixture f;
        QVERIFY(f.command);
        // The command is disabled while no document is open.
        QVERIFY(!f.command->VerifierPage1->isEnabled()); // no document yet
        const std::string text = PageWithBody("<p>\xe9t\xe9</p>\r\n\t<foo>x</foo><img src=\"a.png\">");
        EditBuffer& buffer = f.Open("page.html", text);
        QCOMPARE(f.command->VerifierPage1->shortcut(), QKeySequence(Qt::Key_F7));
        f.command->VerifierPage1->trigger();

        QVERIFY(f.command->Panel()->isVisible());
        QVERIFY(f.window.dockWidgetArea(f.command->Panel()) == Qt::BottomDockWidgetArea);
        QTreeWidget* rows = f.Rows();
        QVERIFY(rows->topLevelItemCount() >= 2);
        // Findings are matched on their message in column 3 rather than by position, because the
        // test does not fix their order; if several match, the last one is kept.
        QTreeWidgetItem* unknown = nullptr;
        for (int i = 0; i < rows->topLevelItemCount(); ++i)
            if (rows->topLevelItem(i)->text(3).contains(QStringLiteral("<foo> n'est pas reconnu")))
                unknown = rows->topLevelItem(i);
        QVERIFY(unknown);
        QCOMPARE(unknown->text(0), QStringLiteral("erreur"));
        QCOMPARE(unknown->text(1), QStringLiteral("4"));
        QCOMPARE(unknown->text(2), QStringLiteral("2"));
        // The summary names the file, then the counts, and this page has exactly one error.
        QVERIFY(f.command->Panel()->Summary()->text().startsWith(QStringLiteral("page.html : 1 erreur, ")));

        // The check never touches the document.
        QCOMPARE(buffer.Text(), text);
        // Neither the modified flag nor the undo history changes, so the check only reads the
        // buffer.
        QVERIFY(!buffer.Modified());
        QVERIFY(!f.window.ActiveEditor()->UndoPossible());

        // The caret is put back at 0 first, so the next comparison proves that the double click
        // moved it.
        buffer.SetSelection(0, 0);
        f.DoubleClickRow(rows->indexOfTopLevelItem(unknown));
        // The caret is a 0-based offset into the buffer text, so it lands on the `<` of `<foo>`.
        QCOMPARE(buffer.Caret(), static_cast<int>(text.find("<foo>")));

        // Another document active: the double click goes back to the page
        // that was checked.
        f.Open("other.html", "x");
        // The row index is still valid: opening another document leaves the findings of page.html
        // in the panel.
        f.DoubleClickRow(rows->indexOfTopLevelItem(unknown));
        QCOMPARE(f.window.Documents().Active()->caption.find("page.html") != std::string::npos, true);
    }

    void RunningAgainReplacesTheFindings() {
        Fixture f;
        EditBuffer& buffer = f.Open("page.html", PageWithBody("<foo>x</foo>"));
        f.command->VerifierPage1->trigger();
        QVERIFY(f.Rows()->topLevelItemCount() > 0);
        // Replacing the whole text removes the only unknown element, so a second run should find
        // nothing.
        f.window.ActiveEditor()->ReplaceWholeText(PageWithBody("<p>ok</p>"));
        QVERIFY(buffer.Text().find("<foo>") == std::string::npos);
        f.command->VerifierPage1->trigger();
        // No rows are left, so the second run clears the earlier findings rather than adding to
        // them.
        QCOMPARE(f.Rows()->topLevelItemCount(), 0);
        QCOMPARE(f.command->Panel()->Summary()->text(),
                 QStringLiteral("page.html : aucune erreur, aucun avertissement."));
    }

    // A page larger than the own viewer lays out at once is checked in a
    // thread: the window answers meanwhile, the progress panel shows, and
    // the findings come when the check ends.
    void LargePageIsCheckedInTheBackground() {
        Fixture f;
        std::string rows;
        // The loop stops at the first length strictly greater than the limit; using `<=` keeps a
        // page that is exactly at the limit from passing as small.
        while (static_cast<qint64>(rows.size()) <= PageCheckCommand::LargestPageCheckedAtOnce())
            rows += "<p>Une ligne de texte assez longue pour remplir la page.</p>\r\n";
        const std::string text = PageWithBody(rows + "<foo>x</foo>");
        EditBuffer& buffer = f.Open("large.html", text);
        f.command->VerifierPage1->trigger();
        // Right after trigger() the check is still running, so it did not complete inside the
        // call.
        QVERIFY(f.command->Running());
        // The command stays disabled while a run is in progress, so a second run cannot start on
        // top of it.
        QVERIFY(!f.command->VerifierPage1->isEnabled());
        QVERIFY(f.command->Panel()->Summary()->text().contains(QStringLiteral("en cours")));
        auto* gauge = f.window.findChild<QProgressBar*>(QStringLiteral("Gauge"));
        QVERIFY(gauge && gauge->isVisible());
        // Polls and runs the event loop for up to 20 seconds; the findings and the gauge change
        // only when the thread's result is delivered.
        QTRY_VERIFY_WITH_TIMEOUT(!f.command->Running(), 20000);
        QVERIFY(!gauge->isVisible());
        QVERIFY(f.command->VerifierPage1->isEnabled());
        QVERIFY(f.command->Panel()->Summary()->text().startsWith(QStringLiteral("large.html : 1 erreur")));
        QCOMPARE(buffer.Text(), text);
    }
};

QTEST_MAIN(PageCheckTest)
#include "page_check_test.moc"
