#pragma once

#include "dialogs/element_insertion.h"

#include <string>
#include <string_view>

namespace qm {

struct MapModel;

// The HTML of an image map: « <MAP NAME="N"OTHERS>» (the MAP tag's other
// attributes as read), each zone on its own line
// indented by two blanks, « </MAP>», then the picture tag carrying
// « USEMAP="#N"» when there is one. The model's name is already the
// identifier (AcceptMapName).

// For the document: one piece per line, each ended by CR LF except the
// picture tag.
ElementLines WriteMap(const MapModel& model);

// For the table cell editor, whose lines end with LF: the same text, with a
// line break after "</MAP>" even when no picture follows.
std::string MapCellText(const MapModel& model);

// The picture tag « USEMAP="#N"» is added to (before its final ">").
std::string PictureTagWithUsemap(std::string_view pictureTag, std::string_view name);

// The picture tag of "Insérer image &rapide": « <IMG SRC="REF" WIDTH="W"
// HEIGHT="H">», the size from the chooser's "WxH" (left out when unknown).
std::string QuickMapPictureTag(std::string_view reference, std::string_view sizeText);

} // namespace qm
