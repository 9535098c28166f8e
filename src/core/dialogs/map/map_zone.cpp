/*
 * Reads and writes the AREA start tags that hold a map's zones. ReadZoneShape finds SHAPE and
 * COORDS through TagAttributeSpans and turns them into a ZoneShape. ZonePrefix writes a shape back
 * as the start of an AREA tag, and ZoneText completes it with a new link or with the old zone's
 * tail from ZoneTail. ZoneEvents and ZoneWithEvents carry a zone's event attributes to and from
 * the event dialog, recognising them by matching names against ScriptEvents.
 */
#include "dialogs/map/map_zone.h"

#include "dialogs/map/tag_attribute_spans.h"
#include "scripting/script_events.h"
#include "base/ansi_case.h"

#include <algorithm>
#include <limits>

namespace qm {

namespace {

// The text is split on every comma, and the loop runs while begin <= size, so an empty text or a
// trailing comma still yields a last item. For example, "1,2," gives 1, 2, -1, and "" gives a
// single -1.
std::vector<int> CoordinateList(std::string_view coords) {
    std::vector<int> numbers;
    std::size_t begin = 0;
    while (begin <= coords.size()) {
        const std::size_t comma = std::min(coords.find(',', begin), coords.size());
        numbers.push_back(CoordinateItem(coords.substr(begin, comma - begin)));
        begin = comma + 1;
    }
    return numbers;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

// upperName comes from an AttributeSpan and is already upper case. The event attribute is
// upper-cased here on each comparison.
bool IsEventName(std::string_view upperName) {
    for (const ScriptEvent& event : ScriptEvents())
        if (AnsiUpperCase(event.attribute) == upperName)
            return true;
    return false;
}

// The zone text without its closing ">" and the blanks before it.
std::string WithoutClosing(std::string text) {
    if (text.ends_with('>'))
        text.pop_back();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

// Only blanks and tabs are skipped before the digits. " 12px" gives 12, while "-5", "+5" and ""
// give -1.
int CoordinateItem(std::string_view item) {
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
        item.remove_prefix(1);
    if (item.empty() || item.front() < '0' || item.front() > '9')
        return -1;
    long long value = 0;
    for (char c : item) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // The loop stops once the value passes a tenth of int's maximum: "99999999999" stops after
        // nine digits, at 999999999.
        if (value > std::numeric_limits<int>::max() / 10)
            break; // a run too long for a pixel stops where it still fits
    }
    return static_cast<int>(value);
}

std::optional<ZoneShape> ReadZoneShape(std::string_view zone) {
    const std::vector<AttributeSpan> spans = TagAttributeSpans(zone);
    const AttributeSpan* shapeSpan = FindAttribute(spans, "SHAPE");
    const AttributeSpan* coordsSpan = FindAttribute(spans, "COORDS");
    if (!shapeSpan || !coordsSpan)
        return std::nullopt;
    const std::string shape = AnsiUpperCase(shapeSpan->value);
    const std::vector<int> n = CoordinateList(coordsSpan->value);
    ZoneShape result;
    // A rectangle is kept as its top-left corner plus a size: "10,20,50,80" gives x 10, y 20,
    // width 40, height 60. Numbers beyond the first four are ignored.
    if ((shape == "RECT" || shape == "RECTANGLE") && n.size() >= 4) {
        result.outline = {MapShapeKind::Rectangle, n[0], n[1], n[2] - n[0], n[3] - n[1], 0};
    } else if ((shape == "CIRCLE" || shape == "CIRC") && n.size() >= 3) {
        // The kind is set on both result and outline, because ZonePrefix switches on result.kind.
        // The rectangle case relies on the default, Rectangle.
        result.kind = MapShapeKind::Circle;
        // The circle becomes the square around it: "100,100,30" gives a corner at 70,70 with
        // radius 30.
        result.outline = {MapShapeKind::Circle, n[0] - n[2], n[1] - n[2], 0, 0, n[2]};
    } else if ((shape == "POLY" || shape == "POLYGON") && n.size() >= 2) {
        result.kind = MapShapeKind::Polygon;
        // Points are taken only while a whole pair remains and the limit is not reached.
        // "1,2,3,4,5" gives (1,2) and (3,4).
        for (std::size_t i = 0; i + 1 < n.size() && result.points.size() < kPolygonPointLimit;
             i += 2)
            result.points.push_back({n[i], n[i + 1]});
    } else {
        return std::nullopt;
    }
    return result;
}

std::string ZonePrefix(const ZoneShape& shape) {
    const MapOutline& o = shape.outline;
    switch (shape.kind) {
    case MapShapeKind::Rectangle:
        // The second corner is rebuilt as x+width, y+height, so a rectangle that was read comes
        // back with the same four numbers.
        return "<AREA SHAPE=\"RECT\" COORDS=\"" +
               Joined({o.x, o.y, o.x + o.width, o.y + o.height}) + "\"";
    case MapShapeKind::Circle:
        return "<AREA SHAPE=\"CIRCLE\" COORDS=\"" +
               Joined({o.x + o.radius, o.y + o.radius, o.radius}) + "\"";
    case MapShapeKind::Polygon:
        break;
    }
    // Only Polygon falls out of the switch to reach this code. The first point is not repeated at
    // the end.
    std::vector<int> numbers;
    for (const MapPoint& point : shape.points) {
        numbers.push_back(point.x);
        numbers.push_back(point.y);
    }
    return "<AREA SHAPE=\"POLY\" COORDS=\"" + Joined(numbers) + "\"";
}

std::string ZoneText(std::string_view prefix, ZoneLink link, const LinkAddress& address,
                     std::string_view zoneUnderModification) {
    std::string text(prefix);
    switch (link) {
    case ZoneLink::External:
        // An empty result tells the caller that a link dialog gave no address, so no zone is
        // added.
        if (address.address.empty())
            return {};
        if (!address.target.empty())
            text += " TARGET=\"" + address.target + "\"";
        return text + " HREF=\"" + address.address + "\">";
    case ZoneLink::Internal:
        if (address.address.empty())
            return {};
        return text + " HREF=\"" + address.address + "\">";
    case ZoneLink::None:
        return text + " NOHREF>";
    case ZoneLink::Existing:
        break;
    }
    // For Existing, the tail already ends with ">", so nothing more is appended.
    return text + ZoneTail(zoneUnderModification);
}

// Cutting SHAPE and COORDS first and then everything up to the first blank or ">" leaves only the
// other attributes. For example, `<AREA SHAPE="RECT" COORDS="1,2,3,4" HREF="a">` gives `
// HREF="a">`.
std::string ZoneTail(std::string_view zone) {
    // Everything after "<AREA" but the shape and its coordinates, wherever
    // they stand, so that a modified zone never carries them twice.
    std::string rest = WithoutAttribute(WithoutAttribute(zone, "SHAPE"), "COORDS");
    const std::size_t nameEnd = std::min(rest.find_first_of(" \t\r\n>"), rest.size());
    rest.erase(0, nameEnd);
    // A zone read without its closing ">" still gets one, so ZoneText always returns a closed tag.
    if (!rest.ends_with('>'))
        rest += '>';
    return rest;
}

EventsModel ZoneEvents(std::string_view zone) {
    EventsModel events;
    ReadEventAttributes(zone, events);
    // The zone's attributes are loaded first, and then only these eight names are enabled.
    // ScriptEventNumber counts from 1, so 1 is subtracted to index enabled.
    static constexpr std::string_view kZoneEvents[] = {"onDblClick",  "onMouseOver", "onMouseOut",
                                                       "onClick",     "onHelp",      "onMouseDown",
                                                       "onMouseMove", "onMouseUp"};
    for (std::string_view name : kZoneEvents)
        events.enabled[ScriptEventNumber(name) - 1] = true;
    return events;
}

std::string ZoneWithEvents(std::string_view zone, std::string_view eventAttributes) {
    // Every event attribute goes, each with the blanks before it: the
    // dialog hands back all of them, and attributes after an event stay.
    std::string text(zone);
    // The spans are read again after each erase because the offsets shift. The loop ends when no
    // attribute name matches an event.
    for (;;) {
        const std::vector<AttributeSpan> spans = TagAttributeSpans(text);
        const auto event = std::find_if(spans.begin(), spans.end(),
                                        [](const AttributeSpan& s) { return IsEventName(s.name); });
        if (event == spans.end())
            break;
        text.erase(event->begin, event->end - event->begin);
    }
    // The closing ">" and the blanks before it are dropped so that the new events follow exactly
    // one blank. With no events, the tag is closed straight after its last attribute.
    text = WithoutClosing(std::move(text));
    if (!eventAttributes.empty())
        text += " " + std::string(eventAttributes);
    return text + ">";
}

} // namespace qm
