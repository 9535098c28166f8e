#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace qm {

// A file created under a fresh name beside a target, written and then
// renamed over it, so that a failed save never leaves a half-written
// target. The file is removed again when this object goes away, unless it
// was handed over with Keep() (after the rename).
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Creates the file beside `target` ("x" refuses an existing name, so two
    // saves never share one) and keeps it open for writing.
    std::error_code Create(const std::filesystem::path& target);
    // Writes everything, flushes and closes.
    std::error_code WriteAndClose(std::string_view bytes);
    // Closes the file left empty (it is filled some other way).
    void CloseEmpty();

    const std::filesystem::path& Path() const { return path_; }
    void Keep() { path_.clear(); }

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
};

} // namespace qm
