/*
 * Writes the media dialogs' results into the editor: either one tag at the caret through the
 * shared element insertion, or the banner's start and end texts around the selection.
 */
#include "dialogs/media/media_insertion.h"

#include "dialogs/element_insertion.h"
#include "dialogs/media/marquee_model.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"

namespace qm {

void InsertMediaTag(EditorDocument& document, const std::string& tag) {
    EditBuffer& buffer = document.Memo1();
    buffer.SetSelection(buffer.SelStart(), 0);
    InsertElementLines(document, {tag}, false);
}

void WrapInMarquee(EditorDocument& document, const MarqueeModel& model) {
    const MarqueeTexts texts = WriteMarquee(model);
    document.InsertProgramMarkup(texts.start, texts.end, UndoWrap, true, true);
}

} // namespace qm
