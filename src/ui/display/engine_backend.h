#pragma once

#include <QPointF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

namespace qm::ui {

// What the browser engine module (Chromium through Qt WebEngine, built as a
// separate library) gives the program. The module is loaded only when a
// preview first needs the engine: linked into the program, Qt WebEngine
// would cost every start some 90 ms of loading and drawing set-up. The
// interface is header-only, so the module needs nothing from the program.
class EngineBackend {
  public:
    virtual ~EngineBackend() = default;
    // The view, owned by the parent given at creation.
    virtual QWidget* Widget() = 0;
    virtual void ShowHtml(const QString& html, const QUrl& address) = 0;
    virtual void ShowFile(const QString& path) = 0;
    virtual QPointF ScrollPosition() const = 0;
    virtual QUrl Address() const = 0;
    virtual void RunScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
};

// What the view hears from the engine.
struct EngineEvents {
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    std::function<void()> failed; // the page process ended abnormally
};

// The module's one entry point, found by this name.
inline constexpr const char* kEngineEntryPoint = "QuillmarkCreateEngine";
using CreateEngineFunction = EngineBackend* (*)(QWidget* parent, EngineEvents events);

} // namespace qm::ui
