/*
 * Draws the image map's picture, its zones in red and the shape being drawn with inverted dashes,
 * and turns mouse actions into edits of the MapModel it shares by reference with the dialog. The
 * widget is fixed to the model's picture size, so widget coordinates are picture pixels. A press
 * picks a drag mode (draw, move or resize the outline), moves update the model's outline, and a
 * release ends the drag. Polygon clicks go to ClickPolygon instead. Signals tell the dialog to
 * refresh its boxes (ShapeChanged), to show the rubber line's end (RubberMoved), and to open the
 * sketch menu (MenuRequested).
 */
#include "dialogs/map/map_sketch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qm::ui {

namespace {

// The size of an empty sketch, so that the dialog keeps its shape before a
// picture is chosen.
constexpr QSize kEmptySketch(240, 180);

// The outline's position plus its extents give the bounding rectangle. A circle is drawn as the
// ellipse in that rectangle.
QRect OutlineRect(const MapOutline& o) {
    return QRect(o.x, o.y, o.ExtentWidth(), o.ExtentHeight());
}

void DrawShape(QPainter& painter, const ZoneShape& shape) {
    switch (shape.kind) {
    case MapShapeKind::Rectangle:
        painter.drawRect(OutlineRect(shape.outline));
        break;
    case MapShapeKind::Circle:
        painter.drawEllipse(OutlineRect(shape.outline));
        break;
    case MapShapeKind::Polygon: {
        QPolygon polygon;
        for (const MapPoint& p : shape.points)
            polygon << QPoint(p.x, p.y);
        painter.drawPolygon(polygon);
        break;
    }
    }
}

} // namespace

MapSketch::MapSketch(MapModel& model, Prompt& prompt, QWidget* parent)
    : QWidget(parent), model_(model), prompt_(prompt) {
    setObjectName(QStringLiteral("Sketch"));
    // Tracking is on so moves with no button pressed arrive, for the cursor shape and the
    // polygon's rubber line.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetPicture({});
}

void MapSketch::SetPicture(const QImage& picture) {
    picture_ = picture;
    const PictureSize size = model_.picture;
    // The size comes from the model's picture size, not from the image, so LoadPicture sets the
    // model first. An empty size gives 240 by 180.
    setFixedSize(size.Empty() ? kEmptySketch : QSize(size.width, size.height));
    update();
}

QSize MapSketch::sizeHint() const {
    return size();
}

MapPoint MapSketch::PixelAt(const QPoint& pos) const {
    // No scaling is needed, because the widget has exactly the picture's size.
    return {pos.x(), pos.y()};
}

void MapSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!picture_.isNull())
        painter.drawImage(QPoint(0, 0), picture_);
    // With no picture size, neither zones nor the shape being drawn are shown, even if zone texts
    // exist.
    if (model_.picture.Empty())
        return;
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    for (const std::string& zone : model_.zones)
        if (const auto shape = ReadZoneShape(zone))
            DrawShape(painter, *shape);

    // What is being drawn is shown inverted, so it stands out on any picture.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // A rectangle or circle outline is drawn in place of any polygon. An open polygon is extended
    // to the rubber point.
    if (model_.outline) {
        DrawShape(painter, model_.CurrentShape());
    } else if (!model_.polygon.points.empty()) {
        QPolygon line;
        for (const MapPoint& p : model_.polygon.points)
            line << QPoint(p.x, p.y);
        if (model_.polygon.closed) {
            painter.drawPolygon(line);
        } else {
            if (rubber_)
                line << QPoint(rubber_->x, rubber_->y);
            painter.drawPolyline(line);
        }
    }
}

void MapSketch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The right button only asks for the menu, at a screen position, and leaves the drag mode
        // unchanged.
        Q_EMIT MenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || model_.picture.Empty())
        return;
    const MapPoint at = PixelAt(event->position().toPoint());
    if (model_.shapeKind == MapShapeKind::Polygon) {
        // Each left click on a polygon goes to ClickPolygon. The rubber point is dropped until the
        // next move sets it again.
        ClickPolygon(model_, at, prompt_);
        rubber_.reset();
        Q_EMIT ShapeChanged();
        update();
        return;
    }
    dragStart_ = at;
    drag_ = Drag::Draw;
    // Pressing on an outline of the current kind moves it when inside and resizes it on its edges.
    // A copy of the outline is kept so the drag is measured from its start, not added up move by
    // move.
    if (model_.outline && model_.outline->kind == model_.shapeKind) {
        const OutlineGrab grab = GrabOutline(*model_.outline, at);
        if (grab.Any()) {
            drag_ = grab.inside ? Drag::Move : Drag::Resize;
            dragEdges_ = grab.edges;
            dragOutline_ = *model_.outline;
        }
    }
    if (drag_ == Drag::Draw)
        model_.polygon = {};
}

void MapSketch::mouseMoveEvent(QMouseEvent* event) {
    const MapPoint at = PixelAt(event->position().toPoint());
    switch (drag_) {
    case Drag::None:
        UpdateCursor(at);
        // The rubber line follows the mouse only while a polygon is open and has at least one
        // point.
        if (model_.polygon.open && !model_.polygon.points.empty()) {
            rubber_ = at;
            Q_EMIT RubberMoved(at.x, at.y);
            update();
        }
        return;
    case Drag::Draw:
        // Each move rebuilds the outline from the press point and the current point, using the
        // picture size.
        model_.SetOutline(model_.shapeKind == MapShapeKind::Circle
                              ? CircleFromDrag(dragStart_, at, model_.picture)
                              : RectangleFromDrag(dragStart_, at, model_.picture));
        break;
    case Drag::Move:
        model_.SetOutline(
            MoveOutline(dragOutline_, at.x - dragStart_.x, at.y - dragStart_.y, model_.picture));
        break;
    case Drag::Resize:
        model_.SetOutline(ResizeOutline(dragOutline_, dragEdges_, at, model_.picture));
        break;
    }
    Q_EMIT ShapeChanged();
    update();
}

void MapSketch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || drag_ == Drag::None)
        return;
    // A click that drew nothing leaves no outline behind.
    if (drag_ == Drag::Draw && model_.outline &&
        (model_.outline->ExtentWidth() == 0 || model_.outline->ExtentHeight() == 0))
        model_.outline.reset();
    // The dialog is told when no outline remains, so the boxes are refreshed from the model.
    if (drag_ == Drag::Draw && !model_.outline)
        Q_EMIT ShapeChanged();
    drag_ = Drag::None;
    update();
}

void MapSketch::UpdateCursor(MapPoint at) {
    Qt::CursorShape shape = Qt::CrossCursor;
    if (model_.outline && model_.shapeKind != MapShapeKind::Polygon) {
        const OutlineGrab grab = GrabOutline(*model_.outline, at);
        const bool horizontal = grab.edges & (EdgeLeft | EdgeRight);
        const bool vertical = grab.edges & (EdgeTop | EdgeBottom);
        if (horizontal && vertical)
            shape = ((grab.edges & EdgeLeft) != 0) == ((grab.edges & EdgeTop) != 0)
                        ? Qt::SizeFDiagCursor
                        : Qt::SizeBDiagCursor;
        else if (horizontal)
            shape = Qt::SizeHorCursor;
        else if (vertical)
            shape = Qt::SizeVerCursor;
        else if (grab.inside)
            shape = Qt::SizeAllCursor;
    }
    setCursor(shape);
}

} // namespace qm::ui
