/*
 * Small path helpers that accept both drive-letter and slash-style paths, plus a file system probe
 * the chooser uses to check folders and files.
 */
#include "filechooser/chooser_paths.h"

#include "base/path_names.h"

#include <filesystem>
#include <system_error>

namespace qm {

namespace {

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

} // namespace

char SeparatorOf(std::string_view folder) {
    // A drive letter or a leading double backslash decides at once. Otherwise "/" wins whenever
    // one appears, so "a\b/c" gives '/'.
    if (HasDrive(folder) || folder.starts_with("\\\\"))
        return '\\';
    const bool backslash = folder.find('\\') != std::string_view::npos;
    const bool slash = folder.find('/') != std::string_view::npos;
    return backslash && !slash ? '\\' : '/';
}

std::string WithSeparator(std::string_view text, char separator) {
    std::string result(text);
    for (char& c : result) {
        if (IsPathSeparator(c))
            c = separator;
    }
    return result;
}

std::string FolderWithSeparator(std::string_view folder) {
    std::string result(folder);
    // Trailing separators are dropped before one is added back, so "C:\dir\\" gives "C:\dir\". An
    // empty folder gives "/".
    while (!result.empty() && IsPathSeparator(result.back()))
        result.pop_back();
    return result + SeparatorOf(folder);
}

bool IsAbsolutePath(std::string_view path) {
    return HasDrive(path) || (!path.empty() && IsPathSeparator(path[0]));
}

bool LocalPathProbe::FolderExists(const std::string& path) const {
    // The error_code overload reports failure as false instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

bool LocalPathProbe::FileExists(const std::string& path) const {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace qm
