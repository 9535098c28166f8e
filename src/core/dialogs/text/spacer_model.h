#pragma once

#include <string>

namespace qm {

class Prompt;

// The spacer dialog (`TSpacerFrm`): a block of empty space, written as a
// SPACER element around the selection. It is never re-read.

struct SpacerModel {
    int width = 0;  // "Largeur:" 0..9999
    int height = 0; // "Hauteur:" 0..9999
    int align = 0;  // "Alignement:", an index of kImageAlignCaptions ("En bas" first)
    bool operator==(const SpacerModel&) const = default;
};

inline constexpr int kSpacerSizeMax = 9999;

// Message 93: OK with both sizes 0.
extern const char* const kSpacerSizeNeeded;

// OK's check: both sizes 0 shows message 93 (warning) and keeps the dialog
// open (false).
bool CheckSpacer(const SpacerModel& model, Prompt& prompt);

// « <SPACER TYPE=block[ WIDTH=W][ HEIGHT=H] ALIGN=A>», sizes of 0 left out;
// the alignment is always written, "bottom" for the first item.
std::string SpacerStartTag(const SpacerModel& model);
inline constexpr const char* kSpacerEndTag = "</SPACER>";

} // namespace qm
