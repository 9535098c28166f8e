#pragma once

#include <filesystem>
#include <functional>

namespace qm {

class IniFile;

// How rewriting part of the program's ".ini" file went.
enum class IniRewrite { Saved, Unreadable, Unwritable };

// Reads the file, lets `edit` change its own sections and writes the whole
// file back through the safe writer, so the sections of the other users of
// the file (custom buttons, palette arrangement) stay as they were. A file
// that exists but cannot be read is left alone: writing it would lose
// whatever it holds.
IniRewrite RewriteProgramIni(const std::filesystem::path& file,
                             const std::function<void(IniFile&)>& edit);

} // namespace qm
