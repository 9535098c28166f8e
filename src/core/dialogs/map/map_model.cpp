/*
 * MapModel's methods keep the shape kind, coordinate boxes, current outline, polygon and zone list
 * consistent as the view forwards the user's actions. SetOutline and PolygonClickAt are the paths
 * that keep the boxes following the shape. ModifyZone takes a zone out of the list and AddZone
 * brings a finished one back, with zoneUnderModification in between. The free functions pair the
 * model with Prompt for the OK name check, the picture replacement question and the polygon
 * warning.
 */
#include "dialogs/map/map_model.h"

#include "platform/prompt.h"
#include "text/entities.h"

namespace qm {

// The literals are split right after each hex escape, since an escape would otherwise swallow a
// following hex letter such as "c" or "e".
const char* const kMapNameNeeded = "Veuillez sp\xe9"
                                   "cifier un nom identificateur \xe0 votre image en coordonn\xe9"
                                   "es.";
const char* const kPolygonNearlyFull = "Le nombre maximum de points dans ce polygone va \xea"
                                       "tre bient\xf4t atteint. Vous devez le "
                                       "fermer ou il sera effac\xe9.";
const char* const kPictureReplaceQuestion =
    "Si vous rechargez une autre image, vous allez perdre les coordonn\xe9"
    "es de l'image actuel. "
    "Voulez-vous continuer quand m\xea"
    "me?";

void MapModel::ClearAll() {
    // Only name, otherAttributes and insert are left untouched.
    outline.reset();
    zones.clear();
    boxes = {};
    picture = {};
    shapeKind = MapShapeKind::Rectangle;
    pictureTag.clear();
    zoneUnderModification.clear();
    existingDataAvailable = false;
    polygon = {};
}

void MapModel::ChooseShape(MapShapeKind kind) {
    // Only a polygon still being drawn is dropped; a closed polygon stays.
    if (polygon.open)
        polygon = {};
    // An outline of the other kind would otherwise become the new zone.
    if (outline && outline->kind != kind)
        outline.reset();
    shapeKind = kind;
    // The boxes show the kept outline's coordinates, or zeros when there is none.
    boxes = outline ? BoxesOf(*outline) : CoordinateBoxes{};
}

bool MapModel::CanAddZone() const {
    if (pictureTag.empty())
        return false;
    if (outline)
        return true;
    // Without an outline, a polygon counts only once it is closed and holds points.
    return polygon.closed && !polygon.points.empty();
}

ZoneShape MapModel::CurrentShape() const {
    ZoneShape shape;
    if (outline) {
        shape.kind = outline->kind;
        shape.outline = *outline;
    } else {
        shape.kind = MapShapeKind::Polygon;
        shape.points = polygon.points;
    }
    return shape;
}

void MapModel::AddZone(const std::string& zoneText, ZoneLink link) {
    // Empty text changes nothing: the shape stays shown.
    if (zoneText.empty())
        return;
    zones.push_back(zoneText);
    outline.reset();
    polygon = {};
    // Any other link leaves the zone under modification available.
    if (link == ZoneLink::Existing) {
        existingDataAvailable = false;
        zoneUnderModification.clear();
    }
}

void MapModel::ModifyZone(std::size_t index) {
    if (index >= zones.size())
        return;
    if (polygon.open)
        polygon = {};
    zoneUnderModification = zones[index];
    existingDataAvailable = true;
    // If the zone's shape cannot be read, the zone still becomes the one under modification and
    // leaves the list, and the current shape is unchanged.
    if (const auto shape = ReadZoneShape(zones[index])) {
        shapeKind = shape->kind;
        if (shape->kind == MapShapeKind::Polygon) {
            outline.reset();
            // The polygon is restored as closed and not open, so the next click starts a new one;
            // the boxes show its last point.
            polygon = MapPolygon{shape->points, false, true};
            if (!shape->points.empty())
                boxes = {shape->points.back().x, shape->points.back().y, 0, 0};
        } else {
            polygon = {};
            SetOutline(shape->outline);
        }
    }
    // The zone is erased only after zones[index] has been read.
    zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(index));
}

void MapModel::DeleteZone(std::size_t index) {
    if (index < zones.size())
        zones.erase(zones.begin() + static_cast<std::ptrdiff_t>(index));
}

void MapModel::SetOutline(const MapOutline& shown) {
    outline = shown;
    shapeKind = shown.kind;
    boxes = BoxesOf(shown);
}

PolygonClick MapModel::PolygonClickAt(MapPoint point) {
    // A polygon click hides any rectangle or circle.
    outline.reset();
    const PolygonClick result = AddPolygonPoint(polygon, point);
    boxes = {point.x, point.y, 0, 0};
    // On closing, the boxes show the first point, which is the crossing.
    if (result == PolygonClick::Closed && !polygon.points.empty())
        boxes = {polygon.points.front().x, polygon.points.front().y, 0, 0};
    return result;
}

void MapModel::ApplyTypedBoxes(const CoordinateBoxes& typed) {
    if (!outline) {
        // Without an outline, the typed values are stored as they are.
        boxes = typed;
        return;
    }
    SetOutline(ApplyBoxes(*outline, typed, picture));
}

bool AcceptMapName(MapModel& model, Prompt& prompt) {
    // A name that yields no identifier is refused; an accepted name is replaced by its identifier.
    const std::string identifier = MakeIdentifier(model.name);
    if (identifier.empty()) {
        prompt.Message(kMapNameNeeded, MessageIcon::Information);
        return false;
    }
    model.name = identifier;
    return true;
}

bool ConfirmPictureReplace(const MapModel& model, Prompt& prompt) {
    // With no zones nothing would be lost, so no question is asked.
    if (model.zones.empty())
        return true;
    return prompt.Ask(kPictureReplaceQuestion, Buttons::YesNo, MessageIcon::Question) ==
           Answer::Yes;
}

PolygonClick ClickPolygon(MapModel& model, MapPoint point, Prompt& prompt) {
    const PolygonClick result = model.PolygonClickAt(point);
    // Only NearlyFull shows a message; Erased and Closed return silently.
    if (result == PolygonClick::NearlyFull)
        prompt.Message(kPolygonNearlyFull, MessageIcon::Information);
    return result;
}

} // namespace qm
