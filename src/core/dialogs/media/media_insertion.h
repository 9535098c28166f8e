#pragma once

#include <string>

namespace qm {

class EditorDocument;
struct MarqueeModel;

// How the media and banner dialogs' elements enter a document, each as one
// undo step.

// The embedded module's or background sound's tag: the selection is first
// collapsed to its start, so the tag never replaces text; it goes in at the
// caret (UndoInsert) with no line end after it.
void InsertMediaTag(EditorDocument& document, const std::string& tag);

// The banner's texts wrap the selection, which becomes the scrolling text
// (UndoWrap).
void WrapInMarquee(EditorDocument& document, const MarqueeModel& model);

} // namespace qm
