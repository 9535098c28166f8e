#pragma once

#include "editor/ruler.h"

#include <QWidget>

namespace qm {

// The ruler above the documents with its two markers: `FirstInd` (the left
// margin) and `RightInd` (the right margin). Dragging a marker keeps the
// 38-pixel gap to the other one; on release the marker is kept on the ruler
// and the new margins are announced. At start and on every resize the
// markers are placed from the stored margins.
class RulerWidget : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kMarkerWidth = 10;

    explicit RulerWidget(QWidget* parent = nullptr);

    // Places the markers from stored margins (as at start-up); the margins
    // are then recomputed from the placed markers.
    void SetMargins(const Margins& stored);
    Margins CurrentMargins() const { return margins_; }
    // The margins the user chose (or that were stored): a narrow window
    // clamps the markers, and a wider one gives these back.
    Margins WantedMargins() const { return wanted_; }

    int FirstIndLeft() const { return firstIndLeft_; }
    int RightIndLeft() const { return rightIndLeft_; }

    QSize sizeHint() const override;

  Q_SIGNALS:
    void MarginsChanged(int left, int right);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    enum class Marker { None, FirstInd, RightInd };

    RulerGeometry Geometry() const { return {kMarkerWidth, width()}; }
    Marker MarkerAt(int x) const;
    void Place(const Margins& stored);

    Margins margins_;
    Margins wanted_;
    int firstIndLeft_ = 0;
    int rightIndLeft_ = 0;
    Marker dragged_ = Marker::None;
    int grabOffset_ = 0;
};

} // namespace qm
