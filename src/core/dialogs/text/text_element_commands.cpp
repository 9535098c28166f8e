/*
 * Connects the font, rule and spacer dialogs to the editor document. The Prepare functions run
 * before a dialog opens: they narrow the selection to an existing element and copy its text for
 * reading. The Write functions build the tags from the dialog's model and insert them as one undo
 * step. The font selection is found here from its start tag to its end tag, while the rule uses
 * the shared HandOverSelection.
 */
#include "dialogs/text/text_element_commands.h"

#include "dialogs/element_insertion.h"
#include "dialogs/text/font_writer.h"
#include "dialogs/text/rule_model.h"
#include "dialogs/text/spacer_model.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "base/ansi_case.h"

namespace qm {

ElementMarkers FontMarkers() {
    return {"<FONT", "</FONT>"};
}

ElementMarkers RuleMarkers() {
    // A rule's element ends at the first ">" after "<HR".
    return {"<HR", ">"};
}

bool PrepareFontSelection(EditBuffer& buffer, std::string& tagText) {
    tagText.clear();
    if (!buffer.HasSelection())
        return false;
    // The markers are searched in an upper-cased copy so that any case matches; the found offsets
    // are then used on the selection itself.
    const std::string upper = AnsiUpperCase(buffer.SelectedText());
    const ElementMarkers markers = FontMarkers();
    const auto open = upper.find(markers.open);
    // The end tag is searched only after the opener, so a "</FONT>" before it does not count.
    const auto close =
        open == std::string::npos ? std::string::npos : upper.find(markers.end, open);
    if (close == std::string::npos)
        return false;
    // For example, selecting "ab<font>x</font>c" gives open 2 and close 9, so length = 9 + 7 - 2 =
    // 14. The selection moves 2 forward and covers "<font>x</font>".
    const auto length = close + markers.end.size() - open;
    buffer.SetSelection(buffer.SelStart() + static_cast<int>(open), static_cast<int>(length));
    CopySelectionToTagText(buffer, tagText);
    return true;
}

void WriteFontElement(EditorDocument& document, const FontModel& model, bool replaces) {
    const FontTexts texts = FontElementTexts(model);
    if (replaces) {
        // The old content is kept in the document's own bytes; only the new
        // tags come from the dialog's text.
        const FontTexts inDocument{document.FromProgramText(texts.start),
                                   document.FromProgramText(texts.end)};
        document.InsertMarkup(ReplacedFontText(document.Memo1().SelectedText(), inDocument), {},
                              UndoReplaceTag, true, true);
    } else if (!texts.start.empty() || !texts.end.empty()) {
        document.InsertProgramMarkup(texts.start, texts.end, UndoWrap, true, true);
    }
}

bool PrepareRuleSelection(EditBuffer& buffer, std::string& tagText) {
    return HandOverSelection(buffer, tagText, RuleMarkers());
}

void WriteRuleElement(EditorDocument& document, const RuleModel& model, bool replaces) {
    InsertElementLines(document, {RuleTag(model)}, replaces);
}

void WriteSpacerElement(EditorDocument& document, const SpacerModel& model) {
    document.InsertProgramMarkup(SpacerStartTag(model), kSpacerEndTag, UndoWrap, true, true);
}

} // namespace qm
