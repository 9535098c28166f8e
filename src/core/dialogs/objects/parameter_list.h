#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The page "Paramètres" of the applet and object dialogs: an ordered list
// whose entries are complete lines «<PARAM NAME="N" VALUE="V">». Entries
// read from a document are kept as they were written.
class ParameterList {
  public:
    const std::vector<std::string>& Entries() const { return entries_; }
    void SetEntries(std::vector<std::string> entries) { entries_ = std::move(entries); }

    // "Aj&outer" is enabled only when both fields are filled.
    static bool CanAdd(std::string_view name, std::string_view value);
    // Appends «<PARAM NAME="N" VALUE="V">»; false when a field is empty.
    bool Add(std::string_view name, std::string_view value);
    // "&Effacer"; false for no entry at `index`.
    bool Remove(int index);
    // The arrows: the entry moves one place up (-1) or down (+1); the new
    // index, or `index` itself when it cannot move.
    int Move(int index, int step);
    // "E&diter": the entry gets the new value and keeps its name.
    bool SetValue(int index, std::string_view value);

    bool operator==(const ParameterList&) const = default;

  private:
    std::vector<std::string> entries_;
};

// The input box of "E&diter": its title, and its question followed by the
// parameter's name.
inline constexpr const char* kParameterValueTitle = "Edition d'une valeur";
inline constexpr const char* kParameterValueQuestion = "Entrez la valeur pour: ";

// «<PARAM NAME="N" VALUE="V">», the texts quoted as attribute values.
std::string ParameterLine(std::string_view name, std::string_view value);

// The name and value of an entry, as its NAME= and VALUE= read.
std::string ParameterName(std::string_view entry);
std::string ParameterValue(std::string_view entry);

// What stands inside an element: its PARAM tags, each from "<PARAM" up to
// and including its ">" with line ends inside made blanks (and a quote
// left open closed), and the
// other text (alternative content for browsers without the plug-in), line
// by line without surrounding blanks or empty lines. A PARAM without its
// ">" is kept as other text, so nothing is lost.
struct ElementContent {
    std::vector<std::string> parameters;
    std::vector<std::string> otherLines;
};

// The content of `element` between the end of its start tag and its end tag
// `endTag` ("</APPLET>", any case; up to the end of the text without one).
ElementContent ReadElementParameters(std::string_view element, std::string_view endTag);

} // namespace qm
