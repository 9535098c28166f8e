#pragma once

#include "dialogs/image_model.h"
#include "text/tag_attributes.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What the applet and object dialogs share: the alignment list, the number
// fields and the way an element with parameters is put together.

// The alignment list is the image dialog's nine items in the same order;
// for an applet or object "A gauche" writes nothing and "En bas" writes
// "bottom".
using ObjectAlign = ImageAlign;
inline constexpr int kObjectAlignCount = kImageAlignCount;

inline constexpr std::array<std::string_view, kObjectAlignCount> kObjectAlignValues = {
    "bottom", "middle", "top", "", "right", "texttop", "absmiddle", "absbottom", "baseline"};

// The text fields' length and the number fields' largest value.
inline constexpr int kObjectTextLimit = 256;
inline constexpr int kAppletCodeLimit = 512;
inline constexpr int kObjectNumberDigits = 4;
inline constexpr int kObjectNumberMax = 9999;

// A number field as the dialogs keep it: a whole number from 0 to 9999
// stays (without leading zeros); a negative value, a non-number or an empty
// text gives an empty field.
std::string NormalizeObjectNumber(std::string_view text);

// Of the number attributes `names`, those the tag lacks or whose value a
// number field holds: the writer writes them from its fields. Any other
// (a percentage WIDTH="50%", a value that is not a whole number) is left
// for the writer to carry through as written, not dropped.
std::vector<std::string_view> HeldNumberAttributes(const TagAttributes& attributes,
                                                   std::initializer_list<std::string_view> names);

// The choice an ALIGN value makes: the known keywords (any case) choose
// their item; "left", no value or an unknown value choose "A gauche".
ObjectAlign ObjectAlignFromValue(std::string_view value);

// " ALIGN=keyword", or nothing for "A gauche".
std::string ObjectAlignAttribute(ObjectAlign align);

// The start tag of an element: up to the first ">" outside quotes, or,
// when a quote left open runs on into the parameters, up to the first ">"
// at all (so that a missing quote does not swallow them).
std::string_view ElementStartTag(std::string_view element);

// The text without the blanks, tabs and line ends around it.
std::string_view TrimBlanks(std::string_view text);

// A quoted attribute when the value is not empty: « KEY="VALUE"» with a
// leading blank, a double quote or ">" inside written as an entity.
std::string OptionalQuoted(std::string_view key, std::string_view value);
// « KEY=N» with a leading blank when the number field is not empty.
std::string OptionalNumber(std::string_view key, std::string_view number);

} // namespace qm
