#pragma once

#include "scripting/script_events.h"

#include <array>
#include <span>
#include <string>

namespace qm {

// The handler texts the font and rule dialogs keep for their element, by
// event number - 1 (as `EventsModel::entries`).
using EventEntries = std::array<std::string, kScriptEventCount>;

// The event attributes of a start tag written from `entries`.
std::string EventAttributesOf(const EventEntries& entries);

// The entries of the `offered` events read back from an element's start tag
// (any quoting, any case of the name); the element's writer carries the
// other event attributes through as written.
EventEntries ReadEventEntries(std::string_view element, std::span<const std::string_view> offered);

// The events a rule offers in the event dialog: the mouse and key events.
void OfferRuleEvents(EventsModel& events);
std::span<const std::string_view> RuleEventNames();
// A font offers the same and "onHelp".
void OfferFontEvents(EventsModel& events);
std::span<const std::string_view> FontEventNames();

} // namespace qm
