// The browser engine module: Chromium through Qt WebEngine behind the
// program's EngineBackend interface, loaded on first use.

#include "display/engine_backend.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

// Qt's own functions for the drawing context every window shares; Qt
// WebEngine reads it when it starts.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace qm::ui {

namespace {

// Qt WebEngine needs the drawing context that windows share. A program
// that links it gets one as it starts; this module, loaded later, makes it
// before the first view (the cost the program's start no longer pays).
void EnsureSharedDrawingContext() {
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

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

class WebEngineBackend : public QWidget, public EngineBackend {
  public:
    WebEngineBackend(QWidget* parent, EngineEvents events) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        view_ = new QWebEngineView(this);
        page_ = new QuietPage(PreviewProfile(), view_);
        view_->setPage(page_);
        // The document keeps the keyboard; the preview takes it only when clicked.
        view_->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(view_);
        QObject::connect(page_, &QWebEnginePage::loadStarted, this, [events] {
            if (events.loadStarted)
                events.loadStarted();
        });
        QObject::connect(page_, &QWebEnginePage::loadFinished, this, [events](bool ok) {
            if (events.loadFinished)
                events.loadFinished(ok);
        });
        QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                         [events](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                             if (status != QWebEnginePage::NormalTerminationStatus && events.failed)
                                 events.failed();
                         });
    }

    QWidget* Widget() override { return this; }
    void ShowHtml(const QString& html, const QUrl& address) override {
        page_->setHtml(html, address);
    }
    void ShowFile(const QString& path) override { page_->load(QUrl::fromLocalFile(path)); }
    QPointF ScrollPosition() const override { return page_->scrollPosition(); }
    QUrl Address() const override { return page_->url(); }
    void RunScript(const QString& script, std::function<void(const QVariant&)> done) override {
        page_->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
            if (done)
                done(result);
        });
    }

  private:
    QWebEngineView* view_ = nullptr;
    QuietPage* page_ = nullptr;
};

} // namespace

} // namespace qm::ui

extern "C" Q_DECL_EXPORT qm::ui::EngineBackend* QuillmarkCreateEngine(QWidget* parent,
                                                                      qm::ui::EngineEvents events) {
    qm::ui::EnsureSharedDrawingContext();
    return new qm::ui::WebEngineBackend(parent, std::move(events));
}
