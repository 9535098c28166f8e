/*
 * Finds the last-modification stamp among a document's first lines and rewrites it with a given
 * date. FindStampUpdate splits the text on CR LF, picks and checks the stamp line, and describes
 * the replacement. ApplyStampUpdate makes that replacement in an edit buffer, recolours it, and
 * puts the selection and first visible line back. The overload taking a date runs both, in that
 * order.
 */
#include "editor/modification_stamp.h"

#include "editor/colouring.h"

#include "editor/edit_buffer.h"
#include "base/ansi_case.h"

#include <vector>

namespace qm {

namespace {

constexpr std::string_view kLabel = "DERNIERE MODIFICATION: ";
// The label and a date: 8 characters in stamps written before years had four
// digits, 10 since; both are brought up to date.
constexpr std::size_t kOldStampLength = 31;
// Both lengths are the 23-character label plus the date: 23 + 8 = 31 and 23 + 10 = 33.
constexpr std::size_t kStampLength = 33;

// Drops every byte up to and including the space from both ends, so control characters go as well
// as blanks.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

struct LineSpan {
    std::size_t start;
    std::string_view text;
};

// The lines as a line list counts them: a final empty line after the last
// line end is not one.
std::vector<LineSpan> SplitLines(std::string_view text) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Only CR LF ends a line, so a lone LF stays inside its line. Each span keeps its start so
        // the line can be replaced in place.
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back({start, text.substr(start, end - start)});
        start = end + 2;
    }
    return lines;
}

// Keeps a position on the same text when [start, start + oldLength) becomes
// `newLength` characters long.
int ShiftedPosition(int pos, int start, int oldLength, int newLength) {
    // Example with start 10, old length 33, new length 41: position 50 moves to 58 and 20 stays.
    // If the span shrinks to 31, position 42, in the removed tail, moves back to 41.
    if (pos >= start + oldLength)
        return pos + newLength - oldLength;
    if (pos > start + newLength)
        return start + newLength;
    return pos;
}

} // namespace

std::optional<StampUpdate> FindStampUpdate(std::string_view documentText,
                                           std::string_view shortDate) {
    const std::vector<LineSpan> lines = SplitLines(documentText);
    if (lines.size() <= 2)
        return std::nullopt;
    std::size_t index = 3;
    if (index >= lines.size() ||
        AnsiUpperCase(Trimmed(lines[index].text)).find(kLabel) == std::string::npos)
        index = 4;
    if (index >= lines.size())
        return std::nullopt;

    const std::string stamp = AnsiUpperCase(Trimmed(lines[index].text));
    // The checks run on the trimmed, upper-cased line, so case and surrounding blanks do not
    // matter. Only the date's length is checked, not its form.
    if (!stamp.starts_with(kLabel) ||
        (stamp.size() != kStampLength && stamp.size() != kOldStampLength))
        return std::nullopt;
    const std::string today = std::string(kLabel) + std::string(shortDate);
    if (AnsiUpperCase(today) == stamp)
        return std::nullopt;

    StampUpdate update;
    update.line = static_cast<int>(index);
    // The new line is indented by eight spaces and keeps the date as given, not upper-cased.
    update.newLine = "        " + today;
    update.start = static_cast<int>(lines[index].start);
    update.length = static_cast<int>(lines[index].text.size());
    return update;
}

void ApplyStampUpdate(EditBuffer& buffer, const StampUpdate& update) {
    const int newLength = static_cast<int>(update.newLine.size());
    const int selStart = buffer.SelStart();
    const int selEnd = selStart + buffer.SelLength();
    const int firstVisible = buffer.FirstVisibleLine();

    // The selection and first visible line are read before the edit; redraw stays off until both
    // are restored.
    buffer.SetRedraw(false);
    // The new text takes the class of the old line's first character, then the edited range is
    // recoloured.
    buffer.Replace(update.start, update.length, update.newLine, buffer.ClassAt(update.start));
    RecolourAfterEdit(buffer, update.start, update.start + newLength);
    const int newStart = ShiftedPosition(selStart, update.start, update.length, newLength);
    const int newEnd = ShiftedPosition(selEnd, update.start, update.length, newLength);
    buffer.SetSelection(newStart, newEnd - newStart);
    buffer.SetFirstVisibleLine(firstVisible);
    buffer.SetRedraw(true);
}

bool ApplyStampUpdate(EditBuffer& buffer, std::string_view shortDate) {
    const std::optional<StampUpdate> update = FindStampUpdate(buffer.Text(), shortDate);
    if (!update)
        return false;
    ApplyStampUpdate(buffer, *update);
    return true;
}

} // namespace qm
