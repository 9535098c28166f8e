#include "dialogs/link_model.h"

#include "dialogs/source_file_check.h"
#include "editor/document_file.h"
#include "editor/edit_buffer.h"
#include "platform/prompt.h"
#include "scripting/script_events.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "base/document_encoding.h"
#include "text/document_search.h"
#include "text/entities.h"
#include "text/tag_attributes.h"

namespace qm {

const char* const kLinkAddressNeeded = "Veuillez assigner un lien externe.";
const char* const kDiskFullWriting = "Il n'y a pas assez d'espace sur le disque pour l'\xe9"
                                     "criture du fichier [";
const char* const kDestinationExists = "Le nom donn\xe9 au nouveau lien interne existe d\xe9j\xe0.";
const char* const kChooseDestinationLine = "Veuillez choisir la ligne destination du lien interne.";
const char* const kChooseDestination =
    "Veuillez choisir une destination existante ou veuillez cr\xe9"
    "er un nouveau lien.";
const char* const kNoDestinationInDocument =
    "Il n'y a aucune destination interne existante \xe0 l'int\xe9rieur de ce document.";

int PredefinedTargetIndex(std::string_view target) {
    const std::string upper = AnsiUpperCase(target);
    for (int i = 1; i < 5; ++i)
        if (upper == AnsiUpperCase(kPredefinedTargets[i]))
            return i;
    return 0;
}

namespace {

// The address a chosen destination goes after: a "#..." the address already
// holds is replaced, not followed by a second one. "&#N;" is a character of
// the address, not a fragment.
std::string AddressBeforeDestination(const ExternalLinkModel& m) {
    if (m.destination.empty())
        return m.address;
    for (std::size_t at = m.address.find('#'); at != std::string::npos;
         at = m.address.find('#', at + 1))
        if (at == 0 || m.address[at - 1] != '&')
            return m.address.substr(0, at);
    return m.address;
}

} // namespace

std::string ExternalLinkStartTag(const ExternalLinkModel& m) {
    // Each value in quotes that keep it whole: a double quote read from a
    // single-quoted or unquoted value must not end it.
    std::string address = AddressBeforeDestination(m);
    const bool mail = m.type == LinkType::Mail;
    if (mail && !m.title.empty())
        address += "?subject=" + m.title;
    if (!m.destination.empty())
        address += "#" + m.destination;
    std::string tag = "<A HREF=" + QuotedAttributeValue(address);
    if (!m.title.empty() && !mail)
        tag += " TITLE=" + QuotedAttributeValue(m.title);
    if (!m.name.empty())
        tag += " NAME=" + QuotedAttributeValue(MakeIdentifier(m.name));
    if (!m.target.empty())
        tag += " TARGET=" + QuotedAttributeValue(MakeIdentifier(m.target));
    return tag + m.events + m.otherAttributes + ">";
}

namespace {

constexpr std::string_view kLinkEvents[] = {
    "onClick",    "onMouseOver", "onMouseOut", "onDblClick",    "onKeyDown",
    "onKeyPress", "onKeyup",     "onMouseUp",  "onAfterUpdate", "onBeforeUpdate",
    "onBlur",     "onFocus",     "onHelp",     "onMouseMove"};

} // namespace

std::span<const std::string_view> LinkEventNames() {
    return kLinkEvents;
}

ExternalLinkModel ReadExternalLink(std::string_view element) {
    const TagAttributes attributes{std::string(element)};
    ExternalLinkModel m;
    m.address = attributes.Value("HREF");
    const std::string upper = AnsiUpperCase(m.address);
    const auto subject = upper.find("?SUBJECT=");
    std::vector<std::string_view> known = {"HREF", "TARGET", "NAME"};
    // An empty subject is left in the address: the dialog writes none.
    if (upper.starts_with("MAILTO:") && subject != std::string::npos &&
        subject + 9 < m.address.size()) {
        m.type = LinkType::Mail;
        m.title = m.address.substr(subject + 9);
        m.address.erase(subject);
    } else {
        m.title = attributes.Value("TITLE");
        known.push_back("TITLE");
    }
    m.target = attributes.Value("TARGET");
    m.name = attributes.Value("NAME");
    EventsModel events;
    ReadEventAttributes(element, events, kLinkEvents);
    m.events = EventAttributes(events);
    known.insert(known.end(), std::begin(kLinkEvents), std::end(kLinkEvents));
    m.otherAttributes = attributes.UnknownText(known);
    return m;
}

LinkAddress ExternalLinkAddress(const ExternalLinkModel& m) {
    LinkAddress result{AddressBeforeDestination(m), MakeIdentifier(m.target)};
    if (!m.destination.empty())
        result.address += "#" + m.destination;
    return result;
}

std::size_t LinkEndTagAt(std::string_view upper, std::size_t from) {
    for (std::size_t at = upper.find("</A", from); at != std::string_view::npos;
         at = upper.find("</A", at + 1)) {
        const std::size_t next = at + 3;
        if (next == upper.size() || upper[next] == '>' || upper[next] == ' ' ||
            upper[next] == '\t' || upper[next] == '\r' || upper[next] == '\n') {
            // Only an end tag closed by its own ">": one cut short is text.
            const std::size_t close = upper.find_first_of("<>", next);
            if (close != std::string_view::npos && upper[close] == '>')
                return at;
        }
    }
    return std::string_view::npos;
}

std::string ReplacedLinkText(std::string tagText, std::string_view startTag) {
    // The old start tag ends at the first ">" outside quotes: a script in an
    // event attribute may hold one.
    if (const auto open = AnsiUpperCase(tagText).find("<A"); open != std::string::npos) {
        const std::string_view tag = StartTagOf(std::string_view(tagText).substr(open));
        if (tag.ends_with('>'))
            tagText.erase(open, tag.size());
    }
    // The element ends with its own end tag: the last one (the selection
    // ends at the first after the start tag, so both are the same there).
    const std::string upper = AnsiUpperCase(tagText);
    std::size_t end = std::string::npos;
    for (auto at = LinkEndTagAt(upper); at != std::string::npos; at = LinkEndTagAt(upper, at + 1))
        end = at;
    if (end != std::string::npos)
        tagText.erase(end, tagText.find('>', end) + 1 - end);
    return std::string(startTag) + tagText + "</A>";
}

std::string LinkTargetFile(const ExternalLinkModel& m) {
    std::string file;
    // A direct address with a scheme ("http:", "mailto:", "news:") and a
    // newsgroup named without "//" ("news:fr.comp") name no file here.
    if (m.type == LinkType::Direct && !HasAddressScheme(m.address))
        file = m.address;
    else if (m.type == LinkType::News && m.address.size() > 7 &&
             !(HasAddressScheme(m.address) && !AnsiUpperCase(m.address).starts_with("NEWS://")))
        file = m.address.substr(7);
    // A place in the same document names no file to look for.
    if (file.find_first_of("#?") == 0)
        return {};
    return file;
}

namespace {

// Every text between `marker` (found in the upper-case copy) and the next
// double quote, taken from `text`.
std::vector<std::string> QuotedAfter(const std::string& text, std::string_view marker) {
    const std::string upper = AnsiUpperCase(text);
    std::vector<std::string> found;
    for (auto at = upper.find(marker); at != std::string::npos; at = upper.find(marker, at + 1)) {
        const auto begin = at + marker.size();
        const auto end = text.find('"', begin);
        if (end == std::string::npos)
            break;
        found.push_back(text.substr(begin, end - begin));
    }
    return found;
}

} // namespace

std::vector<std::string> TargetFileDestinations(std::string_view fileText) {
    return QuotedAfter(StripSpacesOutsideQuotes(fileText), "<ANAME=\"");
}

std::vector<std::string> DocumentDestinations(std::string_view documentText) {
    std::string text(documentText);
    for (auto at = text.find("<A  "); at != std::string::npos; at = text.find("<A  ", at))
        text.erase(at + 2, 1);
    for (auto at = text.find("<a  "); at != std::string::npos; at = text.find("<a  ", at))
        text.erase(at + 2, 1);
    return QuotedAfter(text, "<A NAME=\"");
}

std::string InternalLinkStartTag(std::string_view destination, std::string_view identifier,
                                 std::string_view events) {
    std::string tag = "<A HREF=" + QuotedAttributeValue("#" + std::string(destination));
    if (!identifier.empty())
        tag += " NAME=" + QuotedAttributeValue(MakeIdentifier(identifier));
    return tag + std::string(events) + ">";
}

std::string DestinationAnchorStart(std::string_view name) {
    return "<A NAME=\"" + std::string(name) + "\">";
}

bool DestinationListed(const std::vector<std::string>& destinations, std::string_view name) {
    const std::string upper = AnsiUpperCase(name);
    for (const std::string& destination : destinations)
        if (AnsiUpperCase(destination) == upper)
            return true;
    return false;
}

} // namespace qm

