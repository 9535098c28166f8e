// The project manager and the "Projet" menu as the user drives them: a new
// project, files added, removed and marked in the manager, the saved
// ".proj", the recent projects, and the external preview showing the
// master file.

#include "fake_documents.h"
#include "fake_platform.h"
#include "main/main_window.h"
#include "preview/browser_preview_command.h"
#include "project/project_manager_window.h"
#include "project/project_menu.h"
#include "scripted_chooser.h"
#include "search/search_dialog.h"
#include "search/search_menu.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QMimeData>
#include <QDropEvent>
#include <memory>
#include <QtTest>


using namespace qm;
using namespace qm::ui;

namespace {

// Fixture that gives each test a main window on a temporary folder with an in-memory settings
// store. Members are built in declaration order, so the folder and store exist before the window
// that uses them. The fake prompt, document dialogs and chooser exist before the constructor body
// hands their addresses to the window.
struct Desktop {
    Desktop() : window(folder.path(), store) {
        window.SetPrompt(&prompt);
        window.SetDocumentDialogs(&dialogs);
        window.SetChooser(&chooser);
        // Looked up by object name; the tests dereference it without a check, so the window must
        // create a child named ProjectMenu.
        menu = window.findChild<ProjectMenu*>(QStringLiteral("ProjectMenu"));
    }
    // Writes `text` into the temporary folder and returns the full path. The default text
    // "<P>x</P>" is 8 bytes, which is why the manager's size column reads "8" for such a file.
    std::string File(const char* name, const QByteArray& text = "<P>x</P>") {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path.toStdString();
    }
    // An unreadable or missing file reads as an empty array, so a save that wrote nothing fails
    // the comparison instead of throwing.
    QByteArray Read(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Goes through the menu each time because the manager can disappear: after the project closes
    // this returns null.
    TGestionFrm* Manager() { return menu->Manager(); }

    QTemporaryDir folder;
    MemorySettingsStore store;
    TMainForm window;
    test::FakePrompt prompt;
    test::FakeDocumentDialogs dialogs;
    test::ScriptedFileChooser chooser;
    // Not handed to the window here; only the preview test installs it, on the preview itself.
    test::FakeLauncher launcher;
    ProjectMenu* menu = nullptr;
};

} // namespace

class ProjectManagerTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void MenuItemsFollowTheProjectState() {
        Desktop desk;
        QVERIFY(desk.window.MenuNamed(QStringLiteral("Projet1")));
        QCOMPARE(desk.menu->OuvrirProjet1->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+O")));
        QCOMPARE(desk.menu->Gestionnairedeprojet1->shortcut(), QKeySequence(Qt::Key_F12));
        QVERIFY(!desk.menu->SauvegarderProjet1->isEnabled());
        QVERIFY(!desk.menu->Ajouterauprojet1->isEnabled());
        // Creating a project marks it modified, enables saving and shows the manager.
        desk.menu->NouvPrjBtn->trigger();
        QVERIFY(desk.menu->SauvegarderProjet1->isEnabled());
        QVERIFY(desk.menu->SpeedButton61->isEnabled()); // a new project is modified
        QVERIFY(desk.Manager() && desk.Manager()->isVisible());
        // An untitled project with no files is named "Projet sans nom" with a count of 0.
        QCOMPARE(desk.Manager()->NomProjetPnl->text(), QStringLiteral("Projet sans nom, 0 fichier(s)"));
        // F12 toggles only the manager's visibility; the close command stays enabled, so the
        // project is still open.
        desk.menu->Gestionnairedeprojet1->trigger(); // F12 hides, the project stays
        QVERIFY(!desk.Manager()->isVisible());
        QVERIFY(desk.menu->FermerProjet1->isEnabled());
        // Closing a modified project asks whether to save it. A No lets the close go ahead without
        // reaching the chooser.
        desk.prompt.QueueAnswer(Answer::No); // do not save the new project
        desk.menu->FermerProjet1->trigger();
        // Polls while processing events, so a manager that is removed later through the event loop
        // still passes.
        QTRY_VERIFY(!desk.Manager());
        QVERIFY(!desk.menu->FermerProjet1->isEnabled());
    }

