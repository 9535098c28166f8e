/*
 * Defines the single table of every stored setting, giving its ini section, key, type, default
 * text, write rule, file and save rank, plus the helpers that turn stored strings into numbers,
 * booleans and colours and back. Rows sit in SettingId order, and a compile-time check enforces
 * this so that SettingOf can index the table directly. SettingsInSaveOrder derives the exit order
 * once from the same table by sorting the writable rows on their rank. Typed defaults come from
 * parsing each row's default text with the same parsers used for stored values, so every default
 * is written in the stored form.
 */
#include "settings/settings_schema.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace qm {

namespace {

using enum SettingId;
// Short names for the type column, so that each table row fits on one line.
constexpr auto kText = SettingType::Text;
constexpr auto kNumber = SettingType::Number;
constexpr auto kBool = SettingType::Bool;
constexpr auto kColour = SettingType::Colour;

// Save ranks: the groups written at exit, in this order. The viewer, tip and
// new-document values are written along with the font and colours.
enum SaveGroup {
    // Rank zero goes only to the read-only rows, which SettingsInSaveOrder drops. Every writable
    // row has a rank of at least one.
    kNotWritten = 0,
    kBrowser = 1,
    kEditor = 2,
    kAbout = 3,
    kBrowserWindow = 4,
    kFiles = 5,
    kRecent = 6,
    kAppearance = 7,
    kSpeller = 8,
    kWindow = 9,
    // HauteurNavInt alone takes this highest rank. It is therefore written after all project rows,
    // although the table lists it among the appearance rows.
    kProject = 10,
    kPreviewHeight = 11,
};

// Builds a row that takes the defaults for the remaining fields: no screen base, always written,
// and kept in the program's own file.
constexpr SettingEntry Plain(SettingId id, std::string_view section, std::string_view identifier,
                             SettingType type, std::string_view value, int rank) {
    return {.id = id,
            .section = section,
            .identifier = identifier,
            .type = type,
            .defaultText = value,
            .saveRank = rank};
}

// Builds a text row that is only read, from the given file. WriteRule::Never keeps it out of
// SettingsInSaveOrder. Its empty default is what ReadText returns when the key is missing.
constexpr SettingEntry ReadOnly(SettingId id, std::string_view section, std::string_view identifier,
                                SettingFile file) {
    return {.id = id,
            .section = section,
            .identifier = identifier,
            .type = kText,
            .defaultText = "",
            .write = WriteRule::Never,
            .file = file,
            .saveRank = kNotWritten};
}

// Builds a number row in the Projet section whose default is an offset that DefaultNumber adds to
// a screen dimension. A text that fails to parse counts as zero, which gives the bare screen size.
constexpr SettingEntry FromScreen(SettingId id, std::string_view identifier, DefaultBase base,
                                  std::string_view offset) {
    return {.id = id,
            .section = "Projet",
            .identifier = identifier,
            .type = kNumber,
            .defaultText = offset,
            .defaultBase = base,
            .saveRank = kProject};
}

// Shared by the eight recent-file rows and the four recent-project rows, whose keys within these
// sections are 1 to 8 and 1 to 4.
constexpr std::string_view kRecentFilesSection = "Derniers Fichiers";
constexpr std::string_view kRecentProjectsSection = "Derniers Projets";

// Each row's position must equal its SettingId value, so a new setting goes in at the same place
// as its enumerator. BrowserName2 is spelled out with positional braces, in field order, because
// it alone has WriteRule::UnlessEmpty, which none of the builders sets.
constexpr std::array kSchema = {
    ReadOnly(Icones, "Icones", "Icones", SettingFile::Quillmark),
    ReadOnly(Midi, "Midi", "Midi", SettingFile::Quillmark),
    Plain(BrowserName, "Browser", "Name", kText, "", kBrowser),
    SettingEntry{BrowserName2, "Browser", "Name2", kText, "", DefaultBase::None,
                 WriteRule::UnlessEmpty, SettingFile::Quillmark, kBrowser},
    Plain(BrowserNumero, "Browser", "Numero", kNumber, "0", kBrowser),
    Plain(RecentFile1, kRecentFilesSection, "1", kText, "", kRecent),
    Plain(RecentFile2, kRecentFilesSection, "2", kText, "", kRecent),
    Plain(RecentFile3, kRecentFilesSection, "3", kText, "", kRecent),
    Plain(RecentFile4, kRecentFilesSection, "4", kText, "", kRecent),
    Plain(RecentFile5, kRecentFilesSection, "5", kText, "", kRecent),
    Plain(RecentFile6, kRecentFilesSection, "6", kText, "", kRecent),
    Plain(RecentFile7, kRecentFilesSection, "7", kText, "", kRecent),
    Plain(RecentFile8, kRecentFilesSection, "8", kText, "", kRecent),
    Plain(RecentProject1, kRecentProjectsSection, "1", kText, "", kRecent),
    Plain(RecentProject2, kRecentProjectsSection, "2", kText, "", kRecent),
    Plain(RecentProject3, kRecentProjectsSection, "3", kText, "", kRecent),
    Plain(RecentProject4, kRecentProjectsSection, "4", kText, "", kRecent),
    Plain(CarSpeciaux, "Editeur", "CarSpeciaux", kBool, "1", kEditor),
    Plain(Marge, "Editeur", "Marge", kBool, "1", kEditor),
    Plain(MargeGauche, "Editeur", "MargeGauche", kNumber, "-100", kEditor),
    Plain(MargeDroite, "Editeur", "MargeDroite", kNumber, "2000", kEditor),
    Plain(BarreIcones, "Editeur", "BarreIcones", kBool, "1", kEditor),
    Plain(BarreStatut, "Editeur", "BarreStatut", kBool, "1", kEditor),
    Plain(VoirNavigateur, "Editeur", "VoirNavigateur", kBool, "1", kEditor),
    Plain(VoirImages, "Editeur", "VoirImages", kBool, "1", kEditor),
    Plain(APropos, "Quillmark", "APropos", kBool, "1", kAbout),
    Plain(NavigateurMaximiser, "Navigateur", "Maximiser", kBool, "1", kBrowserWindow),
    Plain(Backup, "Fichier", "Backup", kBool, "0", kFiles),
    Plain(Verification, "Fichier", "Verification", kBool, "1", kFiles),
    Plain(NonRelativiser, "Fichier", "NonRelativiser", kBool, "0", kFiles),
    Plain(RechargerAuto, "Fichier", "RechargerAuto", kBool, "1", kFiles),
    Plain(PoliceNom, "Police", "Nom", kText, "Arial", kAppearance),
    Plain(PoliceTaille, "Police", "Taille", kNumber, "9", kAppearance),
    Plain(TexteCouleur, "Police", "TexteCouleur", kColour, "$000000", kAppearance),
    Plain(FondCouleur, "Police", "FondCouleur", kColour, "$FFFFFF", kAppearance),
    Plain(BaliseCouleur, "Police", "BaliseCouleur", kColour, "$000080", kAppearance),
    Plain(BaliseGras, "Police", "BaliseGras", kBool, "1", kAppearance),
    Plain(BaliseItal, "Police", "BaliseItal", kBool, "0", kAppearance),
    Plain(CommentCouleur, "Police", "CommentCouleur", kColour, "$FF0000", kAppearance),
    Plain(CommentGras, "Police", "CommentGras", kBool, "0", kAppearance),
    Plain(CommentItal, "Police", "CommentItal", kBool, "0", kAppearance),
    Plain(Explorer, "Navigateur", "Explorer", kBool, "0", kAppearance),
    Plain(TypeInterne, "Navigateur", "TypeInterne", kBool, "1", kAppearance),
    Plain(Astuce, "Quillmark", "Astuce", kBool, "1", kAppearance),
    Plain(AstuceNum, "Quillmark", "AstuceNum", kNumber, "1", kAppearance),
    Plain(Prolog, "Quillmark", "Prolog", kBool, "1", kAppearance),
    Plain(Comment, "Quillmark", "Comment", kBool, "1", kAppearance),
    Plain(HauteurNavInt, "Quillmark", "HauteurNavInt", kNumber, "160", kPreviewHeight),
    Plain(Resolution, "Navigateur", "Resolution", kNumber, "3", kAppearance),
    Plain(ApercuDirect, "Navigateur", "ApercuDirect", kBool, "1", kAppearance),
    Plain(TailleGestProj, "Projet", "TailleGestProj", kNumber, "418", kProject),
    Plain(HauteurGestProj, "Projet", "HauteurGestProj", kNumber, "176", kProject),
    FromScreen(HautGestProj, "HautGestProj", DefaultBase::ScreenHeight, "-224"),
    FromScreen(GaucheGestProj, "GaucheGestProj", DefaultBase::ScreenWidth, "-434"),
    Plain(TailleEcran, "Quillmark", "TailleEcran", kNumber, "640", kWindow),
    Plain(HauteurEcran, "Quillmark", "HauteurEcran", kNumber, "400", kWindow),
    Plain(HautEcran, "Quillmark", "HautEcran", kNumber, "0", kWindow),
    Plain(GaucheEcran, "Quillmark", "GaucheEcran", kNumber, "0", kWindow),
    Plain(QuillmarkMaximiser, "Quillmark", "Maximiser", kBool, "1", kWindow),
    Plain(Langage, "Orthographe", "Langage", kNumber, "0", kSpeller),
    Plain(IgnoreMajscule, "Orthographe", "IgnoreMajscule", kBool, "1", kSpeller),
    Plain(IgnoreChiffreRomain, "Orthographe", "IgnoreChiffreRomain", kBool, "1", kSpeller),
    Plain(IgnoreDigit, "Orthographe", "IgnoreDigit", kBool, "1", kSpeller),
    Plain(ExtraEspaces, "Orthographe", "ExtraEspaces", kBool, "0", kSpeller),
    Plain(PhrasesUnc, "Orthographe", "PhrasesUnc", kBool, "0", kSpeller),
    Plain(EspacesManquant, "Orthographe", "EspacesManquant", kBool, "0", kSpeller),
    Plain(MotRepete, "Orthographe", "MotRepete", kBool, "0", kSpeller),
    Plain(EspaceAvant, "Orthographe", "EspaceAvant", kBool, "0", kSpeller),
    Plain(EspaceApres, "Orthographe", "EspaceApres", kBool, "0", kSpeller),
    // "classic" or "html5" (writing_style.h).
    Plain(StyleEcriture, "Quillmark", "StyleEcriture", kText, "classic", kAppearance),
    ReadOnly(TovarineChemin, "FTPChemin", "Chemin", SettingFile::Tovarine),
};

// Compares each row's id with its index at compile time; the first mismatch makes the
// static_assert below fail with its message.
constexpr bool IdsMatchPositions() {
    for (std::size_t i = 0; i < kSchema.size(); ++i)
        if (std::size_t(kSchema[i].id) != i)
            return false;
    return true;
}
static_assert(IdsMatchPositions(), "schema rows must follow the SettingId order");

// Accepts both letter cases, so ff00aa and FF00AA pass the colour check alike.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

// The span views the namespace-scope array itself, so it stays valid for the whole run.
std::span<const SettingEntry> AllSettings() {
    return kSchema;
}

// Indexes by the enumerator's value with no bounds check. This is right only because the
// static_assert ties row positions to ids, and the id must be one of the enumerators.
const SettingEntry& SettingOf(SettingId id) {
    return kSchema[std::size_t(id)];
}

std::span<const SettingEntry* const> SettingsInSaveOrder() {
    // Built on the first call and kept in a function-local static, so later calls reuse the same
    // sorted pointers without sorting again.
    static const auto order = [] {
        std::vector<const SettingEntry*> entries;
        for (const auto& entry : kSchema)
            if (entry.write != WriteRule::Never)
                entries.push_back(&entry);
        // stable_sort keeps table order within a rank: the three Browser rows stay Name, Name2,
        // Numero, and the recent files stay ahead of the recent projects.
        std::stable_sort(entries.begin(), entries.end(),
                         [](auto* a, auto* b) { return a->saveRank < b->saveRank; });
        return entries;
    }();
    return order;
}

std::optional<int> ParseSettingNumber(std::string_view text) {
    const char* end = text.data() + text.size();
    // A text of exactly 0x is not taken as hexadecimal. It falls through to the decimal parse,
    // which stops at the x and so yields nothing.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Hexadecimal values are 32-bit patterns, so "0xFFFFFFFF" is -1.
        unsigned bits = 0;
        // from_chars reads no sign here, so 0x-1 fails. A pattern wider than unsigned is reported
        // as out of range and also gives nothing.
        const auto [stop, error] = std::from_chars(text.data() + 2, end, bits, 16);
        if (error != std::errc() || stop != end)
            return std::nullopt;
        return static_cast<int>(bits);
    }
    // from_chars rejects a leading '+', so it is dropped first and +12 parses as 12. end still
    // marks the last character, because remove_prefix moves only the start.
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The empty check catches both an empty text and a lone +. The stop check rejects trailing
    // text, so 12px gives nothing, as does a leading space or a value outside int.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<bool> ParseSettingBool(std::string_view text) {
    const auto number = ParseSettingNumber(text);
    if (!number)
        return std::nullopt;
    // Example: 2 and -1 read as true and 0 as false; a non-number such as yes gives nothing, which
    // the readers replace with the default.
    return *number != 0;
}

