#include "display/browser_engine_view.h"

#include "display/engine_backend.h"
#include "preview/engine_options.h"
#include "preview/preview_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QVBoxLayout>

#include <unistd.h>

namespace qm::ui {

namespace {

bool engineFailed = false;

// Where the engine module is: named by QUILLMARK_ENGINE_MODULE, installed
// beside the program's libraries, or where this build made it.
QString EngineModulePath() {
    const QString named = qEnvironmentVariable("QUILLMARK_ENGINE_MODULE");
    if (!named.isEmpty())
        return named;
#ifdef QUILLMARK_ENGINE_MODULE
    const QString installed =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../lib/quillmark/") +
                      QFileInfo(QStringLiteral(QUILLMARK_ENGINE_MODULE)).fileName());
    if (QFileInfo::exists(installed))
        return installed;
    return QStringLiteral(QUILLMARK_ENGINE_MODULE);
#else
    return {};
#endif
}

// The module's entry point, loaded on the first call; null when the module
// is missing or cannot be loaded.
CreateEngineFunction EngineEntryPoint() {
    static const CreateEngineFunction entry = []() -> CreateEngineFunction {
        const QString path = EngineModulePath();
        if (path.isEmpty())
            return nullptr;
        static QLibrary module(path);
        if (!module.load()) {
            qWarning("Quillmark: the browser engine could not be loaded: %s",
                     qPrintable(module.errorString()));
            return nullptr;
        }
        return reinterpret_cast<CreateEngineFunction>(module.resolve(kEngineEntryPoint));
    }();
    return entry;
}

} // namespace

struct BrowserEngineView::Backend {
    EngineBackend* engine = nullptr; // a child widget of the view
    QPointF scrollToRestore;
    bool restoreScroll = false;
    bool busy = false;
};

bool BrowserEngineView::Available() {
    if (engineFailed)
        return false;
    const QString path = EngineModulePath();
    return !path.isEmpty() && QFileInfo::exists(path);
}

void BrowserEngineView::DeclareFailed() {
    engineFailed = true;
}

BrowserEngineView* BrowserEngineView::Create(QWidget* parent) {
    if (!Available())
        return nullptr;
    if (!EngineEntryPoint()) {
        DeclareFailed();
        return nullptr;
    }
    return new BrowserEngineView(parent);
}

void BrowserEngineView::PrepareBeforeApplication() {
    // The engine is loaded after the application object exists, without a
    // drawing context shared with the window's (making one would slow every
    // start): it then draws its pages in software.
    const EngineSwitches switches = ChooseEngineSwitches(
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(), geteuid() == 0, true);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(switches.flags));
    if (!switches.logNote.empty())
        qInfo("%s", switches.logNote.c_str());
}

BrowserEngineView::BrowserEngineView(QWidget* parent)
    : QWidget(parent), backend_(std::make_unique<Backend>()) {
    setObjectName(QStringLiteral("EngineView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    EngineEvents events;
    events.loadStarted = [this] { backend_->busy = true; };
    events.loadFinished = [this](bool ok) {
        backend_->busy = false;
        if (backend_->restoreScroll) {
            backend_->restoreScroll = false;
            const QPointF to = backend_->scrollToRestore;
            backend_->engine->RunScript(
                QStringLiteral("window.scrollTo(%1, %2);").arg(to.x()).arg(to.y()), {});
        }
        Q_EMIT LoadFinished(ok);
    };
    events.failed = [this] {
        backend_->busy = false;
        Q_EMIT EngineFailed();
    };
    backend_->engine = EngineEntryPoint()(this, std::move(events));
    layout->addWidget(backend_->engine->Widget());
}

BrowserEngineView::~BrowserEngineView() = default;

void BrowserEngineView::RememberScroll(bool keepScroll) {
    // Read from the page as it stands: the position of the last refresh
    // still holds when the new page has not arrived yet.
    if (keepScroll && !backend_->restoreScroll)
        backend_->scrollToRestore = backend_->engine->ScrollPosition();
    backend_->restoreScroll = keepScroll;
}

void BrowserEngineView::ShowHtml(const QString& html, const QUrl& address, bool keepScroll) {
    RememberScroll(keepScroll);
    backend_->busy = true;
    backend_->engine->ShowHtml(html, address);
}

void BrowserEngineView::ShowFile(const QString& path, bool keepScroll) {
    RememberScroll(keepScroll);
    backend_->busy = true;
    backend_->engine->ShowFile(path);
}

void BrowserEngineView::Clear() {
    backend_->restoreScroll = false;
    backend_->engine->ShowHtml(QString::fromLatin1(kBlankPreviewPage), QUrl());
}

bool BrowserEngineView::Busy() const {
    return backend_->busy;
}

QUrl BrowserEngineView::Address() const {
    return backend_->engine->Address();
}

void BrowserEngineView::RunScript(const QString& script,
                                  std::function<void(const QVariant&)> done) {
    backend_->engine->RunScript(script, std::move(done));
}

} // namespace qm::ui