namespace qm {

std::string_view LinkTypeExample(LinkType type) {
    switch (type) {
    case LinkType::Http:
        return "http://www.exemple.fr/";
    case LinkType::Ftp:
        return "ftp://utilisateur:motdepasse@ftp.exemple.fr/";
    case LinkType::Mail:
        return "mailto:nom@exemple.fr";
    case LinkType::News:
        return "news:fr.comp.infosystemes.www";
    case LinkType::Direct:
        break;
    }
    return {};
}

std::string_view LinkTypeScheme(LinkType type) {
    switch (type) {
    case LinkType::Http:
        return "http://";
    case LinkType::Ftp:
        return "ftp://";
    default:
        return {};
    }
}

LinkTargetPreview PreviewLinkTarget(std::string_view documentName, const ExternalLinkModel& model) {
    LinkTargetPreview preview;
    const std::string file = LinkTargetFile(model);
    if (file.empty() || !SourceFileExists(documentName, file))
        return preview;
    preview.shown = true;
    // The file system's name: "&#955;" in the field is a character, not a
    // "#" fragment, and the name on disk is UTF-8.
    const std::string path = SourceFilePath(documentName, file);
    const auto dot = path.rfind('.');
    const std::string extension =
        dot == std::string::npos ? std::string() : AnsiLowerCase(path.substr(dot)) + " ";
    if (extension.size() < 2 ||
        std::string_view(".html .htm .shtml .asp .cfm .txt .css ").find(extension) ==
            std::string_view::npos) {
        preview.text = "Fichier graphique ou de type inconnu.";
        return preview;
    }
    if (const auto content = ReadDocumentFile(path)) {
        preview.text = content->text;
        preview.path = path;
        preview.format = content->format;
        // The list shows and writes program text whatever the file's encoding.
        for (const std::string& found : TargetFileDestinations(content->text))
            preview.destinations.push_back(
                ConvertEncoding(found, content->format.encoding, TextEncoding::Windows1252));
    }
    return preview;
}

bool PrepareExternalLink(EditBuffer& buffer, std::string& tagText) {
    tagText.clear();
    if (!buffer.HasSelection())
        return false;
    const std::string selected = buffer.SelectedText();
    const std::string upper = AnsiUpperCase(selected);
    const auto open = upper.find("<A ");
    if (open == std::string::npos)
        return false;
    const auto close = LinkEndTagAt(upper, open);
    const auto closeEnd = close == std::string::npos ? close : upper.find('>', close);
    if (closeEnd == std::string::npos)
        return false;
    const int start = buffer.SelStart();
    const auto end = closeEnd + 1;
    tagText = ProgramTextOf(selected.substr(open, end - open), buffer.Format().encoding);
    buffer.SetSelection(start + static_cast<int>(open), static_cast<int>(end - open));
    return true;
}

void OfferLinkEvents(EventsModel& events) {
    for (std::string_view name : kLinkEvents)
        events.enabled[ScriptEventNumber(name) - 1] = true;
}

std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (auto at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", begin)) {
        lines.emplace_back(text.substr(begin, at - begin));
        begin = at + 2;
    }
    lines.emplace_back(text.substr(begin));
    return lines;
}

bool AddTargetDestination(LinkTargetPreview& preview, int line, std::string_view name,
                          Prompt& prompt) {
    const std::string identifier = MakeIdentifier(name);
    if (identifier.empty() || preview.path.empty() || line < 0)
        return false;
    if (DestinationListed(preview.destinations, name) ||
        DestinationListed(preview.destinations, identifier)) {
        prompt.Message(kDestinationExists, MessageIcon::Warning);
        return false;
    }
    std::vector<std::string> lines = TextLines(preview.text);
    if (line >= static_cast<int>(lines.size()))
        return false;
    std::string& chosen = lines[static_cast<std::size_t>(line)];
    chosen = DestinationAnchorStart(identifier) + chosen + "</A>";
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    preview.text = std::move(text);
    preview.destinations.push_back(identifier);
    preview.modified = true;
    return true;
}

bool SaveLinkTarget(const LinkTargetPreview& preview, Prompt& prompt) {
    if (!preview.modified || preview.path.empty())
        return true;
    if (SaveDocumentText(preview.path, preview.text, false, preview.format).ok)
        return true;
    prompt.Message(std::string(kDiskFullWriting) + PathForMessage(preview.path) + "]",
                   MessageIcon::Error);
    return false;
}

} // namespace qm
