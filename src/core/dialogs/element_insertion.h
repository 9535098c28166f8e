#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditorDocument;

// The HTML an element dialog writes: pieces of text in document order, each
// normally one line ended by CR LF.
using ElementLines = std::vector<std::string>;

// Writes a dialog's element into the document as one undo step: the first
// piece starts a new step (`UndoReplaceTag` when it replaces the selected
// old element, `UndoInsert` for a new one) and every further piece is
// appended to that step, so one undo removes the whole element and puts the
// old text, caret and selection back. Nothing happens for no pieces. The
// pieces are the dialog's text (Windows-1252 with "&#N;"): they enter the
// document in its own encoding.
void InsertElementLines(EditorDocument& document, const ElementLines& lines, bool replacesElement);

// An element replaced in place that was already followed by a line end
// keeps one: the last piece's own CR LF is dropped when `following` (the
// text just after the replaced element) starts with a line end, so that
// re-editing an element over and over adds no blank lines.
void KeepOneLineEndBefore(ElementLines& lines, std::string_view following);

// The pieces joined, as the document receives them.
std::string JoinElementLines(const ElementLines& lines);

} // namespace qm
