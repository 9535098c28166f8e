/*
 * Decides which of a rule's settings count as set and spells each set one as CSS value text, and
 * also holds the editor's tag list and the empty rule table. IsSet and PropertyValue both switch
 * on the property's kind, and GroupLines in the style text writer calls IsSet first and
 * PropertyValue only when it holds. Choice and unit positions are range-checked, so -1 or an
 * out-of-range position means "not set" or adds no text. Whole-number fields go through
 * ReadBoxNumber, and anything it cannot read counts as 0.
 */
#include "dialogs/css/rule_table.h"

#include "dialogs/table/table_number_boxes.h"

namespace qm {

namespace {

// List order is the tag list's: position i belongs to rule record i + 1 (see EmptyRuleTable and
// RecordOfTagChoice).
constexpr std::array<std::string_view, kCssTagCount> kTags = {
    "ALL",     "ADDRESS", "A",        "APPLET",    "B",      "BASEFONT", "BIG",      "BLINK",
    "BLOCKQUOTE", "BODY", "BUTTON",   "BR",        "CAPTION", "CENTER",  "CITE",     "CODE",
    "COL",     "COLGROUP", "DD",      "DFN",       "DIR",    "DIV",      "DL",       "DT",
    "EM",      "EMBED",   "FONT",     "FORM",      "FRAME",  "FRAMESET", "H1",       "H2",
    "H3",      "H4",      "H5",       "H6",        "HEAD",   "HR",       "I",        "IFRAME",
    "IMG",     "INPUT",   "KBD",      "LABEL",     "LAYER",  "LI",       "LISTING",  "MAP",
    "MARQUEE", "MENU",    "MULTICOL", "NOBR",      "NOFRAMES", "OL",     "OBJECT",   "P",
    "PARAM",   "PLAINTEXT", "PRE",    "S",         "SAMP",   "SCRIPT",   "SELECT",   "SMALL",
    "SPACER",  "SPAN",    "STRIKE",   "STRONG",    "SUB",    "SUP",      "TABLE",    "TBODY",
    "TD",      "TEXTAREA", "TFOOT",   "TH",        "THEAD",  "TR",       "TT",       "U",
    "UL",      "VAR",     "WBR",      "XMP",
};

// A unit of -1 (none) or past the table adds nothing, so the number is written as typed.
std::string UnitText(int unit) {
    if (unit < 0 || unit >= kCssUnitCount)
        return {};
    return std::string(CssUnits()[static_cast<std::size_t>(unit)].keyword);
}

std::string Keyword(const CssProperty& property, int choice) {
    if (choice < 0 || choice >= static_cast<int>(property.choices.size()))
        return {};
    return std::string(property.choices[static_cast<std::size_t>(choice)].keyword);
}

// A number alone means nothing to a browser in standards mode (`height:50`
// is dropped), except for the line height, where it is a factor.
bool IsBareNumber(std::string_view text) {
    // Skips one leading sign, then allows only digits and dots with at least one digit: "-1.5"
    // passes; ".", "12px" and "" do not.
    std::size_t i = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digit = true;
        else if (text[i] != '.')
            return false;
    }
    return digit;
}

// Example: Height "50" with unit -1 gives "50px"; with unit 1 it gives "50" plus
// CssUnits()[1].keyword; LineHeight "1.5" stays "1.5"; "auto" stays "auto".
std::string WithUnit(const CssProperty& property, const std::string& number, int unit) {
    if (unit >= 0 || property.id == CssPropertyId::LineHeight || !IsBareNumber(number))
        return number + UnitText(unit);
    return number + "px";
}

// Uses the same bounds as Keyword, so -1 (nothing chosen) is never valid.
bool ValidChoice(const CssProperty& property, int choice) {
    return choice >= 0 && choice < static_cast<int>(property.choices.size());
}

} // namespace

const std::array<std::string_view, kCssTagCount>& CssTagNames() {
    return kTags;
}

// Records 0 and 85 keep an empty tag; Rules skips any non-class record without a tag, which keeps
// record 85 out of the output.
RuleTable EmptyRuleTable() {
    RuleTable table{};
    for (int i = 0; i < kCssTagCount; ++i)
        table[static_cast<std::size_t>(i + 1)].tag = std::string(kTags[static_cast<std::size_t>(i)]);
    return table;
}

// Tag index 0 ("ALL") is record 1 and index 83 is record 84; -1 or any other out-of-range index
// falls back to the class record.
int RecordOfTagChoice(int tagIndex) {
    return tagIndex >= 0 && tagIndex < kCssTagCount ? tagIndex + 1 : kClassRecord;
}

long WholeNumberValue(std::string_view text) {
    return ReadBoxNumber(text).value_or(0);
}

// For every kind not listed, including WholeLength, non-empty text is enough: "abc" counts as set
// and is then written as 0.
bool IsSet(const CssProperty& property, const CssSetting& setting) {
    switch (property.kind) {
    case CssKind::Choice:
        return ValidChoice(property, setting.choice);
    case CssKind::Colour:
        return setting.colour != ColorNone;
    case CssKind::BackgroundPosition:
        return !setting.text.empty() && !setting.second.empty();
    case CssKind::FontSize:
        return ValidChoice(property, setting.choice) || !setting.text.empty();
    default:
        return !setting.text.empty();
    }
}

// Example: WholeLength "abc" with unit -1 reads as 0, and "0" is a bare number, so it is written
// "0px". BorderSide ignores `unit` and always writes pixels. For FontSize, a valid listed choice
// wins over any typed text.
std::string PropertyValue(const CssProperty& property, const CssSetting& setting) {
    switch (property.kind) {
    case CssKind::Length:
        return WithUnit(property, setting.text, setting.unit);
    case CssKind::WholeLength:
        return WithUnit(property, std::to_string(WholeNumberValue(setting.text)), setting.unit);
    case CssKind::WholeNumber:
        return std::to_string(WholeNumberValue(setting.text));
    case CssKind::BorderSide:
        return std::to_string(WholeNumberValue(setting.text)) + "px";
    case CssKind::Choice:
        return Keyword(property, setting.choice);
    case CssKind::Colour:
        return ColorToHtml(setting.colour);
    case CssKind::Reference:
        return "URL(" + setting.text + ")";
    case CssKind::BackgroundPosition:
        // Two lengths in pixels, horizontal first: what every browser reads.
        return std::to_string(WholeNumberValue(setting.text)) + "px " +
               std::to_string(WholeNumberValue(setting.second)) + "px";
    case CssKind::FontSize:
        if (ValidChoice(property, setting.choice))
            return Keyword(property, setting.choice);
        return WithUnit(property, setting.text, setting.unit);
    case CssKind::FontFamily:
    case CssKind::FreeText:
        return setting.text;
    }
    // Reached only for a kind the switch does not name.
    return {};
}

} // namespace qm
