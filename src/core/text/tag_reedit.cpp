/*
 * Decides which start tags can be taken back into their dialog and runs that re-edit.
 * StartTagUnderCaret finds the start tag around the caret, and PopupMenu1Popup offers the re-edit
 * entry only when the registry holds a command for that tag's name. Commande1Click selects from
 * the tag's start to the end of the document and hands over to RunElementCommand. That function
 * narrows the selection to the element through HandOverSelection or the command's own hand-over,
 * then calls the handler. `tagText` is cleared first and receives the element's text in
 * Windows-1252. The dispatch turns redraw off before selecting, and RunElementCommand turns it
 * back on before the handler runs in re-edit mode.
 */
#include "text/tag_reedit.h"

#include "editor/editor_document.h"
#include "platform/clipboard.h"
#include "base/ansi_case.h"
#include "text/document_search.h"

#include <algorithm>

namespace qm {

// The empty name is refused first so that an empty token between two blanks could never match it.
bool IsReeditableName(std::string_view name) {
    if (name.empty())
        return false;
    std::string_view names = kReeditableNames;
    while (!names.empty()) {
        // Each blank-separated token is compared whole and with case, so names must be upper case:
        // "TABLE" matches, while "TAB" and "table" do not; the list's trailing blank leaves
        // nothing to compare after "FONT".
        const std::size_t blank = names.find(' ');
        if (names.substr(0, blank) == name)
            return true;
        if (blank == std::string_view::npos)
            break;
        names.remove_prefix(blank + 1);
    }
    return false;
}

std::string ReeditCaption(std::string_view name) {
    return "&Reprise de la balise " + std::string(name);
}

void CopySelectionToTagText(const EditBuffer& buffer, std::string& tagText) {
    tagText = ProgramTextOf(buffer.SelectedText(), buffer.Format().encoding);
}

bool HandOverSelection(EditBuffer& buffer, std::string& tagText, const ElementMarkers& markers) {
    tagText.clear();
    if (!buffer.HasSelection())
        return false;
    const int selStart = buffer.SelStart();
    const std::string open = AnsiUpperCase(markers.open);
    const std::string end = AnsiUpperCase(markers.end);
    // The opening marker must lie inside the selection, but its end marker is searched from just
    // after the opening marker with no end given, so it may lie past the selection.
    const int at = FindNoCase(buffer, open, selStart, selStart + buffer.SelLength());
    const int endAt = at < 0 ? -1 : FindNoCase(buffer, end, at + static_cast<int>(open.size()));
    // An empty end marker counts as not found like a missing one. For example, with the selection
    // at 10..50, "<TABLE" at 20 and "</TABLE>" at 80, the selection becomes 20 with length 80 + 8
    // − 20 = 68.
    if (at < 0 || endAt < 0 || end.empty()) {
        // On failure the selection collapses to its start, so the handler inserts there instead of
        // replacing the selected text.
        buffer.SetSelection(selStart, 0);
        return false;
    }
    buffer.SetSelection(at, endAt + static_cast<int>(end.size()) - at);
    CopySelectionToTagText(buffer, tagText);
    return true;
}

void RunElementCommand(EditorDocument& document, std::string& tagText,
                       const ElementCommand& command, bool reeditMode) {
    // `elementFound` starts false, and a command that finds its element itself keeps it so, with
    // an empty `tagText` and the selection untouched.
    ElementRequest request{document, tagText, reeditMode, false};
    if (command.findsElementItself)
        tagText.clear();
    else if (command.handOver)
        request.elementFound = command.handOver(document.Memo1(), tagText);
    else
        request.elementFound = HandOverSelection(document.Memo1(), tagText, command.markers);
    // This comes after the hand-over, so the narrowing of the selection from the caret to the
    // document's end happens while the screen stays frozen.
    if (reeditMode)
        document.Memo1().SetRedraw(true);
    if (command.handler)
        command.handler(request);
}

bool ReeditRegistry::Register(std::string_view name, ElementCommand command) {
    if (!IsReeditableName(name))
        return false;
    // A second registration under the same name replaces the first.
    commands_.insert_or_assign(std::string(name), std::move(command));
    return true;
}

const ElementCommand* ReeditRegistry::Find(std::string_view name) const {
    // The transparent comparator lets a string_view be looked up without building a string; an
    // empty name is never found, because Register refuses it.
    const auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

namespace {

// How far back from the caret the "<" of the start tag it stands in is
// looked for, and how far on its ">".
constexpr int kLongestStartTag = 65536;

} // namespace

TagUnderCaret StartTagUnderCaret(const EditBuffer& buffer) {
    const int caret = buffer.Caret();
    // On the tag's name: the step back by "<" and the name reaches the "<"
    // wherever the caret stands in the name.
    if (std::string name = WordAtCaret(buffer, true); !name.empty()) {
        const int start = std::max(0, caret - 1 - static_cast<int>(name.size()));
        return {std::move(name), start};
    }
    // Elsewhere in a start tag: the nearest "<" before the caret opens it
    // when a name follows it and its ">" (outside double quotes) is not
    // before the caret.
    int open = caret - 1;
    // The backward scan is bounded by kLongestStartTag and clamped at the document's start.
    const int stop = std::max(0, caret - kLongestStartTag);
    while (open >= stop && buffer.CharAt(open) != '<')
        --open;
    if (open < stop)
        return {};
    int nameEnd = open + 1;
    while (nameEnd < buffer.Length() && IsAnsiLetter(buffer.CharAt(nameEnd)))
        ++nameEnd;
    // A "<" not followed by a letter, as in "</" or "<!", gives no tag, so end tags and comments
    // never offer re-editing.
    if (nameEnd == open + 1 || nameEnd > caret)
        return {};
    // A double quote toggles `quoted`, so a ">" inside an attribute value does not end the tag. In
    // `<A HREF="x>y">` with the caret at 10, the ">" at 10 is quoted and skipped, the ">" at 13 is
    // not before the caret, and the result is name "A" with start 0.
    bool quoted = false;
    // The forward scan is bounded from the "<" as well; reaching the bound without a ">" gives no
    // tag.
    const int last = std::min(buffer.Length(), open + kLongestStartTag);
    for (int at = nameEnd; at < last; ++at) {
        const char c = buffer.CharAt(at);
        if (c == '"')
            quoted = !quoted;
        else if (c == '>' && !quoted)
            return at < caret ? TagUnderCaret{}
                              : TagUnderCaret{AnsiUpperCase(buffer.TextRange(open + 1,
                                                                             nameEnd - open - 1)),
                                              open};
        else if (c == '<' && !quoted)
            return {}; // a tag without its ">"
    }
    return {};
}

ContextMenuState PopupMenu1Popup(const EditBuffer& buffer, const Clipboard* clipboard,
                                 bool searchTextPresent, const ReeditRegistry& registry) {
    ContextMenuState state;
    state.canCut = state.canCopy = buffer.HasSelection();
    // Paste needs a clipboard holding text; a null clipboard disables it.
    state.canPaste = clipboard && clipboard->HasText();
    state.canRepeatSearch = searchTextPresent;
    const std::string name = StartTagUnderCaret(buffer).name;
    // Only registered names show the entry. Register accepts only re-editable names, so this check
    // also covers IsReeditableName.
    if (registry.Find(name)) {
        state.showReedit = true;
        state.reeditName = name;
        state.reeditCaption = ReeditCaption(name);
    }
    return state;
}

bool Commande1Click(EditorDocument& document, std::string& tagText, const ReeditRegistry& registry,
                    std::string_view name) {
    const ElementCommand* command = registry.Find(name);
    if (!command)
        return false;
    // The previous value is restored afterwards rather than forced to true, so an outer suspension
    // stays in force.
    const bool handlers = document.HandlersActive;
    document.HandlersActive = false;
    if (command->findsElementItself) {
        RunElementCommand(document, tagText, *command, false);
    } else {
        EditBuffer& buffer = document.Memo1();
        const TagUnderCaret tag = StartTagUnderCaret(buffer);
        buffer.SetRedraw(false);
        // When the caret's tag has another name, the start is the caret stepped back by "<" and
        // the name, clamped at 0: a caret at 40 with "IMG" gives 36.
        const int start = tag.name == name
                              ? tag.start
                              : std::max(0, buffer.Caret() - 1 - static_cast<int>(name.size()));
        // Selecting to the document's end lets HandOverSelection find the opening marker inside
        // the selection and its end marker after it.
        buffer.SetSelection(start, buffer.Length() - start);
        RunElementCommand(document, tagText, *command, true);
    }
    document.HandlersActive = handlers;
    return true;
}

} // namespace qm
