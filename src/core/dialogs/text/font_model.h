#pragma once

#include "dialogs/text/text_events.h"
#include "editor/display_styles.h"
#include "text/attribute_readers.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

// The font dialog (`TFontFrm`): a FONT element, or a BASEFONT tag in
// base-font mode, with its face list, size and colour, and any of 24 text
// styles written around the FONT element's content. This file holds the
// dialog's fields and their rules; font_writer.h writes them and
// font_reader.h reads an element back.

// The style boxes in the order their tags are written.
enum class FontStyleTag {
    B,
    Strong,
    U,
    Em,
    I,
    Blink,
    Strike,
    Sub,
    Sup,
    Big,
    Small,
    Pre,
    Var,
    Tt,
    Samp,
    Kbd,
    Code,
    Address,
    Blockquote,
    Cite,
    Listing,
    Xmp,
    Plaintext,
    Dfn
};
inline constexpr int kFontStyleCount = 24;

struct FontStyle {
    std::string_view caption; // the box's caption
    std::string_view start;   // its start tag, exactly as written and recognised
    std::string_view end;
};
const std::array<FontStyle, kFontStyleCount>& FontStyles();
const FontStyle& FontStyleOf(FontStyleTag tag);

using FontStyleBoxes = std::array<bool, kFontStyleCount>;

inline constexpr std::string_view kDefaultFontFace = "Times New Roman";
inline constexpr std::string_view kDefaultFontSize = "3";

struct FontModel {
    std::vector<std::string> faces;     // "Polices sélectionnées:", in order
    std::string size{kDefaultFontSize}; // as NormalizeFontSize gives it
    ColourValue colour = ColorNone;     // "Couleur du texte:"
    bool baseFont = false;              // "Police de base (BASEFONT)"
    FontStyleBoxes styles{};            // the 24 style boxes
    EventEntries events;                // "&Script"; not written for a base font
    // The start tag's attributes the dialog has no field for, as written,
    // carried through after its own (not written for a base font).
    std::string otherAttributes;

    bool Ticked(FontStyleTag tag) const { return styles[static_cast<int>(tag)]; }
    bool operator==(const FontModel&) const = default;
};

// The size box: "1" to "7"; a number above 7 becomes "7", below 1 "1". A
// relative size ("+2", "-1", as the quick size commands write it) keeps its
// sign with its step held to 1..7, so that re-editing such a font does not
// change its size. Anything else, and an empty box, gives the default "3".
std::string NormalizeFontSize(std::string_view text);

// Adds the face typed in "Polices disponibles:" to the selected faces (no
// double quotes, which the tag cannot carry; blanks around it dropped). A
// face already listed (any case) is not added twice. A face that is not
// one of `installed` asks question 120/121, and "Non" adds nothing; an
// installed face is added as the system spells it. Returns whether it was
// added.
// The style sheet editor's font family list follows the same rules.
bool AddFace(std::vector<std::string>& faces, std::string_view typed,
             const std::vector<std::string>& installed, Prompt& prompt);

// What the face list's buttons allow for the face at `selected` (-1: none).
struct FaceListButtons {
    bool remove = false;
    bool up = false;   // not on the first face
    bool down = false; // not on the last face
};
FaceListButtons FaceButtons(const std::vector<std::string>& faces, int selected);

// "&Effacer": the face at `index` leaves the list. The arrows: the face
// moves one place up (step -1) or down (+1); returns its new place (the same
// place when it cannot move).
void RemoveFace(std::vector<std::string>& faces, int index);
int MoveFace(std::vector<std::string>& faces, int index, int step);

// Base-font mode clears the style boxes (a BASEFONT carries no styles) and
// remembers them in `remembered`; leaving the mode puts them back.
void SetBaseFontMode(FontModel& model, bool on, FontStyleBoxes& remembered);

// Question 120 + face + 121.
extern const char* const kFaceNotInstalledStart; // 120 "La police ["
extern const char* const kFaceNotInstalledEnd;   // 121
std::string FaceNotInstalledQuestion(std::string_view face);

} // namespace qm
