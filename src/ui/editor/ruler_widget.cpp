/*
 * Draws a ruler with ticks and two markers, a first indent and a right indent, and turns a drag of
 * either marker into new margins. wanted_ keeps the margins last set or dragged. Every resize
 * places the markers again from wanted_ through PlaceMarkers, so the placed margins_ can differ
 * from wanted_ while the widget is narrow. MarginsChanged is sent when placement changes the
 * margins and after every finished drag.
 */
#include "editor/ruler_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace qm {

RulerWidget::RulerWidget(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(sizeHint().height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize RulerWidget::sizeHint() const {
    return {400, 22};
}

void RulerWidget::Place(const Margins& stored) {
    const MarkerPlacement placement = PlaceMarkers(stored, Geometry());
    firstIndLeft_ = placement.firstIndLeft;
    rightIndLeft_ = placement.rightIndLeft;
    const bool changed =
        placement.margins.left != margins_.left || placement.margins.right != margins_.right;
    margins_ = placement.margins;
    update();
    if (changed)
        Q_EMIT MarginsChanged(margins_.left, margins_.right);
}

void RulerWidget::SetMargins(const Margins& stored) {
    wanted_ = stored;
    Place(stored);
}

void RulerWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Place(wanted_);
}

RulerWidget::Marker RulerWidget::MarkerAt(int x) const {
    // Each marker covers the half-open range from its left edge over kMarkerWidth pixels; where
    // the two ranges overlap, the first indent is found first.
    if (x >= firstIndLeft_ && x < firstIndLeft_ + kMarkerWidth)
        return Marker::FirstInd;
    if (x >= rightIndLeft_ && x < rightIndLeft_ + kMarkerWidth)
        return Marker::RightInd;
    return Marker::None;
}

void RulerWidget::mousePressEvent(QMouseEvent* e) {
    const int x = static_cast<int>(e->position().x());
    dragged_ = e->button() == Qt::LeftButton ? MarkerAt(x) : Marker::None;
    // The offset keeps the pointer where it grabbed the marker: a marker at 100 pressed at 104
    // gives an offset of 4, and a move to 120 then proposes 116.
    grabOffset_ = x - (dragged_ == Marker::FirstInd ? firstIndLeft_ : rightIndLeft_);
}

void RulerWidget::mouseMoveEvent(QMouseEvent* e) {
    if (dragged_ == Marker::None)
        return;
    const int proposed = static_cast<int>(e->position().x()) - grabOffset_;
    // During a drag only the marker positions change; margins_ and the signal wait until the
    // release.
    if (dragged_ == Marker::FirstInd)
        firstIndLeft_ = DragFirstInd(proposed, rightIndLeft_);
    else
        rightIndLeft_ = DragRightInd(proposed, firstIndLeft_);
    update();
}

void RulerWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (dragged_ == Marker::None || e->button() != Qt::LeftButton)
        return;
    // Takes the release position as the last move before the marker is clamped and turned into a
    // margin.
    mouseMoveEvent(e);
    const RulerGeometry geometry = Geometry();
    if (dragged_ == Marker::FirstInd) {
        firstIndLeft_ = ClampMarker(firstIndLeft_, geometry);
        margins_.left = MarginFromMarker(firstIndLeft_, geometry);
    } else {
        rightIndLeft_ = ClampMarker(rightIndLeft_, geometry);
        margins_.right = MarginFromMarker(rightIndLeft_, geometry);
    }
    dragged_ = Marker::None;
    // The dragged margins become the wanted ones, so later resizes place the markers from them.
    wanted_ = margins_;
    update();
    Q_EMIT MarginsChanged(margins_.left, margins_.right);
}

void RulerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(0, bottom, width(), bottom);
    for (int x = 0; x < width(); x += 10) {
        // A tick every 10 pixels, longer at each multiple of 50: x = 50 gets 6 pixels and x = 60
        // gets 3.
        const int tick = x % 50 == 0 ? 6 : 3;
        painter.drawLine(x, bottom - tick, x, bottom);
    }
    // Each marker is a small triangle pointing down at its margin.
    auto drawMarker = [&](int left) {
        const QPolygon shape({QPoint(left, 2), QPoint(left + kMarkerWidth - 1, 2),
                              QPoint(left + kMarkerWidth / 2, bottom - 2)});
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawPolygon(shape);
    };
    drawMarker(firstIndLeft_);
    drawMarker(rightIndLeft_);
}

} // namespace qm
