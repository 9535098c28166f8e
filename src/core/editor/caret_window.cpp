/*
 * Reads a window of characters around a position, and the end position of an edit buffer.
 */
#include "editor/caret_window.h"

#include "editor/edit_buffer.h"

#include <cstdlib>

namespace qm {

std::string CaretWindow(const EditBuffer& buffer, int p, int k) {
    const int half = std::abs(k);
    std::string window(static_cast<std::size_t>(2 * half), '\0');
    // Only |k| is used. For example, p = 10 and k = -5 read positions 5..14.
    for (int i = 0; i < 2 * half; ++i) window[static_cast<std::size_t>(i)] = buffer.CharAt(p - half + i);
    return window;
}

int DocumentEndPosition(const EditBuffer& buffer) { return buffer.Length(); }

} // namespace qm
