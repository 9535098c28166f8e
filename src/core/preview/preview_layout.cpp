/*
 * Maps a stored preview size to its menu item and width, and works out where the viewer sits in
 * the panel and how tall the panel is while its grip is dragged.
 */
#include "preview/preview_layout.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {
constexpr std::array<PreviewSizeItem, 4> kSizes = {{
    {"N640", "640x480", 640},
    {"N800", "800x600", 800},
    {"N1024", "1024x768", 1024},
    {"NMax", "Maximum", 0},
}};
} // namespace

std::span<const PreviewSizeItem> PreviewSizeItems() {
    return kSizes;
}

const PreviewSizeItem& PreviewSizeOf(int resolution) {
    if (resolution < 0 || resolution >= int(kSizes.size()))
        return kSizes.back();
    return kSizes[std::size_t(resolution)];
}

ViewerRect LayoutViewer(int resolution, int panelWidth, int panelHeight, int titleStripHeight,
                        int statusBarHeight) {
    ViewerRect rect;
    const int wanted = PreviewSizeOf(resolution).width;
    // Size 1 (800) in a 1000-wide panel gives width 800 and left 100; in a 600-wide panel it gives
    // width 600 and left 0.
    rect.width = std::max(0, wanted == 0 ? panelWidth : std::min(wanted, panelWidth));
    rect.left = (panelWidth - rect.width) / 2;
    rect.height = std::max(0, panelHeight - titleStripHeight - statusBarHeight);
    return rect;
}

int DraggedPanelHeight(int panelHeight, int mouseOffset, PanelHeightLimits limits) {
    // The minimum wins over a maximum squeezed below it by a small window.
    return std::max(limits.minimum, std::min(panelHeight - mouseOffset, limits.maximum));
}

} // namespace qm
