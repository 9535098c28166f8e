#include "dialogs/forms/form_position.h"

#include "editor/edit_buffer.h"
#include "text/document_search.h"

namespace qm {

bool CaretInsideForm(const EditBuffer& buffer) {
    if (FindNoCase(buffer, "<FORM", 0) < 0)
        return false;
    const int open = FindBeforeCaret(buffer, "<FORM");
    if (open == 0 || FindAfterCaret(buffer, "</FORM>") == 0)
        return false;
    // A "</FORM" after the last "<FORM" before the caret closed that form.
    const int closed = FindBeforeCaret(buffer, "</FORM");
    return closed == 0 || closed <= open;
}

bool SelectWhenOutsideForm(EditBuffer& buffer, int start, int end) {
    if (CaretInsideForm(buffer))
        return false;
    buffer.SetSelection(start, end - start);
    return true;
}

} // namespace qm
