#include "editor/long_lines.h"

#include <algorithm>
#include <cstring>

namespace qm {

bool HasLineLongerThan(std::string_view text, std::size_t limit) {
    // A line longer than `limit` covers a whole aligned block of limit / 2
    // bytes, which then holds no line feed: only such blocks need their line
    // measured.
    const std::size_t block = limit / 2 > 0 ? limit / 2 : 1;
    const char* data = text.data();
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t length = std::min(block, text.size() - from);
        if (std::memchr(data + from, '\n', length)) {
            from += length;
            continue;
        }
        std::size_t start = from;
        while (start > 0 && data[start - 1] != '\n')
            --start;
        const void* found = std::memchr(data + from, '\n', text.size() - from);
        if (!found)
            return text.size() - start > limit;
        const auto lf = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        const std::size_t end = lf > start && data[lf - 1] == '\r' ? lf - 1 : lf;
        if (end - start > limit)
            return true;
        // On from the block holding the line feed: every block in between
        // lies inside the line just measured.
        from = lf / block * block;
    }
    return false;
}

} // namespace qm
