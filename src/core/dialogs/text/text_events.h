#pragma once

#include "scripting/script_events.h"

#include <array>
#include <string>

namespace qm {

// The handler texts the font and rule dialogs keep for their element, by
// event number - 1 (as `EventsModel::entries`).
using EventEntries = std::array<std::string, kScriptEventCount>;

// The event attributes of a start tag written from `entries`.
std::string EventAttributesOf(const EventEntries& entries);

// The entries read back from an element's start tag (an event's text in
// double quotes, as EventAttributes writes it; any case of the name).
EventEntries ReadEventEntries(std::string_view element);

// The events a rule offers in the event dialog: the mouse and key events.
void OfferRuleEvents(EventsModel& events);
// A font offers the same and "onHelp".
void OfferFontEvents(EventsModel& events);

} // namespace qm
