#pragma once

#include "dialogs/text/font_model.h"

#include <string>
#include <string_view>

namespace qm {

// How the font dialog's preview "Esquisse" shows its sample text. The view
// only paints this; every choice of face, size and flag is made here.
struct FontSampleLook {
    std::string face;
    int points = 12;
    ColourValue colour = 0;  // black when no colour is chosen
    bool bold = false;       // B, STRONG
    bool italic = false;     // EM, I, CITE, VAR, ADDRESS, DFN
    bool underline = false;  // U
    bool strikeOut = false;  // STRIKE
    bool fixedPitch = false; // PRE, KBD, CODE, SAMP, TT, LISTING, XMP, PLAINTEXT
    bool centred = false;    // BLOCKQUOTE
    bool blinks = false;     // BLINK: the view alternates the colour every 500 ms
    bool operator==(const FontSampleLook&) const = default;
};

inline constexpr std::string_view kFontSampleText = "AaBbYyZz";
inline constexpr int kFontSampleBlinkMs = 500;

// The sample for the dialog's fields: the first selected face, else the
// face typed in `faceBox`, else "Times New Roman"; sizes 1..7 (a relative
// size counted from 3) as 6, 8, 10, 12, 14, 18 and 24 points, 4 more for BIG
// and 4 fewer for SMALL, 6 for SUB and SUP; the fixed-pitch faces "FixedSys"
// for PRE and KBD and "Courier New" for the other code styles, the last
// ticked in the boxes' order winning.
FontSampleLook DescribeFontSample(const FontModel& model, std::string_view faceBox);

} // namespace qm