std::optional<ColourValue> ParseSettingColour(std::string_view text) {
    // Only one prefix character is removed, so $#FF0000 still has seven characters and fails.
    if (!text.empty() && (text[0] == '$' || text[0] == '#'))
        text.remove_prefix(1);
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), IsHexDigit))
        return std::nullopt;
    // The six digits are handed on without their prefix.
    return ColourFromSetting(text);
}

std::string NumberToSetting(int value) {
    return std::to_string(value);
}

std::string BoolToSetting(bool value) {
    // Writes the digit form that ParseSettingBool reads back.
    return value ? "1" : "0";
}

std::string ColourToPreferenceSetting(ColourValue colour) {
    std::string text = ColourToSetting(colour);
    // Overwrites the first character of ColourToSetting's text with '#' and keeps the rest.
    text[0] = '#';
    return text;
}

int DefaultNumber(const SettingEntry& entry, ScreenSize screen) {
    // An unparsable default counts as zero. Example: GaucheGestProj on the default 640-wide screen
    // gives 640 + (-434) = 206, and HautGestProj at height 480 gives 480 - 224 = 256. A row with
    // no base returns the parsed text alone, such as -100 for MargeGauche.
    const int value = ParseSettingNumber(entry.defaultText).value_or(0);
    switch (entry.defaultBase) {
    case DefaultBase::ScreenWidth:
        return screen.width + value;
    case DefaultBase::ScreenHeight:
        return screen.height + value;
    default:
        return value;
    }
}

bool DefaultBool(const SettingEntry& entry) {
    // Falls back to false when the default text is not a number, such as the empty default of a
    // text row.
    return ParseSettingBool(entry.defaultText).value_or(false);
}

ColourValue DefaultColour(const SettingEntry& entry) {
    // The table's colour defaults carry a '$' prefix, which ParseSettingColour strips. A default
    // that does not parse gives 0.
    return ParseSettingColour(entry.defaultText).value_or(0);
}

} // namespace qm
