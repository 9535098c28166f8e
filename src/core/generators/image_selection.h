#pragma once

#include "dialogs/element_insertion.h"
#include "generators/generation_plan.h"
#include "generators/paired_entries.h"
#include "generators/picture_size_fields.h"

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// The image selection effect ("Sélection d'une image"): a picture and a
// SELECT whose choice replaces it. The entries show their texts; the image
// references are the hidden list. The library script is the browser
// version test (browser_version_library.h).

enum class ImageSelectionView { DropDown = 0, List }; // "Voir comme une liste" ticked: List

inline constexpr std::string_view kImageSelectionNamePrefix = "listeimg";
inline constexpr std::string_view kEmptyImageListMessage =
    "Veuillez ins\xe9rer une valeur dans la bo\xeete liste.";

struct ImageSelectionModel {
    PairedEntries entries; // shown: the texts, hidden: the image references
    ImageSelectionView view = ImageSelectionView::DropDown;
    std::string width = std::string(kDefaultPictureWidth);   // "L:"
    std::string height = std::string(kDefaultPictureHeight); // "H:"
    bool operator==(const ImageSelectionModel&) const = default;
};

// False, after the warning, when there is no entry to write.
bool CheckImageSelection(const ImageSelectionModel& model, Prompt& prompt);

// The form, one piece per line, with the picture "imgDepartN" and the list
// "listeImgN" for the free number `number` (FreeScriptName of "listeimg"),
// the picture at the boxes' size (the page has put the picture's own size
// in a box holding 0). Nothing without an entry.
ElementLines ImageSelectionLines(const ImageSelectionModel& model, int number);

// The form as one undo step, then the version library when the document
// does not hold it yet.
GenerationPlan ImageSelectionPlan(const ImageSelectionModel& model, int number);

} // namespace qm
