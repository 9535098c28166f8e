#include "display/browser_engine_view.h"

#include "preview/engine_options.h"
#include "preview/preview_files.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#ifdef QUILLMARK_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>
#endif

namespace qm::ui {

namespace {

bool engineFailed = false;

} // namespace

void BrowserEngineView::DeclareFailed() {
    engineFailed = true;
}

#ifdef QUILLMARK_HAVE_WEBENGINE

namespace {

// A page that shows no script dialog: the preview refreshes while the user
// types, and a box popping up then would take the keyboard from him.
class QuietPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
};

// One profile for every preview, kept in memory only: the previews leave
// no cache, cookies or history on disk.
QWebEngineProfile* PreviewProfile() {
    static QWebEngineProfile* profile = [] {
        auto* made = new QWebEngineProfile(QCoreApplication::instance());
        made->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        made->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QWebEngineSettings* settings = made->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        return made;
    }();
    return profile;
}

} // namespace

struct BrowserEngineView::Backend {
    QWebEngineView* view = nullptr;
    QuietPage* page = nullptr;
    QPointF scrollToRestore;
    bool restoreScroll = false;
    bool busy = false;
};

bool BrowserEngineView::Available() {
    return !engineFailed;
}

BrowserEngineView* BrowserEngineView::Create(QWidget* parent) {
    return Available() ? new BrowserEngineView(parent) : nullptr;
}

void BrowserEngineView::PrepareBeforeApplication() {
    // The engine shares its drawing context with the window's.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const bool software = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") ||
                          qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software");
    const EngineSwitches switches = ChooseEngineSwitches(
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(), geteuid() == 0, software);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(switches.flags));
    if (!switches.logNote.empty())
        qInfo("%s", switches.logNote.c_str());
}

BrowserEngineView::BrowserEngineView(QWidget* parent)
    : QWidget(parent), backend_(std::make_unique<Backend>()) {
    setObjectName(QStringLiteral("EngineView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    backend_->view = new QWebEngineView(this);
    backend_->page = new QuietPage(PreviewProfile(), backend_->view);
    backend_->view->setPage(backend_->page);
    // The document keeps the keyboard; the preview takes it only when clicked.
    backend_->view->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(backend_->view);
    connect(backend_->page, &QWebEnginePage::loadStarted, this, [this] { backend_->busy = true; });
    connect(backend_->page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        backend_->busy = false;
        if (backend_->restoreScroll) {
            backend_->restoreScroll = false;
            const QPointF to = backend_->scrollToRestore;
            backend_->page->runJavaScript(
                QStringLiteral("window.scrollTo(%1, %2);").arg(to.x()).arg(to.y()));
        }
        Q_EMIT LoadFinished(ok);
    });
    connect(backend_->page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                backend_->busy = false;
                if (status != QWebEnginePage::NormalTerminationStatus)
                    Q_EMIT EngineFailed();
            });
}

BrowserEngineView::~BrowserEngineView() = default;

void BrowserEngineView::RememberScroll(bool keepScroll) {
    // Read from the page as it stands: the position of the last refresh
    // still holds when the new page has not arrived yet.
    if (keepScroll && !backend_->restoreScroll)
        backend_->scrollToRestore = backend_->page->scrollPosition();
    backend_->restoreScroll = keepScroll;
}

void BrowserEngineView::ShowHtml(const QString& html, const QUrl& address, bool keepScroll) {
    RememberScroll(keepScroll);
    backend_->busy = true;
    backend_->page->setHtml(html, address);
}

void BrowserEngineView::ShowFile(const QString& path, bool keepScroll) {
    RememberScroll(keepScroll);
    backend_->busy = true;
    backend_->page->load(QUrl::fromLocalFile(path));
}

void BrowserEngineView::Clear() {
    backend_->restoreScroll = false;
    backend_->page->setHtml(QString::fromLatin1(kBlankPreviewPage));
}

bool BrowserEngineView::Busy() const {
    return backend_->busy;
}

QUrl BrowserEngineView::Address() const {
    return backend_->page->url();
}

void BrowserEngineView::RunScript(const QString& script,
                                  std::function<void(const QVariant&)> done) {
    backend_->page->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
        if (done)
            done(result);
    });
}

#else // no engine in this build

struct BrowserEngineView::Backend {};

bool BrowserEngineView::Available() {
    return false;
}

BrowserEngineView* BrowserEngineView::Create(QWidget*) {
    return nullptr;
}

void BrowserEngineView::PrepareBeforeApplication() {}

BrowserEngineView::BrowserEngineView(QWidget* parent) : QWidget(parent) {}

BrowserEngineView::~BrowserEngineView() = default;

void BrowserEngineView::RememberScroll(bool) {}
void BrowserEngineView::ShowHtml(const QString&, const QUrl&, bool) {}
void BrowserEngineView::ShowFile(const QString&, bool) {}
void BrowserEngineView::Clear() {}
bool BrowserEngineView::Busy() const {
    return false;
}
QUrl BrowserEngineView::Address() const {
    return {};
}
void BrowserEngineView::RunScript(const QString&, std::function<void(const QVariant&)> done) {
    if (done)
        done(QVariant());
}

#endif

} // namespace qm::ui
