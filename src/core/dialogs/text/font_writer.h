#pragma once

#include "dialogs/text/font_model.h"

#include <string>
#include <string_view>

namespace qm {

// What the font dialog writes around the text it formats.
struct FontTexts {
    std::string start;
    std::string end;
    bool operator==(const FontTexts&) const = default;
};

// The attributes: « FACE="A","B"» when faces are listed (a face holding a
// double quote in quotes that keep it whole), « SIZE=N» when
// the size is not "3", « COLOR="#RRGGBB"» when a colour is chosen.
std::string FontAttributes(const FontModel& model);

// The start and end texts. Base-font mode: « <BASEFONT ATTRIBUTES>» and no
// end, or nothing at all without attributes. Otherwise « <FONT ATTRIBUTES
// EVENTS>» and "</FONT>" when there are attributes, then the start tag of
// every ticked style appended to the start text and its end tag put in
// front of the end text, so that the elements close in reverse order:
// <FONT SIZE=5><B><I> and </I></B></FONT>.
FontTexts FontElementTexts(const FontModel& model);

// What replaces a re-edited FONT element (`element`, the text from its
// "<FONT" through its "</FONT>"): the element loses its first FONT start tag
// and its last "</FONT" end tag (any case), and each style whose start and
// end tags both occur in it exactly (upper case, as the dialog ticked its
// box on reading) loses its first start tag and its last end tag, since the
// new texts write the ticked styles again around the rest; the rest stays
// between `texts`. A lone style tag is kept, as are lower-case ones.
std::string ReplacedFontText(std::string element, const FontTexts& texts);

} // namespace qm
