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

class PageRenderer;

// The internal preview panel (BrowserPnl) at the bottom of the main window:
// a title strip (Panel5) with the resize grip, the refresh button, the size
// label and the minimise and maximise buttons, above the area (HTMLPnl) in
// which the own viewer (HTML1) is laid out at the chosen size.
class PreviewPanel : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewPanel(QWidget* parent = nullptr);

    PageRenderer* Viewer() const { return HTML1; }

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

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    PanelHeightLimits Limits() const;
    // Drags the panel's height with the grip; true when the event was used.
    bool DragGrip(const QMouseEvent& mouse);

    PageRenderer* HTML1 = nullptr;
    QList<QAction*> sizeItems_;
    int resolution_ = 3;
    int rememberedHeight_ = 0; // before maximising; 0 when not maximised
    int dragStartY_ = 0;
    int dragStartHeight_ = 0;
    bool dragging_ = false;
};

} // namespace qm::ui
