#pragma once

#include <string_view>

namespace qm {

class Prompt;

// Message shown when OK is pressed with an empty source field.
extern const char* const kMediaSourceNeeded;

// OK's check of a media page's source: an empty source tells
// `kMediaSourceNeeded` (information) and stays; a source naming no file
// (taken from the folder of `documentName`) asks question 75, whose No
// stays. True when the dialog may write its element.
bool ConfirmMediaSource(Prompt& prompt, std::string_view documentName, std::string_view source);

// OK's check of the video extension page: a source naming no file, an empty
// one included, asks question 75. True when the page may close with OK.
bool ConfirmVideoSource(Prompt& prompt, std::string_view documentName, std::string_view source);

} // namespace qm
