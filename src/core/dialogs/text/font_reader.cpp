#include "dialogs/text/font_reader.h"

#include "scripting/script_events.h"
#include "base/ansi_case.h"
#include "text/tag_attributes.h"

namespace qm {

namespace {

// Removes the tag that starts at the first (or the last) `open` (any
// case), up to its first ">" outside quotes; nothing when it has no ">".
void RemoveTag(std::string& text, std::string_view open, bool last) {
    const std::string upper = AnsiUpperCase(text);
    const auto at = last ? upper.rfind(open) : upper.find(open);
    if (at == std::string::npos)
        return;
    const std::string_view tag = StartTagOf(std::string_view(text).substr(at));
    if (tag.ends_with('>'))
        text.erase(at, tag.size());
}

} // namespace

std::string FontElementContent(std::string element) {
    RemoveTag(element, "<FONT", false);
    // The element ends with its own end tag: the last one (the selection
    // ends at the first after the start tag, so both are the same there).
    RemoveTag(element, "</FONT", true);
    return element;
}

bool HasStyle(std::string_view content, const FontStyle& style) {
    return content.find(style.start) != std::string_view::npos &&
           content.find(style.end) != std::string_view::npos;
}

FontModel ReadFont(std::string_view tagText) {
    FontModel m;
    const auto open = AnsiUpperCase(tagText).find("<FONT");
    const std::string tag(StartTagOf(tagText.substr(open == std::string::npos ? 0 : open)));
    const TagAttributes attributes(tag);
    m.faces = attributes.QuotedList("FACE");
    // An unquoted or single-quoted face is kept as one face rather than lost on rewriting.
    if (const std::string face = attributes.Value("FACE"); m.faces.empty() && !face.empty())
        m.faces.push_back(face);
    if (const std::string size = attributes.Value("SIZE"); !size.empty())
        m.size = NormalizeFontSize(size);
    if (const std::string colour = attributes.Value("COLOR"); !colour.empty())
        m.colour = HtmlColorToColor(colour.substr(0, 7));
    const std::string content = FontElementContent(std::string(tagText));
    for (int i = 0; i < kFontStyleCount; ++i)
        m.styles[static_cast<std::size_t>(i)] =
            HasStyle(content, FontStyles()[static_cast<std::size_t>(i)]);
    m.events = ReadEventEntries(tag, FontEventNames());
    m.otherAttributes = attributes.UnknownText({"FACE", "SIZE", "COLOR"}, FontEventNames());
    return m;
}

} // namespace qm
