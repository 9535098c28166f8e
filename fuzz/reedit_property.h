#pragma once

// The property every re-editable element keeps: read and written back with
// no change, every attribute its dialog has no field for comes back with
// the same name and value, and writing again gives the same text.

#include "fuzz_input.h"
#include "text/tag_attributes.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace qm::fuzz {

inline bool IsKnown(std::string_view name, std::initializer_list<std::string_view> own,
                    std::span<const std::string_view> events) {
    for (std::string_view known : own)
        if (SameAttributeName(name, known))
            return true;
    for (std::string_view known : events)
        if (SameAttributeName(name, known))
            return true;
    return false;
}

// Every attribute of `element`'s start tag that is not one of the writer's
// own (`own`, `events`) is in `written` with the same name and value.
inline void RequireCarried(std::string_view element, std::string_view written,
                           std::initializer_list<std::string_view> own,
                           std::span<const std::string_view> events = {}) {
    const TagAttributes before{std::string(element)};
    const TagAttributes after{std::string(written)};
    for (const TagAttribute& attribute : before.All()) {
        if (attribute.name.empty() || IsKnown(attribute.name, own, events))
            continue;
        bool found = false;
        for (const TagAttribute& kept : after.All())
            found = found || (kept.name == attribute.name && kept.value == attribute.value);
        Require(found);
    }
}

} // namespace qm::fuzz
