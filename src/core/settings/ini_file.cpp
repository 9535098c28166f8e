/*
 * Reads, edits and writes key=value initialisation text. Parse splits the text into lines and
 * builds the section list. Get, Set and Remove find sections and keys by case-blind ASCII name,
 * and Serialize writes the list back. LoadIniFile feeds a whole file to Parse, and SaveIniFile
 * writes Serialize's text through the safe writer.
 */
#include "settings/ini_file.h"

#include "files/safe_write.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qm {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only a to z fold, so accented bytes must match exactly for two names to be the same.
char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiUpper(x) == AsciiUpper(y);
           });
}

IniFile::Entry* FindEntry(IniFile::Section& section, std::string_view key) {
    for (auto& entry : section.entries)
        if (SameName(entry.key, key))
            return &entry;
    return nullptr;
}

// Splits the text into lines at CR LF, LF or a lone CR.
template <typename Visit> void ForEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        visit(text.substr(start, end - start));
        // After each line, one CR and then one LF are skipped, so CR LF ends a single line. For
        // example, "a", CR, CR, "b" gives "a", an empty line and "b".
        start = end;
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
}

} // namespace

IniFile IniFile::Parse(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom)
        text.remove_prefix(kBom.size());

    IniFile file;
    // current is null until the first header, so pairs before any section are dropped. It is reset
    // from each header, right after any emplace_back that could move the sections.
    Section* current = nullptr;
    ForEachLine(text, [&](std::string_view raw) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            return;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header with no closing bracket is skipped and leaves current as it was, so the
            // pairs after it go on into the previous section. Text after the bracket is ignored.
            if (close == std::string_view::npos)
                return;
            const std::string_view name = Trim(line.substr(1, close - 1));
            // A repeated header in any case reuses the earlier section: "[Main]" followed by
            // "[MAIN]" gives one section named Main.
            current = file.FindSection(name);
            if (!current)
                current = &file.sections_.emplace_back(Section{std::string(name), {}});
            return;
        }
        const std::size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos)
            return;
        const std::string_view key = Trim(line.substr(0, equals));
        if (key.empty() || FindEntry(*current, key))
            return;
        // The value keeps every "=" after the first one: "a=b=c" gives key a and value b=c.
        current->entries.push_back({std::string(key), std::string(Trim(line.substr(equals + 1)))});
    });
    return file;
}

std::string IniFile::Serialize() const {
    std::string out;
    // A blank line separates sections. A holding x=1 followed by an empty B gives "[A]", "x=1", an
    // empty line, then "[B]".
    for (const auto& section : sections_) {
        if (!out.empty())
            out += '\n';
        out += '[' + section.name + "]\n";
        for (const auto& entry : section.entries)
            out += entry.key + '=' + entry.value + '\n';
    }
    return out;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
    for (auto& section : sections_)
        if (SameName(section.name, name))
            return &section;
    return nullptr;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    // The non-const lookup only reads, so the const one reuses it.
    return const_cast<IniFile*>(this)->FindSection(name);
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found)
        return std::nullopt;
    for (const auto& entry : found->entries)
        if (SameName(entry.key, key))
            return entry.value;
    return std::nullopt;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    // "a", CR, LF, "b", blank becomes "a  b": each break byte becomes one blank, then the outer
    // blanks are trimmed.
    std::string clean(value);
    std::replace_if(
        clean.begin(), clean.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    clean = std::string(Trim(clean));

    Section* target = FindSection(section);
    // A section missing in every case is appended under the spelling given here.
    if (!target)
        target = &sections_.emplace_back(Section{std::string(section), {}});
    if (Entry* entry = FindEntry(*target, key))
        entry->value = std::move(clean);
    else
        target->entries.push_back({std::string(key), std::move(clean)});
}

bool IniFile::Remove(std::string_view section, std::string_view key) {
    Section* found = FindSection(section);
    if (!found)
        return false;
    auto& entries = found->entries;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& entry) { return SameName(entry.key, key); });
    if (it == entries.end())
        return false;
    entries.erase(it);
    return true;
}

IniLoadResult LoadIniFile(const std::filesystem::path& path) {
    IniLoadResult result;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Any other status, even one that could not be read, counts as found, so the steps below go on
    // and report the error.
    if (status.type() == std::filesystem::file_type::not_found)
        return result;
    result.found = true;
    if (std::filesystem::is_directory(status)) {
        result.error = path.string() + " is a folder";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot open " + path.string();
        return result;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        result.error = "cannot read " + path.string();
        return result;
    }
    result.file = IniFile::Parse(text);
    return result;
}

std::string SaveIniFile(const std::filesystem::path& path, const IniFile& file) {
    // Folders are made for the path WriteTargetOf returns, which is the one actually written.
    const std::filesystem::path target = WriteTargetOf(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec)
            return "cannot create the folder " + target.parent_path().string() + ": " +
                   ec.message();
    }
    if ((ec = WriteFileSafely(target, file.Serialize())))
        return "cannot write " + target.string() + ": " + ec.message();
    return {};
}

} // namespace qm
