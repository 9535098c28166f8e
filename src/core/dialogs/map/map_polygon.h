#pragma once

#include "dialogs/map/map_shapes.h"

#include <optional>

namespace qm {

// Drawing a polygon click by click. Each click adds a point; from the
// fourth point on, a new segment that crosses an earlier one closes the
// polygon at the crossing.

enum class PolygonClick {
    Added,      // the point was added
    NearlyFull, // added as the 60th, 61st or 62nd point: message 43
    Closed,     // the new segment crossed an earlier one: the polygon is finished
    Erased,     // a 63rd point: the polygon is erased and drawing stops
};

// A left click at `point`. A finished polygon is erased first and the
// click starts a new one. On a crossing, the crossing point (truncated to
// whole pixels) becomes the first point, the points before the crossed
// segment are dropped, and drawing stops.
PolygonClick AddPolygonPoint(MapPolygon& polygon, MapPoint point);

// Where segment a-b crosses segment c-d (ends included), truncated to whole
// pixels; nothing for segments that do not meet or run parallel.
std::optional<MapPoint> SegmentCrossing(MapPoint a, MapPoint b, MapPoint c, MapPoint d);

} // namespace qm
