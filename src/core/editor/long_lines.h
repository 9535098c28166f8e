#pragma once

#include <cstddef>
#include <string_view>

namespace qm {

// A line longer than this makes word wrap lay out hundreds of kilobytes at
// every key: the window offers to switch wrap off for such a document.
constexpr std::size_t kLongLineBytes = 100 * 1024;

// True when some line of `text` (LF ends a line) holds more than `limit`
// bytes before its line end. Costs one short search per limit / 2 bytes, not
// a look at every line.
bool HasLineLongerThan(std::string_view text, std::size_t limit);

} // namespace qm
