#pragma once

#include "palette/palette_arrangement.h"

#include <filesystem>
#include <string>

namespace qm {

// The arrangement kept in the program's ".ini" file (shared with the custom
// buttons); the defaults when the file is missing, holds none, or cannot be
// read (`error` then says why, in French).
PaletteArrangement LoadPaletteArrangement(const std::filesystem::path& file,
                                          std::string* error = nullptr);

// Writes the 140 keys through the safe writer, keeping the rest of the
// file. A file that exists but cannot be read is left alone. Empty on
// success, else a French message.
std::string SavePaletteArrangement(const std::filesystem::path& file,
                                   const PaletteArrangement& arrangement);

} // namespace qm
