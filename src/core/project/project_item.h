#pragma once

#include <string>

namespace qm {

// One file of a project as the project manager lists it.
struct ProjectItem {
    std::string name;   // the file name, the item's caption
    std::string folder; // ending with its separator ("C:\site\", "/site/")
    std::string time;   // time of day of the last change, "" when missing
    std::string size;   // size in bytes as decimal text, "" when missing
    bool master = false;

    std::string FullPath() const { return folder + name; }
};

// The item for a full path, with its time and size read from the disk.
ProjectItem ProjectItemFor(const std::string& path);

// Sort keys of the list's columns: name, folder and time compare as text
// ignoring case, the size as a number.
enum class ProjectColumn { Name = 0, Folder = 1, Time = 2, Size = 3 };
bool ProjectItemLess(const ProjectItem& a, const ProjectItem& b, ProjectColumn column);

} // namespace qm
