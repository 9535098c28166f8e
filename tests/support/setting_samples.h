#pragma once

#include "settings/settings_schema.h"

#include <string>

namespace qm::test {

// A stored value of each entry's type that differs from its default and
// from every other entry's, and that loading keeps as it is (the browser
// choice, the preview size and the font size stay within their ranges).
inline std::string SampleSettingValue(const SettingEntry& entry) {
    const int i = int(entry.id);
    if (entry.id == SettingId::BrowserNumero)
        return "2";
    if (entry.id == SettingId::Resolution)
        return "1";
    if (entry.id == SettingId::PoliceTaille)
        return "15"; // within 1-200, and not one of the preferences' sizes
    switch (entry.type) {
    case SettingType::Number:
        return NumberToSetting(1000 + i);
    case SettingType::Bool:
        return BoolToSetting(!DefaultBool(entry));
    case SettingType::Colour:
        return ColourToPreferenceSetting(MakeColour(std::uint8_t(i), std::uint8_t(2 * i), 7));
    case SettingType::Text:
        return "/chemin/\xe9t\xe9 " + std::to_string(i);
    }
    return {};
}

} // namespace qm::test
