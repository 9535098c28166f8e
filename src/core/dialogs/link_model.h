#pragma once

#include "dialogs/frame_targets.h"
#include "base/document_encoding.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The links and anchors the link dialogs write (`TlienFrm`, the external
// link, and `TLienIntFrm`, the internal one), and the re-reading of a link.

// What a link dialog does on OK: insert its link into the document; hand the
// complete start tag back to the dialog that opened it (which wraps its own
// text in it); or hand back only the address and the target (the script
// button is off then).
enum class LinkDialogMode { Insert = 0, StartTag = 1, Return = 2 };

// The result of a link dialog in return mode: the address (with "#" and the
// destination when one is chosen) and the target as written.
struct LinkAddress {
    std::string address;
    std::string target;
    bool operator==(const LinkAddress&) const = default;
};

// "Type de lien" of the external link dialog, also the form dialog's
// "Type destinataire": what kind of address the text is.
enum class LinkType { Direct = 0, Http = 1, Ftp = 2, Mail = 3, News = 4 };
inline constexpr std::array<std::string_view, 5> kLinkTypeCaptions = {
    "Aucun (lien direct)", "Lien HTTP", "Lien FTP", "Adresse \xe9l\xe9\x63tronique",
    "Groupe de nouvelle"};

struct ExternalLinkModel {
    std::string address; // the link address, at most 512 characters
    LinkType type = LinkType::Direct;
    std::string title;       // "Astuce:", or the e-mail subject for Mail
    std::string destination; // the chosen destination inside the target, or empty
    std::string target;      // the frame target, at most 256 characters
    std::string name;        // the identifier name, at most 256 characters
    std::string events;      // `EventAttributes` of the event dialog
    // The attributes the dialog has no field for, as written (each with a
    // leading blank), written back after its own so that nothing is lost.
    std::string otherAttributes;
    bool operator==(const ExternalLinkModel&) const = default;
};

inline constexpr int kLinkAddressLimit = 512;
inline constexpr int kLinkTargetLimit = 256;

// The predefined choice for a target text: its index when it equals one of
// them (any case), else 0.
int PredefinedTargetIndex(std::string_view target);

// The start tag: « <A HREF="ADDRESS[?subject=SUBJECT][#DEST]"[ TITLE="T"]
// [ NAME="N"][ TARGET="T"]EVENTS OTHERS>», NAME and TARGET through MakeIdentifier.
std::string ExternalLinkStartTag(const ExternalLinkModel& model);

// The return-mode result: the address with "#DEST" and the target through
// MakeIdentifier.
LinkAddress ExternalLinkAddress(const ExternalLinkModel& model);

// A link read back from its element text: HREF, a "mailto:...?subject="
// split into address and subject (an e-mail link: Mail type, so that writing
// it gives the same address), else TITLE; TARGET, NAME and the events a link
// offers (OfferLinkEvents); every other attribute goes to `otherAttributes`.
// Otherwise the link type stays Direct; the destination is not taken apart
// from the address.
ExternalLinkModel ReadExternalLink(std::string_view tagText);

// The events the link dialogs offer in the event dialog.
std::span<const std::string_view> LinkEventNames();

// Where the link's end tag starts in `upper` (an upper-case text) from
// `from`: the first "</A" followed by a blank or ">", so that "</ABBR>" or
// "</ADDRESS>" inside the link are not taken for it, and closed by a ">"
// before any other "<"; npos when none.
std::size_t LinkEndTagAt(std::string_view upper, std::size_t from = 0);

// What replaces a re-edited link: the new start tag, the old content (the
// element without its start tag and its own end tag) and "</A>".
std::string ReplacedLinkText(std::string tagText, std::string_view startTag);

// Whether the target of an address is a local file to check: for Direct the
// address, for News the address from its 8th character; nothing for the
// other types, nor for an address that is only "#DEST" or "?QUERY" (a place
// in the same document names no file to look for), nor for a direct
// address with a scheme such as "http:" or "mailto:", nor for a newsgroup
// named without "//" ("news:fr.comp").
std::string LinkTargetFile(const ExternalLinkModel& model);

// The destinations ("<A NAME="...") of a target file's text: blanks outside
// quotes are dropped first, so "<A  NAME = "x"" counts too.
std::vector<std::string> TargetFileDestinations(std::string_view fileText);

// The destinations of the current document, as the internal link dialog
// lists them: runs of blanks after "<A" reduced to one, then every
// "<A NAME="" (any case) up to the next double quote.
std::vector<std::string> DocumentDestinations(std::string_view documentText);

// The internal link's start tag for destination `name`:
// « <A HREF="#NAME"[ NAME="ID"]EVENTS>».
std::string InternalLinkStartTag(std::string_view destination, std::string_view identifier,
                                 std::string_view events);

// The anchor put around a chosen line for a new destination.
std::string DestinationAnchorStart(std::string_view name);

// True when `name` equals a listed destination, ignoring case (message 100).
bool DestinationListed(const std::vector<std::string>& destinations, std::string_view name);

// The messages of the link dialogs.
extern const char* const kLinkAddressNeeded;       // 30
extern const char* const kDiskFullWriting;         // 80, followed by the file name and "]"
extern const char* const kDestinationExists;       // 100
extern const char* const kChooseDestinationLine;   // 28
extern const char* const kChooseDestination;       // 29
extern const char* const kNoDestinationInDocument; // 94

class EditBuffer;
class Prompt;
struct EventsModel;

// Offers in the event dialog the events a link takes (the "&Script" button
// of both link dialogs).
void OfferLinkEvents(EventsModel& events);

// The example address each link type puts into the address box.
std::string_view LinkTypeExample(LinkType type);
// The scheme a browsed file gets in front for the web and ftp types.
std::string_view LinkTypeScheme(LinkType type);

// What the external dialog shows about its target file.
struct LinkTargetPreview {
    bool shown = false; // the preview is visible
    std::string text;   // the file's text, or "Fichier graphique ou de type inconnu."
    std::vector<std::string> destinations;
    // A text file that was read: its full path and how it stores its text,
    // so that a destination added in the preview can be written back.
    std::string path;
    DocumentFormat format;
    bool modified = false;
};

// The preview and destinations of `model`'s target, its file taken from the
// folder of `documentName` when relative: hidden for the web, ftp and mail
// types and for a missing file; a file whose extension is not a text type
// shows only the notice.
LinkTargetPreview PreviewLinkTarget(std::string_view documentName, const ExternalLinkModel& model);

// The external link command's preparation: `tagText` is cleared; when the
// selection holds "<A " (any case) followed by "</A>", the selection and
// `tagText` become that link, which OK will replace (true). Otherwise the
// selection stays as it was, to be wrapped by the new link (false).
bool PrepareExternalLink(EditBuffer& buffer, std::string& tagText);

// The lines of a text (split at CR LF; a text without breaks is one line).
std::vector<std::string> TextLines(std::string_view text);

// The preview's "&Insérer une nouvelle destination interne dans le lien
// externe": line `line` of the target file is wrapped in an anchor named
// MakeIdentifier(`name`), which joins the destination list. Nothing happens
// for an empty name or a line that is not there (false); a name already
// listed (any case) gives message 100 (false).
bool AddTargetDestination(LinkTargetPreview& preview, int line, std::string_view name,
                          Prompt& prompt);

// On OK: a modified preview is written over its file through the safe
// writer; a failure shows message 80 with the file's name and returns false.
bool SaveLinkTarget(const LinkTargetPreview& preview, Prompt& prompt);

} // namespace qm
