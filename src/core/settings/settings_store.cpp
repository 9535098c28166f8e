/*
 * Finds the per-user settings files and builds the typed reads on the single virtual Read, then
 * provides two stores: one backed by ini files and one held in memory. Typed reads go through
 * ReadOrDefault, which parses the stored text and falls back to the schema default. The ini store
 * loads both files in its constructor, accepts writes only to the program's own file, and will not
 * save that file if it could not be read.
 */
#include "settings/settings_store.h"

namespace qm {

namespace fs = std::filesystem;

// Example: an unset XDG value with a home of /home/u gives /home/u/.config, and a relative XDG
// value such as cfg is passed over in favour of the home folder.
fs::path ConfigFolder(std::string_view xdgConfigHome, std::string_view home) {
    // Relative values are to be ignored, so a stray setting cannot put the
    // user's settings in whatever folder the program was started from.
    const fs::path xdg(xdgConfigHome);
    if (!xdg.empty() && xdg.is_absolute())
        return xdg;
    const fs::path homeFolder(home);
    if (!homeFolder.empty() && homeFolder.is_absolute())
        return homeFolder / ".config";
    return {};
}

namespace {
// An empty folder gives an empty path, which Save reports as having no configuration folder.
fs::path MakerFile(const fs::path& configFolder, const char* name) {
    if (configFolder.empty())
        return {};
    return configFolder / "Orvanne" / name;
}
} // namespace

fs::path QuillmarkSettingsFile(const fs::path& configFolder) {
    return MakerFile(configFolder, "Quillmark.ini");
}

fs::path TovarineSettingsFile(const fs::path& configFolder) {
    return MakerFile(configFolder, "Tovarine.ini");
}

std::string SettingsStore::ReadText(SettingId id) const {
    const SettingEntry& entry = SettingOf(id);
    return Read(entry).value_or(std::string(entry.defaultText));
}

namespace {
// The stored value converted by `parse`, or the entry's default when it is
// missing or does not convert.
template <typename Parse, typename Fallback>
auto ReadOrDefault(const SettingsStore& store, SettingId id, Parse parse, Fallback fallback) {
    const SettingEntry& entry = SettingOf(id);
    const auto text = store.Read(entry);
    // A missing value and one that fails to parse both fall back, so a stored abc for MargeGauche
    // reads as -100. Both returns deduce the result type, so the parser's value type must match
    // the fallback's return type.
    if (const auto value = text ? parse(*text) : std::nullopt)
        return *value;
    return fallback(entry);
}
} // namespace

int SettingsStore::ReadNumber(SettingId id, ScreenSize screen) const {
    // The screen size shapes only the default; a stored number is returned unchanged.
    return ReadOrDefault(*this, id, ParseSettingNumber,
                         [&](const SettingEntry& entry) { return DefaultNumber(entry, screen); });
}

bool SettingsStore::ReadBool(SettingId id) const {
    return ReadOrDefault(*this, id, ParseSettingBool, DefaultBool);
}

ColourValue SettingsStore::ReadColour(SettingId id) const {
    return ReadOrDefault(*this, id, ParseSettingColour, DefaultColour);
}

IniSettingsStore::IniSettingsStore(fs::path quillmarkFile, fs::path tovarineFile)
    : quillmarkFile_(std::move(quillmarkFile)) {
    // Each file's content is kept even when its load failed. Only the program's own failure blocks
    // Save; the other file's error is just appended to the message after a semicolon.
    IniLoadResult own = LoadIniFile(quillmarkFile_);
    IniLoadResult sibling = LoadIniFile(tovarineFile);
    quillmark_ = std::move(own.file);
    tovarine_ = std::move(sibling.file);
    loadError_ = own.error;
    ownLoadOk_ = own.ok();
    if (!sibling.ok())
        loadError_ += (loadError_.empty() ? "" : "; ") + sibling.error;
}

std::optional<std::string> IniSettingsStore::Read(const SettingEntry& entry) const {
    const IniFile& file = entry.file == SettingFile::Tovarine ? tovarine_ : quillmark_;
    return file.Get(entry.section, entry.identifier);
}

void IniSettingsStore::Write(const SettingEntry& entry, std::string_view text) {
    if (entry.file == SettingFile::Tovarine)
        return;
    quillmark_.Set(entry.section, entry.identifier, text);
}

std::string IniSettingsStore::Save() const {
    if (quillmarkFile_.empty())
        return "no configuration folder";
    // Replacing a file that could not be read would throw away what it holds.
    if (!ownLoadOk_)
        return "not saved: " + quillmarkFile_.string() + " could not be read";
    return SaveIniFile(quillmarkFile_, quillmark_);
}

std::optional<std::string> MemorySettingsStore::Read(const SettingEntry& entry) const {
    const auto it = values.find(entry.id);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::Write(const SettingEntry& entry, std::string_view text) {
    values[entry.id] = std::string(text);
    // Every call is recorded, repeats included, whereas Set changes values without recording
    // anything.
    writes.push_back(entry.id);
}

} // namespace qm
