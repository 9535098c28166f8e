#include "dialogs/text/font_writer.h"

#include "dialogs/text/font_reader.h"
#include "text/tag_attributes.h"

namespace qm {

namespace {

// A face of a list, each in double quotes: a double quote typed in one
// is written as an entity so that it cannot end the list.
std::string QuotedFace(std::string_view face) {
    std::string out;
    for (const char c : face)
        out += c == '"' ? std::string("&quot;") : std::string(1, c);
    return out;
}

} // namespace

std::string FontAttributes(const FontModel& m) {
    std::string attributes;
    if (m.faces.size() == 1) {
        // One face (perhaps read from single quotes) in quotes that keep it whole.
        attributes += " FACE=" + QuotedAttributeValue(m.faces.front());
    } else if (!m.faces.empty()) {
        attributes += " FACE=";
        for (std::size_t i = 0; i < m.faces.size(); ++i)
            attributes += (i ? ",\"" : "\"") + QuotedFace(m.faces[i]) + '"';
    }
    if (m.size != kDefaultFontSize)
        attributes += " SIZE=" + m.size;
    if (m.colour != ColorNone)
        attributes += " COLOR=\"" + ColorToHtml(m.colour) + '"';
    return attributes;
}

FontTexts FontElementTexts(const FontModel& m) {
    const std::string attributes = FontAttributes(m);
    FontTexts texts;
    if (m.baseFont) {
        if (!attributes.empty())
            texts.start = "<BASEFONT" + attributes + ">";
        return texts;
    }
    if (!attributes.empty() || !m.otherAttributes.empty()) {
        const std::string own = attributes + EventAttributesOf(m.events);
        // A carried text that starts with a quote or a comma, right after
        // the list of faces, would read back as more faces: it goes first.
        const bool onlyFaces = !m.faces.empty() && m.size == kDefaultFontSize &&
                               m.colour == ColorNone && own == attributes;
        const bool continuesFaces =
            onlyFaces && m.otherAttributes.size() > 1 &&
            std::string_view("\"',").find(m.otherAttributes[1]) != std::string_view::npos;
        texts.start = continuesFaces ? "<FONT" + m.otherAttributes + own + ">"
                                     : "<FONT" + own + m.otherAttributes + ">";
        texts.end = "</FONT>";
    }
    for (int i = 0; i < kFontStyleCount; ++i) {
        if (!m.styles[static_cast<std::size_t>(i)])
            continue;
        const FontStyle& style = FontStyles()[static_cast<std::size_t>(i)];
        texts.start += style.start;
        texts.end.insert(0, style.end);
    }
    return texts;
}

std::string ReplacedFontText(std::string element, const FontTexts& texts) {
    std::string content = FontElementContent(std::move(element));
    for (const FontStyle& style : FontStyles()) {
        if (!HasStyle(content, style))
            continue;
        // The style's outer tags: its first start tag and its last end tag,
        // which the new texts write again around the whole content.
        content.erase(content.find(style.start), style.start.size());
        content.erase(content.rfind(style.end), style.end.size());
    }
    return texts.start + content + texts.end;
}

} // namespace qm
