/*
 * Loads the file, applies the caller's edit to the copy in memory and saves the whole copy back.
 * When the file cannot be read, the function returns before edit runs.
 */
#include "palette/program_ini.h"

#include "settings/ini_file.h"

namespace qm {

IniRewrite RewriteProgramIni(const std::filesystem::path& file,
                             const std::function<void(IniFile&)>& edit) {
    IniLoadResult loaded = LoadIniFile(file);
    if (!loaded.ok())
        return IniRewrite::Unreadable;
    edit(loaded.file);
    return SaveIniFile(file, loaded.file).empty() ? IniRewrite::Saved : IniRewrite::Unwritable;
}

} // namespace qm
