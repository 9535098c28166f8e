/*
 * Models the BODY start tag of the body dialog. DefaultBody and SwitchBodyScheme set the colours
 * by scheme, ReadBody turns a tag's text into a BodyModel, and BodyStartTag writes a model back as
 * a tag. Reader and writer share their defaults, so a margin the tag lacks reads as the value the
 * writer then omits. Attributes the dialog does not know pass through otherAttributes unchanged.
 * One list of page event names serves the reader, the known-attribute list and the event dialog.
 */
#include "dialogs/page/body_model.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/tag_attributes.h"

#include <cctype>

namespace qm {

namespace {

// These are the two schemes' default background and link colours. kWhite and kNavy equal
// BodyModel's initial values.
constexpr ColourValue kWhite = 0xFFFFFF;
constexpr ColourValue kSilver = 0xC0C0C0;
constexpr ColourValue kNavy = 0x800000;
constexpr ColourValue kBlue = 0xFF0000;

// One list with three uses: ReadBody reads these events, adds them to the known names so they are
// not also carried in otherAttributes, and OfferBodyEvents enables them.
constexpr std::string_view kPageEvents[] = {
    "onLoad",      "onUnload",   "onBlur",        "onFocus",        "onResize",    "onDragDrop",
    "onError",     "onMove",     "onAfterUpdate", "onBeforeUpdate", "onClick",     "onDblClick",
    "onKeyDown",   "onKeyPress", "onKeyup",       "onMouseDown",    "onMouseMove", "onMouseOut",
    "onMouseOver", "onMouseUp",  "onScroll"};

// A colour attribute: a colour (hexadecimal with or without "#", or one of
// the sixteen names); anything else present is black; absent keeps `fallback`.
ColourValue BodyColour(const TagAttributes& attributes, std::string_view name,
                       ColourValue fallback) {
    // An absent attribute keeps the fallback. One present with an empty value gives 0 rather than
    // the fallback.
    if (!attributes.Has(name))
        return fallback;
    const std::string value = attributes.Value(name);
    return value.empty() ? 0 : HtmlColorToColor(value);
}

// A margin field: the attribute's value through NormalizeBodyMargin, the
// default when it is absent or has no value.
std::string BodyMargin(const TagAttributes& attributes, std::string_view name,
                       std::string_view fallback) {
    // An absent attribute and an empty value both read as empty, so both take the fallback.
    // TOPMARGIN absent gives "20"; TOPMARGIN="007" gives "7".
    const std::string value = attributes.Value(name);
    return NormalizeBodyMargin(value.empty() ? fallback : std::string_view(value));
}

} // namespace

BodyModel DefaultBody(BodyScheme scheme) {
    BodyModel model;
    model.scheme = scheme;
    // The Netscape scheme needs no change, since the struct's initial colours already equal kWhite
    // and kNavy.
    if (scheme == BodyScheme::Explorer) {
        model.backColour = kSilver;
        model.linkColour = kBlue;
    }
    return model;
}

void SwitchBodyScheme(BodyModel& model, BodyScheme scheme) {
    if (scheme == model.scheme)
        return;
    const bool toExplorer = scheme == BodyScheme::Explorer;
    // A colour moves only while it still equals the old scheme's default. For example, switching
    // to Explorer turns a kWhite background into kSilver, but a background the user picked stays.
    const auto swap = [toExplorer](ColourValue& colour, ColourValue netscape,
                                   ColourValue explorer) {
        if (colour == (toExplorer ? netscape : explorer))
            colour = toExplorer ? explorer : netscape;
    };
    swap(model.backColour, kWhite, kSilver);
    swap(model.linkColour, kNavy, kBlue);
    // The scheme is set last, so a repeated call returns early and changes nothing.
    model.scheme = scheme;
}

std::string NormalizeBodyMargin(std::string_view text) {
    // Digits are gathered from anywhere in the text, so "1a2" gives "12".
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    // An empty box stays empty; blanks or letters without a digit give "0". Past this return the
    // text holds a digit, so the sign search below always finds a character.
    if (digits.empty())
        return text.empty() ? std::string() : "0";
    // A negative value is below 1, not its digits without the sign.
    if (const auto sign = text.find_first_not_of(' '); text[sign] == '-')
        return "0";
    // Leading zeros go, so "0042" gives "42" and "000" gives "0". More than four remaining digits,
    // as in "123456", give "9999".
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    digits.erase(0, first);
    return digits.size() > 4 ? "9999" : digits;
}

std::string BodyStartTag(const BodyModel& model) {
    std::string tag = "<BODY";
    if (!model.background.empty())
        tag += " BACKGROUND=" + QuotedAttributeValue(model.background);
    // All five colours are written every time, even at their defaults.
    tag += " BGCOLOR=\"" + ColorToHtml(model.backColour) + "\"";
    tag += " TEXT=\"" + ColorToHtml(model.textColour) + "\"";
    tag += " LINK=\"" + ColorToHtml(model.linkColour) + "\"";
    tag += " VLINK=\"" + ColorToHtml(model.visitedColour) + "\"";
    tag += " ALINK=\"" + ColorToHtml(model.activeColour) + "\"";
    if (model.fixedBackground)
        tag += " BGPROPERTIES=FIXED";
    if (!model.scrollBar)
        tag += " SCROLL=no";
    // 10 and 20 are the values ReadBody gives an absent margin, so a tag without margins writes
    // back without them.
    if (!model.leftMargin.empty() && model.leftMargin != "10")
        tag += " LEFTMARGIN=" + model.leftMargin;
    if (!model.topMargin.empty() && model.topMargin != "20")
        tag += " TOPMARGIN=" + model.topMargin;
    // The dialog's events follow its own attributes, and the unknown attributes ReadBody kept come
    // last, as written.
    return tag + EventAttributesOf(model.events) + model.otherAttributes + ">";
}

std::string BodyPreviewHtml(const BodyModel& model) {
    // The link, active and visited colours are shown as FONT colours on sample words; the
    // background and text colours go on the BODY itself.
    const auto font = [](ColourValue colour) {
        return "<FONT COLOR=\"" + ColorToHtml(colour) + "\">";
    };
    return "<HTML><BODY BACKGROUND=\"" + model.background + "\" BGCOLOR=\"" +
           ColorToHtml(model.backColour) + "\" TEXT=\"" + ColorToHtml(model.textColour) +
           "\"><CENTER>Texte normal<BR><U>" + font(model.linkColour) + "Lien</FONT><BR>" +
           font(model.activeColour) + "Lien actif</FONT><BR>" + font(model.visitedColour) +
           "Lien visit\xe9";
}

BodyModel ReadBody(std::string_view tagText) {
    const TagAttributes attributes{std::string(tagText)};
    BodyModel model;
    model.background = attributes.Value("BACKGROUND");
    model.backColour = BodyColour(attributes, "BGCOLOR", kWhite);
    model.textColour = BodyColour(attributes, "TEXT", 0x000000);
    model.linkColour = BodyColour(attributes, "LINK", kNavy);
    model.visitedColour = BodyColour(attributes, "VLINK", 0x800080);
    model.activeColour = BodyColour(attributes, "ALINK", 0x0000FF);
    model.topMargin = BodyMargin(attributes, "TOPMARGIN", "20");
    model.leftMargin = BodyMargin(attributes, "LEFTMARGIN", "10");
    // Only the value ValueIs tests changes these boxes; any other value leaves them at their
    // defaults.
    model.fixedBackground = attributes.ValueIs("BGPROPERTIES", "FIXED");
    model.scrollBar = !attributes.ValueIs("SCROLL", "NO");
    // The events' whole texts, in any quoting: a page script often compares with ">".
    EventsModel events;
    // Events are read from the raw tag text rather than from the parsed attributes.
    ReadEventAttributes(tagText, events, kPageEvents);
    model.events = events.entries;
    // These are the names the writer produces from its own fields; UnknownText keeps every other
    // attribute.
    std::vector<std::string_view> known = {"BACKGROUND", "BGCOLOR", "TEXT",        "LINK",
                                           "VLINK",      "ALINK",   "BGPROPERTIES", "SCROLL"};
    // A margin without a value leaves the field at its default, which
    // writes nothing: the attribute is carried as written instead.
    for (std::string_view margin : {"LEFTMARGIN", "TOPMARGIN"})
        if (!attributes.Has(margin) || !attributes.Value(margin).empty())
            known.push_back(margin);
    // Event names count as known, so each event is written once, through events, and not again in
    // otherAttributes.
    known.insert(known.end(), std::begin(kPageEvents), std::end(kPageEvents));
    model.otherAttributes = attributes.UnknownText(known);
    return model;
}

std::span<const std::string_view> BodyEventNames() {
    // The span views a static array, so it stays valid for the whole run of the program.
    return kPageEvents;
}

void OfferBodyEvents(EventsModel& events) {
    // ScriptEventNumber's numbers are one above the index into enabled, hence the -1.
    for (std::string_view name : kPageEvents)
        events.enabled[ScriptEventNumber(name) - 1] = true;
}

} // namespace qm
