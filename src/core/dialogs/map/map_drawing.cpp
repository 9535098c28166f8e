/*
 * Each entry point first clamps its points into the picture with InsidePicture. Rectangles are
 * normalised through RectangleFromDrag, which ResizeOutline reuses. Circles are always built
 * through CircleIn, so the radius is half the smaller side of their square. Moving and typed boxes
 * use the outline's extents to keep its far edges on the picture.
 */
#include "dialogs/map/map_drawing.h"

#include <algorithm>
#include <cstdlib>

namespace qm {

namespace {

// A negative picture size counts as 0, which keeps the clamp's upper bound at or above its lower
// bound, as std::clamp requires.
MapPoint InsidePicture(MapPoint p, PictureSize picture) {
    return {std::clamp(p.x, 0, std::max(0, picture.width)),
            std::clamp(p.y, 0, std::max(0, picture.height))};
}

// A circle whose square is the largest inside the box from (x, y) of the
// given extents, anchored at (x, y).
MapOutline CircleIn(int x, int y, int width, int height) {
    // Width and height stay 0 for a circle; only the radius carries its size. With extents 9 and
    // 12 the radius is 4, since the division is integer; a negative extent gives 0.
    MapOutline circle{MapShapeKind::Circle,
                      std::max(0, x),
                      std::max(0, y),
                      0,
                      0,
                      std::max(0, std::min(width, height)) / 2};
    return circle;
}

} // namespace

MapOutline RectangleFromDrag(MapPoint start, MapPoint end, PictureSize picture) {
    start = InsidePicture(start, picture);
    end = InsidePicture(end, picture);
    // Example: a drag from (50,40) to (10,70) gives x 10, y 40, width 40, height 30.
    return {MapShapeKind::Rectangle,   std::min(start.x, end.x),  std::min(start.y, end.y),
            std::abs(end.x - start.x), std::abs(end.y - start.y), 0};
}

MapOutline CircleFromDrag(MapPoint start, MapPoint end, PictureSize picture) {
    start = InsidePicture(start, picture);
    end = InsidePicture(end, picture);
    // The square goes towards the end point: from start (100,100) to end (70,160), side =
    // min(30,60) = 30, x = 70, y = 100, radius 15.
    const int side = std::min(std::abs(end.x - start.x), std::abs(end.y - start.y));
    const int x = end.x < start.x ? start.x - side : start.x;
    const int y = end.y < start.y ? start.y - side : start.y;
    return CircleIn(x, y, side, side);
}

OutlineGrab GrabOutline(const MapOutline& o, MapPoint p) {
    const int right = o.x + o.ExtentWidth();
    const int bottom = o.y + o.ExtentHeight();
    const int d = kEdgeGrabDistance;
    OutlineGrab grab;
    // The press must fall within the outline's box grown by d on every side; otherwise the grab is
    // empty and Any() is false.
    const bool withinX = p.x >= o.x - d && p.x <= right + d;
    const bool withinY = p.y >= o.y - d && p.y <= bottom + d;
    if (!withinX || !withinY)
        return grab;
    // Left is tested before right, so on an outline narrower than 2d a press near both edges grabs
    // the left one; top wins over bottom the same way.
    if (std::abs(p.x - o.x) <= d)
        grab.edges |= EdgeLeft;
    else if (std::abs(p.x - right) <= d)
        grab.edges |= EdgeRight;
    if (std::abs(p.y - o.y) <= d)
        grab.edges |= EdgeTop;
    else if (std::abs(p.y - bottom) <= d)
        grab.edges |= EdgeBottom;
    // A press near any edge resizes rather than moves.
    grab.inside = grab.edges == EdgeNone;
    return grab;
}

MapOutline MoveOutline(const MapOutline& o, int dx, int dy, PictureSize picture) {
    MapOutline moved = o;
    // The upper bound is the picture size minus the extent; an outline larger than the picture
    // gets bound 0 and is pinned at the origin.
    moved.x = std::clamp(o.x + dx, 0, std::max(0, picture.width - o.ExtentWidth()));
    moved.y = std::clamp(o.y + dy, 0, std::max(0, picture.height - o.ExtentHeight()));
    return moved;
}

MapOutline ResizeOutline(const MapOutline& o, unsigned edges, MapPoint to, PictureSize picture) {
    // Only the grabbed sides move; the others keep their current place. Dragging the left side
    // past the right one is turned back into a positive box by RectangleFromDrag.
    to = InsidePicture(to, picture);
    int left = o.x, top = o.y;
    int right = o.x + o.ExtentWidth(), bottom = o.y + o.ExtentHeight();
    if (edges & EdgeLeft)
        left = to.x;
    if (edges & EdgeRight)
        right = to.x;
    if (edges & EdgeTop)
        top = to.y;
    if (edges & EdgeBottom)
        bottom = to.y;
    const MapOutline box = RectangleFromDrag({left, top}, {right, bottom}, picture);
    if (o.kind == MapShapeKind::Rectangle)
        return box;
    // The circle keeps the corner opposite the grabbed edges.
    const int side = std::min(box.width, box.height) / 2 * 2;
    // A grabbed left or top side pushes the square to the box's right or bottom: box x 10, width
    // 25, side 24 gives x 11.
    const int x = (edges & EdgeLeft) ? box.x + box.width - side : box.x;
    const int y = (edges & EdgeTop) ? box.y + box.height - side : box.y;
    return CircleIn(x, y, side, side);
}

// A circle reports its radius in the third box and 0 in the fourth.
CoordinateBoxes BoxesOf(const MapOutline& o) {
    if (o.kind == MapShapeKind::Circle)
        return {o.x, o.y, o.radius, 0};
    return {o.x, o.y, o.width, o.height};
}

MapOutline ApplyBoxes(const MapOutline& o, const CoordinateBoxes& boxes, PictureSize picture) {
    MapOutline result = o;
    const auto positive = [](int v) { return std::max(0, v); };
    if (o.kind == MapShapeKind::Circle) {
        // The radius is capped at half the picture's smaller side so the circle's square fits;
        // when the picture is Empty(), no cap is applied.
        result.radius = positive(boxes[2]);
        if (!picture.Empty())
            result.radius = std::min(result.radius, std::min(picture.width, picture.height) / 2);
    } else {
        result.width = positive(boxes[2]);
        result.height = positive(boxes[3]);
        if (!picture.Empty()) {
            result.width = std::min(result.width, picture.width);
            result.height = std::min(result.height, picture.height);
        }
    }
    result.x = positive(boxes[0]);
    result.y = positive(boxes[1]);
    if (!picture.Empty()) {
        // The position is capped after the size, using the new extents: with picture width 200,
        // width 50 and typed X 180, X becomes 150.
        result.x = std::min(result.x, picture.width - result.ExtentWidth());
        result.y = std::min(result.y, picture.height - result.ExtentHeight());
    }
    return result;
}

} // namespace qm
