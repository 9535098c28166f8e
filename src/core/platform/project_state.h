#pragma once

#include <string>
#include <vector>

namespace qm {

// What other parts of the program need to know about the open project.
class ProjectState {
public:
    virtual ~ProjectState() = default;
    virtual bool IsOpen() const = 0;
    // The project's master file, empty when none.
    virtual std::string MasterFile() const = 0;
    // The paths of the project's files that are open as documents.
    virtual std::vector<std::string> OpenDocumentPaths() const = 0;
    // The number of files the project lists.
    virtual int FileCount() const { return 0; }
    // True when the project lists this full path (compared exactly).
    virtual bool Contains(const std::string& /*path*/) const { return false; }
    // Changed since it was last saved.
    virtual bool Modified() const { return false; }
    // Saves the project file and the project's modified documents.
    virtual void SaveProject() {}
};

// The state while no project is open.
class NoProject : public ProjectState {
public:
    bool IsOpen() const override { return false; }
    std::string MasterFile() const override { return {}; }
    std::vector<std::string> OpenDocumentPaths() const override { return {}; }
};

} // namespace qm
