#include "dialogs/text/font_writer.h"

#include "dialogs/text/font_reader.h"

namespace qm {

std::string FontAttributes(const FontModel& m) {
    std::string attributes;
    if (!m.faces.empty()) {
        attributes += " FACE=";
        for (std::size_t i = 0; i < m.faces.size(); ++i)
            attributes += (i ? ",\"" : "\"") + m.faces[i] + '"';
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
        texts.start = "<FONT" + attributes + EventAttributesOf(m.events) + m.otherAttributes + ">";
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
        content.erase(content.find(style.start), style.start.size());
        content.erase(content.find(style.end), style.end.size());
    }
    return texts.start + content + texts.end;
}

} // namespace qm
