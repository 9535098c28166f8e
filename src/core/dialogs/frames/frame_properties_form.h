#pragma once

#include "dialogs/frames/frame_properties.h"

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// The frame properties dialog (`TCadreFrm`): which fields it shows in each
// of its three uses, the rules of its boxes, and how its fields go into a
// frame's record.

enum class FrameDialogMode {
    Frame,         // one frame of a split page
    FloatingFrame, // the unsplit page, written as an IFRAME
    Frameset,      // the outermost frameset's attributes
};

// What each mode shows. Frame and floating frame have the pages "Général"
// and "Autres propriétés"; the frameset has only its own page.
struct FrameDialogParts {
    bool framePages = false;        // "Général" and "Autres propriétés"
    bool framesetPage = false;      // "Espace entre les cadres:" twice, border, colour
    bool noResize = false;          // "Sans redimensionner"
    bool borderColour = false;      // "Couleur de la bordure:" on "Autres propriétés"
    bool fixedSize = false;         // "Taille du cadre en pixel"
    bool floatingPlacement = false; // sizes with "%", spaces, "Alignement du cadre"
};
FrameDialogParts PartsOf(FrameDialogMode mode);

// The dialog's title and the sentence under it (empty when it has none).
const char* FrameDialogTitle(FrameDialogMode mode);
const char* FrameDialogDescription(FrameDialogMode mode);

inline constexpr int kFrameSourceLimit = 512;
inline constexpr int kFrameNameLimit = 256;
inline constexpr int kMarginMax = 32767;
inline constexpr int kMarginBoxLength = 5;
inline constexpr int kFrameSizeBoxLength = 4;
inline constexpr int kFrameSizeMax = 9999;
inline constexpr int kFramesetBoxLength = 5;

// The fields as the dialog shows them: numbers as box texts, a size or space
// of 0 as an empty box.
struct FrameFieldTexts {
    std::string src;
    std::string name;
    FrameScrolling scrolling = FrameScrolling::Automatic;
    std::string marginHeight; // "Du haut:"
    std::string marginWidth;  // "De gauche:"
    bool noResize = false;
    bool frameBorder = true;
    ColourValue borderColour = ColorNone;
    std::string fixedWidth;
    std::string fixedHeight;
    std::string width;
    bool widthPercent = true;
    std::string height;
    bool heightPercent = true;
    std::string vspace; // "Espace vertical:"
    std::string hspace; // "Espace horizontal:"
    FrameAlign align = FrameAlign::None;
    std::string frameSpacing; // first "Espace entre les cadres:"
    std::string border;       // second one
    bool operator==(const FrameFieldTexts&) const = default;
};

FrameFieldTexts FieldTextsOf(const TFrameProperties& frame);

// The boxes' rules: each takes what was typed and gives what the box keeps.
// Margins: a negative or unreadable entry becomes the default ("16" at the
// top, "10" at the left), a larger one than 32767 that maximum.
std::string MarginHeightText(std::string_view text);
std::string MarginWidthText(std::string_view text);
// The frame's fixed width or height: 1 to 9999, else empty.
std::string FixedSizeText(std::string_view text);
// The floating frame's width or height: 1 to 100 with "%", 1 to 9999
// without, else empty.
std::string FloatingSizeText(std::string_view text, bool percent);
// The floating frame's spaces: 1 to 9999, else empty.
std::string SpaceText(std::string_view text);
// The frameset's spacing: any whole number; an unreadable entry becomes "2".
std::string FrameSpacingText(std::string_view text);
// The frameset's border: a negative or unreadable entry becomes "8".
std::string FramesetBorderText(std::string_view text);

// Every box of `texts` through its rule (the boxes' texts as OK keeps them).
FrameFieldTexts NormalizedFieldTexts(FrameFieldTexts texts);

// Stores the fields `mode` shows into `frame` (after the boxes' rules); the
// other fields keep their values. The name is stored as typed: OK makes it
// an identifier.
void StoreFieldTexts(const FrameFieldTexts& texts, FrameDialogMode mode, TFrameProperties& frame);

// Message 38 of the dialog.
extern const char* const kFrameSourceAndNameNeeded;

// OK of the dialog in frame and floating-frame modes: the name becomes its
// identifier; an empty source or name (or a name with nothing left for an
// identifier) shows message 38, and a source naming no file asks question
// 75: false keeps the dialog open. The frameset page needs nothing.
bool AcceptFrameFields(FrameFieldTexts& texts, FrameDialogMode mode, Prompt& prompt,
                       std::string_view documentName);

} // namespace qm
