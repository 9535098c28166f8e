#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The contents of an initialisation file: named sections holding key=value
// pairs, in the order they were read or first set. Section and key names are
// matched without regard to ASCII case, as the Windows profile functions do,
// and keep the spelling they were first given. Values are bytes, kept as they
// are (the program's texts are Windows-1252).
class IniFile {
  public:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    // Reads the text of a file. Never fails: a byte-order mark is skipped,
    // CR LF, LF and lone CR all end lines, blanks around names and values are
    // dropped, comment lines (";" or "#") and lines that are neither a section
    // header nor key=value are ignored, as are pairs before the first section.
    // A repeated section continues the first one; a repeated key keeps its
    // first value, the one the Windows profile functions would return.
    static IniFile Parse(std::string_view text);

    // The file text, one "[section]" line per section followed by its
    // "key=value" lines, lines ended by LF.
    std::string Serialize() const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Sets a value, keeping the place of an existing key and appending new
    // sections and keys at the end. A line break inside a value could not be
    // read back and would let a value forge further keys, so CR and LF become
    // blanks; blanks around the value are dropped as reading would drop them.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    bool Remove(std::string_view section, std::string_view key);

    const std::vector<Section>& Sections() const { return sections_; }

  private:
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_;
};

// Outcome of reading a file: a missing file is not an error (it reads as
// empty); a file that exists but cannot be read is.
struct IniLoadResult {
    IniFile file;
    bool found = false;
    std::string error; // empty when the file was read or was missing
    bool ok() const { return error.empty(); }
};

IniLoadResult LoadIniFile(const std::filesystem::path& path);

// Writes the whole file to a temporary file in the target's folder and
// renames it into place, so an interrupted save leaves either the old file or
// the new one, never a truncated one. Missing folders are created; the old
// file's permissions are kept; a symbolic link is followed and its target
// replaced. Returns an empty string on success, else what went wrong.
std::string SaveIniFile(const std::filesystem::path& path, const IniFile& file);

} // namespace qm
