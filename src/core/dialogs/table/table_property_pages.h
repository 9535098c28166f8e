#pragma once

#include "dialogs/table/table_model.h"

#include <string>

namespace qm {

// What the pages of the table extensions dialog (`TTieFrm`) show and store:
// its caption page ("Titre du tableau") and its two other pages ("Général"
// with the colours, "Autres propriétés" with the background image, vertical
// alignment, frame and rules).

inline constexpr std::size_t kTableCaptionLimit = 256;
inline constexpr std::size_t kTableBackgroundLimit = 256;

struct CaptionPageFields {
    std::string caption;
    int style = 0;      // 0 "Extensions Netscape", 1 "Extensions Microsoft Explorer"
    int vertical = 0;   // 0 "Vers le haut", 1 "Vers le bas"
    int horizontal = 0; // 0 "Au centre", 1 "A gauche", 2 "A droite" (style 1 only)
    bool operator==(const CaptionPageFields&) const = default;
};

// Style 1 shows the vertical and horizontal places; style 0 shows its one
// place as the vertical choice and "Au centre".
CaptionPageFields CaptionPageFromProps(const TTableProps& props);

// OK on the caption page: style 0 stores the vertical choice as the place
// (the vertical place stays); style 1 stores the horizontal choice as the
// place and the vertical one as the vertical place.
void StoreCaptionPage(const CaptionPageFields& fields, TTableProps& props);

struct ExtensionPageFields {
    ColourValue BgColor = ColorNone;
    ColourValue BorderColor = ColorNone;
    std::string Background;
    std::uint8_t VAlign = 0;    // 0 middle, 1 top, 2 bottom (3 baseline only when re-read)
    std::uint8_t FrameKind = 0; // 0 .. 8
    std::uint8_t RulesKind = 0; // 0 .. 4
    bool operator==(const ExtensionPageFields&) const = default;
};

ExtensionPageFields ExtensionPagesFromProps(const TTableProps& props);

// OK on the extension pages (after question 75, asked by the view through
// `ConfirmSourceFile`, allowed it): the six values are stored. The caller
// then recomputes the sketch colours.
void StoreExtensionPages(const ExtensionPageFields& fields, TTableProps& props);

} // namespace qm
