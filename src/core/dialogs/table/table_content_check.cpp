#include "dialogs/table/table_content_check.h"

#include "base/ansi_case.h"
#include "text/presentational_css.h"
#include "text/tag_attributes.h"

#include <map>
#include <utility>
#include <vector>

namespace qm {

namespace {

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsNamePart(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

// What the check compares: element and attribute names counted, and the
// text characters in order.
struct Inventory {
    std::map<std::string, int> elements;
    std::map<std::pair<std::string, std::string>, int> attributes;
    std::string text;
    std::vector<std::size_t> textPlaces; // where each text character stands
    // Comments, scripts and style sheets, where blanks matter: compared
    // whole, line ends and tabs as the designer writes them.
    std::vector<std::string> verbatim;
    std::vector<std::size_t> verbatimPlaces;
};

// An attribute the designer may leave out: its value is the default.
bool IsDroppableDefault(const std::string& element, const std::string& name,
                        std::string_view value) {
    const std::string upper = AnsiUpperCase(value);
    if (name == "VALIGN" && upper == "MIDDLE")
        return true;
    if (element == "TABLE")
        return (name == "CELLPADDING" && upper == "1") || (name == "CELLSPACING" && upper == "2");
    if (element == "TD" || element == "TH") {
        // The reader changes a span only where browsers lay the cell out
        // with another one (past the table or its row group, over another
        // cell, 0 or no number), so a span it leaves out is one they ignore.
        if (name == "COLSPAN" || name == "ROWSPAN")
            return true;
        return element == "TH" && name == "ALIGN" && upper == "CENTER";
    }
    return element == "CAPTION" && name == "ALIGN" && upper == "TOP";
}

void AddText(Inventory& inventory, std::string_view text, std::size_t offset) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsBlank(text[i]))
            continue;
        inventory.text.push_back(text[i]);
        inventory.textPlaces.push_back(offset + i);
    }
}

void AddVerbatim(Inventory& inventory, std::string_view text, std::size_t offset) {
    AddText(inventory, text, offset);
    std::string piece;
    for (const char c : text) {
        if (c == '\t')
            piece.append(16, ' ');
        else if (c != '\r')
            piece.push_back(c);
    }
    inventory.verbatim.push_back(std::move(piece));
    inventory.verbatimPlaces.push_back(offset);
}

// In the HTML5 style the presentation moves between attributes, the style
// attribute and the cells (a table's CELLPADDING), so neither is counted.
bool IsMovedPresentation(const std::string& element, const std::string& name) {
    return name == "STYLE" || IsPresentationalAttribute(element, name) ||
           (element == "TABLE" && name == "CELLPADDING");
}

// Reads the tag at `at` (a "<" followed by a name or "/" and a name) into
// the inventory; returns where the text goes on, or npos when it is no tag.
std::size_t AddTag(Inventory& inventory, std::string_view text, std::size_t at,
                   WritingStyle style) {
    const bool endTag = text[at + 1] == '/';
    const std::size_t nameStart = at + (endTag ? 2 : 1);
    if (nameStart >= text.size() || !IsLetter(text[nameStart]))
        return npos;
    std::size_t nameEnd = nameStart;
    while (nameEnd < text.size() && IsNamePart(text[nameEnd]))
        ++nameEnd;
    const std::size_t after = StartTagEnd(text, at);
    if (after == npos)
        return npos;
    const std::size_t close = after - 1;
    const std::string name = AnsiUpperCase(text.substr(nameStart, nameEnd - nameStart));
    ++inventory.elements[endTag ? "/" + name : name];
    if (endTag)
        return close + 1;
    const TagAttributes attributes{std::string(text.substr(nameEnd, close - nameEnd))};
    for (const TagAttribute& attribute : attributes.All()) {
        const std::string attributeName = AnsiUpperCase(attribute.name);
        if (attributeName == "/" || IsDroppableDefault(name, attributeName, attribute.value) ||
            (style == WritingStyle::Html5 && IsMovedPresentation(name, attributeName)))
            continue;
        ++inventory.attributes[{name, attributeName}];
    }
    if (name == "SCRIPT" || name == "STYLE") { // their content is text, not tags
        const std::string upper = AnsiUpperCase(text.substr(close + 1));
        const std::size_t end = upper.find("</" + name);
        const std::size_t stop = end == npos ? text.size() : close + 1 + end;
        AddVerbatim(inventory, text.substr(close + 1, stop - close - 1), close + 1);
        return stop;
    }
    return close + 1;
}

