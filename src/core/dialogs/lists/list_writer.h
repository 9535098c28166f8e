#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/lists/list_model.h"

#include <string>
#include <string_view>

namespace qm {

// The start tag the dialog writes:
//   « <UL[ COMPACT] TYPE=DISC|CIRCLE|SQUARE EVENTS>» on "Avec puces",
//   « <MENU EVENTS>» for the menu style (never COMPACT),
//   « <OL[ TYPE=a|A|i|I][ START=N] EVENTS>» on "Numéros", START unless it
//   reads as 1,
//   « <DL[ COMPACT] EVENTS>» on "Hiérarchisation".
std::string ListStartTag(const ListModel& model);

// The whole list as the document receives it: the start tag and CR LF, one
// line per item ("  <LI>TEXT" or "  <DT>TERM<DD>DEFINITION", each with CR
// LF), then the end tag without a line end. The first piece is the start
// tag's line, so that it opens the undo step.
ElementLines ListLines(const ListModel& model);

// The quick list made from selected plain lines, without the dialog:
// « <NAME>», then each line of `selected` (cut at its line ends) as
// "  <LI>LINE", or "  <DT>LINE<DD>" for a definition list, each with CR LF,
// then « </NAME>». A final line end of the selection makes no empty item
// and stays after the end tag, so the following line keeps its place.
std::string QuickListText(ListName name, std::string_view selected);

} // namespace qm
