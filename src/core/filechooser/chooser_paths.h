#pragma once

#include <string>
#include <string_view>

namespace qm {

// Path helpers of the file chooser, on top of base/path_names.h. Both
// "C:\dir\f.htm" and "/dir/f.htm" are understood.

// '\\' for a folder in Windows form (drive letter, network name, or
// backslashes only), '/' otherwise.
char SeparatorOf(std::string_view folder);

// Every "/" and "\" of the text turned into the given separator.
std::string WithSeparator(std::string_view text, char separator);

// The folder with exactly one separator at its end.
std::string FolderWithSeparator(std::string_view folder);

// True for "C:..." drive paths and for paths that begin with a separator.
bool IsAbsolutePath(std::string_view path);

// What the chooser asks of the file system; tests use a fake.
class PathProbe {
  public:
    virtual ~PathProbe() = default;
    virtual bool FolderExists(const std::string& path) const = 0;
    virtual bool FileExists(const std::string& path) const = 0;
};

// The real file system.
class LocalPathProbe : public PathProbe {
  public:
    bool FolderExists(const std::string& path) const override;
    bool FileExists(const std::string& path) const override;
};

} // namespace qm