Inventory TakeInventory(std::string_view text, WritingStyle style) {
    Inventory inventory;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<' && text.substr(at, 4) == "<!--") {
            const std::size_t end = text.find("-->", at + 4);
            const std::size_t stop = end == npos ? text.size() : end + 3;
            AddVerbatim(inventory, text.substr(at, stop - at), at);
            at = stop;
            continue;
        }
        if (text[at] == '<' && at + 1 < text.size()) {
            const std::size_t next = AddTag(inventory, text, at, style);
            if (next != npos) {
                at = next;
                continue;
            }
        }
        AddText(inventory, text.substr(at, 1), at);
        ++at;
    }
    return inventory;
}

std::string Excerpt(std::string_view text, std::size_t at) {
    std::string excerpt;
    for (std::size_t i = at; i < text.size() && excerpt.size() < 24; ++i)
        excerpt.push_back(IsBlank(text[i]) ? ' ' : text[i]);
    return excerpt;
}

} // namespace

TableLoss FindTableLoss(std::string_view oldTable, std::string_view newTable,
                        WritingStyle style) {
    const Inventory before = TakeInventory(oldTable, style);
    const Inventory after = TakeInventory(newTable, style);
    TableLoss loss;
    // Start tags first: a lost element is named by its start tag.
    for (const bool endTags : {false, true}) {
        for (const auto& [name, count] : before.elements) {
            if ((name.front() == '/') != endTags)
                continue;
            const auto found = after.elements.find(name);
            if (found == after.elements.end() || found->second < count) {
                loss.kind = TableLoss::Kind::Element;
                loss.element = name;
                return loss;
            }
        }
    }
    for (const auto& [key, count] : before.attributes) {
        const auto found = after.attributes.find(key);
        if (found == after.attributes.end() || found->second < count) {
            loss.kind = TableLoss::Kind::Attribute;
            loss.element = key.first;
            loss.attribute = key.second;
            return loss;
        }
    }
    if (before.text != after.text) {
        std::size_t i = 0;
        while (i < before.text.size() && i < after.text.size() && before.text[i] == after.text[i])
            ++i;
        loss.kind = TableLoss::Kind::Text;
        loss.text = i < before.textPlaces.size() ? Excerpt(oldTable, before.textPlaces[i])
                                                 : Excerpt(newTable, after.textPlaces[i]);
        return loss;
    }
    for (std::size_t i = 0; i < before.verbatim.size(); ++i) {
        if (i < after.verbatim.size() && before.verbatim[i] == after.verbatim[i])
            continue;
        loss.kind = TableLoss::Kind::Text;
        loss.text = Excerpt(oldTable, before.verbatimPlaces[i]);
        return loss;
    }
    return loss;
}

std::string TableLossReason(const TableLoss& loss) {
    switch (loss.kind) {
    case TableLoss::Kind::None:
        return {};
    case TableLoss::Kind::Element:
        return "element " + loss.element + " dropped";
    case TableLoss::Kind::Attribute:
        return "attribute " + loss.attribute + " of " + loss.element + " dropped";
    case TableLoss::Kind::Text:
        break;
    }
    return "text changed at \"" + loss.text + "\"";
}

std::string TableLossQuestion(const TableLoss& loss) {
    std::string what;
    switch (loss.kind) {
    case TableLoss::Kind::None:
        return {};
    case TableLoss::Kind::Element:
        what = loss.element.front() == '/' ? "la balise de fin <" + loss.element + ">"
                                           : "l'\xe9l\xe9ment <" + loss.element + ">";
        break;
    case TableLoss::Kind::Attribute:
        what = "l'attribut " + loss.attribute + " de <" + loss.element + ">";
        break;
    case TableLoss::Kind::Text:
        what = "du texte (\"" + loss.text + "\")";
        break;
    }
    return "Quillmark ne peut reprendre tout le code de ce tableau : " + what +
           " serait perdu. Remplacer quand m\xeame le tableau ?";
}

} // namespace qm
