/*
 * Builds the HTML text that a list dialog writes: the start tag from the model's page, style and
 * events, one line per item, then the end tag. It also builds a quick list straight from selected
 * lines. ListStartTag feeds ListLines, and ItemLine shapes every item line for both ListLines and
 * QuickListText, so both share the DL term/definition form and the CR LF ending.
 */
#include "dialogs/lists/list_writer.h"

#include "dialogs/lists/list_markup.h"

namespace qm {

namespace {

// Every written line ends with this pair; QuickListText also uses it to tell how long a final line
// end of the selection is.
constexpr std::string_view kLineEnd = "\r\n";

// Disc, Menu and any value outside the enum all fall through to an explicit " TYPE=DISC".
std::string_view BulletType(BulletStyle style) {
    switch (style) {
    case BulletStyle::Circle:
        return " TYPE=CIRCLE";
    case BulletStyle::Square:
        return " TYPE=SQUARE";
    case BulletStyle::Disc:
    case BulletStyle::Menu:
        break;
    }
    return " TYPE=DISC";
}

// Plain Numbers gives an empty view, so such an OL carries no TYPE; only the four letter and roman
// styles write one.
std::string_view NumberType(NumberStyle style) {
    switch (style) {
    case NumberStyle::LowerLetters:
        return " TYPE=a";
    case NumberStyle::UpperLetters:
        return " TYPE=A";
    case NumberStyle::LowerRoman:
        return " TYPE=i";
    case NumberStyle::UpperRoman:
        return " TYPE=I";
    case NumberStyle::Numbers:
        break;
    }
    return {};
}

std::string ItemLine(ListName name, const ListItem& item) {
    if (name == ListName::DL)
        return "  <DT>" + item.text + "<DD>" + item.definition + std::string(kLineEnd);
    return "  <LI>" + item.text + std::string(kLineEnd);
}

} // namespace

std::string ListStartTag(const ListModel& m) {
    const ListName name = ListNameOf(m);
    std::string tag = "<" + std::string(ListNameText(name));
    if (name == ListName::UL) {
        if (m.compact)
            tag += " COMPACT";
        tag += BulletType(m.bullet);
    } else if (name == ListName::OL) {
        tag += NumberType(m.number);
        // Only a start that normalises to exactly "1" is left out; any other normalised value, say
        // 5, gives " START=5".
        if (const std::string start = NormalizeListStart(m.start); start != "1")
            tag += " START=" + start;
    } else if (name == ListName::DL && m.compact) {
        tag += " COMPACT";
    }
    // Attribute order: name, page attributes, events, then the unknown attributes kept in the
    // model, appended as stored.
    return tag + EventAttributesOf(m.events) + m.otherAttributes + ">";
}

ElementLines ListLines(const ListModel& model) {
    const ListName name = ListNameOf(model);
    ElementLines lines{ListStartTag(model) + std::string(kLineEnd)};
    for (const ListItem& item : model.items)
        lines.push_back(ItemLine(name, item));
    lines.push_back(ListEndTag(name));
    return lines;
}

std::string QuickListText(ListName name, std::string_view selected) {
    // Exactly one ending ("\r\n" or "\n") is removed before splitting, so no empty last item
    // appears; it is put back after the end tag.
    const bool endsWithLine = selected.ends_with('\n');
    if (endsWithLine)
        selected.remove_suffix(selected.ends_with(kLineEnd) ? 2 : 1);
    std::string text = "<" + std::string(ListNameText(name)) + ">" + std::string(kLineEnd);
    while (true) {
        // Each pass takes the text up to the next LF and drops a CR before it; the last piece
        // still becomes an item, so "a\r\nb" gives two items and an empty selection gives one
        // empty item.
        const std::size_t lineEnd = selected.find('\n');
        std::string_view line = selected.substr(0, lineEnd);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The definition is empty, so on a DL each line becomes "  <DT>LINE<DD>".
        text += ItemLine(name, ListItem{std::string(line), {}});
        if (lineEnd == std::string_view::npos)
            break;
        selected.remove_prefix(lineEnd + 1);
    }
    text += ListEndTag(name);
    if (endsWithLine)
        text += kLineEnd;
    return text;
}

} // namespace qm
