#include "dialogs/lists/list_markup.h"

#include "scripting/script_events.h"
#include "text/tag_attributes.h"

#include <array>

namespace qm {

namespace {

// The names whose lists nest; DIR is not written by the dialog but nests
// like the others.
constexpr std::array<std::string_view, 5> kNestingNames = {"UL", "OL", "DL", "MENU", "DIR"};

bool EndsName(std::string_view upper, std::size_t at) {
    if (at >= upper.size())
        return true;
    const char c = upper[at];
    return c == ' ' || c == '>' || c == '\r' || c == '\n' || c == '\t';
}

// Whether a tag starts at `at`: "<" followed by a letter, "/" or "!" (a
// "<" before a blank is an attribute name or text, as browsers read it).
bool StartsTag(std::string_view upper, std::size_t at) {
    if (at + 1 >= upper.size() || upper[at] != '<')
        return false;
    const char next = upper[at + 1];
    return (next >= 'A' && next <= 'Z') || next == '/' || next == '!';
}

// Whether the tag whose name ends at `from` is closed by its own ">"
// before another tag starts: "<UL" cut short before "<LI>" (or before the
// line end the writer puts after an item's text) is text, not a list.
bool TagClosesBeforeNextTag(std::string_view upper, std::size_t from) {
    for (std::size_t at = from; at < upper.size(); ++at) {
        const char c = upper[at];
        if (c == '>')
            return true;
        if (StartsTag(upper, at))
            return false;
        if (c == '"' || c == '\'') {
            const std::size_t close = upper.find(c, at + 1);
            // A quote left open runs to the next ">", as the start tag is read.
            if (close == std::string_view::npos)
                return upper.find('>', at + 1) != std::string_view::npos;
            at = close;
        }
    }
    return false;
}

bool OpensList(std::string_view upper, std::size_t at, std::string_view name) {
    return upper.substr(at, 1) == "<" && upper.substr(at + 1, name.size()) == name &&
           EndsName(upper, at + 1 + name.size()) &&
           TagClosesBeforeNextTag(upper, at + 1 + name.size());
}

bool ClosesList(std::string_view upper, std::size_t at, std::string_view name) {
    return upper.substr(at, 2) == "</" && upper.substr(at + 2, name.size()) == name &&
           upper.substr(at + 2 + name.size(), 1) == ">";
}

} // namespace

std::string ListEndTag(ListName name) {
    return "</" + std::string(ListNameText(name)) + ">";
}

std::optional<ListStart> FindListStart(std::string_view upper, std::size_t from,
                                       std::optional<ListName> only) {
    constexpr ListName kNames[] = {ListName::UL, ListName::OL, ListName::DL, ListName::MENU};
    for (std::size_t at = upper.find('<', from); at != std::string_view::npos;
         at = upper.find('<', at + 1)) {
        for (ListName name : kNames)
            if ((!only || *only == name) && OpensList(upper, at, ListNameText(name)))
                return ListStart{name, at};
    }
    return std::nullopt;
}

std::string_view ListItemMarker(ListName name) {
    return name == ListName::DL ? "<DT>" : "<LI>";
}

std::size_t ListStartTagLength(std::string_view upper, const ListStart& start) {
    const std::string_view list = upper.substr(start.at);
    const std::string_view quoted = StartTagOf(list);
    const std::size_t plain = list.find('>');
    if (plain == std::string_view::npos || quoted.size() <= plain + 1)
        return quoted.size();
    const std::string_view marker = ListItemMarker(start.name);
    if (!quoted.ends_with('>') ||
        (TagAttributes(std::string(quoted)).QuotedTextHolds(marker) &&
         list.find(marker, quoted.size()) == std::string_view::npos))
        return plain + 1;
    return quoted.size();
}

std::size_t ListEndOf(std::string_view upper, const ListStart& start) {
    const std::string_view name = ListNameText(start.name);
    // The start tag's own text (a value holding "<UL") opens no list.
    const std::size_t content = start.at + ListStartTagLength(upper, start);
    int depth = 1;
    for (std::size_t at = upper.find('<', content); at != std::string_view::npos;
         at = upper.find('<', at + 1)) {
        if (OpensList(upper, at, name)) {
            ++depth;
        } else if (ClosesList(upper, at, name) && --depth == 0) {
            return at;
        }
    }
    return upper.find(ListEndTag(start.name), content);
}

int ListNestingStep(std::string_view upper, std::size_t at) {
    for (std::string_view name : kNestingNames) {
        if (OpensList(upper, at, name))
            return 1;
        if (ClosesList(upper, at, name))
            return -1;
    }
    return 0;
}

} // namespace qm
