#pragma once

#include <span>

namespace qm {

// The internal preview sizes (Resolution 0-3) and their menu items.
struct PreviewSizeItem {
    const char* item; // N640, N800, N1024, NMax
    const char* text; // shown in LblRes
    int width;        // 0 for the whole panel
};
std::span<const PreviewSizeItem> PreviewSizeItems();
// The item of a stored size; an unknown number gives the whole panel.
const PreviewSizeItem& PreviewSizeOf(int resolution);

struct ViewerRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The viewer inside the preview panel: the chosen width, never wider than
// the panel, centred; below the title strip and above the status bar
// (statusBarHeight 0 when it is hidden).
ViewerRect LayoutViewer(int resolution, int panelWidth, int panelHeight, int titleStripHeight,
                        int statusBarHeight);

// The panel height while dragging its grip: the panel height less the
// mouse offset, kept between the smallest useful panel and the room the
// main window has.
struct PanelHeightLimits {
    int minimum = 0;
    int maximum = 0;
};
int DraggedPanelHeight(int panelHeight, int mouseOffset, PanelHeightLimits limits);

} // namespace qm
