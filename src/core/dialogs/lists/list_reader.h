#pragma once

#include "dialogs/lists/list_model.h"

#include <string>
#include <string_view>

namespace qm {

// A selected list read back into the dialog. The first of the four lists in
// `tagText` decides the page: OL "Numéros" (TYPE=a, A, i, I with its case,
// START with its sign), UL "Avec puces" (TYPE=CIRCLE, SQUARE, DISC in any
// case, COMPACT), DL "Hiérarchisation" (COMPACT), MENU "Avec puces" with the
// menu style. Attributes may stand on several lines and be quoted; a word
// inside a quoted value is not taken for an attribute. The event attributes
// of the start tag fill the event entries.
//
// Items run from each "<LI>" (each "<DT>" for DL, the term ending at its
// "<DD>") to the next one of the same list or to the list's end tag; a
// nested list stays whole inside its item. Line ends inside an item become
// one blank between words and trailing blanks go. Text before the first
// item is kept as an item of its own, a list without its end tag runs to
// the end of the text, and a list without items gets one empty row: no
// text of the list is lost. Never fails; text without a list gives the
// defaults.
ListModel ReadList(std::string_view tagText);

// An item's text as the grid shows it: line ends dropped (one blank where
// they stood between two words), trailing blanks removed.
std::string ListItemText(std::string_view text);

} // namespace qm
