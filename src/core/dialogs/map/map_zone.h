#pragma once

#include "dialogs/link_model.h"
#include "dialogs/map/map_shapes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct EventsModel;

// One zone of an image map is kept as the complete AREA start tag it is
// written as. These functions read a zone's shape back, build the text of
// a new zone and change a zone's events.

// A zone's shape as the editor draws it.
struct ZoneShape {
    MapShapeKind kind = MapShapeKind::Rectangle;
    MapOutline outline;           // rectangle or circle
    std::vector<MapPoint> points; // polygon, without a closing copy of the first
    bool operator==(const ZoneShape&) const = default;
};

// One item of COORDS: the run of decimal digits at its start, after any
// blanks; -1 when it starts with a sign or anything else.
int CoordinateItem(std::string_view item);

// SHAPE RECT or RECTANGLE (x1,y1,x2,y2), CIRCLE or CIRC (cx,cy,r), POLY or
// POLYGON (pairs, at most kPolygonPointLimit, an odd last number dropped),
// in any case. Nothing for another or a missing shape, or too few numbers.
std::optional<ZoneShape> ReadZoneShape(std::string_view zone);

// « <AREA SHAPE="RECT" COORDS="X,Y,X+W,Y+H"», « ... "CIRCLE" ... "X+R,Y+R,R"»
// or « ... "POLY" ... "X1,Y1,X2,Y2,..."»: the zone text before its link.
std::string ZonePrefix(const ZoneShape& shape);

// The links a new zone can get.
enum class ZoneLink { External, Internal, None, Existing };

// The complete zone text: the prefix, then for External « TARGET="T"» (when
// there is a target) and « HREF="A"», for Internal « HREF="A"», for None
// « NOHREF», each closed by ">"; for Existing the old zone's own link,
// target, events and closing ">" (every attribute but SHAPE and COORDS).
// Empty when a link dialog gave no address: nothing is added then.
std::string ZoneText(std::string_view prefix, ZoneLink link, const LinkAddress& address,
                     std::string_view zoneUnderModification);

// The zone's own attributes after SHAPE and COORDS, with the closing ">".
std::string ZoneTail(std::string_view zone);

// The events of a zone for the event dialog: every event attribute of the
// zone loaded, the eight a zone offers enabled.
EventsModel ZoneEvents(std::string_view zone);

// The zone after the event dialog: its event attributes cut out, and
// `eventAttributes` (each with its leading blank, as `EventAttributes`
// writes them) put in before ">" after one more blank.
std::string ZoneWithEvents(std::string_view zone, std::string_view eventAttributes);

} // namespace qm
