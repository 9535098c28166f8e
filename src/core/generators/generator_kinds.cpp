/*
 * Holds the fixed table describing each generator effect: its menu action name, its captions,
 * dialog title, page caption, help topic and whether it wraps the selection. GeneratorKinds hands
 * out the whole table in menu order, and GeneratorKindOf finds one row by scanning it.
 */
#include "generators/generator_kinds.h"

#include <array>

namespace qm {

namespace {

using K = GeneratorKind;

// One row for each GeneratorKind, in menu order, giving the menu entry, menu caption, palette
// caption, title, page caption and help topic; only the bubble's row sets wrapsSelection. The "&"
// marks the menu's accelerator letter.
constexpr std::array<GeneratorKindInfo, 11> kKinds = {{
    {K::Banner, "Bannire1", "Ba&nni\xe8re...", "Banni\xe8re (script)",
     "Banni\xe8re JavaScript", "Banni\xe8re JavaScript", "8"},
    {K::TimeDate, "HeureDate1", "&Heure/Date...", "Heure/Date (script)",
     "Heure ou Date en JavaScript", "Heure ou Date en JavaScript", "9"},
    {K::UrlList, "ListeJScript", "&Liste d\xe9roulante des URL...",
     "Liste d\xe9roulante des URL (script)", "Liste de destinations URL en JavaScript",
     "Liste de destinations URL", "10"},
    {K::GradientText, "CouleurScr", "Texte en &d\xe9grad\xe9...", "Texte en d\xe9grad\xe9 (script)",
     "Texte en d\xe9grad\xe9", "Texte en d\xe9grad\xe9", "176"},
    {K::ImageSelection, "ImagesScr", "S\xe9lection d'&images...",
     "S\xe9lection d'images (script)", "S\xe9lection d'une image", "S\xe9lection d'une image",
     "178"},
    {K::LinkImages, "LienScr", "Images &alternatives sur lien...",
     "Images alternatives sur lien (script)", "Images alternatives sur lien",
     "Images alternatives sur lien", "177"},
    {K::Bubble, "BulleScr", "B&ulle explicative...", "Bulle explicative (script)",
     "Fen\xeatre explicative", "Fen\xeatre explicative", "200", true},
    {K::NewsBox, "MultiScr", "Bo\xeete de n&ouvelles...", "Bo\xeete de nouvelles (script)",
     "Bo\xeete de nouvelles", "Bo\xeete de nouvelles", "201"},
    {K::Advertisements, "PubScr", "&Publicit\xe9s rotatives...", "Publicit\xe9s rotatives (script)",
     "Publicit\xe9s rotatives", "Publicit\xe9s rotatives", "202"},
    {K::Flash, "FlashScr", "&Flash de l'\xe9" "cran...", "Flash de l'\xe9" "cran (script)",
     "Flash de l'\xe9" "cran", "Flash de l'\xe9" "cran", "345"},
    {K::Password, "passwordScr", "&Mot de passe...", "Mot de passe (script)", "Mot de passe",
     "Mot de passe", "386"},
}};

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const GeneratorKindInfo> GeneratorKinds() { return kKinds; }

const GeneratorKindInfo& GeneratorKindOf(GeneratorKind kind) {
    for (const GeneratorKindInfo& info : kKinds)
        if (info.kind == kind)
            return info;
    // Every one of the eleven kinds has a row, so this line is reached only for a value outside
    // the enum, which gets the banner's row.
    return kKinds.front();
}

} // namespace qm
