#include "dialogs/lists/list_markup.h"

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

bool OpensList(std::string_view upper, std::size_t at, std::string_view name) {
    return upper.substr(at, 1) == "<" && upper.substr(at + 1, name.size()) == name &&
           EndsName(upper, at + 1 + name.size());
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

std::size_t ListEndOf(std::string_view upper, const ListStart& start) {
    const std::string_view name = ListNameText(start.name);
    int depth = 0;
    for (std::size_t at = upper.find('<', start.at); at != std::string_view::npos;
         at = upper.find('<', at + 1)) {
        if (OpensList(upper, at, name)) {
            ++depth;
        } else if (ClosesList(upper, at, name) && --depth == 0) {
            return at;
        }
    }
    return upper.find(ListEndTag(start.name), start.at);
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
