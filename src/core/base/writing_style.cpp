/*
 * Maps each writing style to its settings word and back; an unknown word gives no style.
 */
#include "base/writing_style.h"

namespace qm {

std::string_view WritingStyleWord(WritingStyle style) {
    return style == WritingStyle::Html5 ? "html5" : "classic";
}

std::optional<WritingStyle> ParseWritingStyle(std::string_view word) {
    if (word == "classic") return WritingStyle::Classic;
    if (word == "html5") return WritingStyle::Html5;
    return std::nullopt;
}

} // namespace qm
