#pragma once

#include <string>
#include <string_view>

namespace qm {

class EditBuffer;

// Plain-text searches on a document for the element commands. Every search
// is case-insensitive (both sides upper-cased, Windows-1252) and the first
// occurrence wins. Lines are document lines without their CR LF. The text is
// read a line or a bounded chunk at a time, never copied whole.

// First occurrence of `upperNeedle` (already upper-cased) in [from, limit),
// or -1. `limit` < 0 means the end of the document.
int FindNoCase(const EditBuffer& buffer, std::string_view upperNeedle, int from, int limit = -1);

// Looks at the caret's line and then the lines before it, in each only at
// the first occurrence of `text`; on the caret's line it counts only when it
// starts at least two characters before the caret. The occurrence's position
// plus one, or 0 when none counts.
int FindBeforeCaret(const EditBuffer& buffer, std::string_view text);

// Looks at the caret's line and then the lines after it, in each only at the
// first occurrence; on the caret's line it counts only when it starts at or
// after the caret. The occurrence's position plus one, or 0.
int FindAfterCaret(const EditBuffer& buffer, std::string_view text);

// Finds the first `startMarker` in the document and the first `endMarker`
// after it; when both exist, selects from the start marker to the end of the
// end marker (`inclusive`) or the text strictly between them, and returns
// true. Otherwise the selection stays and the result is false.
bool SelectBetweenMarkers(EditBuffer& buffer, std::string_view startMarker,
                          std::string_view endMarker, bool inclusive);

// The element text from `startMarker` to the end of `endMarker`, which may
// run over several lines (joined with one blank). The first line holding the
// start marker is used; when the end marker is not on that line and the rest
// of the line opens another tag, the result is empty; when no later line
// holds the end marker, the next line with the start marker is tried.
std::string ReadElementContent(const EditBuffer& buffer, std::string_view startMarker,
                               std::string_view endMarker);

// In `tagText`, the first `openMarker` and the first `closeMarker` after it:
// removes from the start of the one to the end of the other (`inclusive`) or
// only the text between them, and returns true. False, with `tagText`
// unchanged, when either is missing.
bool RemoveTagFromTagText(std::string& tagText, std::string_view openMarker,
                          std::string_view closeMarker, bool inclusive);

// The upper-cased word of letters around the caret on its line. With
// `mustFollowLt`, the word must be preceded by "<" on the same line, or the
// result is empty.
std::string WordAtCaret(const EditBuffer& buffer, bool mustFollowLt);

// Windows-1252 letters: ASCII, the accented Latin letters and the few
// letters in the 0x80..0xBF range.
bool IsAnsiLetter(char c);

} // namespace qm
