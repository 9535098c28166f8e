#pragma once

#include <string>
#include <string_view>

namespace qm {

// Path pieces for names in either form, "C:\dir\f.htm" or "/dir/f.htm": both
// "\" and "/" separate components, and a leading drive "C:" belongs to the
// folder part.

bool IsPathSeparator(char c);

// The last component: "C:\dir\f.htm" -> "f.htm", "/dir/" -> "".
std::string FileNameOf(std::string_view path);

// The folder without its trailing separator, except for a root, which keeps
// it: "C:\dir\f.htm" -> "C:\dir", "/f.htm" -> "/", "C:\f.htm" -> "C:\",
// "f.htm" -> "".
std::string DirectoryOf(std::string_view path);

// The extension of the last component from its last "." on, "" when it has
// none: "a.b.HTML" -> ".HTML", "dir.d/readme" -> "".
std::string ExtensionOf(std::string_view path);

// The absolute, normalised form of `path` (resolved against `currentDir` when
// relative; "." and ".." components removed), in the separator of its form,
// with every component that exists spelt as the file system lists it (the
// long name and the real letter case where names ignore case). Components
// from the first missing one on are kept as given. "" stays "".
std::string ToLongPath(std::string_view path, const std::string& currentDir);

} // namespace qm
