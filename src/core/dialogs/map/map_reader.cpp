#include "dialogs/map/map_reader.h"

#include "dialogs/map/map_zone.h"
#include "dialogs/map/tag_attribute_spans.h"
#include "editor/edit_buffer.h"
#include "scripting/script_events.h"
#include "base/ansi_case.h"
#include "base/document_encoding.h"
#include "base/line_ends.h"
#include "text/tag_attributes.h"

#include <algorithm>

namespace qm {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Line breaks and tabs separate attributes like blanks; a CR LF becomes one.
std::string OnOneLine(std::string_view text) {
    std::string line = LineEndsAsBlanks(text);
    std::replace(line.begin(), line.end(), '\t', ' ');
    return line;
}

// The length of the IMG tag at the start of `text`, 0 when it is not one
// closed by ">".
std::size_t ImgTagLength(std::string_view text, std::string_view upper) {
    if (!upper.starts_with("<IMG") || upper.size() < 5 || !IsBlank(upper[4]))
        return 0;
    const std::string_view tag = StartTagOf(text);
    return tag.ends_with('>') ? tag.size() : 0;
}

// The next AREA tag: "<AREA" followed by a blank, or by ">" for one
// without attributes.
std::size_t FindAreaTag(std::string_view upper, std::size_t from) {
    for (std::size_t at = upper.find("<AREA", from); at != std::string_view::npos;
         at = upper.find("<AREA", at + 1))
        if (at + 5 < upper.size() && (upper[at + 5] == ' ' || upper[at + 5] == '>'))
            return at;
    return std::string_view::npos;
}

// A tag closed so that it reads back the same once written: a quote left
// open (which runs to the first ">") is closed before that ">", and a tag
// cut off before its ">" gets one that never makes an end of map.
std::string ClosedTag(std::string_view tag) {
    std::string closed(tag);
    const bool ended = closed.ends_with('>');
    if (ended)
        closed.pop_back();
    const TagAttributes read(closed);
    for (const TagAttribute& attribute : read.All()) {
        if (attribute.unclosed)
            closed += attribute.unclosed;
        // An "=" with no value at the end would take what the editor
        // writes after it (USEMAP) for its value: the empty value is written.
        if (attribute.hasValue && !attribute.quote && attribute.value.empty())
            closed += "\"\"";
    }
    if (ended)
        return closed + '>';
    if (AnsiUpperCase(closed).ends_with("</MAP"))
        closed += ' ';
    return closed + '>';
}

int PixelAttribute(std::string_view tag, std::string_view name) {
    const std::string value = AttributeValue(tag, name);
    if (value.find('%') != std::string::npos)
        return 0;
    return CoordinateItem(value);
}

} // namespace

bool PrepareMapCommand(EditBuffer& buffer, std::string& tagText) {
    tagText.clear();
    if (!buffer.HasSelection())
        return false;
    const int start = buffer.SelStart();
    const std::string selected = buffer.SelectedText();
    const std::string upper = AnsiUpperCase(selected);
    const TextEncoding encoding = buffer.Format().encoding;
    const auto handOver = [&](std::size_t from, std::size_t to) {
        buffer.SetSelection(start + static_cast<int>(from), static_cast<int>(to - from));
        tagText = ProgramTextOf(selected.substr(from, to - from), encoding);
        return true;
    };

    const std::size_t map = upper.find("<MAP NAME=");
    if (map == std::string::npos) {
        const std::string_view trimmed = Trimmed(selected);
        const std::size_t from = static_cast<std::size_t>(trimmed.data() - selected.data());
        const std::string_view upperTrimmed = std::string_view(upper).substr(from, trimmed.size());
        if (ImgTagLength(trimmed, upperTrimmed) == trimmed.size() && !trimmed.empty())
            return handOver(from, from + trimmed.size());
        buffer.SetSelection(start, 0);
        return false;
    }
    const std::size_t close = upper.find("</MAP>", map);
    if (close == std::string::npos) {
        buffer.SetSelection(start, 0);
        return false;
    }
    std::size_t end = close + 6;
    std::size_t picture = end;
    while (picture < selected.size() && IsBlank(selected[picture]))
        ++picture;
    if (const std::size_t length = ImgTagLength(std::string_view(selected).substr(picture),
                                                std::string_view(upper).substr(picture)))
        end = picture + length;
    return handOver(map, end);
}

std::string PictureTagWithoutUsemap(std::string_view imgTag) {
    // Every USEMAP: the editor writes its own, and one left behind would
    // come before it (browsers take the first).
    std::string tag(imgTag);
    for (std::string without = WithoutAttribute(tag, "USEMAP"); without != tag;
         without = WithoutAttribute(tag, "USEMAP"))
        tag = without;
    return tag;
}

MapText ReadMapText(std::string_view tagText) {
    const std::string text = OnOneLine(tagText);
    const std::string upper = AnsiUpperCase(text);
    MapText result;
    const std::size_t map = upper.find("<MAP");
    const std::string_view mapTag =
        StartTagOf(std::string_view(text).substr(map == std::string::npos ? 0 : map));
    if (map != std::string::npos) {
        result.name = AttributeValue(mapTag, "NAME");
        result.otherAttributes = TagAttributes(std::string(mapTag)).UnknownText({"NAME"});
    }
    const std::size_t rest = map == std::string::npos ? 0 : map + mapTag.size();

    // The picture follows the map's end, where the editor writes it; an
    // "<IMG " inside a zone is the zone's text.
    const std::size_t end = upper.find("</MAP>", rest);
    const std::size_t pictureFrom = end == std::string::npos ? rest : end + 6;
    if (const std::size_t img = upper.find("<IMG ", pictureFrom); img != std::string::npos) {
        result.pictureTag =
            PictureTagWithoutUsemap(ClosedTag(StartTagOf(std::string_view(text).substr(img))));
    }

    if (end == std::string::npos)
        return result;
    for (std::size_t at = FindAreaTag(upper, rest); at != std::string::npos && at < end;
         at = FindAreaTag(upper, at + 1)) {
        const std::string_view zone = StartTagOf(std::string_view(text).substr(at, end - at));
        // An unclosed zone still ends where the map does.
        result.zones.push_back(ClosedTag(Trimmed(zone)));
        at += zone.size() - 1;
    }
    return result;
}

std::string MapPictureSource(std::string_view pictureTag) {
    std::string source = AttributeValue(pictureTag, "LOWSRC");
    return source.empty() ? AttributeValue(pictureTag, "SRC") : source;
}

PictureSize MapPictureSize(std::string_view pictureTag, PictureSize natural) {
    const int width = PixelAttribute(pictureTag, "WIDTH");
    const int height = PixelAttribute(pictureTag, "HEIGHT");
    return {width > 0 ? width : natural.width, height > 0 ? height : natural.height};
}

} // namespace qm
