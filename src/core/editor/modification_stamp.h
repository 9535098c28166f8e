#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class EditBuffer;

// The last-modification line of the new-document comment, brought up to date
// on every save.
struct StampUpdate {
    int line = 0;        // 0-based line index (3 or 4)
    std::string newLine; // "        DERNIERE MODIFICATION: " + date
    int start = 0;       // position of the old line's first character
    int length = 0;      // length of the old line, without its line end
};

// The update to make, or nothing: the document needs more than 2 lines; the
// stamp is line 3, or line 4 when line 3 does not hold the label; the chosen
// line, trimmed and upper-cased, must begin with "DERNIERE MODIFICATION: " and
// be exactly 33 characters long (a 10-character date such as 12/12/2026) or
// 31 (an older 8-character date), and differ from the label followed by
// `shortDate`.
std::optional<StampUpdate> FindStampUpdate(std::string_view documentText,
                                           std::string_view shortDate);

// Makes a found update in the buffer (no undo step), keeping the selection on
// the same text and the first visible line.
void ApplyStampUpdate(EditBuffer& buffer, const StampUpdate& update);

// Finds and makes the update. Returns true when the text changed.
bool ApplyStampUpdate(EditBuffer& buffer, std::string_view shortDate);

} // namespace qm
