/*
 * Applies a custom button to the document through InsertProgramMarkup: a wrapping button uses its
 * end text with UndoWrap, and a text block uses no end text with UndoInsert. It also finds a used
 * button by its title.
 */
#include "palette/custom_button_run.h"

#include "editor/editor_document.h"

namespace qm {

void RunCustomButton(EditorDocument& doc, const CustomButton& button) {
    if (button.Wraps())
        doc.InsertProgramMarkup(button.content, button.endText, UndoWrap, true, true);
    else
        doc.InsertProgramMarkup(button.content, "", UndoInsert, true, true);
}

std::optional<std::size_t> FindButtonByTitle(const CustomButtonSet& buttons,
                                             std::string_view caption) {
    // Only used slots are searched, and the first match wins when titles repeat.
    for (std::size_t slot = 0; slot < UsedButtonCount(buttons); ++slot)
        if (buttons[slot].title == caption)
            return slot;
    return std::nullopt;
}

} // namespace qm
