/*
 * Maps a button set to and from the ini sections "Bouton1" to "Bouton10". A text block's lines are
 * split at CR LF and stored as one line-list value in "Contenu". A wrapping button keeps its start
 * text as the single item of "Contenu" and its end text in "ContenuFin". Loading and saving wrap
 * this in the file read and in RewriteProgramIni, which turns failures into French messages.
 */
#include "palette/custom_button_file.h"

#include "palette/line_list.h"
#include "palette/program_ini.h"
#include "settings/ini_file.h"
#include "base/document_encoding.h"

#include <charconv>

namespace qm {

namespace {

// Slot 0 is "Bouton1".
std::string SectionName(std::size_t slot) {
    return "Bouton" + std::to_string(slot + 1);
}

// A missing value, or one not starting with a digit or minus sign, gives `fallback`; text after
// the digits is ignored, so "2x" reads as 2.
int NumberOr(const std::optional<std::string>& text, int fallback) {
    if (!text)
        return fallback;
    int value = fallback;
    const char* end = text->data() + text->size();
    if (std::from_chars(text->data(), end, value).ec != std::errc{})
        return fallback;
    return value;
}

CustomButton ReadButton(const IniFile& ini, const std::string& section) {
    CustomButton button;
    button.title = ini.Get(section, "Indice").value_or("");
    button.shortcut = ini.Get(section, "Raccourcis").value_or("");
    button.kind = KindFromNumber(NumberOr(ini.Get(section, "Icone"), 0));
    const auto content = DecodeLineList(ini.Get(section, "Contenu").value_or(""));
    if (button.Wraps()) {
        // A wrapping button keeps only the first item of "Contenu"; any further items are dropped.
        button.content = content.empty() ? std::string() : content.front();
        button.endText = JoinCrLfLines(DecodeLineList(ini.Get(section, "ContenuFin").value_or("")));
    } else {
        button.content = JoinCrLfLines(content);
    }
    return button;
}

} // namespace

std::filesystem::path ProgramIniFile(const std::filesystem::path& configFolder) {
    if (configFolder.empty())
        return {};
    // An empty folder gives an empty path rather than a relative one.
    return configFolder / "Orvanne" / "qmark.ini";
}

CustomButtonSet ReadCustomButtons(const IniFile& ini) {
    CustomButtonSet buttons;
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        CustomButton button = ReadButton(ini, SectionName(slot));
        // Later sections are never read, so the set stays packed even if the file has a gap.
        if (!button.InUse())
            break;
        buttons[slot] = std::move(button);
    }
    return buttons;
}

void WriteCustomButtons(IniFile& ini, const CustomButtonSet& buttons) {
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        const std::string section = SectionName(slot);
        const CustomButton& button = buttons[slot];
        if (!button.InUse()) {
            // All six keys are blanked, which clears any button saved earlier in this slot.
            for (const char* key : {"Nom", "Indice", "Raccourcis", "Icone", "Contenu", "ContenuFin"})
                ini.Set(section, key, "");
            continue;
        }
        // "Nom" is written here but ReadButton never reads it back.
        ini.Set(section, "Nom", BitmapNameOf(button.kind));
        ini.Set(section, "Indice", button.title);
        ini.Set(section, "Raccourcis", button.shortcut);
        ini.Set(section, "Icone", std::to_string(static_cast<int>(button.kind)));
        const std::vector<std::string> content =
            button.Wraps() ? std::vector<std::string>{button.content}
                           : SplitCrLfLines(button.content);
        ini.Set(section, "Contenu", EncodeLineList(content));
        // A text block writes a list of one empty item, which encodes as "\"\"".
        ini.Set(section, "ContenuFin", EncodeLineList({button.Wraps() ? button.endText : ""}));
    }
}

CustomButtonSet LoadCustomButtons(const std::filesystem::path& file, std::string* error) {
    const IniLoadResult loaded = LoadIniFile(file);
    // On failure every returned slot is unused.
    if (!loaded.ok()) {
        if (error)
            *error = "Le fichier " + PathForMessage(file.string()) +
                     " ne peut pas \xeatre lu : aucun bouton personnalis\xe9 n'est disponible.";
        return {};
    }
    return ReadCustomButtons(loaded.file);
}

std::string SaveCustomButtons(const std::filesystem::path& file, const CustomButtonSet& buttons) {
    // Unwritable leaves the switch and reaches the message after it.
    switch (RewriteProgramIni(file, [&](IniFile& ini) { WriteCustomButtons(ini, buttons); })) {
    case IniRewrite::Saved:
        return {};
    case IniRewrite::Unreadable:
        return "Le fichier " + PathForMessage(file.string()) +
               " ne peut pas \xeatre lu : les boutons personnalis\xe9s n'y ont pas \xe9t\xe9 "
               "enregistr\xe9s, pour ne rien perdre de son contenu.";
    case IniRewrite::Unwritable:
        break;
    }
    return "Les boutons personnalis\xe9s n'ont pas pu \xeatre enregistr\xe9s dans le fichier " +
           PathForMessage(file.string()) + ".";
}

} // namespace qm
