/*
 * Applet and object commands differ only in their markers: both hand the selection over through
 * HandOverSelection and write the element back through WriteParameterElement.
 */
#include "dialogs/objects/object_commands.h"

#include "editor/editor_document.h"

namespace qm {

ElementMarkers AppletMarkers() {
    return {"<APPLET", "</APPLET>"};
}

ElementMarkers ObjectMarkers() {
    return {"<OBJECT", "</OBJECT>"};
}

bool PrepareAppletSelection(EditBuffer& buffer, std::string& tagText) {
    return HandOverSelection(buffer, tagText, AppletMarkers());
}

bool PrepareObjectSelection(EditBuffer& buffer, std::string& tagText) {
    return HandOverSelection(buffer, tagText, ObjectMarkers());
}

void WriteParameterElement(EditorDocument& document, ElementLines lines, bool replaces) {
    EditBuffer& memo = document.Memo1();
    // Replacing needs a selected element; without a selection the lines go in at the caret. The
    // two characters after the selection decide whether the lines' own final line end is needed.
    replaces = replaces && memo.HasSelection();
    if (replaces)
        KeepOneLineEndBefore(lines, memo.TextRange(memo.SelStart() + memo.SelLength(), 2));
    InsertElementLines(document, lines, replaces);
}

} // namespace qm
