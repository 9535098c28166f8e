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

// Whether `text` holds a tag start: "<" followed by a letter, "/" or "!"
// (a "<" before a blank is an attribute name or text, as browsers read it).
bool HoldsTagStart(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('<', at + 1)) {
        const char next = text[at + 1];
        if ((next >= 'A' && next <= 'Z') || next == '/' || next == '!')
            return true;
    }
    return false;
}

// Whether the tag starting at `at` is closed by its own ">" (outside
// quotes, as its attributes are read) before another tag starts where an
// attribute name or an unquoted value should stand: "<UL" cut short before "<LI>" (or before
// the line end the writer puts after an item's text) is text, not a list.
// Nor may it hold a list's end tag in a quoted text.
bool TagClosesBeforeNextTag(std::string_view upper, std::size_t at) {
    const std::size_t end = StartTagEnd(upper, at);
    if (end == std::string_view::npos)
        return false;
    const TagAttributes tag{std::string(upper.substr(at, end - at))};
    for (const TagAttribute& attribute : tag.All())
        if (HoldsTagStart(attribute.quote ? attribute.name : attribute.text) ||
            attribute.unclosed)
            return false;
    // A quote left open, or one that runs on past a list's end tag (closed
    // only further on), makes no list: the end tag is the list's, not part
    // of a value.
    for (std::string_view name : kNestingNames)
        if (tag.QuotedTextHolds("</" + std::string(name)))
            return false;
    return true;
}

// A list's start: "<NAME" and a blank or ">". Inside a list (`nested`),
// also a tag closed in the ordinary way: the text around an item changes
// when the dialog writes it, and a tag cut short must read the same then.
// The outer list's own tag is written again whole by the dialog.
bool OpensList(std::string_view upper, std::size_t at, std::string_view name,
               bool nested = true) {
    return upper.substr(at, 1) == "<" && upper.substr(at + 1, name.size()) == name &&
           EndsName(upper, at + 1 + name.size()) &&
           (!nested || TagClosesBeforeNextTag(upper, at));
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
            if ((!only || *only == name) && OpensList(upper, at, ListNameText(name), false))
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
