#include "dialogs/page/body_model.h"

#include "text/ansi_case.h"
#include "text/attribute_readers.h"

#include <cctype>
#include <optional>

namespace qm {

namespace {

constexpr ColourValue kWhite = 0xFFFFFF;
constexpr ColourValue kSilver = 0xC0C0C0;
constexpr ColourValue kNavy = 0x800000;
constexpr ColourValue kBlue = 0xFF0000;

constexpr std::string_view kPageEvents[] = {
    "onLoad",      "onUnload",   "onBlur",        "onFocus",        "onResize",    "onDragDrop",
    "onError",     "onMove",     "onAfterUpdate", "onBeforeUpdate", "onClick",     "onDblClick",
    "onKeyDown",   "onKeyPress", "onKeyup",       "onMouseDown",    "onMouseMove", "onMouseOut",
    "onMouseOver", "onMouseUp",  "onScroll"};

// The value after `key` in the upper-cased tag, copied from the tag itself:
// a leading double quote skipped, up to the first blank, double quote or
// ">". A value that runs to the end of the text without one is cut off, so
// it counts as empty. Absent key: nothing.
std::optional<std::string> BodyValue(std::string_view key, std::string_view tag,
                                     const std::string& upper) {
    const std::size_t at = upper.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    std::size_t from = at + key.size();
    if (from < tag.size() && tag[from] == '"')
        ++from;
    const std::size_t end = tag.find_first_of(" \t\r\n\">", from);
    if (end == std::string_view::npos)
        return std::string();
    return std::string(tag.substr(from, end - from));
}

// A colour attribute: "#" and six hexadecimal digits; anything else present
// (a colour name, a short value) is black; absent keeps `fallback`.
ColourValue BodyColour(std::string_view key, std::string_view tag, const std::string& upper,
                       ColourValue fallback) {
    const std::optional<std::string> value = BodyValue(key, tag, upper);
    if (!value)
        return fallback;
    return value->size() == 7 && value->front() == '#' ? HexToColor(*value) : 0;
}

} // namespace

BodyModel DefaultBody(BodyScheme scheme) {
    BodyModel model;
    model.scheme = scheme;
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
    const auto swap = [toExplorer](ColourValue& colour, ColourValue netscape,
                                   ColourValue explorer) {
        if (colour == (toExplorer ? netscape : explorer))
            colour = toExplorer ? explorer : netscape;
    };
    swap(model.backColour, kWhite, kSilver);
    swap(model.linkColour, kNavy, kBlue);
    model.scheme = scheme;
}

std::string NormalizeBodyMargin(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    if (digits.empty())
        return text.empty() ? std::string() : "0";
    // A negative value is below 1, not its digits without the sign.
    if (const auto sign = text.find_first_not_of(' '); text[sign] == '-')
        return "0";
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    digits.erase(0, first);
    return digits.size() > 4 ? "9999" : digits;
}

std::string BodyStartTag(const BodyModel& model) {
    std::string tag = "<BODY";
    if (!model.background.empty())
        tag += " BACKGROUND=\"" + model.background + "\"";
    tag += " BGCOLOR=\"" + ColorToHtml(model.backColour) + "\"";
    tag += " TEXT=\"" + ColorToHtml(model.textColour) + "\"";
    tag += " LINK=\"" + ColorToHtml(model.linkColour) + "\"";
    tag += " VLINK=\"" + ColorToHtml(model.visitedColour) + "\"";
    tag += " ALINK=\"" + ColorToHtml(model.activeColour) + "\"";
    if (model.fixedBackground)
        tag += " BGPROPERTIES=FIXED";
    if (!model.scrollBar)
        tag += " SCROLL=no";
    if (!model.leftMargin.empty() && model.leftMargin != "10")
        tag += " LEFTMARGIN=" + model.leftMargin;
    if (!model.topMargin.empty() && model.topMargin != "20")
        tag += " TOPMARGIN=" + model.topMargin;
    return tag + EventAttributesOf(model.events) + ">";
}

std::string BodyPreviewHtml(const BodyModel& model) {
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
    const std::string upper = AnsiUpperCase(tagText);
    BodyModel model;
    model.background = BodyValue("BACKGROUND=", tagText, upper).value_or(std::string());
    model.backColour = BodyColour("BGCOLOR=", tagText, upper, kWhite);
    model.textColour = BodyColour("TEXT=", tagText, upper, 0x000000);
    // The leading blank keeps VLINK= and ALINK= from matching.
    model.linkColour = BodyColour(" LINK=", tagText, upper, kNavy);
    model.visitedColour = BodyColour("VLINK=", tagText, upper, 0x800080);
    model.activeColour = BodyColour("ALINK=", tagText, upper, 0x0000FF);
    model.topMargin =
        NormalizeBodyMargin(BodyValue("TOPMARGIN=", tagText, upper).value_or(std::string("20")));
    model.leftMargin =
        NormalizeBodyMargin(BodyValue("LEFTMARGIN=", tagText, upper).value_or(std::string("10")));
    model.fixedBackground = upper.find("BGPROPERTIES=FIXED") != std::string::npos ||
                            upper.find("BGPROPERTIES=\"FIXED\"") != std::string::npos;
    model.scrollBar = upper.find("SCROLL=NO") == std::string::npos &&
                      upper.find("SCROLL=\"NO\"") == std::string::npos;
    // The events' whole quoted texts: a page script often compares with ">".
    EventsModel events;
    ReadEventAttributes(tagText, events);
    model.events = events.entries;
    return model;
}

void OfferBodyEvents(EventsModel& events) {
    for (std::string_view name : kPageEvents)
        events.enabled[ScriptEventNumber(name) - 1] = true;
}

} // namespace qm
