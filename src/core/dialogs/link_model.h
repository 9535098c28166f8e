#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The links and anchors the link dialogs write (`TlienFrm`, the external
// link, and `TLienIntFrm`, the internal one), and the re-reading of a link.

// "Type de lien" of the external link dialog.
enum class LinkType { Direct = 0, Http = 1, Ftp = 2, Mail = 3, News = 4 };

struct ExternalLinkModel {
    std::string address;     // the link address, at most 512 characters
    LinkType type = LinkType::Direct;
    std::string title;       // "Astuce:", or the e-mail subject for Mail
    std::string destination; // the chosen destination inside the target, or empty
    std::string target;      // the frame target, at most 256 characters
    std::string name;        // the identifier name, at most 256 characters
    std::string events;      // `EventAttributes` of the event dialog
    bool operator==(const ExternalLinkModel&) const = default;
};

inline constexpr int kLinkAddressLimit = 512;
inline constexpr int kLinkTargetLimit = 256;

// The predefined targets in the order of "Cibles prédéfinies"; index 0,
// "Aucune", writes no target.
inline constexpr std::string_view kPredefinedTargets[] = {"", "_blank", "_self", "_parent",
                                                          "_top"};
// The predefined choice for a target text: its index when it equals one of
// them (any case), else 0.
int PredefinedTargetIndex(std::string_view target);

// The start tag: « <A HREF="ADDRESS[?subject=SUBJECT][#DEST]"[ TITLE="T"]
// [ NAME="N"][ TARGET="T"]EVENTS>», NAME and TARGET through MakeIdentifier.
std::string ExternalLinkStartTag(const ExternalLinkModel& model);

// A link read back from its element text: HREF (up to a blank), a
// "mailto:...?subject=" split into address and subject, else TITLE; TARGET
// and NAME. The link type stays Direct; events and destination are not
// taken apart from the address.
ExternalLinkModel ReadExternalLink(std::string_view tagText);

// What replaces a re-edited link: the new start tag, the old content (the
// element without its first "<A...>" and "</A...>" tags) and "</A>".
std::string ReplacedLinkText(std::string tagText, std::string_view startTag);

// Whether the target of an address is a local file to check: for Direct the
// address, for News the address from its 8th character; nothing for the
// other types.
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
extern const char* const kLinkAddressNeeded;      // 30
extern const char* const kDiskFullWriting;        // 80, followed by the file name and "]"
extern const char* const kDestinationExists;      // 100
extern const char* const kChooseDestinationLine;  // 28
extern const char* const kChooseDestination;      // 29
extern const char* const kNoDestinationInDocument; // 94

class EditBuffer;

// The example address each link type puts into the address box.
std::string_view LinkTypeExample(LinkType type);
// The scheme a browsed file gets in front for the web and ftp types.
std::string_view LinkTypeScheme(LinkType type);

// What the external dialog shows about its target file.
struct LinkTargetPreview {
    bool shown = false;  // the preview is visible
    std::string text;    // the file's text, or "Fichier graphique ou de type inconnu."
    std::vector<std::string> destinations;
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

} // namespace qm
