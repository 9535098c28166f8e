#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditorDocument;
class Prompt;

// The HTML command reference window (`TTagFrm`) lists the commands of the
// reference file "ref/htmldesc.ref", a plain Windows-1252 text shipped with
// the program. Its lines come in pairs: a command line (one digit giving the
// icon, 0 none, 1 or 2, then the text to insert) and a description line
// starting with a blank. A line starting with a blank never becomes an entry.

struct HtmlReferenceEntry {
    int icon = 0;            // 0, 1 or 2
    std::string command;     // e.g. "<B></B>" or "<HR>"
    std::string description; // without its leading blank; may be empty
    bool operator==(const HtmlReferenceEntry&) const = default;
};

struct HtmlReference {
    std::vector<HtmlReferenceEntry> entries; // in file order
    std::string error;                       // the first unreadable line, empty when there is none
};

// The reference file, relative to the program's data folder.
inline constexpr const char* kHtmlReferenceFile = "ref/htmldesc.ref";

// Reads the file's text (CR LF or LF lines). Empty lines are skipped. A
// command line whose first character is not 0, 1 or 2, or with nothing
// after it, is left out and the first such line named in `error`; the
// entries around it stay.
HtmlReference ReadHtmlReference(std::string_view fileText);

// Reads "ref/htmldesc.ref" of the program's data folder. A missing or
// unreadable file is told (information) and gives no entries, so the window
// opens empty; unreadable lines are told (warning) and left out.
HtmlReference LoadHtmlReference(const std::string& dataFolder, Prompt& prompt);

// The status line: the count followed by " balises HTML".
std::string HtmlReferenceStatus(std::size_t count);

// Letter navigation: the entry to select for `letter` (an upper-case A..Z)
// when `selected` is selected (-1 for none). From the first entry, or from
// the one after the selected one when its tag and the next one's both start
// with the letter, the first entry whose three characters after "<" compare
// greater than or equal to the letter; the last entry when none does; -1
// for no entries.
int HtmlReferenceLetterTarget(const std::vector<HtmlReferenceEntry>& entries, int selected,
                              char letter);

// How a command is split for insertion: a comment gives "<!-- " and " -->";
// any other command is cut before its second "<" (no end text for a single
// tag).
struct HtmlCommandTexts {
    std::string start;
    std::string end;
    bool operator==(const HtmlCommandTexts&) const = default;
};
HtmlCommandTexts SplitHtmlCommand(std::string_view command);

// Inserts a command: with an end text it wraps the selection (UndoWrap);
// otherwise the start text goes in front of the selection, which stays
// selected after it (UndoInsert). One undo step either way.
void InsertHtmlCommand(EditorDocument& document, std::string_view command);

} // namespace qm
