#pragma once

#include "editor/display_styles.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qm {

// Every stored setting, in the order the program reads them at start-up.
enum class SettingId {
    Icones,
    Midi,
    BrowserName,
    BrowserName2,
    BrowserNumero,
    RecentFile1,
    RecentFile2,
    RecentFile3,
    RecentFile4,
    RecentFile5,
    RecentFile6,
    RecentFile7,
    RecentFile8,
    RecentProject1,
    RecentProject2,
    RecentProject3,
    RecentProject4,
    CarSpeciaux,
    Marge,
    MargeGauche,
    MargeDroite,
    BarreIcones,
    BarreStatut,
    VoirNavigateur,
    VoirImages,
    APropos,
    NavigateurMaximiser,
    Backup,
    Verification,
    NonRelativiser,
    RechargerAuto,
    PoliceNom,
    PoliceTaille,
    TexteCouleur,
    FondCouleur,
    BaliseCouleur,
    BaliseGras,
    BaliseItal,
    CommentCouleur,
    CommentGras,
    CommentItal,
    Explorer,
    TypeInterne,
    Astuce,
    AstuceNum,
    Prolog,
    Comment,
    HauteurNavInt,
    Resolution,
    ApercuDirect,
    TailleGestProj,
    HauteurGestProj,
    HautGestProj,
    GaucheGestProj,
    TailleEcran,
    HauteurEcran,
    HautEcran,
    GaucheEcran,
    QuillmarkMaximiser,
    Langage,
    IgnoreMajscule,
    IgnoreChiffreRomain,
    IgnoreDigit,
    ExtraEspaces,
    PhrasesUnc,
    EspacesManquant,
    MotRepete,
    EspaceAvant,
    EspaceApres,
    StyleEcriture,
    TovarineChemin, // the sibling product's file-transfer program
};

enum class SettingType { Text, Number, Bool, Colour };

// Which file holds the value: the program's own, or the sibling product's.
enum class SettingFile { Quillmark, Tovarine };

enum class WriteRule {
    Always,
    Never,       // read only
    UnlessEmpty, // written only when it holds a text
};

// A number default may count back from the screen's width or height.
enum class DefaultBase { None, ScreenWidth, ScreenHeight };

struct ScreenSize {
    int width = 640;
    int height = 480;
};

struct SettingEntry {
    SettingId id;
    std::string_view section;
    std::string_view identifier;
    SettingType type;
    std::string_view defaultText; // in the stored string form
    DefaultBase defaultBase = DefaultBase::None;
    WriteRule write = WriteRule::Always;
    SettingFile file = SettingFile::Quillmark;
    // Position in the order of writing at exit, which groups the sections
    // differently from the order of reading (lower first; ties keep the
    // table order).
    int saveRank = 0;
};

// The whole schema, in reading order; entry i has id i.
std::span<const SettingEntry> AllSettings();
const SettingEntry& SettingOf(SettingId id);

// The schema in the order of writing at exit (entries never written left out).
std::span<const SettingEntry* const> SettingsInSaveOrder();

// --- String forms -----------------------------------------------------------
// Numbers: decimal with an optional sign, or "0x" and hexadecimal digits;
// anything else, or a value outside int, gives nothing.
std::optional<int> ParseSettingNumber(std::string_view text);
// Booleans are numbers: zero is false, any other number true.
std::optional<bool> ParseSettingBool(std::string_view text);
// Colours: "$RRGGBB", "#RRGGBB" or "RRGGBB"; anything else gives nothing.
std::optional<ColourValue> ParseSettingColour(std::string_view text);

std::string NumberToSetting(int value);
std::string BoolToSetting(bool value);
// The form the preferences write: "#" and upper-case "RRGGBB".
std::string ColourToPreferenceSetting(ColourValue colour);

// Typed defaults of an entry.
int DefaultNumber(const SettingEntry& entry, ScreenSize screen = {});
bool DefaultBool(const SettingEntry& entry);
ColourValue DefaultColour(const SettingEntry& entry);

} // namespace qm
