#include "editor/edit_buffer.h"

namespace qm {

int EditBuffer::Find(std::string_view needle, int from) const {
    if (needle.empty()) return from;
    const int last = Length() - static_cast<int>(needle.size());
    for (int pos = from < 0 ? 0 : from; pos <= last; ++pos) {
        if (CharAt(pos) != needle[0]) continue;
        int k = 1;
        while (k < static_cast<int>(needle.size()) && CharAt(pos + k) == needle[k]) ++k;
        if (k == static_cast<int>(needle.size())) return pos;
    }
    return -1;
}

EditBuffer::LineColumn EditBuffer::DisplayPosition(int pos) const {
    // Counts display line starts from the beginning: fine for the memory
    // buffer of tests and tools; the on-screen buffer asks its widget.
    LineColumn result;
    int lineStart = 0;
    for (int i = 1; i <= pos && i <= Length(); ++i) {
        if (!IsDisplayLineStart(i)) continue;
        ++result.line;
        lineStart = i;
    }
    result.column = pos - lineStart;
    return result;
}

} // namespace qm
