#include "dialogs/text/font_writer.h"

#include "scripting/script_events.h"
#include "text/ansi_case.h"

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
    if (!attributes.empty()) {
        texts.start = "<FONT" + attributes + EventAttributesOf(m.events) + ">";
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

namespace {

// Removes the tag that starts at the first `open` (any case), up to the
// first ">" outside double quotes; nothing when it has no ">".
void RemoveFirstTag(std::string& text, std::string_view open) {
    const auto at = AnsiUpperCase(text).find(open);
    if (at == std::string::npos)
        return;
    const std::string_view tag = StartTagOf(std::string_view(text).substr(at));
    if (tag.ends_with('>'))
        text.erase(at, tag.size());
}

} // namespace

std::string ReplacedFontText(std::string element, const FontTexts& texts) {
    RemoveFirstTag(element, "<FONT");
    RemoveFirstTag(element, "</FONT");
    for (const FontStyle& style : FontStyles()) {
        const auto start = element.find(style.start);
        if (start == std::string::npos || element.find(style.end) == std::string::npos)
            continue;
        element.erase(start, style.start.size());
        element.erase(element.find(style.end), style.end.size());
    }
    return texts.start + element + texts.end;
}

} // namespace qm
