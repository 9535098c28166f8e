#include "dialogs/text/text_events.h"

#include "text/tag_attributes.h"

#include <string_view>

namespace qm {

namespace {

constexpr std::string_view kMouseAndKeyEvents[] = {
    "onClick",     "onDblClick", "onMouseDown", "onMouseMove", "onMouseOut",
    "onMouseOver", "onMouseUp",  "onKeyDown",   "onKeyPress",  "onKeyup"};

void Offer(EventsModel& events, std::string_view name) {
    events.enabled[ScriptEventNumber(name) - 1] = true;
}

} // namespace

std::string EventAttributesOf(const EventEntries& entries) {
    EventsModel events;
    events.entries = entries;
    return EventAttributes(events);
}

EventEntries ReadEventEntries(std::string_view element) {
    const TagAttributes attributes{std::string(StartTagOf(element))};
    EventEntries entries;
    for (int number = 1; number <= kScriptEventCount; ++number)
        entries[static_cast<std::size_t>(number - 1)] =
            attributes.EventText(ScriptEventByNumber(number).attribute);
    return entries;
}

void OfferRuleEvents(EventsModel& events) {
    for (std::string_view name : kMouseAndKeyEvents)
        Offer(events, name);
}

void OfferFontEvents(EventsModel& events) {
    OfferRuleEvents(events);
    Offer(events, "onHelp");
}

} // namespace qm
