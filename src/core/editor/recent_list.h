#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A most-recent-first list of paths shown as numbered menu items ("&1 " +
// path), 8 for documents and 4 for projects.
class RecentList {
  public:
    static constexpr int kFileCapacity = 8;
    static constexpr int kProjectCapacity = 4;

    explicit RecentList(int capacity) : capacity_(capacity) {}

    // Puts `path` on top: an entry equal to it (exact comparison) moves up,
    // a new one pushes the oldest out when the list is full. Empty paths are
    // ignored.
    void Add(const std::string& path);

    const std::vector<std::string>& Paths() const { return paths_; }
    int Capacity() const { return capacity_; }
    bool Empty() const { return paths_.empty(); }

    // The menu caption of item i (0-based): "&" + (i + 1) + " " + path; empty
    // for an item without a path.
    std::string Caption(int i) const;
    // The path of a menu caption: everything from its 4th character on.
    static std::string PathFromCaption(std::string_view caption);

    // The stored values, 1 = most recent: Load keeps the non-empty ones in
    // order (duplicates dropped, at most the capacity); Save gives exactly
    // `capacity` values, empty for items without a path.
    void Load(const std::vector<std::string>& values);
    std::vector<std::string> Save() const;

  private:
    int capacity_;
    std::vector<std::string> paths_;
};

} // namespace qm
