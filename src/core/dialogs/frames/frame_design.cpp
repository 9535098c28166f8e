#include "dialogs/frames/frame_design.h"

#include "dialogs/element_insertion.h"
#include "dialogs/frames/frame_writer.h"
#include "editor/editor_document.h"
#include "platform/prompt.h"
#include "scripting/script_events.h"
#include "text/document_search.h"

#include <array>
#include <optional>

namespace qm {

const char* const kFramesSourceAndNameNeeded =
    "Veuillez sp\xe9"
    "cifier un FICHIER SOURCE et un NOM IDENTIFICATEUR pour chacun des cadres.";

void OfferFramesetEvents(EventsModel& events) {
    static constexpr std::array<std::string_view, 14> kOffered = {
        "onLoad",      "onUnload",   "onBlur",      "onFocus",  "onMove",
        "onResize",    "onClick",    "onDblClick",  "onHelp",   "onMouseDown",
        "onMouseMove", "onMouseOut", "onMouseOver", "onMouseUp"};
    OfferEvents(events, kOffered);
}

FramePropertiesTarget FramePropertiesOf(FrameTree& tree) {
    if (!tree.IsSplit())
        return FramesetPropertiesOf(tree);
    return {FrameDialogMode::Frame, &tree.Current()};
}

FramePropertiesTarget FramesetPropertiesOf(FrameTree& tree) {
    return {tree.IsSplit() ? FrameDialogMode::Frameset : FrameDialogMode::FloatingFrame,
            &tree.Root()};
}

bool FrameDesignComplete(const FrameTree& tree) {
    for (const FrameNode* leaf : tree.Leaves())
        if (leaf->properties.Name.empty() || leaf->properties.Src.empty())
            return false;
    return true;
}

bool AcceptFrameDesign(const FrameTree& tree, Prompt& prompt) {
    if (FrameDesignComplete(tree))
        return true;
    prompt.Message(kFramesSourceAndNameNeeded, MessageIcon::Information);
    return false;
}

namespace {

// Where the body starts ("<BODY"), when a "</BODY>" follows it. A "</BODY>"
// before the body (in a comment, say) would put the closing lines before
// the frameset.
std::optional<int> FindBody(const EditBuffer& buffer) {
    const int start = FindNoCase(buffer, "<BODY", 0);
    if (start < 0 || FindNoCase(buffer, "</BODY>", start) < 0)
        return std::nullopt;
    return start;
}

bool StartsWithLineEnd(const EditBuffer& buffer, int at) {
    return buffer.TextRange(at, 2) == "\r\n";
}

// Without a body: the line after "</HEAD>", or before the selection. A
// "</HEAD>" followed by more text on its line gets a line end first.
ElementLines PlaceWithoutBody(EditBuffer& buffer, ElementLines lines) {
    const int headEnd = FindNoCase(buffer, "</HEAD>", 0);
    if (headEnd < 0) {
        buffer.SetSelection(buffer.SelStart(), 0);
        return lines;
    }
    int at = headEnd + 7;
    if (StartsWithLineEnd(buffer, at))
        at += 2;
    else
        lines.insert(lines.begin(), "\r\n");
    buffer.SetSelection(at, 0);
    return lines;
}

} // namespace

void InsertFrameDesign(EditorDocument& document, const FrameTree& tree, std::string_view events) {
    EditBuffer& buffer = document.Memo1();
    if (!tree.IsSplit()) {
        document.InsertProgramMarkup(FloatingFrameStartTag(tree.Root().properties),
                                     kFloatingFrameEndTag, UndoWrap, true, true);
        return;
    }
    const int selectionStart = buffer.SelStart();
    const int selectionLength = buffer.SelLength();
    const std::optional<int> body = FindBody(buffer);
    const FramesetText frameset = WriteFrameset(tree, events, body.has_value());
    if (body) {
        buffer.SetSelection(*body, 0);
        InsertElementLines(document, frameset.lines, false);
        // Found again in the document's own bytes: the lines may have grown
        // on their way into a UTF-8 page.
        const int bodyEnd = FindNoCase(buffer, "</BODY>", buffer.SelStart());
        buffer.SetSelection(bodyEnd + 7, 0);
        document.InsertProgramMarkup(kNoFramesEnd, {}, UndoInsert, true, false);
    } else {
        InsertElementLines(document, PlaceWithoutBody(buffer, frameset.lines), false);
    }
    // The lines went in away from the caret: undo puts the user's selection back.
    document.SetGroupSelectionBefore(selectionStart, selectionLength);
}

} // namespace qm
