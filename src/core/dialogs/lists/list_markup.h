#pragma once

#include "dialogs/lists/list_model.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace qm {

// Finding lists in upper-case text. A list starts at "<" and its name
// followed by a blank, a line end, ">" or the end of the text (so "<ULX" is
// not a list); it ends at "</" and its name and ">". DIR lists count as
// lists when nesting is followed, so their items are not taken for ours.

struct ListStart {
    ListName name;
    std::size_t at; // the position of its "<"
};

// The first of the four lists in `upper` at or after `from`; with `only`,
// the first list of that name.
std::optional<ListStart> FindListStart(std::string_view upper, std::size_t from = 0,
                                       std::optional<ListName> only = std::nullopt);

// "<DT>" for a definition list, "<LI>" for the others.
std::string_view ListItemMarker(ListName name);

// The length of the list's start tag at `start` (in `upper`, the text in
// upper case): up to its first ">" outside quotes, or up to its first ">"
// at all when a quote left open runs into the items: the quoted tag has no
// ">" of its own, or a quoted value holds an item while none follows the
// tag. Both look at what the tag holds, not at where its attributes stand,
// so the tag the writer puts together from them reads the same way.
std::size_t ListStartTagLength(std::string_view upper, const ListStart& start);

// The position of the "</NAME>" that closes the list starting at `start`,
// after its start tag, nested lists of the same name passed over. When the
// nesting never closes (a nested list without its end), the first
// "</NAME>" after the start tag, so that no more text is taken than the
// plain search would. npos when there is none.
std::size_t ListEndOf(std::string_view upper, const ListStart& start);

// How a list nesting changes at `at`: +1 at the start of any list, -1 at
// the end of any list, 0 elsewhere.
int ListNestingStep(std::string_view upper, std::size_t at);

// "</NAME>".
std::string ListEndTag(ListName name);

} // namespace qm
