#pragma once

#include <optional>
#include <string_view>

namespace qm {

// How the writers spell the elements they write. Classic is the HTML 3.2
// markup the program always wrote, byte for byte: upper-case names,
// presentational attributes. HTML5 writes lower-case names, every value in
// double quotes, and the presentational attributes HTML5 made obsolete as
// CSS in a "style" attribute (see presentational_css.h).
enum class WritingStyle { Classic, Html5 };

// "classic" or "html5" (the settings' and the batch tool's words).
std::string_view WritingStyleWord(WritingStyle style);
std::optional<WritingStyle> ParseWritingStyle(std::string_view word);

} // namespace qm
