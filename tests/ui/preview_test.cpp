// The browser previews on the main window: the external browser started on
// a temporary copy with the right arguments, the internal panel's refresh,
// toggle and sizes, the temporary files going at exit, and the launcher
// handing arguments over without a shell.

#include "display/page_renderer.h"
#include "editor/colouring.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "main/main_window.h"
#include "platform/qt_launcher.h"
#include "platform/qt_text.h"
#include "preferences/preference_dialog.h"
#include "preferences/preferences_command.h"
#include "preview/browser_preview.h"
#include "preview/browser_preview_command.h"
#include "preview/preview_panel.h"
#include "preview_desktop.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace qm;
using namespace qm::ui;
using namespace qm::test;

class PreviewTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ExternalPreviewOfUntitledDocumentUsesTemporaryCopy() {
        Desktop desk;
        desk.dialogs.headFields.push_back(HeadFields{});
        QVERIFY(desk.window.Documents().NewDocument("SansNom.html"));
        EditBuffer& buffer = *desk.window.Documents().Active()->buffer;
        LoadColouredDocument(buffer, "<P>Aper\xe7u</P>", desk.window.Shared().styles, nullptr);
        AppSettings& settings = desk.window.Settings();
        settings.saveBeforePreview = false;
        const QString explorer = desk.Path(QStringLiteral("iexplore.exe"));
        const QString firefox = desk.Path(QStringLiteral("firefox"));
        WriteFile(explorer, "");
        WriteFile(firefox, "");
        settings.browserName = firefox.toStdString();
        settings.browserName2 = explorer.toStdString();
        const std::string copy = desk.Path(QStringLiteral("private/prvw0000.htm")).toStdString();

