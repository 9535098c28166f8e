#pragma once

#include "dialogs/element_insertion.h"
#include "text/tag_reedit.h"

#include <string>

namespace qm {

class EditBuffer;
class EditorDocument;

// How the applet and object commands take their element from a selection
// and write it back, each as one undo step.

// An applet runs from "<APPLET" to its "</APPLET>", an object from
// "<OBJECT" to its "</OBJECT>".
ElementMarkers AppletMarkers();
ElementMarkers ObjectMarkers();

// The commands' hand-over: `tagText` is cleared; when the selection holds
// both markers (any case), it narrows to the element, `tagText` becomes its
// text and the result is true (OK replaces it). Otherwise the selection
// collapses to its start.
bool PrepareAppletSelection(EditBuffer& buffer, std::string& tagText);
bool PrepareObjectSelection(EditBuffer& buffer, std::string& tagText);

// OK: the lines replace the selected element (`replaces`) or go in at the
// caret, one undo step. A replaced element already followed by a line end
// gets no second one.
void WriteParameterElement(EditorDocument& document, ElementLines lines, bool replaces);

} // namespace qm
