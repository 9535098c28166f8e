#pragma once

#include "preview/preview_layout.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QMouseEvent;
class QMenu;
class QToolButton;

namespace qm::ui {

class BrowserEngineView;
class PageRenderer;

// The internal preview panel (BrowserPnl) at the bottom of the main window:
// a title strip (Panel5) with the resize grip, the refresh button, the size
// label and the minimise and maximise buttons, above the area (HTMLPnl) in
// which the viewer is laid out at the chosen size: the own viewer (HTML1)
// or the embedded browser engine, made the first time it is chosen.
class PreviewPanel : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewPanel(QWidget* parent = nullptr);

    PageRenderer* Viewer() const { return HTML1; }
    // The engine's view; null until the engine was first chosen.
    BrowserEngineView* Engine() const { return engine_; }
    // Shows the engine (made now if need be) or the own viewer in the area,
    // clearing the one put away. False when the engine was asked for but is
    // not available: the own viewer is then shown.
    bool UseEngine(bool engine);
    bool UsingEngine() const { return usingEngine_; }
    // The engine failed: its view is put away for good (deleted once the
    // event that told of the failure is over) and the own viewer shown.
    void DropEngine();
    // The viewer in use.
    QWidget* CurrentViewer() const;

    // The panel's height, title strip included.
    int PanelHeight() const { return height(); }
    void SetPanelHeight(int height);
    // The smallest panel: the title strip alone.
    int MinimumPanelHeight() const;
    // The room the main window leaves; set by the owner.
    std::function<int()> maximumHeight;

    // 0-3: 640x480, 800x600, 1024x768, Maximum.
    void SetPreviewSize(int resolution);
    int PreviewSize() const { return resolution_; }
    void LayoutViewer();
    // A line under the title strip about the page shown (hidden when empty).
    void SetNote(const QString& note);
    QString Note() const;

    // --- Commands, named as the form calls them ----------------------------
    void MinBtnClick();
    void MaxBtnClick();
    bool Maximised() const { return rememberedHeight_ > 0; }

    QToolButton* RefreshBtn = nullptr;
    QToolButton* MinBtn = nullptr;
    QToolButton* MaxBtn = nullptr;
    QLabel* LblRes = nullptr;
    QLabel* Image2 = nullptr; // the resize grip
    QLabel* LblNote = nullptr;
    QMenu* PopupMenu6 = nullptr;
    QWidget* Panel5 = nullptr;
    QWidget* HTMLPnl = nullptr;

  Q_SIGNALS:
    void RefreshRequested();
    // The user chose a size from PopupMenu6.
    void PreviewSizeChosen(int resolution);
    // The panel's height changed through the grip or the buttons.
    void PanelHeightChanged(int height);
    // The engine's page process ended abnormally.
    void EngineFailed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    PanelHeightLimits Limits() const;
    // Drags the panel's height with the grip; true when the event was used.
    bool DragGrip(const QMouseEvent& mouse);

    PageRenderer* HTML1 = nullptr;
    BrowserEngineView* engine_ = nullptr;
    bool usingEngine_ = false;
    QList<QAction*> sizeItems_;
    int resolution_ = 3;
    int rememberedHeight_ = 0; // before maximising; 0 when not maximised
    int dragStartY_ = 0;
    int dragStartHeight_ = 0;
    bool dragging_ = false;
};

} // namespace qm::ui
