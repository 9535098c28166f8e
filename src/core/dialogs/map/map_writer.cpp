/*
 * Builds the text of an image map from a MapModel. MapLineTexts makes one list of lines: the start
 * tag, each zone indented, "</MAP>", and the picture tag last (or an empty line when there is
 * none). WriteMap turns that list into CR LF pieces for the document, and MapCellText joins it
 * with LF for the table cell. PictureTagWithUsemap adds the map's reference to a picture tag, and
 * QuickMapPictureTag builds a picture tag from a reference and a "WxH" size text.
 */
#include "dialogs/map/map_writer.h"

#include "dialogs/map/map_model.h"
#include "text/tag_attributes.h"

namespace qm {

namespace {

// Only spaces are trimmed, not tabs: " 640 " gives "640".
std::string Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

// The map's lines without their line ends: the picture line last, empty
// when there is no picture.
std::vector<std::string> MapLineTexts(const MapModel& model) {
    std::vector<std::string> lines{"<MAP NAME=" + QuotedAttributeValue(model.name) +
                                   model.otherAttributes + ">"};
    for (const std::string& zone : model.zones)
        lines.push_back("  " + zone);
    lines.emplace_back("</MAP>");
    // The last entry is always there, even when empty, so both callers can take texts.back() as
    // the picture line without checking the size.
    lines.push_back(model.pictureTag.empty() ? std::string()
                                             : PictureTagWithUsemap(model.pictureTag, model.name));
    return lines;
}

} // namespace

std::string PictureTagWithUsemap(std::string_view pictureTag, std::string_view name) {
    std::string_view tag = pictureTag;
    if (tag.ends_with('>'))
        tag.remove_suffix(1);
    // USEMAP goes before the blanks that end the tag and before an
    // empty-element mark " /", so that taking it out again gives back the
    // tag as it was, never joining a "/" to the ">".
    const auto blank = [&tag](std::size_t at) { return tag[at] == ' ' || tag[at] == '\t'; };
    // cut walks back over the closing blanks, then over a " /" and the blanks before it. For `<IMG
    // SRC="a" />`, cut stops right after `"a"`, giving `<IMG SRC="a" USEMAP="#m" />`.
    std::size_t cut = tag.size();
    while (cut > 0 && blank(cut - 1))
        --cut;
    if (cut >= 2 && tag[cut - 1] == '/' && blank(cut - 2)) {
        --cut;
        while (cut > 0 && blank(cut - 1))
            --cut;
    }
    return std::string(tag.substr(0, cut)) + " USEMAP=" +
           QuotedAttributeValue("#" + std::string(name)) + std::string(tag.substr(cut)) + ">";
}

ElementLines WriteMap(const MapModel& model) {
    std::vector<std::string> texts = MapLineTexts(model);
    ElementLines lines;
    // Every line but the last gets CR LF. The picture line goes in bare and only when it is not
    // empty, so a map without a picture ends with "</MAP>\r\n".
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        lines.push_back(texts[i] + "\r\n");
    if (!texts.back().empty())
        lines.push_back(texts.back());
    return lines;
}

std::string MapCellText(const MapModel& model) {
    std::vector<std::string> texts = MapLineTexts(model);
    std::string text;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        text += texts[i] + "\n";
    // Here the empty picture line is still joined after its LF, which leaves the line break after
    // "</MAP>".
    return text + texts.back();
}

std::string QuickMapPictureTag(std::string_view reference, std::string_view sizeText) {
    std::string tag = "<IMG SRC=\"" + std::string(reference) + "\"";
    // Only the first 'x' splits the size: "640x480" gives WIDTH="640" HEIGHT="480". "x480", "640x"
    // or a text without 'x' writes no size. The reference goes between the quotes as given.
    if (const std::size_t x = sizeText.find('x'); x != std::string_view::npos) {
        const std::string width = Trimmed(sizeText.substr(0, x));
        const std::string height = Trimmed(sizeText.substr(x + 1));
        if (!width.empty() && !height.empty())
            tag += " WIDTH=\"" + width + "\" HEIGHT=\"" + height + "\"";
    }
    return tag + ">";
}

} // namespace qm
