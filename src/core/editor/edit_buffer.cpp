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

} // namespace qm
