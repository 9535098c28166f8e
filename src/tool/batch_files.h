#pragma once

#include "editor/document_file.h"
#include "base/document_encoding.h"
#include "base/writing_style.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::tool {

// What a text command makes of one document: its new text and the line
// reported on standard error (UTF-8, without its line end; may be empty).
struct BatchResult {
    std::string text;
    std::string report;
};
// The text is in the document's own encoding, which the result keeps.
using TextTransform = std::function<BatchResult(const std::string& text, TextEncoding encoding)>;

// The arguments shared by the text commands: their own flags, the files,
// "-i" (rewrite the files in place), "--project FILE.proj" (every file of
// the project, in place) and "--truncate-at-nul".
struct BatchArguments {
    std::vector<std::string> flags; // the command's own flags that were given
    std::vector<std::string> positional;
    bool inPlace = false;
    // In place, a file holding a NUL byte is refused (the editor's reading
    // keeps only what comes before it, so writing it back would lose the
    // rest) unless "--truncate-at-nul" asks to cut it there.
    bool truncateAtNul = false;
    std::string project;
    std::string error; // set when the arguments cannot be used
};
BatchArguments ParseBatchArguments(const std::vector<std::string>& args,
                                   const std::vector<std::string>& knownFlags);

// A file name as the terminal may show it: valid UTF-8 as it is; a byte
// that is not, a control character and a backslash escaped ("\\xff").
std::string PrintablePath(std::string_view path);

// A message of the editor (Windows-1252 program text) for the terminal, in
// UTF-8, with the file name it quotes shown as `PrintablePath` shows it
// rather than taken for Windows-1252 characters.
std::string MessageNamingFile(std::string_view message, std::string_view path);

// Reads a command's input (a file, or standard input for "" and "-") as the
// editor opens documents. A file that cannot be read is named with the
// reason, in the program's French; input holding a NUL byte is refused
// unless `truncateAtNul`. Nothing (after the message) on failure.
std::optional<DocumentFileContent> ReadToolInput(const std::string& file, std::istream& in,
                                                 bool truncateAtNul, const std::string& prefix,
                                                 std::ostream& err);

// The writing style the user's settings choose for the dialogs.
WritingStyle SettingsWritingStyle();

// The pages of a project file, each taken against the project's folder.
// An entry that is not a page of a project's types, or a project that
// cannot be read, is named on `err` after `prefix` and sets `failed`.
std::vector<std::string> ProjectPages(const std::string& projectFile, const std::string& prefix,
                                      std::ostream& err, bool& failed);

// Runs a text command over its input. Without -i or --project: one FILE (or
// standard input), read by ReadToolInput, the new text on standard output
// and the report on standard error. A project's entries are taken against
// its own folder, and only pages of the project's types are rewritten: any
// other entry is named as skipped and the exit status is 1. In place: each file is
// rewritten through the editor's safe save (a ".bak" copy when the settings
// ask for one) and reported as "FILE: report"; a file that cannot be read or
// written, or holds a NUL byte without --truncate-at-nul, is named on
// standard error and left unchanged, the others are still done, and the
// exit status is 1.
int RunTextCommand(const char* commandName, const BatchArguments& arguments,
                   const std::vector<std::string>& files, const TextTransform& transform,
                   std::istream& in, std::ostream& out, std::ostream& err);

} // namespace qm::tool
