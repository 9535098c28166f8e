#pragma once

#include "filechooser/chooser_paths.h"

#include <set>
#include <string>

namespace qm::test {

// A file system given as lists of existing folders and files, so that paths
// of either form can be tried on any system.
class FakePathProbe : public PathProbe {
  public:
    std::set<std::string> folders;
    std::set<std::string> files;
    bool FolderExists(const std::string& path) const override { return folders.count(path) > 0; }
    bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
};

} // namespace qm::test
