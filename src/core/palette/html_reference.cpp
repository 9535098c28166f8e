/*
 * Parses the HTML command reference text into entries, loads it from the data folder with a
 * message for a missing file or bad lines, picks the entry for letter navigation and inserts a
 * chosen command. Parsing walks the lines: a line starting with a digit from 0 to 2 begins an
 * entry, and the blank-started line after it becomes its description. Insertion splits a command
 * at its second "<". It then either wraps the selection or inserts a single tag through
 * InsertScriptReference.
 */
#include "palette/html_reference.h"

#include "editor/document_file.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "platform/prompt.h"
#include "scripting/script_reference_state.h"
#include "base/document_encoding.h"

namespace qm {

namespace {

// Splits at LF and drops one CR before it; a final LF adds no empty line, so "a\r\nb\n" gives "a"
// and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool StartsWithBlank(std::string_view line) {
    return !line.empty() && (line.front() == ' ' || line.front() == '\t');
}

// The three characters after the command's first "<", which the letter
// navigation compares.
std::string_view TagKey(const std::string& command) {
    const std::size_t open = command.find('<');
    // substr shortens the key when fewer than three characters follow, so "<B>" gives "B>" and a
    // final "<" gives an empty key.
    return open == std::string::npos ? std::string_view()
                                     : std::string_view(command).substr(open + 1, 3);
}

} // namespace

HtmlReference ReadHtmlReference(std::string_view fileText) {
    HtmlReference reference;
    const std::vector<std::string_view> lines = Lines(fileText);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty() || StartsWithBlank(line))
            continue;
        // For example, "3<HR>" or a lone "1" is skipped; only the first such line is named in the
        // error.
        if (line.size() < 2 || line.front() < '0' || line.front() > '2') {
            if (reference.error.empty())
                reference.error =
                    "Ligne " + std::to_string(i + 1) + " illisible : \"" + std::string(line) + "\"";
            continue;
        }
        // The digit is the icon and the rest of the line is the command.
        HtmlReferenceEntry entry{line.front() - '0', std::string(line.substr(1)), {}};
        if (i + 1 < lines.size() && StartsWithBlank(lines[i + 1]))
            entry.description = std::string(lines[i + 1].substr(1));
        reference.entries.push_back(std::move(entry));
    }
    return reference;
}

HtmlReference LoadHtmlReference(const std::string& dataFolder, Prompt& prompt) {
    std::string path = dataFolder;
    // A '/' is added only when the folder does not already end with one.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += kHtmlReferenceFile;
    const std::optional<DocumentFileContent> file = ReadDocumentFile(path);
    if (!file) {
        prompt.Message(ReferenceFileError(path) + " La liste des commandes HTML reste vide.",
                       MessageIcon::Information);
        return {};
    }
    // The bytes are turned into program text using the encoding that the read found.
    HtmlReference reference = ReadHtmlReference(ProgramTextOf(file->text, file->format.encoding));
    if (!reference.error.empty())
        prompt.Message("Le fichier " + PathForMessage(path) +
                           " contient des lignes illisibles, qui sont ignor\xe9"
                           "es. " +
                           reference.error + ".",
                       MessageIcon::Warning);
    return reference;
}

std::string HtmlReferenceStatus(std::size_t count) {
    return std::to_string(count) + " balises HTML";
}

int HtmlReferenceLetterTarget(const std::vector<HtmlReferenceEntry>& entries, int selected,
                              char letter) {
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return -1;
    const auto startsWithLetter = [&](int index) {
        const std::string_view key = TagKey(entries[static_cast<std::size_t>(index)].command);
        return !key.empty() && key.front() == letter;
    };
    int start = 0;
    // Pressing the same letter again steps forward: when the selected entry and the next both
    // start with it, the search begins after the selected one.
    if (selected >= 0 && selected + 1 < count && startsWithLetter(selected) &&
        startsWithLetter(selected + 1))
        start = selected + 1;
    const std::string_view wanted(&letter, 1);
    for (int index = start; index < count; ++index)
        if (TagKey(entries[static_cast<std::size_t>(index)].command) >= wanted)
            return index;
    // When no key reaches the letter, the last entry is chosen.
    return count - 1;
}

HtmlCommandTexts SplitHtmlCommand(std::string_view command) {
    // A comment always gives these fixed texts, whatever else the command holds.
    if (command.starts_with("<!--"))
        return {"<!-- ", " -->"};
    const std::size_t first = command.find('<');
    const std::size_t second =
        first == std::string_view::npos ? first : command.find('<', first + 1);
    if (second == std::string_view::npos)
        return {std::string(command), {}};
    // "<B></B>" gives "<B>" and "</B>"; "<HR>" has no second "<", so the whole command comes back
    // with no end text.
    return {std::string(command.substr(0, second)), std::string(command.substr(second))};
}

void InsertHtmlCommand(EditorDocument& document, std::string_view command) {
    const HtmlCommandTexts texts = SplitHtmlCommand(command);
    // A single tag goes in front of the selection, and the selection stays selected.
    if (texts.end.empty())
        InsertScriptReference(document, texts.start);
    else
        document.InsertProgramMarkup(texts.start, texts.end, UndoWrap, true, true);
}

} // namespace qm
