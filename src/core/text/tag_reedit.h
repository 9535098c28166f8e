#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qm {

class Clipboard;
class EditBuffer;
class EditorDocument;

// The tag names whose element can be taken back into its dialog.
inline constexpr std::string_view kReeditableNames =
    "A TABLE OBJECT HR IMG MAP APPLET BODY TITLE UL OL MENU DL FONT ";

// True when `name` is one of those names, compared as a whole word.
bool IsReeditableName(std::string_view name);

// "&Reprise de la balise " followed by the name.
std::string ReeditCaption(std::string_view name);

// Copies the selected text into `tagText`, as dialogs read text: in
// Windows-1252 (ProgramTextOf), whatever the document's encoding.
void CopySelectionToTagText(const EditBuffer& buffer, std::string& tagText);

// How an element is recognised in a selection: its opening marker (for
// instance "<TABLE") and what ends it: its closing tag ("</TABLE>") or ">"
// for a tag without content.
struct ElementMarkers {
    std::string open;
    std::string end;
};

// What an element command receives. The command's dialog reads `tagText`,
// lets the user edit, and on OK writes its text with InsertMarkup: kind
// UndoReplaceTag when `elementFound` (the selection holds exactly the old
// element, which the new text replaces), UndoInsert otherwise (inserted at
// the caret). Cancelling leaves the document as it is.
struct ElementRequest {
    EditorDocument& document;
    std::string& tagText;
    // Started from the re-edit entry of the context menu, not from a menu.
    bool reeditMode = false;
    // The selection was narrowed to the element and `tagText` is its text.
    bool elementFound = false;
};

using ElementHandler = std::function<void(ElementRequest&)>;

// One element command as the re-edit dispatch and the menus call it.
struct ElementCommand {
    ElementMarkers markers;
    ElementHandler handler;
    // The command finds its element in the whole document itself (the page
    // properties for BODY and TITLE): no selection is made or narrowed.
    bool findsElementItself = false;
    // When set, narrows the selection to the element in place of the
    // standard hand-over (the image map also takes the picture after it),
    // with the same meaning of its result.
    std::function<bool(EditBuffer&, std::string&)> handOver{};
};

// The hand-over every element command starts with: `tagText` is cleared;
// when the document has a selection holding the opening marker, the
// selection is narrowed to the element (from the marker to the end of its
// end marker) and `tagText` becomes that text; otherwise the selection
// collapses to its start and `tagText` stays empty. Returns whether the
// element was found. An element whose end marker is missing counts as not
// found, so that its dialog never replaces the rest of the document.
bool HandOverSelection(EditBuffer& buffer, std::string& tagText, const ElementMarkers& markers);

// Runs an element command: the hand-over (unless the command finds its
// element itself), then the handler. In re-edit mode the screen freeze of
// the dispatch is released before the handler opens its dialog.
void RunElementCommand(EditorDocument& document, std::string& tagText,
                       const ElementCommand& command, bool reeditMode);

// The element commands that can re-edit, by upper-case tag name.
class ReeditRegistry {
  public:
    // False (and nothing registered) for a name that cannot be re-edited.
    bool Register(std::string_view name, ElementCommand command);
    const ElementCommand* Find(std::string_view name) const;

  private:
    std::map<std::string, ElementCommand, std::less<>> commands_;
};

// What the document's context menu shows (`PopupMenu1Popup`).
struct ContextMenuState {
    bool canCut = false;
    bool canCopy = false;
    bool canPaste = false;
    bool canRepeatSearch = false;
    // The re-edit entry (`Commande1`) and the separator after it.
    bool showReedit = false;
    std::string reeditName;
    std::string reeditCaption;
};

// The start tag the caret stands in, for the re-edit entry: its upper-case
// name and where the text handed to its command starts. On the name (the
// word after "<" under the caret) the start is the caret stepped back by "<"
// and the name; anywhere else inside the tag, up to its ">" (found outside
// double quotes), it is the tag's "<". Empty name when the caret is in no
// start tag.
struct TagUnderCaret {
    std::string name;
    int start = -1;
};
TagUnderCaret StartTagUnderCaret(const EditBuffer& buffer);

// The menu state for the caret's place: the re-edit entry shows when the
// caret stands in a start tag (`StartTagUnderCaret`) whose name is
// re-editable with a registered command. `clipboard` may be null (nothing
// to paste).
ContextMenuState PopupMenu1Popup(const EditBuffer& buffer, const Clipboard* clipboard,
                                 bool searchTextPresent, const ReeditRegistry& registry);

// The re-edit entry chosen (`Commande1Click`) for `name`. The document's
// reactions to edits are suspended meanwhile. BODY and TITLE run their
// command as from the menu; for every other name the text from the start
// `StartTagUnderCaret` gives (the caret moved back by the length of "<" and
// the name when it stands on the name) to the end of the document is
// selected and the command runs in re-edit mode. Returns false
// when no command is registered for the name.
bool Commande1Click(EditorDocument& document, std::string& tagText, const ReeditRegistry& registry,
                    std::string_view name);

} // namespace qm
