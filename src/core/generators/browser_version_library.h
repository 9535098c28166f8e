#pragma once

#include "generators/generation_plan.h"

#include <string>
#include <string_view>

namespace qm {

// The library script that the image effects (image selection, alternative
// images on a link, rotating advertisements) share: it tells whether the
// browser can change pictures, and is written into the document once.
inline constexpr std::string_view kVersionLibraryName = "version.scr";
inline constexpr std::string_view kVersionPresenceText = "VersionNavigateur(Netscape, Explorer)";
// The step that writes it when the document does not hold it yet.
LibraryFunction VersionLibrary();
// The condition the generated code tests before touching a picture.
inline constexpr std::string_view kVersionCondition = "VersionNavigateur(3.0,4.0)";

// `text` inside a single-quoted JavaScript string: a single quote in a file
// name ("l'ete.gif") would otherwise end the string and break the script.
std::string SingleQuotedScriptText(std::string_view text);

} // namespace qm