    void ManagerAddsRemovesMarksAndSavesTheExampleFormat() {
        Desktop desk;
        desk.menu->NouveauProjet1->trigger();
        TGestionFrm* manager = desk.Manager();
        const std::string index = desk.File("index.html"), news = desk.File("news.html"),
                          extra = desk.File("extra.htm");
        // A single chooser answer holding three paths: one "add" pick brings in all three files.
        desk.chooser.results.push_back({index, news, extra});
        manager->SpeedButton2->trigger();
        QCOMPARE(desk.chooser.calls.back().first, FileChooserMode::OpenDocuments);
        QCOMPARE(manager->TreeView1->topLevelItemCount(), 3);
        QCOMPARE(manager->TreeView1->topLevelItem(0)->text(0), QStringLiteral("index.html"));
        // Column 1 is the file's folder with a trailing slash, and column 3 is its size in bytes.
        QCOMPARE(manager->TreeView1->topLevelItem(0)->text(1), desk.folder.path() + "/");
        QCOMPARE(manager->TreeView1->topLevelItem(0)->text(3), QStringLiteral("8"));
        // After an add, only the last file added is selected, so the removal below takes away
        // extra.htm.
        QCOMPARE(manager->SelectedIndexes(), std::vector<int>{2}); // the last one added
        manager->SpeedButton3->trigger();                         // removes it
        QCOMPARE(manager->NomProjetPnl->text(), QStringLiteral("Projet sans nom, 2 fichier(s)"));
        manager->SelectItem(0);
        // Marks the selected first file. Only its icon changes, so the two rows' icons must
        // differ.
        manager->SpeedButton1->trigger();
        QVERIFY(manager->TreeView1->topLevelItem(0)->icon(0).cacheKey() !=
                manager->TreeView1->topLevelItem(1)->icon(0).cacheKey());
        const std::string proj = desk.folder.filePath(QStringLiteral("site.proj")).toStdString();
        // An untitled project has no path yet, so saving asks the chooser in SaveProjectAs mode
        // and uses this answer.
        desk.chooser.results.push_back({proj});
        desk.menu->SauvegarderProjet1->trigger();
        QCOMPARE(desk.chooser.calls.back().first, FileChooserMode::SaveProjectAs);
        // Expected file contents: each full path ends with CRLF, and a last line holding 0 has no
        // line end.
        QCOMPARE(desk.Read(proj), QByteArray::fromStdString(index + "\r\n" + news + "\r\n0"));
        QCOMPARE(manager->NomProjetPnl->text(), QStringLiteral("site.proj, 2 fichier(s)"));
        // The button that is enabled while the project is modified turns off once the save
        // succeeds.
        QVERIFY(!desk.menu->SpeedButton61->isEnabled());

        // Back through the recent projects.
        desk.menu->FermerProjet1->trigger();
        // Emitting aboutToShow rebuilds the recent entries as opening the menu would. P1 is the
        // first entry, labelled "&1 " followed by the path.
        Q_EMIT desk.menu->Projet1->aboutToShow();
        QAction* p1 = desk.window.findChild<QAction*>(QStringLiteral("P1"));
        QVERIFY(p1->isVisible());
        QCOMPARE(p1->text(), QStringLiteral("&1 ") + QString::fromStdString(proj));
        p1->trigger();
        QVERIFY(desk.menu->Commands().ProjectOpen);
        // The reopened project's master file is the one marked before the save.
        QCOMPARE(desk.menu->Commands().MasterFile(), index);
    }

    void PreviewShowsTheMasterFile() {
        Desktop desk;
        auto* preview = desk.window.findChild<BrowserPreview*>(QStringLiteral("BrowserPreview"));
        // The fake launcher records each launch, so nothing real is started.
        preview->SetLauncher(&desk.launcher);
        const std::string master = desk.File("index.html"), page = desk.File("page.html");
        const QString browser = desk.folder.filePath(QStringLiteral("firefox"));
        // The browser setting names an empty file in the temporary folder.
        desk.File("firefox", "");
        AppSettings& settings = desk.window.Settings();
        settings.browserName = browser.toStdString();
        settings.browserNumero = 1;
        desk.menu->NouveauProjet1->trigger();
        desk.chooser.results.push_back({master, page});
        desk.Manager()->SpeedButton2->trigger();
        desk.Manager()->SelectItem(0);
        desk.Manager()->SpeedButton1->trigger();
        // The active document is not the master, yet the preview must still hand over the master's
        // path.
        desk.window.Documents().OpenDocument(page);
        auto* search = desk.window.findChild<SearchMenu*>(QStringLiteral("SearchMenu"));
        search->RechercherMenu->trigger();
        QVERIFY(search->ExistingDialog()->isVisible());
        // The project changed since it was created, so the preview asks about saving it first; No
        // skips the save.
        desk.prompt.QueueAnswer(Answer::No); // the modified project is not saved first
        preview->SpeedButton26Click();
        // Exactly one launch, with the master file as its only argument.
        QCOMPARE(desk.launcher.launched.size(), std::size_t(1));
        QCOMPARE(desk.launcher.launched[0].arguments, std::vector<std::string>{master});
        // The browser comes up: the manager and the search window get out of
        // its way; the project stays open.
        QVERIFY(!desk.Manager()->isVisible());
        QVERIFY(!search->ExistingDialog()->isVisible());
        QVERIFY(desk.menu->Commands().ProjectOpen);
    }

    // Selected items dragged from the manager and dropped on the main window
    // open as documents.
    void DraggedItemsOpenInTheMainWindow() {
        Desktop desk;
        const std::string a = desk.File("a.html"), b = desk.File("b.html");
        desk.menu->NouveauProjet1->trigger();
        desk.chooser.results.push_back({a, b});
        desk.Manager()->SpeedButton2->trigger();
        QTreeWidget* tree = desk.Manager()->TreeView1;
        // Everything is selected before the index list is built. The list takes column 0 of every
        // top-level row and is turned into URL mime data by the tree's model.
        tree->selectAll();
        QModelIndexList selected;
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            selected << tree->model()->index(row, 0);
        std::unique_ptr<QMimeData> dragged(tree->model()->mimeData(selected));
        QVERIFY(dragged && dragged->hasUrls());
        // Built before the enter event but sent after it. Its target must first have accepted the
        // drag's entry.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        // Qt delivers a drop to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&desk.window, &enter);
        QVERIFY(enter.isAccepted());
        QApplication::sendEvent(&desk.window, &drop);
        // Both dragged files open as documents.
        QCOMPARE(desk.window.Documents().Count(), 2);
    }
};

QTEST_MAIN(ProjectManagerTest)
#include "project_manager_test.moc"
