#pragma once

#include "editor/display_styles.h"
#include "settings/ini_file.h"
#include "settings/settings_schema.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else $HOME/.config. Pass "" for a variable that is not set. Empty
// when neither gives a folder.
std::filesystem::path ConfigFolder(std::string_view xdgConfigHome, std::string_view home);

// The program's own settings file and the sibling product's, both kept in
// the maker's folder inside the configuration folder (empty when the folder
// is).
std::filesystem::path QuillmarkSettingsFile(const std::filesystem::path& configFolder);
std::filesystem::path TovarineSettingsFile(const std::filesystem::path& configFolder);

// Where settings are read and written, by schema entry. Values are kept in
// their stored string forms; the typed helpers convert them, and give the
// entry's default when a value is missing or cannot be converted.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The stored text, nothing when the value is missing.
    virtual std::optional<std::string> Read(const SettingEntry& entry) const = 0;
    virtual void Write(const SettingEntry& entry, std::string_view text) = 0;
    // Puts what was written where it lasts; empty on success, else the
    // reason. A store in memory has nothing to do.
    virtual std::string Flush() { return {}; }

    bool Has(SettingId id) const { return Read(SettingOf(id)).has_value(); }
    std::string ReadText(SettingId id) const;
    int ReadNumber(SettingId id, ScreenSize screen = {}) const;
    bool ReadBool(SettingId id) const;
    ColourValue ReadColour(SettingId id) const;

    void WriteText(SettingId id, std::string_view text) { Write(SettingOf(id), text); }
    void WriteNumber(SettingId id, int value) { Write(SettingOf(id), NumberToSetting(value)); }
    void WriteBool(SettingId id, bool value) { Write(SettingOf(id), BoolToSetting(value)); }
    // Colours are written in the preferences' "#RRGGBB" form.
    void WriteColour(SettingId id, ColourValue colour) {
        Write(SettingOf(id), ColourToPreferenceSetting(colour));
    }
};

// Settings kept in two ini files: the program's own (read and written) and
// the sibling product's (only read). Both are read when the store is made;
// nothing reaches the disk before Save.
class IniSettingsStore : public SettingsStore {
  public:
    IniSettingsStore(std::filesystem::path quillmarkFile, std::filesystem::path tovarineFile);

    // What went wrong reading the files (empty when both were read or are
    // missing); the values that could not be read count as missing.
    const std::string& LoadError() const { return loadError_; }

    std::optional<std::string> Read(const SettingEntry& entry) const override;
    // Entries of the sibling product's file are never written.
    void Write(const SettingEntry& entry, std::string_view text) override;

    // Writes the program's file as a whole; empty on success, else the reason.
    // A file that exists but could not be read is left alone.
    std::string Save() const;
    std::string Flush() override { return Save(); }

  private:
    std::filesystem::path quillmarkFile_;
    IniFile quillmark_;
    IniFile tovarine_;
    std::string loadError_;
    bool ownLoadOk_ = true;
};

// Settings in memory, for tests and tools: keeps every write in order.
class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const SettingEntry& entry) const override;
    void Write(const SettingEntry& entry, std::string_view text) override;

    void Set(SettingId id, std::string_view text) { values[id] = std::string(text); }

    std::map<SettingId, std::string> values;
    std::vector<SettingId> writes;
};

} // namespace qm
