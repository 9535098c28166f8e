/*
 * Converts between ruler marker positions and the margins they stand for, keeping the markers
 * apart while dragging and inside the ruler when placed.
 */
#include "editor/ruler.h"

#include <algorithm>

namespace qm {

int DragFirstInd(int proposedLeft, int rightIndLeft) {
    // Example: with the right marker at 300, a left marker asked for at 280 stops at 262.
    return std::min(proposedLeft, rightIndLeft - kMinMarkerGap);
}

int DragRightInd(int proposedLeft, int firstIndLeft) {
    return std::max(proposedLeft, firstIndLeft + kMinMarkerGap);
}

int ClampMarker(int markerLeft, const RulerGeometry& geometry) {
    // Example: client width 600 and marker width 10 keep markers in 0..570; a ruler too narrow for
    // that pins them at 0.
    const int highest = std::max(0, geometry.clientWidth - geometry.markerWidth - 20);
    return std::clamp(markerLeft, 0, highest);
}

int MarginFromMarker(int markerLeft, const RulerGeometry& geometry) {
    return markerLeft + geometry.markerWidth / 2;
}

MarkerPlacement PlaceMarkers(const Margins& stored, const RulerGeometry& geometry) {
    MarkerPlacement placement;
    // A stored margin is the marker's centre, so half the width comes off; the margins are then
    // recomputed so that a clamped marker moves its margin too.
    placement.firstIndLeft = ClampMarker(stored.left - geometry.markerWidth / 2, geometry);
    placement.rightIndLeft = ClampMarker(stored.right - geometry.markerWidth / 2, geometry);
    placement.margins.left = MarginFromMarker(placement.firstIndLeft, geometry);
    placement.margins.right = MarginFromMarker(placement.rightIndLeft, geometry);
    return placement;
}

} // namespace qm
