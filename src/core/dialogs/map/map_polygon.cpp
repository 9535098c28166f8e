/*
 * AddPolygonPoint grows a MapPolygon one click at a time. It tests the new segment, from the last
 * point to the click, against the earlier segments with SegmentCrossing. The nearest crossing
 * closes the polygon, and reaching the point limit erases it. The polygon's open and closed flags
 * carry the drawing state between clicks.
 */
#include "dialogs/map/map_polygon.h"

#include <cmath>

namespace qm {

std::optional<MapPoint> SegmentCrossing(MapPoint a, MapPoint b, MapPoint c, MapPoint d) {
    // long long keeps the cross products of int differences from overflowing.
    const long long rx = b.x - a.x, ry = b.y - a.y;
    const long long sx = d.x - c.x, sy = d.y - c.y;
    // A zero cross product means parallel or collinear segments; even overlapping collinear ones
    // report no crossing.
    const long long denominator = rx * sy - ry * sx;
    if (denominator == 0)
        return std::nullopt;
    const long long qx = c.x - a.x, qy = c.y - a.y;
    // Both positions are kept scaled by the denominator so the range test needs no division; the
    // sign flip below makes that denominator positive.
    long long t = qx * sy - qy * sx; // position on a-b, times the denominator
    long long u = qx * ry - qy * rx; // position on c-d, times the denominator
    long long den = denominator;
    if (den < 0) {
        den = -den;
        t = -t;
        u = -u;
    }
    // Positions at 0 or den count, so touching at an end is a crossing.
    if (t < 0 || t > den || u < 0 || u > den)
        return std::nullopt;
    const double f = static_cast<double>(t) / static_cast<double>(den);
    // Example: a(0,0), b(10,10), c(0,10), d(10,0) give den 200, t 100 and u 100 after the flip, so
    // f = 0.5 and the result is (5,5).
    return MapPoint{static_cast<int>(std::trunc(a.x + f * static_cast<double>(rx))),
                    static_cast<int>(std::trunc(a.y + f * static_cast<double>(ry)))};
}

PolygonClick AddPolygonPoint(MapPolygon& polygon, MapPoint point) {
    // Any polygon that is not open, finished or fresh, becomes an empty open one.
    if (!polygon.open)
        polygon = MapPolygon{{}, true, false};
    auto& points = polygon.points;
    const std::size_t n = points.size();
    if (n >= 3) {
        // The new segment starts at the last point; of the earlier segments
        // that it crosses, the one it meets first closes the polygon.
        const MapPoint from = points.back();
        std::optional<MapPoint> nearest;
        std::size_t crossed = 0;
        long long nearestDistance = 0;
        // The last segment is skipped: it shares its end with the new segment's start and would
        // always touch it.
        for (std::size_t i = 0; i + 2 < n; ++i) {
            const auto crossing = SegmentCrossing(from, point, points[i], points[i + 1]);
            if (!crossing)
                continue;
            const long long dx = crossing->x - from.x, dy = crossing->y - from.y;
            const long long distance = dx * dx + dy * dy;
            // Crossings are compared by squared distance from the last point; on a tie the earlier
            // segment is kept.
            if (!nearest || distance < nearestDistance) {
                nearest = crossing;
                crossed = i;
                nearestDistance = distance;
            }
        }
        if (nearest) {
            // The clicked point itself is not added. Example: with points P0 to P4 and segment
            // P1-P2 crossed at X, the polygon becomes X, P2, P3, P4.
            std::vector<MapPoint> kept{*nearest};
            kept.insert(kept.end(), points.begin() + static_cast<std::ptrdiff_t>(crossed) + 1,
                        points.end());
            polygon = MapPolygon{std::move(kept), false, true};
            return PolygonClick::Closed;
        }
    }
    // The limit is checked on the count before adding, and reaching it erases the whole polygon.
    if (static_cast<int>(n) >= kPolygonPointLimit) {
        polygon = MapPolygon{};
        return PolygonClick::Erased;
    }
    points.push_back(point);
    // The warning is judged on the count after the new point.
    return static_cast<int>(points.size()) >= kPolygonWarningFrom ? PolygonClick::NearlyFull
                                                                  : PolygonClick::Added;
}

} // namespace qm
