/*
 * Maps between list names and the dialog's pages and styles, and cleans up its entries.
 * NewListModel and ListNameOf are inverses: MENU opens on the Bullets page with the Menu style,
 * and that model writes MENU again. The event names sit in one array, so the dialog offers the
 * same names the reader treats as known.
 */
#include "dialogs/lists/list_model.h"

#include <algorithm>
#include <charconv>

namespace qm {

std::string_view ListNameText(ListName name) {
    switch (name) {
    case ListName::OL:
        return "OL";
    case ListName::DL:
        return "DL";
    case ListName::MENU:
        return "MENU";
    case ListName::UL:
        break;
    }
    // UL leaves the switch and shares this fallback.
    return "UL";
}

// UL keeps the defaults: the Bullets page with the Disc style.
ListModel NewListModel(ListName name) {
    ListModel m;
    if (name == ListName::OL)
        m.page = ListPage::Numbers;
    else if (name == ListName::DL)
        m.page = ListPage::Definitions;
    else if (name == ListName::MENU)
        m.bullet = BulletStyle::Menu;
    return m;
}

ListName ListNameOf(const ListModel& model) {
    switch (model.page) {
    case ListPage::Numbers:
        return ListName::OL;
    case ListPage::Definitions:
        return ListName::DL;
    case ListPage::Bullets:
        break;
    }
    // On the Bullets page, only the Menu style writes MENU.
    return model.bullet == BulletStyle::Menu ? ListName::MENU : ListName::UL;
}

std::string NormalizeListStart(std::string_view text) {
    // from_chars takes no "+" and no blanks: such entries are unreadable.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "-" and "12x" fail, and "0" also becomes "1". "007" comes back as
    // "7" and "-5" as "-5".
    if (error != std::errc() || end != text.data() + text.size() || value == 0)
        return "1";
    return std::to_string(value);
}

void SetItemCount(ListModel& model, int count) {
    // Resizing keeps the existing rows: a count of 0 leaves one row.
    model.items.resize(static_cast<std::size_t>(std::max(count, kListItemsMinimum)));
}

bool CompactEnabled(ListPage page) {
    return page != ListPage::Numbers;
}

bool StartEnabled(ListPage page) {
    return page == ListPage::Numbers;
}

namespace {

// Shared by OfferListEvents and ListEventNames. The reader also counts these names as known
// attributes, so they are not carried twice.
constexpr std::string_view kListEvents[] = {"onClick",     "onDblClick",  "onHelp",
                                            "onMouseDown", "onMouseMove", "onMouseOut",
                                            "onMouseOver", "onMouseUp"};

} // namespace

void OfferListEvents(EventsModel& events) {
    OfferEvents(events, kListEvents);
}

std::span<const std::string_view> ListEventNames() {
    return kListEvents;
}

} // namespace qm
