/*
 * Turns a full path into a project list row by splitting it into folder and name and reading the
 * file's size and time of day from disk. It also recognises paths in the Windows form, which the
 * project keeps even though they name nothing here. ProjectItemLess gives the ordering for each
 * list column, and the project commands use it to sort the list.
 */
#include "project/project_item.h"

#include "base/path_names.h"
#include "base/ansi_case.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace qm {

namespace {

// The file's time of day in the long time form, "14:05:09".
std::string TimeOfDay(const std::filesystem::file_time_type& stamp) {
    // The file clock is converted to the system clock and truncated to whole seconds so that
    // to_time_t can take it.
    const auto system = std::chrono::time_point_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(stamp));
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    // localtime_r is the reentrant POSIX form, which fills the caller's struct.
    localtime_r(&seconds, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

} // namespace

ProjectItem ProjectItemFor(const std::string& path) {
    ProjectItem item;
    item.name = FileNameOf(path);
    // The folder is whatever precedes the name: "/site/a.htm" gives the name "a.htm" and the
    // folder "/site/".
    item.folder = path.substr(0, path.size() - item.name.size());
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // On any error, such as a path from another system, size and time stay "", and the list shows
    // them blank.
    if (!ec) item.size = std::to_string(size);
    const auto stamp = std::filesystem::last_write_time(path, ec);
    if (!ec) item.time = TimeOfDay(stamp);
    return item;
}

bool IsWindowsFormPath(std::string_view path) {
    // Only the second character is tested for the colon, so "c:page.htm" counts as a drive path. A
    // "\\server" path counts because of its backslashes.
    const bool driveLetter = path.size() >= 2 && path[1] == ':' &&
                             ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return driveLetter || path.find('\\') != std::string_view::npos;
}

bool ProjectItemLess(const ProjectItem& a, const ProjectItem& b, ProjectColumn column) {
    switch (column) {
    case ProjectColumn::Folder:
        return AnsiUpperCase(a.folder) < AnsiUpperCase(b.folder);
    case ProjectColumn::Time:
        // strftime's %H is zero-padded, so text order matches time order: "09:00:00" sorts before
        // "14:05:09".
        return AnsiUpperCase(a.time) < AnsiUpperCase(b.time);
    case ProjectColumn::Size:
        // The "0" prefix makes an empty size read as 0; "123" becomes "0123", which reads as 123.
        return std::stoull("0" + a.size) < std::stoull("0" + b.size);
    case ProjectColumn::Name:
        break;
    }
    return AnsiUpperCase(a.name) < AnsiUpperCase(b.name);
}

} // namespace qm
