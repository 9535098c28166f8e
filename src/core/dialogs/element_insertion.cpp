/*
 * Puts a dialog's element pieces into the editor document as one undo step, trims a doubled line
 * end before text that already starts one, and joins pieces into the text the document receives.
 */
#include "dialogs/element_insertion.h"

#include "editor/editor_document.h"
#include "editor/undo_ring.h"

namespace qm {

void InsertElementLines(EditorDocument& document, const ElementLines& lines, bool replacesElement) {
    const UndoKind kind = replacesElement ? UndoReplaceTag : UndoInsert;
    bool first = true;
    for (const std::string& line : lines) {
        document.InsertProgramMarkup(line, {}, kind, true, first);
        first = false;
    }
}

void KeepOneLineEndBefore(ElementLines& lines, std::string_view following) {
    if (lines.empty() || !(following.starts_with("\r\n") || following.starts_with("\n")))
        return;
    std::string& last = lines.back();
    if (last.ends_with("\r\n"))
        last.resize(last.size() - 2);
}

std::string JoinElementLines(const ElementLines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line;
    return text;
}

} // namespace qm
