/*
 * Keeps a capacity-bounded list of paths, newest first, and converts it to and from numbered menu
 * captions and stored values.
 */
#include "editor/recent_list.h"

#include <algorithm>
#include <utility>

namespace qm {

void RecentList::Add(const std::string& path) {
    if (path.empty() || capacity_ <= 0)
        return;
    const auto found = std::find(paths_.begin(), paths_.end(), path);
    if (found != paths_.end()) {
        // rotate moves the found entry to the front and shifts the entries above it down by one,
        // keeping their order.
        std::rotate(paths_.begin(), found, found + 1);
        return;
    }
    paths_.insert(paths_.begin(), path);
    if (static_cast<int>(paths_.size()) > capacity_)
        paths_.resize(capacity_);
}

std::string RecentList::Caption(int i) const {
    if (i < 0 || i >= static_cast<int>(paths_.size()))
        return {};
    // Example: item 2 with path docs/a.txt gives "&3 docs/a.txt".
    return "&" + std::to_string(i + 1) + " " + paths_[i];
}

std::string RecentList::PathFromCaption(std::string_view caption) {
    // The 3 skipped characters are "&n " of a one-digit item.
    return caption.size() > 3 ? std::string(caption.substr(3)) : std::string();
}

void RecentList::Load(const std::vector<std::string>& values) {
    std::vector<std::string> kept;
    for (const std::string& value : values) {
        if (value.empty() || std::find(kept.begin(), kept.end(), value) != kept.end())
            continue;
        kept.push_back(value);
        if (static_cast<int>(kept.size()) == capacity_)
            break;
    }
    paths_ = std::move(kept);
}

std::vector<std::string> RecentList::Save() const {
    std::vector<std::string> values(paths_);
    // Items without a path are padded with empty strings up to the capacity.
    values.resize(static_cast<std::size_t>(std::max(capacity_, 0)));
    return values;
}

} // namespace qm
