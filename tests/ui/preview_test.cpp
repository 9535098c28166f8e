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
#include "settings/settings_store.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <unistd.h>

using namespace qm;
using namespace qm::ui;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A main window over a temporary program folder, with scripted prompts,
// dialogs and launcher.
struct Desktop {
    Desktop() : window(folder.path(), store) {
        window.SetPrompt(&prompt);
        window.SetDocumentDialogs(&dialogs);
        preview = window.findChild<BrowserPreview*>(QStringLiteral("BrowserPreview"));
        preview->SetLauncher(&launcher);
        // The temporary folder stands for the user's home.
        QDir(folder.path()).mkdir(QStringLiteral("private"));
        preview->SetFolders({PathFromQ(Path(QStringLiteral("private"))), PathFromQ(folder.path())});
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
    DocumentWindow& Open(const QString& name, const QByteArray& text) {
        WriteFile(Path(name), text);
        window.Documents().OpenDocument(Path(name).toStdString());
        return *window.Documents().Active();
    }
    QString Shown() const {
        return preview->Panel()->Viewer()->PageView()->toPlainText().trimmed();
    }

    QTemporaryDir folder;
    MemorySettingsStore store;
    TMainForm window;
    test::FakePrompt prompt;
    test::FakeDocumentDialogs dialogs;
    test::FakeLauncher launcher;
    BrowserPreview* preview = nullptr;
};

} // namespace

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
    // window stays free.
    void LargePageGivesANoteInThePanel() {
        Desktop desk;
        const QByteArray big =
            "<P>" + QByteArray(int(PageRenderer::kLargestPageBytes) * 2, 'x') + "</P>";
        desk.Open(QStringLiteral("big.htm"), big);
        const QString note = QStringLiteral("page trop grande pour l'aper\u00e7u interne: %1 octets")
                                 .arg(big.size());
        QCOMPARE(desk.Shown(), note);
        desk.preview->Panel()->RefreshBtn->click();
        QCOMPARE(desk.Shown(), note);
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
    // to the private folder, and the panel says that links may not work.
    void CopyOutsideTheDocumentFolderIsNoted() {
        Desktop desk;
        desk.Open(QStringLiteral("a.htm"), "<P>Ici</P>");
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
        QCOMPARE(desk.Shown(), QStringLiteral("Ici"));
        QCOMPARE(desk.preview->InternalFile().string(),
                 desk.Path(QStringLiteral("private/prvw0001.htm")).toStdString());
        QVERIFY(!panel->LblNote->isHidden());
        QCOMPARE(panel->Note(), ToQ(kRelativeLinksNote));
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
