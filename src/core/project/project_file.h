#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What a ".proj" file holds: the full paths of the project's files in list
// order, and the index of the master file (-1 for none).
struct ProjectFileContent {
    std::vector<std::string> paths;
    int masterIndex = -1;
    bool skippedEmptyLines = false; // reading only: empty lines were left out
};

// The file's text: one path per line ended by CR LF, then the master index
// without a line end; a project without files is an empty text.
std::string WriteProjectText(const ProjectFileContent& content);

struct ProjectReadResult {
    std::optional<ProjectFileContent> content;
    std::string error; // French, names the file; empty on success
};

// Reads a project text. Lines may end in CR LF or LF, paths are taken as
// they are written (a project made on Windows keeps its "C:\..." paths).
// Binary data, an over-long line, a last line that is not a decimal
// number, or a master index outside the list make the text invalid; `name`
// is the file name the message quotes. Empty path lines are left out (and
// said so in `skippedEmptyLines`), and the master index with them.
ProjectReadResult ParseProjectText(std::string_view text, const std::string& name);

// Reads a ".proj" file from disk; a file too large to be a project is
// refused without being read. Relative entries are made full paths against
// the project file's own folder. Nothing on disk is ever changed.
ProjectReadResult ReadProjectFile(const std::string& path);

} // namespace qm
