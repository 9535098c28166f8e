#pragma once

#include "dialogs/frames/frame_tree.h"

#include <QWidget>

namespace qm::ui {

// The frameset designer's sketch: the page cut into its frames, each showing
// its share (and its name once it has one), the current frame highlighted.
// Clicking a frame makes it current, dragging a splitter moves it, the right
// button asks for the pop-up menu over the frame it makes current. The tree
// follows the widget's size; every rule lives in the core
// (dialogs/frames/frame_tree.h, frame_sketch.h).
class FrameSketch : public QWidget {
    Q_OBJECT
  public:
    explicit FrameSketch(FrameTree& tree, QWidget* parent = nullptr);

    // The rectangle of a node in widget coordinates.
    QRect NodeRect(const FrameNode& node) const;

    QSize sizeHint() const override { return {520, 360}; }
    QSize minimumSizeHint() const override { return {200, 140}; }

  Q_SIGNALS:
    void CurrentChanged();
    void MenuRequested(const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void PaintNode(class QPainter& painter, const FrameNode& node) const;
    void UpdateCursor(const QPoint& at);

    FrameTree& tree_;
    FrameNode* dragged_ = nullptr; // the split whose splitter is being dragged
    QPoint dragFrom_;
};

} // namespace qm::ui
