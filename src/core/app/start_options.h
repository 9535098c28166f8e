#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What the editor's command line asks for before any window exists.
enum class StartRequest {
    OpenEditor,  // start (or hand the files to the running copy)
    ShowHelp,    // -h, --help: print the usage and stop
    ShowVersion, // --version: print the version and the data folder and stop
};

// The first of -h, --help and --version among the arguments (the program
// name left out) wins; after "--" every argument is a file name.
StartRequest ReadStartRequest(const std::vector<std::string>& arguments);

// The texts below are UTF-8, for the terminal; paths keep their own bytes.

// The usage printed by --help.
std::string StartUsageText();

// The text printed by --version: the version, the data folder, and the
// data missing from it, one item a line.
std::string VersionText(std::string_view version, const std::filesystem::path& dataFolder,
                        const std::vector<std::string>& missingData);

// The warning printed at start when data is missing from the data folder
// (empty when nothing is missing): help, references or scripts would then
// be absent without a word.
std::string MissingDataWarning(const std::filesystem::path& dataFolder,
                               const std::vector<std::string>& missingData);

} // namespace qm
