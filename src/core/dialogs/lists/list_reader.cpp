#include "dialogs/lists/list_reader.h"

#include "dialogs/lists/list_markup.h"
#include "scripting/script_events.h"
#include "base/ansi_case.h"
#include "text/tag_attributes.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace qm {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The leading whole number of a START value, with its sign; "1" when there
// is none or it is 0.
std::string StartNumber(std::string_view value) {
    std::size_t length = value.starts_with('-') ? 1 : 0;
    while (length < value.size() && value[length] >= '0' && value[length] <= '9')
        ++length;
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + length, number);
    if (error != std::errc() || number == 0)
        return "1";
    return std::to_string(number);
}

NumberStyle NumberStyleOf(std::string_view type) {
    switch (type.empty() ? '\0' : type.front()) {
    case 'a':
        return NumberStyle::LowerLetters;
    case 'A':
        return NumberStyle::UpperLetters;
    case 'i':
        return NumberStyle::LowerRoman;
    case 'I':
        return NumberStyle::UpperRoman;
    default:
        return NumberStyle::Numbers;
    }
}

BulletStyle BulletStyleOf(std::string_view upperType) {
    if (upperType.starts_with("CIRCLE"))
        return BulletStyle::Circle;
    if (upperType.starts_with("SQUARE"))
        return BulletStyle::Square;
    return BulletStyle::Disc;
}

// The start tag's attributes: what the page, styles and events come from.
// The attributes the page does not write are carried through as written.
void ReadStartTag(std::string_view startTag, ListName name, ListModel& m) {
    const TagAttributes attributes{std::string(startTag)};
    const std::string type = attributes.Value("TYPE");
    const bool compact = attributes.Has("COMPACT");
    std::vector<std::string_view> known;
    switch (name) {
    case ListName::OL:
        m.page = ListPage::Numbers;
        m.number = NumberStyleOf(type);
        m.start = StartNumber(attributes.Value("START"));
        known = {"TYPE", "START"};
        break;
    case ListName::UL:
        m.bullet = BulletStyleOf(AnsiUpperCase(type));
        m.compact = compact;
        known = {"TYPE", "COMPACT"};
        break;
    case ListName::DL:
        m.page = ListPage::Definitions;
        m.compact = compact;
        known = {"COMPACT"};
        break;
    case ListName::MENU:
        m.bullet = BulletStyle::Menu;
        break;
    }
    m.events = ReadEventEntries(startTag, ListEventNames());
    known.insert(known.end(), ListEventNames().begin(), ListEventNames().end());
    m.otherAttributes = attributes.UnknownText(known);
}

// The item starts of the list's own level in its content.
std::vector<std::size_t> ItemStarts(std::string_view upperContent, std::string_view marker) {
    std::vector<std::size_t> starts;
    int depth = 0;
    for (std::size_t at = upperContent.find('<'); at != std::string_view::npos;
         at = upperContent.find('<', at + 1)) {
        const int step = ListNestingStep(upperContent, at);
        if (step > 0 || depth > 0)
            depth = std::max(depth + step, 0);
        else if (upperContent.substr(at, marker.size()) == marker)
            starts.push_back(at);
    }
    return starts;
}

// A definition item's text: the term up to its own "<DD>", the definition
// after it. When a list left open in the term hides every "<DD>" of the
// item's own level, the last "<DD>" starts the definition: the writer puts
// one after every term, so a second re-edit must find it rather than add
// another each time.
ListItem DefinitionItem(std::string_view text) {
    const std::string upper = AnsiUpperCase(text);
    const std::vector<std::size_t> dd = ItemStarts(upper, "<DD>");
    const std::size_t at = dd.empty() ? upper.rfind("<DD>") : dd.front();
    if (at == std::string::npos)
        return {ListItemText(text), {}};
    return {ListItemText(text.substr(0, at)), ListItemText(text.substr(at + 4))};
}

bool HasText(std::string_view text) {
    for (char c : text)
        if (!IsBlank(c) && !IsLineEnd(c))
            return true;
    return false;
}

} // namespace

std::string ListItemText(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsLineEnd(text[i])) {
            result += text[i++];
            continue;
        }
        std::size_t after = i;
        while (after < text.size() && IsLineEnd(text[after]))
            ++after;
        // A line end between two words is a word break in HTML.
        if (!result.empty() && !IsBlank(result.back()) && after < text.size() &&
            !IsBlank(text[after]))
            result += ' ';
        i = after;
    }
    while (!result.empty() && IsBlank(result.back()))
        result.pop_back();
    return result;
}

ListModel ReadList(std::string_view tagText) {
    ListModel m;
    const std::string upper = AnsiUpperCase(tagText);
    const std::optional<ListStart> start = FindListStart(upper);
    if (!start)
        return m;
    const bool definitions = start->name == ListName::DL;
    const std::string_view marker = ListItemMarker(start->name);
    const std::string_view startTag = tagText.substr(start->at, ListStartTagLength(upper, *start));
    ReadStartTag(startTag, start->name, m);

    std::size_t end = ListEndOf(upper, *start);
    if (end == std::string::npos)
        end = tagText.size();
    const std::size_t contentFrom = std::min(start->at + startTag.size(), end);
    const std::string_view content = tagText.substr(contentFrom, end - contentFrom);
    const std::string_view upperContent =
        std::string_view(upper).substr(contentFrom, content.size());

    const std::vector<std::size_t> starts = ItemStarts(upperContent, marker);
    const auto addItem = [&](std::string_view text) {
        m.items.push_back(definitions ? DefinitionItem(text) : ListItem{ListItemText(text), {}});
    };
    m.items.clear();
    const std::string_view before = content.substr(0, starts.empty() ? content.size() : starts[0]);
    if (HasText(before)) {
        std::size_t lead = 0;
        while (lead < before.size() && (IsBlank(before[lead]) || IsLineEnd(before[lead])))
            ++lead;
        addItem(before.substr(lead));
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t from = starts[i] + 4;
        const std::size_t to = i + 1 < starts.size() ? starts[i + 1] : content.size();
        addItem(content.substr(from, to - from));
    }
    SetItemCount(m, static_cast<int>(m.items.size()));
    return m;
}

} // namespace qm
