#pragma once

#include <vector>

namespace qm {

// The shapes of the image map editor, in pixels of the picture as the
// sketch shows it (its WIDTH and HEIGHT when the tag gives them).

enum class MapShapeKind { Rectangle, Circle, Polygon };

struct MapPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint&) const = default;
};

// The size the picture is shown at; empty while there is no picture.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PictureSize&) const = default;
};

// The current rectangle, or the current circle given by the square around
// it: X, Y are the top-left corner in both cases.
struct MapOutline {
    MapShapeKind kind = MapShapeKind::Rectangle; // Rectangle or Circle
    int x = 0;
    int y = 0;
    int width = 0;  // rectangle
    int height = 0; // rectangle
    int radius = 0; // circle
    // The extent on the picture: a circle's square is twice its radius wide.
    int ExtentWidth() const { return kind == MapShapeKind::Circle ? 2 * radius : width; }
    int ExtentHeight() const { return kind == MapShapeKind::Circle ? 2 * radius : height; }
    bool operator==(const MapOutline&) const = default;
};

// The polygon being drawn or finished. The points are kept without a
// closing copy of the first one: a closed polygon joins its last point to
// its first.
struct MapPolygon {
    std::vector<MapPoint> points;
    bool open = false;   // being drawn: clicks add points
    bool closed = false; // finished: it can become a zone
    bool operator==(const MapPolygon&) const = default;
};

// A polygon holds at most this many points; warnings start three before.
inline constexpr int kPolygonPointLimit = 62;
inline constexpr int kPolygonWarningFrom = 60;

} // namespace qm
