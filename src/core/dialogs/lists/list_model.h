#pragma once

#include "dialogs/text/text_events.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The list dialog (`TListeFrm`): an unordered list (UL, or MENU), an ordered
// list (OL) or a definition list (DL) with its items. The model holds what
// the dialog shows; the writer and the re-reader sit beside it.

// The four list names the commands and the re-reader know.
enum class ListName { UL, OL, DL, MENU };

// "UL", "OL", "DL" or "MENU".
std::string_view ListNameText(ListName name);

// The dialog's pages, in tab order.
enum class ListPage {
    Bullets = 0,
    Numbers = 1,
    Definitions = 2
}; // "Avec puces", "Numéros", "Hiérarchisation"
// The samples of "Avec puces": the menu style writes a MENU list.
enum class BulletStyle { Disc = 0, Circle = 1, Square = 2, Menu = 3 };
// The samples of "Numéros": 1 2 3, a b c, A B C, i ii iii, I II III.
enum class NumberStyle {
    Numbers = 0,
    LowerLetters = 1,
    UpperLetters = 2,
    LowerRoman = 3,
    UpperRoman = 4
};

// One row of the item grid: the item's text (a definition list's term) and,
// for a definition list only, the definition.
struct ListItem {
    std::string text;
    std::string definition;
    bool operator==(const ListItem&) const = default;
};

inline constexpr int kListStartMinimum = -9999;
inline constexpr int kListStartMaximum = 9999;
inline constexpr int kListItemsMinimum = 1;
inline constexpr int kListItemsMaximum = 999;

struct ListModel {
    ListPage page = ListPage::Bullets;
    BulletStyle bullet = BulletStyle::Disc;
    NumberStyle number = NumberStyle::Numbers;
    std::string start = "1"; // "À partir de:", written only on "Numéros"
    bool compact = false;    // "Interprétation compacte"
    std::vector<ListItem> items = std::vector<ListItem>(1);
    EventEntries events;
    std::string otherAttributes; // the start tag's others, as written, carried through
    bool operator==(const ListModel&) const = default;
};

// The dialog as a command opens it for a new list: on the page of its list
// name ("Liste de menus" on "Avec puces" with the menu style).
ListModel NewListModel(ListName name);

// The list the model writes: UL, MENU, OL or DL by page and style.
ListName ListNameOf(const ListModel& model);

// "À partir de:": a whole number, sign allowed; 0 or an unreadable entry
// (a lone "-" left after typing) becomes "1".
std::string NormalizeListStart(std::string_view text);

// "Élément(s):": below 1 becomes 1. The grid follows: rows are added empty
// or dropped from the end.
void SetItemCount(ListModel& model, int count);

// Whether "Interprétation compacte" and "À partir de:" can be used on a page.
bool CompactEnabled(ListPage page);
bool StartEnabled(ListPage page);

// The events a list offers in the event dialog: the mouse events and
// "onHelp".
void OfferListEvents(EventsModel& events);
std::span<const std::string_view> ListEventNames();

} // namespace qm
