#pragma once

#include <string>
#include <string_view>

namespace qm {

// One file of a project as the project manager lists it.
struct ProjectItem {
    std::string name;   // the file name, the item's caption
    std::string folder; // ending with its separator ("C:\site\", "/site/")
    std::string time;   // time of day of the last change, "" when missing
    std::string size;   // size in bytes as decimal text, "" when missing
    bool master = false;
    // Listed in the ".proj" but not found on this disk: a path written on
    // another system ("C:\site\index.html") stays in the project.
    bool missing = false;

    std::string FullPath() const { return folder + name; }
};

// The item for a full path, with its time and size read from the disk.
ProjectItem ProjectItemFor(const std::string& path);

// A path in the Windows form ("C:\site\a.htm", "\\server\site\a.htm"): a
// drive letter or a backslash. Such a path names nothing on this system.
bool IsWindowsFormPath(std::string_view path);

// Sort keys of the list's columns: name, folder and time compare as text
// ignoring case, the size as a number.
enum class ProjectColumn { Name = 0, Folder = 1, Time = 2, Size = 3 };
bool ProjectItemLess(const ProjectItem& a, const ProjectItem& b, ProjectColumn column);

} // namespace qm
