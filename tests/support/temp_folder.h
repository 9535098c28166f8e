#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace qm::test {

// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes away.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            root_ = base / ("qm-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(root_));
    }
    ~TempFolder() {
        // Code under test may have made the folder the current one; leave
        // it before it goes, so later tests do not stand in a deleted folder.
        std::error_code cwdError;
        const auto current = std::filesystem::current_path(cwdError).string();
        if (!cwdError && current.rfind(root_.string(), 0) == 0)
            std::filesystem::current_path(std::filesystem::temp_directory_path(), cwdError);
        std::error_code ec;
        // Folders made read-only by a test must be writable again to be removed.
        for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(std::string_view name = {}) const {
        return name.empty() ? root_.string() : (root_ / name).string();
    }
    std::string Write(std::string_view name, std::string_view bytes) const {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names of the folder's entries (to check that nothing was left over).
    std::set<std::string> Names(std::string_view folder = {}) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path(folder)))
            names.insert(entry.path().filename().string());
        return names;
    }

  private:
    std::filesystem::path root_;
};

} // namespace qm::test
