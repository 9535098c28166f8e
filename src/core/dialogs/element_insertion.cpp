#include "dialogs/element_insertion.h"

#include "editor/editor_document.h"
#include "editor/undo_ring.h"

namespace qm {

void InsertElementLines(EditorDocument& document, const ElementLines& lines, bool replacesElement) {
    const UndoKind kind = replacesElement ? UndoReplaceTag : UndoInsert;
    bool first = true;
    for (const std::string& line : lines) {
        document.InsertMarkup(line, {}, kind, true, first);
        first = false;
    }
}

std::string JoinElementLines(const ElementLines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

} // namespace qm
