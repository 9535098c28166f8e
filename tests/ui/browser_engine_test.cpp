// The embedded browser engine (Chromium) in the previews: a page's script
// runs through the preview panel with the page's own folder as its base,
// the panel follows the typing, the first-run question and the preferences
// choose between the engine and the own viewer, and the applet dialog's
// "Esquisse" shows its element through the engine. Skipped, with a note,
// on a build without Qt WebEngine.

#include "dialogs/objects/applet_dialog.h"
#include "display/browser_engine_view.h"
#include "display/sketch_view.h"
#include "preferences/preference_dialog.h"
#include "preferences/preferences_command.h"
#include "preview_desktop.h"
#include "settings/app_settings.h"
#include "when_modal.h"

#include <QApplication>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>
#include <optional>

#include <csignal>

using namespace qm;
using namespace qm::ui;
using namespace qm::test;

namespace {

// The engine answers from its own process: each wait is bounded, never timed.
constexpr int kEngineWaitMs = 15000;

#define SKIP_WITHOUT_ENGINE()                                                                      \
    if (!BrowserEngineView::Available())                                                           \
    QSKIP("built without Qt WebEngine: the embedded engine is not part of this build")

// What `script` gives in the page the view shows; an invalid value when
// the engine gave no answer in time.
QVariant Evaluate(BrowserEngineView& view, const QString& script) {
    auto result = std::make_shared<std::optional<QVariant>>();
    view.RunScript(script, [result](const QVariant& value) { *result = value; });
    QDeadlineTimer deadline(kEngineWaitMs);
    while (!result->has_value() && !deadline.hasExpired())
        QTest::qWait(20);
    return result->value_or(QVariant());
}

// Waits until the page the view was given is in.
bool Loaded(const BrowserEngineView& view) {
    QDeadlineTimer deadline(kEngineWaitMs);
    while (view.Busy() && !deadline.hasExpired())
        QTest::qWait(20);
    return !view.Busy();
}

} // namespace

class BrowserEngineTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A script of the page computes a value from a script file and a style
    // sheet beside the page; the value is read back through the engine. The
    // page is handed over as text: no copy of it is written.
    void ScriptRunsThroughThePanelWithThePagesFolderAsBase() {
        SKIP_WITHOUT_ENGINE();
        Desktop desk;
        desk.window.Settings().ownViewer = false;
        WriteFile(desk.Path(QStringLiteral("calcul.js")), "var fromFile = 6 * 7;");
        WriteFile(desk.Path(QStringLiteral("style.css")), "#x { width: 123px; }");
        desk.Open(QStringLiteral("a.htm"),
                  "<HTML><HEAD><LINK REL=\"stylesheet\" HREF=\"style.css\">"
                  "<SCRIPT SRC=\"calcul.js\"></SCRIPT></HEAD>"
                  "<BODY><DIV ID=\"x\">x</DIV><SCRIPT>document.title = String(fromFile + 1) + '|' "
                  "+ getComputedStyle(document.getElementById('x')).width;</SCRIPT></BODY></HTML>");
        PreviewPanel* panel = desk.preview->Panel();
        QTRY_VERIFY(panel->UsingEngine()); // started once the window is free
        QVERIFY(panel->Viewer()->isHidden());
        QVERIFY(Loaded(*panel->Engine()));
        QCOMPARE(Evaluate(*panel->Engine(), QStringLiteral("document.title")).toString(),
                 QStringLiteral("43|123px"));
        QCOMPARE(panel->Engine()->Address(),
                 QUrl::fromLocalFile(desk.Path(QStringLiteral("a.htm"))));
        QVERIFY(desk.preview->InternalFile().empty());
        QVERIFY(!QFile::exists(desk.Path(QStringLiteral("prvw0001.htm"))));
    }

    // Typing refreshes the engine's page once the wait is over, where the
    // page was scrolled.
    void LivePreviewRefreshesTheEngineKeepingTheScroll() {
        SKIP_WITHOUT_ENGINE();
        Desktop desk;
        desk.window.Settings().ownViewer = false;
        QByteArray page = "<P ID=\"first\">Un</P>";
        for (int i = 0; i < 300; ++i)
            page += "<P>Ligne " + QByteArray::number(i) + "</P>\r\n";
        desk.window.resize(800, 700);
        desk.window.show();
        DocumentWindow& doc = desk.Open(QStringLiteral("a.htm"), page);
        desk.preview->Panel()->SetPanelHeight(250);
        QTRY_VERIFY(desk.preview->Panel()->Engine());
        BrowserEngineView* engine = desk.preview->Panel()->Engine();
        QVERIFY(Loaded(*engine));
        Evaluate(*engine, QStringLiteral("window.scrollTo(0, 400)"));
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(*engine, QStringLiteral("window.scrollY")).toInt(), 400,
                                  kEngineWaitMs);

        doc.buffer->Replace(14, 2, "Deux", CharClass::Text);
        QVERIFY(desk.preview->LiveRefreshPending());
        desk.preview->RunPendingLiveRefresh();
        QVERIFY(engine->Busy());
        QVERIFY(Loaded(*engine));
        QCOMPARE(Evaluate(*engine, QStringLiteral("document.getElementById('first').textContent"))
                     .toString(),
                 QStringLiteral("Deux"));
        QTRY_COMPARE_WITH_TIMEOUT(Evaluate(*engine, QStringLiteral("window.scrollY")).toInt(), 400,
                                  kEngineWaitMs);
    }

    // The first run asks which internal viewer to use; the answer decides
    // what the panel shows.
    void FirstRunQuestionChoosesTheViewer() {
        SKIP_WITHOUT_ENGINE();
        const struct {
            const char* name;
            Answer answer;
            bool engine;
        } cases[] = {{"Oui: the engine", Answer::Yes, true},
                     {"Non: the own viewer", Answer::No, false}};
        for (const auto& c : cases) {
            Desktop desk;
            QVERIFY2(desk.window.Settings().firstRun, c.name);
            desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
            desk.prompt.QueueAnswer(c.answer);
            desk.window.ShowStartupWindows(true);
            QVERIFY2(!desk.prompt.shown.empty(), c.name);
            QCOMPARE(desk.prompt.shown.front().first, FirstRunViewerQuestion());
            QCOMPARE(desk.window.Settings().ownViewer, !c.engine);
            QTRY_COMPARE(desk.preview->Panel()->UsingEngine(), c.engine);
            if (!c.engine)
                QCOMPARE(desk.Shown(), QStringLiteral("Bonjour"));
        }
    }

    // The radios of "Options sur le navigateur interne" switch the panel
    // between the engine and the own viewer.
    void PreferencesSwitchBetweenEngineAndOwnViewer() {
        SKIP_WITHOUT_ENGINE();
        Desktop desk;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        PreferencesCommand* command = PreferencesOf(desk.window);
        QVERIFY(command);
        PreviewPanel* panel = desk.preview->Panel();
        QVERIFY(!panel->UsingEngine());
        for (const bool engine : {true, false}) {
            command->SetDialogRunner([engine](TPreferenceFrm& frm) {
                if (!frm.RadioExplorer->isEnabled())
                    return int(QDialog::Rejected);
                (engine ? frm.RadioExplorer : frm.RadioQuillmark)->setChecked(true);
                frm.accept();
                return frm.result();
            });
            QVERIFY(command->Prefer1Click());
            QCOMPARE(desk.window.Settings().ownViewer, !engine);
            QTRY_COMPARE(panel->UsingEngine(), engine);
            QCOMPARE(panel->Viewer()->isHidden(), engine);
        }
        QCOMPARE(desk.Shown(), QStringLiteral("Bonjour"));
    }

    // The applet's "Esquisse" shows the element through the engine.
    void AppletSketchShowsTheElementThroughTheEngine() {
        SKIP_WITHOUT_ENGINE();
        Desktop desk;
        desk.window.Settings().ownViewer = false;
        desk.Open(QStringLiteral("a.htm"), "<P>Page</P>");
        bool seen = false;
        WhenModal([&](TAppletFrm& dialog) {
            dialog.CodeBox->setEditText(QStringLiteral("Horloge.class"));
            QVERIFY(dialog.Sketch->Engine());
            dialog.Pages->setCurrentWidget(dialog.PreviewPage);
            QVERIFY(!dialog.PreviewFile().empty());
            QVERIFY(Loaded(*dialog.Sketch->Engine()));
            QCOMPARE(Evaluate(*dialog.Sketch->Engine(),
                              QStringLiteral("document.getElementsByTagName('APPLET')[0]"
                                             ".getAttribute('code')"))
                         .toString(),
                     QStringLiteral("Horloge.class"));
            seen = true;
            dialog.reject();
        });
        auto* applet = desk.window.findChild<QAction*>(QStringLiteral("AppletdeJava1"));
        QVERIFY(applet);
        applet->trigger();
        QVERIFY(seen);
    }

    // The engine's page process is killed while the panel shows a page: the
    // own viewer takes the page over and the user is warned. Last, because
    // the engine is not used again in the run after it failed.
    void ADeadPageProcessHandsThePageToTheOwnViewer() {
        SKIP_WITHOUT_ENGINE();
        Desktop desk;
        desk.window.Settings().ownViewer = false;
        desk.Open(QStringLiteral("a.htm"), "<P>Bonjour</P>");
        PreviewPanel* panel = desk.preview->Panel();
        QTRY_VERIFY(panel->UsingEngine());
        QVERIFY(Loaded(*panel->Engine()));
        QObject* page = nullptr;
        for (QObject* child : panel->Engine()->findChildren<QObject*>())
            if (child->inherits("QWebEnginePage"))
                page = child;
        QVERIFY(page);
        const qint64 pid = page->property("renderProcessPid").toLongLong();
        QVERIFY(pid > 0);
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);

        QTRY_VERIFY_WITH_TIMEOUT(!panel->Engine(), kEngineWaitMs);
        QVERIFY(!panel->UsingEngine());
        QVERIFY(!panel->Viewer()->isHidden());
        QTRY_COMPARE(desk.Shown(), QStringLiteral("Bonjour"));
        QVERIFY(desk.window.Settings().previewPanel);
        QVERIFY(desk.window.Settings().ownViewer);
        QVERIFY(!BrowserEngineView::Available());
        QVERIFY(!desk.prompt.shown.empty());
        QCOMPARE(desk.prompt.shown.back().second, MessageIcon::Warning);
        QVERIFY(desk.prompt.shown.back().first.find("(Chromium) n'est pas support") !=
                std::string::npos);
    }
};

int main(int argc, char** argv) {
    BrowserEngineView::PrepareBeforeApplication();
    QApplication app(argc, argv);
    BrowserEngineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "browser_engine_test.moc"
