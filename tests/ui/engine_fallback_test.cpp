// The previews when the browser engine is missing or its module will not
// load: the program runs on its own viewer, asks no engine question, offers
// only the own viewer in the preferences, and a module that fails to load
// hands the page to the own viewer with a warning. The module is named
// through QUILLMARK_ENGINE_MODULE, so this runs on builds with and without
// the engine alike.

#include "display/browser_engine_view.h"
#include "preferences/preference_dialog.h"
#include "preferences/preferences_command.h"
#include "preview_desktop.h"
#include "settings/app_settings.h"

#include <QApplication>
#include <QRadioButton>

#include <algorithm>

using namespace qm;
using namespace qm::ui;
using namespace qm::test;

namespace {

const std::string kEngineFailedMessage =
    "ATTENTION: le moteur Web int\xe9gr\xe9 (Chromium) n'est pas support\xe9 correctement par "
    "votre syst\xe8me.";

bool WasShown(const FakePrompt& prompt, const std::string& text) {
    return std::any_of(prompt.shown.begin(), prompt.shown.end(),
                       [&text](const auto& shown) { return shown.first == text; });
}

} // namespace

// The cases run in this order: once a module has failed to load, the engine
// stays unavailable for the rest of the run, as it does in the program.
class EngineFallbackTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // No module at all, as on a build without Qt WebEngine: the first run
    // asks nothing, the preferences keep the engine's radio disabled and a
    // stored engine choice falls back to the own viewer.
    void WithoutAModuleOnlyTheOwnViewerIsOffered() {
        QTemporaryDir nowhere;
        qputenv("QUILLMARK_ENGINE_MODULE", nowhere.filePath(QStringLiteral("none.so")).toUtf8());
        QVERIFY(!BrowserEngineView::Available());
        Desktop desk;
        desk.window.Settings().ownViewer = false;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        desk.window.ShowStartupWindows(true);
        QVERIFY(!WasShown(desk.prompt, FirstRunViewerQuestion()));
        QTRY_COMPARE(desk.Shown(), QStringLiteral("Bonjour"));
        QVERIFY(!desk.preview->Panel()->UsingEngine());

        PreferencesCommand* command = PreferencesOf(desk.window);
        QVERIFY(command);
        bool seen = false;
        command->SetDialogRunner([&seen](TPreferenceFrm& frm) {
            seen = true;
            [&] {
                QVERIFY(!frm.RadioExplorer->isEnabled());
                QVERIFY(frm.RadioQuillmark->isChecked());
            }();
            frm.accept();
            return frm.result();
        });
        QVERIFY(command->Prefer1Click());
        QVERIFY(seen);
        QVERIFY(desk.window.Settings().ownViewer);
        QCOMPARE(desk.Shown(), QStringLiteral("Bonjour"));
    }

    // A module that is there but will not load: the panel shows the page
    // through the own viewer, the user is warned once, and the choice of
    // viewer becomes the own viewer.
    void AModuleThatWillNotLoadHandsThePageToTheOwnViewer() {
        Desktop desk;
        const QString broken = desk.Path(QStringLiteral("broken-engine.so"));
        WriteFile(broken, "not a library");
        qputenv("QUILLMARK_ENGINE_MODULE", broken.toUtf8());
        QVERIFY(BrowserEngineView::Available());
        desk.window.Settings().ownViewer = false;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        QTRY_VERIFY(WasShown(desk.prompt, kEngineFailedMessage));
        PreviewPanel* panel = desk.preview->Panel();
        QVERIFY(!panel->UsingEngine());
        QVERIFY(!panel->Engine());
        QVERIFY(panel->isVisible() || !desk.window.isVisible());
        QVERIFY(desk.window.Settings().previewPanel);
        QTRY_COMPARE(desk.Shown(), QStringLiteral("Bonjour"));
        QVERIFY(desk.window.Settings().ownViewer);
        QVERIFY(!BrowserEngineView::Available());
        QCOMPARE(std::count_if(desk.prompt.shown.begin(), desk.prompt.shown.end(),
                               [](const auto& shown) { return shown.first == kEngineFailedMessage; }),
                 1);
    }
};

int main(int argc, char** argv) {
    BrowserEngineView::PrepareBeforeApplication();
    QApplication app(argc, argv);
    EngineFallbackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "engine_fallback_test.moc"
