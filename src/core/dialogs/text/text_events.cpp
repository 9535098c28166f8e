/*
 * Lists the events the rule and font dialogs offer and adapts between EventEntries and
 * EventsModel. Writing wraps the entries in a temporary model, and reading fills one and returns
 * its entries. The name spans tell the readers which event attributes belong to the dialog, so the
 * writers carry the other ones through unchanged.
 */
#include "dialogs/text/text_events.h"

#include <string_view>

namespace qm {

namespace {

constexpr std::string_view kMouseAndKeyEvents[] = {
    "onClick",     "onDblClick", "onMouseDown", "onMouseMove", "onMouseOut",
    "onMouseOver", "onMouseUp",  "onKeyDown",   "onKeyPress",  "onKeyup"};

// The same names as kMouseAndKeyEvents with "onHelp" added.
constexpr std::string_view kFontEvents[] = {
    "onClick",   "onDblClick", "onMouseDown", "onMouseMove", "onMouseOut", "onMouseOver",
    "onMouseUp", "onKeyDown",  "onKeyPress",  "onKeyup",     "onHelp"};

} // namespace

std::string EventAttributesOf(const EventEntries& entries) {
    EventsModel events;
    events.entries = entries;
    return EventAttributes(events);
}

EventEntries ReadEventEntries(std::string_view element, std::span<const std::string_view> offered) {
    EventsModel events;
    ReadEventAttributes(element, events, offered);
    return events.entries;
}

void OfferRuleEvents(EventsModel& events) {
    OfferEvents(events, kMouseAndKeyEvents);
}

// The span points into the static array, so it stays valid for as long as the caller keeps it.
std::span<const std::string_view> RuleEventNames() {
    return kMouseAndKeyEvents;
}

void OfferFontEvents(EventsModel& events) {
    OfferEvents(events, kFontEvents);
}

std::span<const std::string_view> FontEventNames() {
    return kFontEvents;
}

} // namespace qm
