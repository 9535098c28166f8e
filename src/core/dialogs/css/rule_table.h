#pragma once

#include "dialogs/css/css_properties.h"
#include "editor/display_styles.h"
#include "text/attribute_readers.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

// One property of a rule with its "not set" state. Which members count
// depends on the property's kind (CssKind):
// - Length, WholeLength, WholeNumber, Reference, FontFamily, FreeText:
//   `text` as typed; not set while it is empty. Lengths add `unit`.
// - BorderSide: `text`, a width in pixels (a percentage means nothing to a
//   border).
// - Choice: `choice`, the chosen position, or -1.
// - FontSize: `choice` when a listed size is chosen, else `text` + `unit`.
// - Colour: `colour`, or ColorNone.
// - BackgroundPosition: X in `text`, Y in `second`; set only with both.
struct CssSetting {
    std::string text{};
    std::string second{};
    int choice = -1;
    int unit = -1; // position in CssUnits(), -1 for none
    ColourValue colour = ColorNone;
    bool operator==(const CssSetting&) const = default;
};

using CssSettings = std::array<CssSetting, kCssPropertyCount>;

// A rule of the sheet (`RBalise`): the tag it styles, its class and every
// property.
struct RBalise {
    std::string tag;
    std::string className;
    CssSettings values{};
    bool operator==(const RBalise&) const = default;

    CssSetting& operator[](CssPropertyId id) { return values[static_cast<std::size_t>(id)]; }
    const CssSetting& operator[](CssPropertyId id) const {
        return values[static_cast<std::size_t>(id)];
    }
};

// The tag list of the editor, in its order (84 names from ALL to XMP).
inline constexpr int kCssTagCount = 84;
const std::array<std::string_view, kCssTagCount>& CssTagNames();

// The sheet's rules (`RuleTable`): record 0 is the class-only rule and, in
// inline mode, the inline style; records 1 to 84 belong to the tags of the
// list in order; record 85 is spare and never written.
inline constexpr int kClassRecord = 0;
inline constexpr int kRuleRecordCount = 86;
using RuleTable = std::array<RBalise, kRuleRecordCount>;

// Every record with nothing set, the tag records named after their tags.
RuleTable EmptyRuleTable();

// The record of a tag list position (-1: no tag chosen, the class record).
int RecordOfTagChoice(int tagIndex);

// True when the property would be written.
bool IsSet(const CssProperty& property, const CssSetting& setting);

// The value written after "name:" for a set property: "2cm", "#FF0000",
// "URL(fond.gif)", "Arial,Verdana", "10px 20px" for the background position.
std::string PropertyValue(const CssProperty& property, const CssSetting& setting);

// A whole-number field's value as written: blanks around it ignored, an
// optional sign, digits; anything else (and a number too large) counts as 0.
long WholeNumberValue(std::string_view text);

} // namespace qm
