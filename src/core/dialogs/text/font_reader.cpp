#include "dialogs/text/font_reader.h"

#include "scripting/script_events.h"
#include "text/ansi_case.h"

namespace qm {

FontModel ReadFont(std::string_view tagText) {
    FontModel m;
    const auto open = AnsiUpperCase(tagText).find("<FONT");
    std::string tag(StartTagOf(tagText.substr(open == std::string::npos ? 0 : open)));
    for (char& c : tag)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    m.faces = ReadQuotedList("FACE=", tag);
    // An unquoted face is kept as one face rather than lost on rewriting.
    if (const std::string face = ReadAttrValue("FACE=", tag, false);
        m.faces.empty() && !face.empty())
        m.faces.push_back(face);
    if (const std::string size = ReadAttrValue("SIZE=", tag, false); !size.empty())
        m.size = NormalizeFontSize(size);
    if (const std::string colour = ReadAttrValue("COLOR=", tag, false); !colour.empty())
        m.colour = HtmlColorToColor(colour.substr(0, 7));
    for (int i = 0; i < kFontStyleCount; ++i) {
        const FontStyle& style = FontStyles()[static_cast<std::size_t>(i)];
        m.styles[static_cast<std::size_t>(i)] =
            tagText.find(style.start) != std::string_view::npos &&
            tagText.find(style.end) != std::string_view::npos;
    }
    m.events = ReadEventEntries(tag);
    return m;
}

} // namespace qm
