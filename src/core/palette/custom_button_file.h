#pragma once

#include "palette/custom_button.h"

#include <filesystem>
#include <string>

namespace qm {

class IniFile;

// The program's ".ini" file, "qmark.ini", beside the settings file in the
// maker's folder: it keeps the custom buttons and the palette arrangement.
std::filesystem::path ProgramIniFile(const std::filesystem::path& configFolder);

// The buttons of the sections "Bouton1" to "Bouton10". Reading stops at the
// first section whose "Indice" (title) is empty; a missing "Icone" is the
// first kind.
CustomButtonSet ReadCustomButtons(const IniFile& ini);

// Writes all ten sections, free slots with empty values, leaving every other
// section of the file as it was.
void WriteCustomButtons(IniFile& ini, const CustomButtonSet& buttons);

// The buttons of the file; no buttons when it is missing or unreadable
// (`error` then says why, in French, for an unreadable one).
CustomButtonSet LoadCustomButtons(const std::filesystem::path& file, std::string* error = nullptr);

// Rewrites the file's button sections through the safe writer, keeping the
// rest of the file. A file that exists but cannot be read is left alone, so
// nothing in it is lost. Empty on success, else a French message.
std::string SaveCustomButtons(const std::filesystem::path& file, const CustomButtonSet& buttons);

} // namespace qm
