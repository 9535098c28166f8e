#pragma once

#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

namespace qm::ui {

// The embedded browser engine (Chromium, through Qt WebEngine) as a view
// of the previews. Chromium lays pages out and runs their scripts in a
// process of its own, so no page, however large or busy, holds up the
// window; the engine's module (engine_backend.h) is loaded with the first
// view made, never at the program's start. Builds without Qt WebEngine
// have no such module: Create gives nothing and the callers keep to the
// program's own viewer.
//
// Pages are shown from their text with the document's own address as the
// base of their relative references (frames, style sheets, scripts,
// pictures), so no copy of the site is ever made; only pages too large to
// be handed over that way are read from a file. Script dialogs (alert,
// confirm, prompt) are not shown: a preview refreshed while the user types
// must never stop him with a box.
class BrowserEngineView : public QWidget {
    Q_OBJECT
  public:
    // The largest page handed to ShowHtml. The engine receives such a page
    // as one address, percent-encoded and parsed on the window's thread:
    // a 1 MB page held the window some 0.3 s (bench/window_bench live), and
    // past 2 MB encoded Chromium refuses it. Larger pages go by a file.
    static constexpr qsizetype kLargestInlinePageBytes = 128 * 1024;

    // Whether this build has the engine and it has not failed in this run.
    static bool Available();
    // A new view, or nullptr when the engine is not available.
    static BrowserEngineView* Create(QWidget* parent);
    // Called once in main(), before the application object: the switches
    // the engine will start with (the sandbox, software drawing).
    static void PrepareBeforeApplication();
    // The engine failed (its page process died): it is not used again in
    // this run.
    static void DeclareFailed();

    ~BrowserEngineView() override;

    // Shows the page `html` as if it were the file at `address`, whose
    // folder resolves its relative references. With `keepScroll` the view
    // returns to where it was scrolled once the page is in.
    void ShowHtml(const QString& html, const QUrl& address, bool keepScroll);
    // Shows a local file.
    void ShowFile(const QString& path, bool keepScroll);
    // Shows an empty page.
    void Clear();
    // A page is being loaded.
    bool Busy() const;
    // The address of the page shown (the base given to ShowHtml).
    QUrl Address() const;
    // Runs `script` in the page shown; `done` gets what it returns.
    void RunScript(const QString& script, std::function<void(const QVariant&)> done);

  Q_SIGNALS:
    void LoadFinished(bool ok);
    // The engine's page process ended abnormally.
    void EngineFailed();

  private:
    explicit BrowserEngineView(QWidget* parent);
    void RememberScroll(bool keepScroll);
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

} // namespace qm::ui
