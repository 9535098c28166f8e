/*
 * Ties the arrangement to the program's ini file. Loading reads the whole file and hands it to
 * PaletteArrangement::Read. Saving passes Write as the edit to RewriteProgramIni, so the file's
 * other sections are kept. Each failure becomes a French message built around the file's path.
 */
#include "palette/palette_arrangement_file.h"

#include "palette/program_ini.h"
#include "settings/ini_file.h"
#include "base/document_encoding.h"

namespace qm {

PaletteArrangement LoadPaletteArrangement(const std::filesystem::path& file, std::string* error) {
    const IniLoadResult loaded = LoadIniFile(file);
    // A failed load returns the default arrangement, never a partial one, and error is filled only
    // when the caller passed one.
    if (!loaded.ok()) {
        if (error)
            *error = "Le fichier " + PathForMessage(file.string()) +
                     " ne peut pas \xeatre lu : la palette garde la disposition "
                     "par d\xe9" "faut de ses onglets.";
        return {};
    }
    return PaletteArrangement::Read(loaded.file);
}

std::string SavePaletteArrangement(const std::filesystem::path& file,
                                   const PaletteArrangement& arrangement) {
    // Unwritable breaks out to the message after the switch, and that message is also returned for
    // any value outside the three named ones.
    switch (RewriteProgramIni(file, [&](IniFile& ini) { arrangement.Write(ini); })) {
    case IniRewrite::Saved:
        return {};
    case IniRewrite::Unreadable:
        return "Le fichier " + PathForMessage(file.string()) +
               " ne peut pas \xeatre lu : la disposition des onglets n'y a pas \xe9t\xe9 "
               "enregistr\xe9" "e, pour ne rien perdre de son contenu.";
    case IniRewrite::Unwritable:
        break;
    }
    return "La disposition des onglets n'a pas pu \xeatre enregistr\xe9" "e dans le fichier " +
           PathForMessage(file.string()) + ".";
}

} // namespace qm
