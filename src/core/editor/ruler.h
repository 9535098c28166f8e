#pragma once

namespace qm {

// The ruler above a document carries two markers: `FirstInd` (the left
// margin) and `RightInd` (the right margin). Positions are in pixels from
// the left edge of the ruler; a marker's position is its left edge.
struct RulerGeometry {
    int markerWidth = 0;
    int clientWidth = 0;
};

struct Margins {
    int left = 0;
    int right = 0;
};

constexpr int kMinMarkerGap = 38;

// While a marker is dragged: the left marker stays at least 38 pixels left
// of the right one, and the right one 38 pixels right of the left one.
int DragFirstInd(int proposedLeft, int rightIndLeft);
int DragRightInd(int proposedLeft, int firstIndLeft);

// On release a marker is kept inside 0 .. client width - marker width - 20.
int ClampMarker(int markerLeft, const RulerGeometry& geometry);

// The margin a marker stands for: its left edge plus half its width.
int MarginFromMarker(int markerLeft, const RulerGeometry& geometry);

// At start-up and on resize the markers are placed from the stored margins
// with the same clamp, and the margins are recomputed from the markers.
struct MarkerPlacement {
    int firstIndLeft = 0;
    int rightIndLeft = 0;
    Margins margins;
};
MarkerPlacement PlaceMarkers(const Margins& stored, const RulerGeometry& geometry);

} // namespace qm
