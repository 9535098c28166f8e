#pragma once

#include <string>
#include <string_view>

namespace qm {

// The buffer keeps every line end as CR LF: a lone LF or a lone CR becomes
// CR LF, and NUL bytes (which would end the text on saving) are dropped.
std::string NormaliseLineEnds(std::string_view text);

// The same, changing `text` itself: a text that is already normal (as most
// files are) is neither copied nor touched.
void NormaliseLineEndsInPlace(std::string& text);

// True when the text already has only CR LF line ends and no NUL.
bool HasNormalLineEnds(std::string_view text);

// True when every CR is followed by LF and every LF follows a CR; with
// `rejectNul`, also when there is no NUL.
bool HasOnlyCrLfPairs(std::string_view text, bool rejectNul);

// The text on one line: each line end (CR LF, a lone CR or a lone LF)
// becomes one blank, as a tag over several lines reads in browsers.
std::string LineEndsAsBlanks(std::string_view text);

} // namespace qm
