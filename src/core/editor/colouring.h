#pragma once

#include "editor/char_class.h"
#include "editor/display_styles.h"

#include <optional>
#include <string_view>

namespace qm {

class EditBuffer;
class Progress;

// Restores the converter's classes after the characters [editStart, editEnd)
// changed (editStart == editEnd after a deletion). Scanning starts at the
// last certain token boundary a few characters before the edit and stops as
// soon as the new classes meet the old ones again, so a keystroke costs time
// in the size of the affected run only.
void RecolourAfterEdit(EditBuffer& buffer, int editStart, int editEnd);

// Replaces the selection by `text` and colours it; the caret ends after it.
void InsertColouredText(EditBuffer& buffer, std::string_view text);

// Gives the run after the caret the attributes of `cls`: text up to the next
// "<", tag up to and with the next ">" (or the next "<"), comment up to and
// with the next "-->". A tag run that starts inside "<!--" becomes comment.
void ColourRun(EditBuffer& buffer, CharClass cls);

// Re-colours from the caret (or the selection start) to the next comment
// mark, the way the whole-document converter would.
void RecolourToCommentMark(EditBuffer& buffer);

// Re-colours the run that follows the caret and returns the class at the
// caret.
CharClass RecolourAtCaret(EditBuffer& buffer);

// Sets the insertion class at the caret from the characters around it.
void PickTypingStyle(EditBuffer& buffer);

// Rebuilds the whole buffer from its text, coloured as the coloured RTF would
// colour it, keeping the modified flag, the selection and the first visible
// line. Returns false (and leaves the buffer as it was) when the progress
// sink stopped it before the buffer was touched.
bool RecolourDocument(EditBuffer& buffer, const DisplayStyles& styles, Progress* progress);

// Loads `text` as the whole content, coloured from class text exactly as
// loading its coloured RTF would colour it. With a progress sink the caption
// names the size and the bar follows the buffer as it fills (the event loop
// runs meanwhile); a stop asked before the buffer is touched leaves it as it
// was (false is returned), later the load completes. A caller that knows
// the line ends are all CR LF already (a file as read) says so, sparing a
// pass over the text.
bool LoadColouredDocument(EditBuffer& buffer, std::string text, const DisplayStyles& styles,
                          Progress* progress, bool onlyCrLfLineEnds = false);

} // namespace qm
