#pragma once

#include "editor/coloured_rtf.h"
#include "editor/display_styles.h"

#include <optional>
#include <string>

namespace qm {

class Progress;

// The whole text coloured from class text exactly as building its coloured
// RTF and reading that back would colour it (every line end becomes CR LF, a
// lone CR is dropped, each character gets the class its attributes read back
// as), computed in one scan without writing the RTF. With a progress sink,
// steps report positions 0 .. text size; a step returning false stops the
// scan and nothing is returned.
std::optional<ColouredText> ColourWholeText(std::string text, const DisplayStyles& styles,
                                            Progress* progress);

} // namespace qm
