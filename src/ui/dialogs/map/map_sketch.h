#pragma once

#include "dialogs/map/map_model.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace qm {
class Prompt;
}

namespace qm::ui {

// The picture of the image map editor with its zones outlined in red and
// the shape being drawn. The left button draws a rectangle or circle
// (dragging), moves or resizes the current outline (dragging inside it or
// within 3 pixels of an edge), or adds a polygon point; the right button
// asks for the pop-up menu. Every rule lives in the model: the sketch turns
// mouse positions into picture pixels and repaints.
class MapSketch : public QWidget {
    Q_OBJECT
  public:
    MapSketch(MapModel& model, Prompt& prompt, QWidget* parent = nullptr);

    // The picture as read for the model's picture size (a null image shows
    // an empty sketch of that size).
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    QSize sizeHint() const override;

  Q_SIGNALS:
    // The current outline or polygon changed: the coordinate boxes follow.
    void ShapeChanged();
    // The polygon's rubber line follows the pointer to this pixel.
    void RubberMoved(int x, int y);
    void MenuRequested(const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    enum class Drag { None, Draw, Move, Resize };
    MapPoint PixelAt(const QPoint& pos) const;
    void UpdateCursor(MapPoint at);

    MapModel& model_;
    Prompt& prompt_;
    QImage picture_;
    Drag drag_ = Drag::None;
    MapPoint dragStart_;
    MapOutline dragOutline_;
    unsigned dragEdges_ = EdgeNone;
    std::optional<MapPoint> rubber_;
};

} // namespace qm::ui
