#include "base/path_names.h"

#include "base/ansi_case.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace qm {

namespace fs = std::filesystem;

bool IsPathSeparator(char c) {
    return c == '\\' || c == '/';
}

namespace {

bool HasDrive(std::string_view path) {
    const char c = path.empty() ? '\0' : path[0];
    return path.size() >= 2 && path[1] == ':' && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// Index just after the folder part: after the last separator, or after a bare
// drive "C:".
std::size_t NameStart(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathSeparator(path[i - 1]))
            return i;
    }
    return HasDrive(path) ? 2 : 0;
}

// An absolute path's root in the form it is written: "C:\", "\\server\share\"
// or "/"; "C:" alone marks a drive-relative path, "" a relative one.
struct RootSplit {
    std::string root;
    std::string_view rest;
};

RootSplit SplitRoot(std::string_view path) {
    if (HasDrive(path)) {
        if (path.size() > 2 && IsPathSeparator(path[2]))
            return {std::string(path.substr(0, 2)) + "\\", path.substr(3)};
        return {std::string(path.substr(0, 2)), path.substr(2)};
    }
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
        // A network name: the server and share components form the root.
        std::size_t pos = 2;
        for (int component = 0; component < 2 && pos < path.size(); ++component) {
            while (pos < path.size() && !IsPathSeparator(path[pos]))
                ++pos;
            if (component == 0 && pos < path.size())
                ++pos;
        }
        std::string root(path.substr(0, pos));
        for (char& c : root)
            c = c == '/' ? '\\' : c;
        root += '\\';
        return {root, pos < path.size() ? path.substr(pos + 1) : std::string_view()};
    }
    if (!path.empty() && IsPathSeparator(path[0]))
        return {"/", path.substr(1)};
    return {"", path};
}

bool IsWindowsRoot(const std::string& root) {
    return HasDrive(root) || (root.size() >= 2 && root[0] == '\\' && root[1] == '\\');
}

void AppendComponents(std::string_view text, std::vector<std::string>& parts) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsPathSeparator(text[i]))
            continue;
        const std::string_view part = text.substr(start, i - start);
        start = i + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.emplace_back(part);
    }
}

// The name under which `dir` lists `name`, when that exists: the same
// spelling when listed so, else the entry equal to it ignoring case (names
// that ignore case), else the name of what it designates (an alias such as a
// short name).
std::optional<std::string> ListedName(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    const fs::path full = dir / name;
    if (!fs::exists(full, ec))
        return std::nullopt;
    std::optional<std::string> ignoringCase;
    const std::string wanted = AnsiUpperCase(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string listed = it->path().filename().string();
        if (listed == name)
            return listed;
        if (!ignoringCase && AnsiUpperCase(listed) == wanted)
            ignoringCase = listed;
    }
    if (ignoringCase)
        return ignoringCase;
    if (ec)
        return name; // an unreadable folder: keep the name as given
    const fs::path resolved = fs::canonical(full, ec);
    return ec ? name : resolved.filename().string();
}

} // namespace

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string DirectoryOf(std::string_view path) {
    std::size_t end = NameStart(path);
    const std::size_t rootLength = SplitRoot(path).root.size();
    while (end > rootLength && IsPathSeparator(path[end - 1]))
        --end;
    if (end < rootLength && end > 0)
        end = rootLength;
    return std::string(path.substr(0, end));
}

std::string ExtensionOf(std::string_view path) {
    const std::string_view name = path.substr(NameStart(path));
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string ToLongPath(std::string_view path, const std::string& currentDir) {
    if (path.empty())
        return {};
    RootSplit split = SplitRoot(path);
    std::vector<std::string> parts;
    const RootSplit current = SplitRoot(currentDir);
    const bool driveRelative = split.root.size() == 2;
    if (split.root.empty() ||
        (driveRelative && current.root.size() == 3 &&
         AnsiUpperCase(current.root.substr(0, 2)) == AnsiUpperCase(split.root))) {
        // Relative to the current folder (for "C:name", when it is on drive C).
        split.root = current.root;
        AppendComponents(current.rest, parts);
    } else if (driveRelative) {
        split.root += '\\';
    } else if (split.root == "/" && IsWindowsRoot(current.root)) {
        split.root = current.root; // "\dir" lies on the current drive
    }
    AppendComponents(split.rest, parts);

    const bool windowsForm = IsWindowsRoot(split.root) ||
                             (split.root.empty() && path.find('/') == std::string_view::npos);
    const char separator = windowsForm ? '\\' : '/';

    // Only a root of this system's own form can be looked up on disk.
    const bool nativeRoot =
        !split.root.empty() && IsWindowsRoot(split.root) == (fs::path::preferred_separator == '\\');
    if (nativeRoot) {
        fs::path walked(split.root);
        for (std::string& part : parts) {
            const std::optional<std::string> listed = ListedName(walked, part);
            if (!listed)
                break;
            part = *listed;
            walked /= part;
        }
    }

    std::string out = split.root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace qm
