#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The "L:" and "H:" boxes of the image selection and the rotating
// advertisements (4 digits, 0 to 9999) and the other whole-number boxes of
// the script effects.

inline constexpr std::string_view kDefaultPictureWidth = "320";
inline constexpr std::string_view kDefaultPictureHeight = "240";
inline constexpr int kScriptNumberDigits = 4;
inline constexpr int kScriptNumberMax = 9999;

// The whole number a box holds, or nothing for a text that is not one
// (empty, letters, a sign alone).
std::optional<int> ScriptNumber(std::string_view text);

// What a width or height box keeps: the number as typed, or `fallback`
// (320 or 240) for a negative value or a text that is not a number.
std::string PictureSideText(std::string_view text, std::string_view fallback);

// The size the picture is shown and written at: the box's value, or the
// picture's own size (`ownSize`) when the box holds 0.
std::string ShownPictureSide(std::string_view text, std::string_view ownSize);

// The file chooser reports a picture's size as "WxH". When both lists are
// still empty the first picture's size goes into the boxes; false (and
// nothing changed) when the entries exist or the text is not such a size.
bool TakeFirstPictureSize(bool noEntryYet, std::string_view sizeText, std::string& width,
                          std::string& height);

} // namespace qm
