#pragma once

#include "dialogs/link_model.h"
#include "platform/prompt.h"
#include "scripting/script_events.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class EditorDocument;

// The internal link dialog (`TLienIntFrm`, "Lien interne dans un document"):
// a link to a destination of the current document, either one of its
// "<A NAME=...>" anchors or a new one put around a line the user picks.

struct InternalLinkModel {
    std::string newName;     // "Nom du nouveau lien:"; not empty: a new destination
    int line = -1;           // the document line (0-based) the new anchor wraps, -1 for none
    std::string destination; // the chosen existing destination, or empty
    std::string identifier;  // "Nom identificateur du lien:"
    EventsModel events;      // the event dialog's entries
    // The attributes the dialog has no field for, as written, carried through.
    std::string otherAttributes;
    bool operator==(const InternalLinkModel&) const = default;
};

// The destination the link points to: the new name through MakeIdentifier
// (the anchor is written with the same name, so the two always agree), or
// the chosen existing destination as it stands in the document.
std::string InternalLinkDestination(const InternalLinkModel& model);

// The start tag « <A HREF="#DEST"[ NAME="ID"]EVENTS>»: for a new destination
// only onMouseOver, onMouseOut and onClick are written, in that order; for an
// existing one every event, as EventAttributes gives them.
std::string InternalLinkStartTag(const InternalLinkModel& model);

// The return-mode result: "#" and the destination.
std::string InternalLinkAddress(const InternalLinkModel& model);

// Why OK may not close, or nullptr: a new name already listed (any case,
// as typed or as written) gives message 100, a new name without a line
// message 28, neither a new name nor a chosen destination message 29.
struct LinkProblem {
    const char* message;
    MessageIcon icon;
};
const LinkProblem* CheckInternalLink(const InternalLinkModel& model,
                                     const std::vector<std::string>& destinations);

// True when an "<A ...>" element links inside its own document: its HREF
// starts with "#". The re-edit entry opens the internal dialog for it.
bool IsInternalLinkElement(std::string_view element);

// An internal link read back: the destination after "#" of HREF, NAME and
// the event attributes of the start tag. No new destination, no line.
InternalLinkModel ReadInternalLink(std::string_view element);

// The internal dialog's OK on the document in insert mode. A new
// destination's line is wrapped in its anchor, and the link is written
// around the selection (`reedit` false) or over the selected old link,
// whose content it keeps (`reedit` true). One undo step takes both back. In
// the other modes only the anchor is written (`linkToo` false), as its own
// step. The user's selection stays on the same text throughout.
void WriteInternalLink(EditorDocument& document, const InternalLinkModel& model, bool reedit,
                       bool linkToo);

// The lines the dialog's line view shows: the document's text in program
// text (Windows-1252), split at CR LF.
std::vector<std::string> DocumentLinesForView(const EditorDocument& document);

// After the document changed under the dialog (the event dialog's function
// button writes a script into the head), the line that was chosen in
// `before`, followed into `after`: lines from the first changed one on move
// by the number of lines added or removed; -1 when the chosen line itself
// was removed.
int FollowChosenLine(const std::vector<std::string>& before, const std::vector<std::string>& after,
                     int line);

} // namespace qm
