#pragma once

#include "dialogs/map/map_drawing.h"
#include "dialogs/map/map_polygon.h"
#include "dialogs/map/map_shapes.h"
#include "dialogs/map/map_zone.h"

#include <optional>
#include <string>
#include <vector>

namespace qm {

class Prompt;

// What the image map editor (`TMapFrm`) holds: the map's name, the picture
// tag that will carry the map, the zones already made, and the shape being
// drawn. The view draws from it and forwards the user's actions to it.
struct MapModel {
    std::string name; // at most kMapNameLimit characters; required on OK
    // The MAP tag's other attributes as read (each with a leading blank),
    // written back after NAME.
    std::string otherAttributes;
    // The IMG start tag that carries the map (without USEMAP), empty until
    // a picture is chosen, and the size the sketch shows the picture at.
    std::string pictureTag;
    PictureSize picture;
    // Each zone is its complete AREA start tag, as it is written.
    std::vector<std::string> zones;

    MapShapeKind shapeKind = MapShapeKind::Rectangle;
    CoordinateBoxes boxes{};
    std::optional<MapOutline> outline; // the current rectangle or circle, when shown
    MapPolygon polygon;

    // The zone last taken back for modification, offered to
    // "&Utiliser données existantes" until it has been used once.
    std::string zoneUnderModification;
    bool existingDataAvailable = false;

    // Set by the map command: OK writes into the document.
    bool insert = false;

    // "Effacer tout": no outline, zones, picture, polygon or zone under
    // modification; the boxes at 0 and the shape kind back to rectangle.
    // The name and the insert flag stay.
    void ClearAll();

    // Choosing a shape from the pop-up menu: a polygon being drawn, or an
    // outline of another kind, is erased.
    void ChooseShape(MapShapeKind kind);

    // A zone can be added with a link once there is a picture and a finished
    // shape: a shown rectangle or circle, or a closed polygon.
    bool CanAddZone() const;
    // The current shape as a zone's shape (meaningful when CanAddZone).
    ZoneShape CurrentShape() const;
    // Adds a finished zone text (ignored when empty): the outline is hidden,
    // the polygon forgotten; an Existing link uses up the zone under
    // modification.
    void AddZone(const std::string& zoneText, ZoneLink link);

    // "&Modifier la zone": the zone becomes the zone under modification,
    // its shape the current one, and it leaves the list.
    void ModifyZone(std::size_t index);
    // "&Effacer la zone".
    void DeleteZone(std::size_t index);

    // The drawing rules of map_drawing.h and map_polygon.h on this model,
    // the boxes following the shape.
    void SetOutline(const MapOutline& outline);
    PolygonClick PolygonClickAt(MapPoint point);
    // Typed boxes applied to the current outline (nothing without one).
    void ApplyTypedBoxes(const CoordinateBoxes& typed);
};

inline constexpr int kMapNameLimit = 256;

// The messages of the editor.
extern const char* const kMapNameNeeded;          // 42
extern const char* const kPolygonNearlyFull;      // 43
extern const char* const kPictureReplaceQuestion; // 44

// OK: an empty name (or one with nothing left for an identifier) shows
// message 42 and keeps the dialog open (false); otherwise the name becomes
// its identifier.
bool AcceptMapName(MapModel& model, Prompt& prompt);

// Choosing another picture while zones exist asks question 44: true to go
// on (Yes, or no zones to lose).
bool ConfirmPictureReplace(const MapModel& model, Prompt& prompt);

// A polygon click with its message: message 43 near the limit.
PolygonClick ClickPolygon(MapModel& model, MapPoint point, Prompt& prompt);

} // namespace qm