        struct Case {
            int numero;
            std::vector<std::string> arguments;
        };
        const Case cases[] = {
            {2, {"file://" + copy}}, // Internet Explorer takes a file URL
            {1, {copy}},             // any other browser takes the path itself
        };
        for (const Case& c : cases) {
            settings.browserNumero = c.numero;
            desk.launcher.launched.clear();
            desk.preview->SpeedButton26Click();
            QCOMPARE(desk.launcher.launched.size(), std::size_t(1));
            const LaunchRequest& request = desk.launcher.launched[0];
            QCOMPARE(request.program,
                     c.numero == 1 ? firefox.toStdString() : explorer.toStdString());
            QCOMPARE(request.arguments, c.arguments);
            QCOMPARE(request.workingFolder, desk.folder.path().toStdString());
            QCOMPARE(ReadAll(QString::fromStdString(copy)), QByteArray("<P>Aper\xe7u</P>"));
        }
        QVERIFY(desk.prompt.shown.empty()); // started without a question
        QCOMPARE(desk.preview->ExternalFile().string(), copy);
        Q_EMIT desk.window.Closing();
        QVERIFY(!QFile::exists(QString::fromStdString(copy)));
    }

    void NoBrowserOpensPreferences() {
        Desktop desk;
        desk.Open(QStringLiteral("a.htm"), "<P>a</P>");
        int shown = 0;
        PreferencesOf(desk.window)->SetDialogRunner([&shown](TPreferenceFrm&) {
            ++shown;
            return int(QDialog::Rejected);
        });
        desk.window.Settings().browserNumero = 2; // chosen, but without a path
        desk.preview->LancerNavigateur1->trigger();
        QCOMPARE(shown, 1);
        QCOMPARE(desk.prompt.shown.size(), std::size_t(1)); // said why first
        QCOMPARE(desk.prompt.shown[0].first, std::string(kNoBrowserChosen));
        QVERIFY(desk.launcher.launched.empty());
    }

    void PanelRefreshToggleAndSizes() {
        Desktop desk;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        const QString copy = desk.Path(QStringLiteral("prvw0001.htm"));
        PreviewPanel* panel = desk.preview->Panel();
        QVERIFY(!panel->isHidden());
        QCOMPARE(desk.Shown(), QStringLiteral("Bonjour"));
        QCOMPARE(ReadAll(copy), QByteArray("<P>Bonjour</P>"));

        desk.preview->Voirnavigateur1->trigger(); // hide
        QVERIFY(panel->isHidden());
        QVERIFY(!desk.window.Settings().previewPanel);
        QVERIFY(!desk.preview->Voirnavigateur1->isChecked());
        QVERIFY(desk.Shown().isEmpty());

        desk.preview->Voirnavigateur1->trigger(); // show again, with the page
        QVERIFY(!panel->isHidden());
        QVERIFY(desk.window.Settings().previewPanel);
        QCOMPARE(desk.Shown(), QStringLiteral("Bonjour"));

        // Switching documents shows the other page, in its own encoding.
        desk.Open(QStringLiteral("b.htm"), "<P>Second</P>");
        QCOMPARE(desk.Shown(), QStringLiteral("Second"));
        desk.Open(QStringLiteral("u.htm"), "<P>caf\xc3\xa9 \xce\xb1</P>");
        QCOMPARE(desk.Shown(), QStringLiteral("café α"));
        desk.Open(QStringLiteral("w.htm"), "<P>caf\xe9</P>");
        QCOMPARE(desk.Shown(), QStringLiteral("café"));
        desk.window.Documents().Activate(0);
        QCOMPARE(desk.Shown(), QStringLiteral("Bonjour"));

        panel->resize(900, 300);
        desk.preview->SetPreviewSize(0);
        QCOMPARE(panel->LblRes->text(), QStringLiteral("640x480"));
        QCOMPARE(desk.window.Settings().previewSize, 0);
        QVERIFY(panel->Viewer()->width() <= 640);

        Q_EMIT desk.window.Closing();
        QVERIFY(!QFile::exists(copy));
    }

    // A page too large to lay out at once is not laid out by the panel,
    // automatically or on the refresh button: the panel says why and the
    // window stays free; no copy of the page is written for it. A small page
    // opened is written once, though opening refreshes the panel twice.
    void LargePageGivesANoteInThePanel() {
        Desktop desk;
        const QByteArray big =
            "<P>" + QByteArray(int(PageRenderer::kLargestPageBytes) * 2, 'x') + "</P>";
        desk.Open(QStringLiteral("small.htm"), "<P>Petit</P>");
        const QString copy = QString::fromStdString(desk.preview->InternalFile().string());
        QCOMPARE(desk.Shown(), QStringLiteral("Petit"));
        // A mark added to the copy stays: the copy is read again, not rewritten.
        WriteFile(copy, "<P>Petit</P><P>Relu</P>");
        desk.preview->SpeedButton1Click(BrowserPreview::RefreshSource::Automatic);
        QVERIFY(desk.Shown().endsWith(QStringLiteral("Relu")));

        desk.Open(QStringLiteral("big.htm"), big);
        const QString note = QStringLiteral("page trop grande pour l'aper\u00e7u interne: %1 octets")
                                 .arg(big.size());
        QCOMPARE(desk.Shown(), note);
        desk.preview->Panel()->RefreshBtn->click();
        QCOMPARE(desk.Shown(), note);
        QVERIFY(desk.preview->InternalFile().empty());
        QVERIFY(!QFile::exists(copy));
    }

    // The grip gets every kind of event; only mouse events drag the panel.
    void GripTakesAnyEventAndDragsWithTheMouse() {
        Desktop desk;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        desk.window.resize(800, 700);
        desk.window.show();
        PreviewPanel* panel = desk.preview->Panel();
        panel->SetPanelHeight(200);
        QLabel* grip = panel->Image2;
        QEvent show(QEvent::Show), leave(QEvent::Leave), polish(QEvent::Polish);
        QResizeEvent resize(QSize(10, 10), QSize(5, 5));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        for (QEvent* event : std::initializer_list<QEvent*>{&show, &leave, &polish, &resize, &key})
            QCoreApplication::sendEvent(grip, event);
        QCOMPARE(panel->PanelHeight(), 200);

        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseMove(grip, QPoint(2, -38));
        QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, QPoint(2, -38));
        QCOMPARE(panel->PanelHeight(), 240);
    }

    // The maximise button grows the panel inside the window, which keeps
    // its size (the status bar stays on screen), and a second click brings
    // the panel's height back.
    void MaximiseStaysInsideTheWindowAndRestores() {
        Desktop desk;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        desk.window.resize(900, 600);
        desk.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        PreviewPanel* panel = desk.preview->Panel();
        panel->SetPanelHeight(150);
        QTest::qWait(50);
        const QSize before = desk.window.size();
        panel->MaxBtn->click();
        QTest::qWait(50);
        QVERIFY(panel->PanelHeight() > 150);
        QCOMPARE(desk.window.size(), before);
        panel->MaxBtn->click();
        QTest::qWait(50);
        QCOMPARE(panel->PanelHeight(), 150);
        QCOMPARE(desk.window.size(), before);
    }

    // A page in a folder that is not the user's to write in: its copy goes
    // to the private folder, yet the page's frames still come from the
    // page's own folder (they were empty grey frames), with no note.
    void CopyOutsideTheDocumentFolderStillShowsThePagesFrames() {
        Desktop desk;
        WriteFile(desk.Path(QStringLiteral("gauche.htm")), "<P>Gauche</P>");
        WriteFile(desk.Path(QStringLiteral("droite.htm")), "<P>Droite</P>");
        desk.Open(QStringLiteral("a.htm"), "<FRAMESET COLS=\"50%,50%\"><FRAME SRC=\"gauche.htm\">"
                                           "<FRAME SRC=\"droite.htm\"></FRAMESET>");
        PreviewPanel* panel = desk.preview->Panel();
        QVERIFY(panel->LblNote->isHidden());
        QVERIFY(QFile::exists(desk.Path(QStringLiteral("prvw0001.htm"))));

        desk.preview->SetFolders({PathFromQ(desk.Path(QStringLiteral("private"))),
                                  PathFromQ(desk.Path(QStringLiteral("elsewhere")))});
        if (geteuid() != 0) // the administrator's folders count only inside its home
            QFile::setPermissions(desk.folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        desk.preview->SpeedButton1Click(BrowserPreview::RefreshSource::RefreshBtn);
        QFile::setPermissions(desk.folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(desk.preview->InternalFile().string(),
                 desk.Path(QStringLiteral("private/prvw0001.htm")).toStdString());
        const QList<QTextBrowser*> frames = panel->Viewer()->FrameViews();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0]->toPlainText().trimmed(), QStringLiteral("Gauche"));
        QCOMPARE(frames[1]->toPlainText().trimmed(), QStringLiteral("Droite"));
        QVERIFY(panel->LblNote->isHidden());
    }

    // With "Aperçu en direct" the panel follows the typing once it stops,
    // where it was scrolled; without it, or for a page over 2 MB, only a
    // refresh shows the change (the panel says so for the large page).
    void LivePreviewFollowsTheTypingKeepingTheScroll() {
        Desktop desk;
        QByteArray page = "<P>D\xe9"
                          "but</P>";
        for (int i = 0; i < 200; ++i)
            page += "<P>Ligne " + QByteArray::number(i) + "</P>\r\n";
        DocumentWindow& doc = desk.Open(QStringLiteral("a.htm"), page);
        desk.window.resize(800, 700);
        desk.window.show();
        desk.preview->Panel()->SetPanelHeight(200);
        PageRenderer* viewer = desk.preview->Panel()->Viewer();
        QVERIFY(desk.window.Settings().livePreview); // on by default
        QVERIFY(!desk.preview->LiveRefreshPending());
        viewer->SetScrollPosition(300);
        QCOMPARE(viewer->ScrollPosition(), 300);

        doc.buffer->Replace(3, 5,
                            "Tout d\xe9"
                            "but",
                            CharClass::Text);
        QVERIFY(desk.preview->LiveRefreshPending());
        QVERIFY(!desk.Shown().startsWith(QStringLiteral("Tout"))); // not before the wait
        desk.preview->RunPendingLiveRefresh();
        QVERIFY(desk.Shown().startsWith(QStringLiteral("Tout d\u00e9but")));
        QCOMPARE(viewer->ScrollPosition(), 300);

        // "Aperçu en direct" turned off in the preferences.
        PreferencesCommand* preferences = PreferencesOf(desk.window);
        QVERIFY(preferences);
        QString caption;
        preferences->SetDialogRunner([&caption](TPreferenceFrm& frm) {
            caption = frm.ApercuDirectCB->text();
            frm.ApercuDirectCB->setChecked(false);
            frm.accept();
            return frm.result();
        });
        QVERIFY(preferences->Prefer1Click());
        QCOMPARE(caption, QStringLiteral("Aper\u00e7u en direct"));
        QVERIFY(!desk.window.Settings().livePreview);
        doc.buffer->Replace(0, 0, "<P>Avant</P>", CharClass::Text);
        QVERIFY(!desk.preview->LiveRefreshPending());
        desk.window.Settings().livePreview = true;

        // The panel hidden: nothing waits.
        desk.preview->Voirnavigateur1Click(false);
        doc.buffer->Replace(0, 0, "x", CharClass::Text);
        QVERIFY(!desk.preview->LiveRefreshPending());
        desk.preview->Voirnavigateur1Click(true);

        DocumentWindow& big =
            desk.Open(QStringLiteral("big.htm"), "<P>" + QByteArray(2 * 1024 * 1024, 'x') + "</P>");
        QVERIFY(!desk.preview->Panel()->LblNote->isHidden());
        big.buffer->Replace(0, 0, "y", CharClass::Text);
        QVERIFY(!desk.preview->LiveRefreshPending());
    }

    void DocumentNamedLikeTheCopyIsNeverOverwritten() {
        Desktop desk;
        DocumentWindow& doc = desk.Open(QStringLiteral("prvw0001.htm"), "<P>Sur disque</P>");
        LoadColouredDocument(*doc.buffer, "<P>Modifi\xe9</P>", desk.window.Shared().styles,
                             nullptr);
        desk.preview->SpeedButton1Click(BrowserPreview::RefreshSource::RefreshBtn);
        QCOMPARE(desk.Shown(), QStringLiteral("Modifié"));
        Q_EMIT desk.window.Closing();
        QCOMPARE(ReadAll(desk.Path(QStringLiteral("prvw0001.htm"))),
                 QByteArray("<P>Sur disque</P>"));
    }

    void LauncherPassesArgumentsWithoutShell() {
        QTemporaryDir folder;
        const QString odd = QStringLiteral("a b;touch c$(x)");
        QtLauncher launcher;
        LaunchRequest request{
            "/usr/bin/touch", {odd.toStdString()}, folder.path().toStdString(), false};
        QVERIFY(launcher.Launch(request));
        QTRY_VERIFY(QFile::exists(folder.filePath(odd)));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
        QVERIFY(!launcher.Launch({"/nonexistent/browser", {}, "", false}));
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
