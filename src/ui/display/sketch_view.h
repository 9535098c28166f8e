#pragma once

#include <QWidget>

namespace qm::ui {

class BrowserEngineView;
class PageRenderer;

// The preview page ("Esquisse") of the style sheet and applet dialogs: a
// page file shown in the embedded browser engine when the user chose it as
// the internal viewer and it is available, else in the program's own viewer.
class SketchView : public QWidget {
    Q_OBJECT
  public:
    SketchView(bool engine, QWidget* parent = nullptr);

    // Exactly one of the two is set.
    PageRenderer* OwnViewer() const { return own_; }
    BrowserEngineView* Engine() const { return engine_; }

    // False when the own viewer cannot read the file (the engine loads on
    // its own time and reports nothing here).
    bool ShowFile(const QString& path);
    void Clear();

  private:
    PageRenderer* own_ = nullptr;
    BrowserEngineView* engine_ = nullptr;
};

} // namespace qm::ui
