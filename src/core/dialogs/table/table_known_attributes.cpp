#include "dialogs/table/table_known_attributes.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/presentational_css.h"
#include "text/tag_attributes.h"

#include <algorithm>
#include <vector>

namespace qm {

namespace {

enum class ValueRule { Any, Colour, Words };

struct KnownAttribute {
    std::string_view name;
    ValueRule rule;
    std::vector<std::string_view> words = {}; // for `Words`
};

// The attributes with a field, and the values the field holds.
const std::vector<KnownAttribute>& KnownAttributes(TablePart part) {
    static const std::vector<KnownAttribute> table = {
        {"WIDTH", ValueRule::Any},
        {"HEIGHT", ValueRule::Any},
        {"BORDER", ValueRule::Any},
        {"CELLPADDING", ValueRule::Any},
        {"CELLSPACING", ValueRule::Any},
        {"ALIGN", ValueRule::Words, {"RIGHT"}},
        {"VALIGN", ValueRule::Any},
        {"BACKGROUND", ValueRule::Any},
        {"BGCOLOR", ValueRule::Colour},
        {"BORDERCOLOR", ValueRule::Colour},
        {"FRAME",
         ValueRule::Words,
         {"VOID", "ABOVE", "BELOW", "HSIDES", "LHS", "RHS", "VSIDES", "BOX"}},
        {"RULES", ValueRule::Words, {"NONE", "GROUPS", "ROWS", "COLS"}},
    };
    static const std::vector<KnownAttribute> caption = {
        {"ALIGN", ValueRule::Words, {"TOP", "BOTTOM", "LEFT", "RIGHT"}},
        {"VALIGN", ValueRule::Words, {"TOP", "BOTTOM"}},
    };
    static const std::vector<KnownAttribute> row = {
        {"BGCOLOR", ValueRule::Colour},
        {"BORDERCOLOR", ValueRule::Colour},
        {"VALIGN", ValueRule::Words, {"TOP", "MIDDLE", "BOTTOM", "BASELINE"}},
        {"ALIGN", ValueRule::Words, {"CENTER", "RIGHT"}},
    };
    static const std::vector<KnownAttribute> cell = {
        {"BGCOLOR", ValueRule::Colour},
        {"BORDERCOLOR", ValueRule::Colour},
        {"WIDTH", ValueRule::Any},
        {"HEIGHT", ValueRule::Any},
        {"BACKGROUND", ValueRule::Any},
        {"VALIGN", ValueRule::Words, {"TOP", "MIDDLE", "BOTTOM", "BASELINE"}},
        {"ALIGN", ValueRule::Words, {"LEFT", "CENTER", "RIGHT"}},
        {"NOWRAP", ValueRule::Any},
        {"COLSPAN", ValueRule::Any},
        {"ROWSPAN", ValueRule::Any},
    };
    switch (part) {
    case TablePart::Table:
        return table;
    case TablePart::Caption:
        return caption;
    case TablePart::Row:
        return row;
    case TablePart::Cell:
        break;
    }
    return cell;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Six hexadecimal digits (after an optional "#") or one of the colour
// names the designer knows: anything else would be read as black.
bool IsDesignerColour(std::string_view value) {
    if (!value.empty() && value.front() == '#')
        value.remove_prefix(1);
    if (value.size() == 6 && std::all_of(value.begin(), value.end(), IsHexDigit))
        return true;
    if (AnsiUpperCase(value) == "BLACK")
        return true;
    const bool letters = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    return letters && HtmlColorToColor(value) != 0;
}

// An attribute holding "<TD", "</TR", "<CAPTION" or another of the tags the
// reading looks for cannot be carried: written back, the reading would
// take it for that tag. (Only nonsense holds one: "<TD <CAPTION</TD>".)
bool HoldsTableTag(std::string_view text) {
    static const std::string_view kTags[] = {"<TR",      "<TD",       "<TH",    "</TR",
                                             "<CAPTION", "</CAPTION", "<TBODY", "</TBODY",
                                             "<TFOOT",   "</TFOOT",   "<TABLE", "</TABLE"};
    const std::string upper = AnsiUpperCase(text);
    for (const std::string_view tag : kTags)
        if (upper.find(tag) != std::string::npos)
            return true;
    return false;
}

// Whether the attribute reads back as itself once written after a blank:
// its quotes balanced, none in its name (in "<TR\"" the quote belongs to
// the name, but after a blank it would open a value running on).
bool QuotesBalanced(const TagAttribute& attribute) {
    const std::string_view text = attribute.text;
    if (text.empty())
        return false;
    if (attribute.name.find_first_of("\"'") != std::string::npos)
        return false;
    if (attribute.name.empty()) // stray quoted text
        return text.size() >= 2 && text.back() == text.front();
    if (!attribute.hasValue)
        return true;
    if (attribute.quote == 0)
        return attribute.value.find_first_of("\"'") == std::string::npos;
    return text.size() >= 2 && text.back() == attribute.quote &&
           attribute.value.find(attribute.quote) == std::string::npos;
}

bool FieldHolds(const KnownAttribute& known, const TagAttribute& attribute) {
    switch (known.rule) {
    case ValueRule::Any:
        return true;
    case ValueRule::Colour:
        return attribute.hasValue && IsDesignerColour(attribute.value);
    case ValueRule::Words:
        break;
    }
    const std::string upper = AnsiUpperCase(attribute.value);
    return std::find(known.words.begin(), known.words.end(), upper) != known.words.end();
}

} // namespace

SortedTagAttributes SortTagAttributes(std::string_view inside, TablePart part,
                                      WritingStyle style) {
    const std::vector<KnownAttribute>& knownAttributes = KnownAttributes(part);
    std::vector<bool> taken(knownAttributes.size(), false);
    SortedTagAttributes sorted;
    // A page in the HTML5 style says in CSS what the fields read.
    static constexpr std::string_view kElements[] = {"TABLE", "CAPTION", "TR", "TD"};
    const TagAttributes tag{style == WritingStyle::Html5
                                ? PresentationFromStyle(kElements[static_cast<int>(part)], inside)
                                : std::string(inside)};
    for (const TagAttribute& attribute : tag.All()) {
        std::size_t index = 0;
        while (index < knownAttributes.size() &&
               !SameAttributeName(attribute.name, knownAttributes[index].name))
            ++index;
        const bool known = index < knownAttributes.size();
        // Browsers read only the first of two attributes of the same name;
        // a second one of a known name is left out, since carried it would
        // come first where the designer writes nothing for the default.
        if (known && taken[index])
            continue;
        if (known)
            taken[index] = true;
        if (!known || !FieldHolds(knownAttributes[index], attribute)) {
            if (QuotesBalanced(attribute) && !HoldsTableTag(attribute.text)) {
                sorted.carried += ' ';
                sorted.carried += attribute.text;
            }
            continue;
        }
        const std::string_view name = knownAttributes[index].name;
        if (!attribute.hasValue) {
            const bool bareBorder = part == TablePart::Table && name == "BORDER";
            sorted.forDesigner += bareBorder ? std::string(" BORDER=1") : " " + std::string(name);
            continue;
        }
        // Bare as the designer writes it; quoted when blanks would cut it.
        const std::string value(attribute.value);
        const bool bare = value.find_first_of(" \t\r\n\">") == std::string::npos;
        sorted.forDesigner += " " + std::string(name) + "=" + (bare ? value : '"' + value + '"');
    }
    return sorted;
}

} // namespace qm
