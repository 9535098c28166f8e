#pragma once

#include "dialogs/map/map_shapes.h"

#include <array>

namespace qm {

// The rules of drawing a rectangle or a circle on the sketch, moving and
// resizing it, and typing its coordinates, as pure functions of the
// picture's size. Everything is kept inside the picture.

// A rectangle dragged from `start` to `end`: the end is kept inside the
// picture and the rectangle normalised to a positive width and height.
MapOutline RectangleFromDrag(MapPoint start, MapPoint end, PictureSize picture);

// A circle dragged from `start` to `end`: the square around it starts at
// `start`, towards the end, with the smaller of the two extents as its side
// (nothing below 0); radius = side / 2 in whole pixels.
MapOutline CircleFromDrag(MapPoint start, MapPoint end, PictureSize picture);

// Where a press falls on the current outline: the edges within
// kEdgeGrabDistance pixels (a corner gives two), or inside it.
inline constexpr int kEdgeGrabDistance = 3;
enum OutlineEdge : unsigned {
    EdgeNone = 0,
    EdgeLeft = 1,
    EdgeTop = 2,
    EdgeRight = 4,
    EdgeBottom = 8
};
struct OutlineGrab {
    unsigned edges = EdgeNone;
    bool inside = false; // moves the outline when no edge is grabbed
    bool Any() const { return edges != EdgeNone || inside; }
};
OutlineGrab GrabOutline(const MapOutline& outline, MapPoint press);

// The outline moved by (dx, dy), kept inside the picture.
MapOutline MoveOutline(const MapOutline& outline, int dx, int dy, PictureSize picture);

// The outline with the grabbed edges dragged to `to`, kept inside the
// picture and normalised; a circle stays a circle, its side the smaller of
// the two extents.
MapOutline ResizeOutline(const MapOutline& outline, unsigned edges, MapPoint to,
                         PictureSize picture);

// The four coordinate boxes: X, Y, then width and height (rectangle) or the
// radius and 0 (circle).
using CoordinateBoxes = std::array<int, 4>;
CoordinateBoxes BoxesOf(const MapOutline& outline);

// Typed boxes applied to the outline: a negative value becomes 0; the
// extent is at most the picture's, and X and Y are at most the picture's
// size minus the extent, so the whole outline stays on the picture.
MapOutline ApplyBoxes(const MapOutline& outline, const CoordinateBoxes& boxes, PictureSize picture);

} // namespace qm
