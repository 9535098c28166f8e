#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The read-only data the editor reads from its data folder: help pages,
// reference files, the script library, the applet classes and the about
// box's picture. Folders end in "/".
inline constexpr std::string_view kProgramDataItems[] = {"aide/", "ref/", "scripts/", "java/",
                                                         "qmark.grf"};

// Where the program's data lives: `overrideFolder` when it is given (the
// QUILLMARK_DATA_DIR environment variable; a relative name is taken from the
// current folder), else `dataFromExecutable` taken
// from the folder that holds the program. The same relative step serves an
// installed copy (bin/ to share/quillmark/) and a build folder, where the
// build places a copy of the data at that step from the program, so that a
// copy moved with its data still finds it and no source path is needed.
std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder,
                                        const std::filesystem::path& dataFromExecutable,
                                        std::string_view overrideFolder);

// The items of kProgramDataItems missing from `folder` (a folder item must
// be a folder, the picture a file), in that order.
std::vector<std::string> MissingProgramData(const std::filesystem::path& folder);

} // namespace qm
