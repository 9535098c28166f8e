/*
 * Finds the page's BODY start tag and writes the body dialog's new tag in its place or at the
 * caret. FindBodyTag locates the tag. BodyTagText gives the dialog its text, ConfirmBody asks the
 * OK questions in order, and WriteBody selects the old tag and inserts the new one as one undo
 * step.
 */
#include "dialogs/page/body_in_document.h"

#include "dialogs/page/body_model.h"
#include "dialogs/source_file_check.h"
#include "editor/edit_buffer.h"
#include "editor/editor_document.h"
#include "platform/prompt.h"
#include "text/document_search.h"
#include "text/tag_attributes.h"
#include "text/tag_commands.h"

#include <algorithm>

namespace qm {

const char* const kReplaceBodyQuestion =
    "Voulez-vous remplacer le corps <BODY> actuel par le nouveau?";
const char* const kBodyWithoutEnd = "Votre ancienne commande <BODY> n'a pas de fin de balise, "
                                    "Quillmark ne peut donc pas la remplacer.";

namespace {

// A body tag longer than this is not a tag but a quote left open.
constexpr int kLongestBodyTag = 64 * 1024;

} // namespace

BodyTagSpan FindBodyTag(const EditBuffer& buffer) {
    // Only the first "<BODY" counts, in any case.
    const int start = FindNoCase(buffer, "<BODY", 0);
    if (start < 0)
        return {};
    // At most kLongestBodyTag characters are scanned for a quote-aware end. StartTagEnd's result
    // serves directly as the span's length.
    const std::string text =
        buffer.TextRange(start, std::min(kLongestBodyTag, buffer.Length() - start));
    if (const std::size_t end = StartTagEnd(text); end != std::string::npos)
        return {start, static_cast<int>(end)};
    // If no quote-aware end lies in the window, the first ">" from the tag's start is used. For
    // example, a start of 100 with ">" at 130 gives a length of 31.
    const int end = FindNoCase(buffer, ">", start);
    if (end < 0)
        return {};
    return {start, end + 1 - start};
}

std::string BodyTagText(const EditorDocument& document) {
    const EditBuffer& buffer = document.Memo1();
    // A bare "<BODY>" anywhere makes the dialog start from its defaults.
    if (FindNoCase(buffer, "<BODY>", 0) >= 0)
        return {};
    const BodyTagSpan span = FindBodyTag(buffer);
    if (span.start < 0)
        return {};
    std::string text = buffer.TextRange(span.start, span.length);
    // Line ends become blanks, so a tag spread over several lines reads as one.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return document.ToProgramText(text);
}

bool ConfirmBody(Prompt& prompt, std::string_view documentName, const EditBuffer& buffer,
                 const BodyModel& model) {
    if (!ConfirmSourceFile(prompt, documentName, model.background))
        return false;
    // The replace question comes only after the picture check passes, and only when the page holds
    // "<BODY".
    return !DocumentContains(buffer, "<BODY") ||
           prompt.Ask(kReplaceBodyQuestion, Buttons::YesNo, MessageIcon::Question) == Answer::Yes;
}

void WriteBody(EditorDocument& document, Prompt& prompt, const BodyModel& model) {
    EditBuffer& buffer = document.Memo1();
    bool replaces = false;
    if (DocumentContains(buffer, "<BODY")) {
        const BodyTagSpan span = FindBodyTag(buffer);
        if (span.start >= 0) {
            buffer.SetSelection(span.start, span.length);
            replaces = true;
        } else {
            prompt.Message(kBodyWithoutEnd, MessageIcon::Error);
            buffer.SetSelection(buffer.SelStart(), 0);
        }
    } else {
        // Collapsing the selection keeps the insert from overwriting selected text.
        buffer.SetSelection(buffer.SelStart(), 0);
    }
    document.InsertProgramMarkup(BodyStartTag(model), {}, replaces ? UndoReplaceTag : UndoInsert,
                                 true, true);
}

} // namespace qm
