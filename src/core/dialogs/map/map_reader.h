#pragma once

#include "dialogs/map/map_shapes.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditBuffer;

// Taking an existing image map back into the editor: what the map command
// selects, and what the editor reads from that text.

// The map command's hand-over. `tagText` is cleared; with a selection that
// holds "<MAP NAME=" (any case) and its "</MAP>", the selection and
// `tagText` are narrowed to the map, together with the picture tag when an
// "<IMG " tag follows "</MAP>" with only blanks and line breaks between
// (true: OK replaces it). A selection that is exactly one IMG tag is handed
// over too, to become the new map's picture. Anything else collapses the
// selection to its start (false: a new map), so that OK never replaces text
// the editor did not read.
bool PrepareMapCommand(EditBuffer& buffer, std::string& tagText);

// What the editor reads from a map's text.
struct MapText {
    std::string name;
    std::string pictureTag; // without USEMAP; empty without an IMG tag
    std::vector<std::string> zones;
    // The MAP tag's attributes other than NAME, as written (each with a
    // leading blank), carried through when the map is written again.
    std::string otherAttributes{};
    bool operator==(const MapText&) const = default;
};

// NAME of the map's start tag and its other attributes; the first "<IMG "
// tag after the map's "</MAP>" (after its start tag when it has no end), up
// to its ">" outside quotes, without its USEMAP attributes; and, when
// "</MAP>" occurs, every AREA tag before it, trimmed, line breaks inside it
// turned to blanks, closed by ">" when it was not. Never fails: a missing
// part stays empty.
MapText ReadMapText(std::string_view tagText);

// The picture tag without its USEMAP attributes, whatever their quoting.
std::string PictureTagWithoutUsemap(std::string_view imgTag);

// The file the sketch shows for a picture tag: LOWSRC when there is one,
// else SRC.
std::string MapPictureSource(std::string_view pictureTag);

// The size the sketch shows a picture of size `natural` at: the tag's
// WIDTH and HEIGHT in pixels when given (not as percentages), else its own.
PictureSize MapPictureSize(std::string_view pictureTag, PictureSize natural);

} // namespace qm
