/*
 * Keeps, for each of the 140 arranged slots, the default-table place of the entry standing there
 * or kFree, and answers every question of the arrangement dialog from that one array. ButtonCount,
 * TabEntries and SlotOf each scan one tab's twenty slots from FirstSlot. Add, Remove and the moves
 * reach slots_ through them, so an edit never crosses from one tab into the next. Read turns each
 * saved caption back into a table place through FindDefaultEntry, and Write turns each place back
 * into its caption.
 */
#include "palette/palette_arrangement.h"

#include "settings/ini_file.h"

#include <algorithm>
#include <string>

namespace qm {

namespace {

constexpr std::string_view kSection = "Bouton";

// Slots count from 0 and keys from 1: slot 0 is "Nom1" and slot 139 is "Nom140".
std::string KeyOf(std::size_t slot) {
    return "Nom" + std::to_string(slot + 1);
}

// Tab 2 starts at slot 40, and the last slot of tab 6 is 6 * 20 + 19 = 139.
std::size_t FirstSlot(std::size_t tab) {
    return tab * kPaletteSlotsPerTab;
}

} // namespace

// Slot i starts with default entry i because the default table already keeps each tab's entries in
// that tab's first slots; tab 2 has six rows, so its slots 40 to 45 are used and 46 to 59 start
// free.
PaletteArrangement::PaletteArrangement() {
    const PaletteSlots& table = DefaultPaletteTable();
    for (std::size_t slot = 0; slot < kArrangedSlots; ++slot)
        slots_[slot] = table[slot].IsFree() ? kFree : slot;
}

// A slot out of range gives null like a free one, so callers need not check the range first.
const PaletteEntry* PaletteArrangement::At(std::size_t slot) const {
    if (slot >= kArrangedSlots || slots_[slot] == kFree)
        return nullptr;
    return &DefaultPaletteTable()[slots_[slot]];
}

// The scan runs back from the tab's last slot, so a free slot between entries still counts: with
// only positions 0 and 3 used, the count is 4.
std::size_t PaletteArrangement::ButtonCount(std::size_t tab) const {
    if (tab >= kArrangedTabs)
        return 0;
    for (std::size_t count = kPaletteSlotsPerTab; count > 0; --count)
        if (slots_[FirstSlot(tab) + count - 1] != kFree)
            return count;
    return 0;
}

// Free slots are skipped here, so an index into this list is the position that SlotOf maps back to
// a slot.
std::vector<std::size_t> PaletteArrangement::TabEntries(std::size_t tab) const {
    std::vector<std::size_t> entries;
    if (tab >= kArrangedTabs)
        return entries;
    for (std::size_t i = 0; i < kPaletteSlotsPerTab; ++i)
        if (const std::size_t entry = slots_[FirstSlot(tab) + i]; entry != kFree)
            entries.push_back(entry);
    return entries;
}

// Only the 140 arranged slots of the default table are candidates, so the custom tab's configure
// button is never offered; each candidate is looked for in all 140 slots.
std::vector<std::size_t> PaletteArrangement::AvailableEntries() const {
    const PaletteSlots& table = DefaultPaletteTable();
    std::vector<std::size_t> available;
    for (std::size_t entry = 0; entry < kArrangedSlots; ++entry) {
        if (table[entry].IsFree())
            continue;
        const bool placed = std::find(slots_.begin(), slots_.end(), entry) != slots_.end();
        if (!placed)
            available.push_back(entry);
    }
    return available;
}

// The count goes up only for used slots, because && stops at a free one: for a tab whose slots 0
// and 3 are used, position 1 is slot FirstSlot + 3 and position 2 is kFree.
std::size_t PaletteArrangement::SlotOf(std::size_t tab, std::size_t position) const {
    if (tab >= kArrangedTabs)
        return kFree;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < kPaletteSlotsPerTab; ++i)
        if (slots_[FirstSlot(tab) + i] != kFree && seen++ == position)
            return FirstSlot(tab) + i;
    return kFree;
}

// Checking against AvailableEntries refuses an entry already placed, out of range or naming an
// empty default row, so Add never places a second copy of an entry.
bool PaletteArrangement::Add(std::size_t tab, std::size_t entry) {
    const std::vector<std::size_t> available = AvailableEntries();
    if (tab >= kArrangedTabs ||
        std::find(available.begin(), available.end(), entry) == available.end())
        return false;
    // The entry goes after the last used slot, not into an earlier gap: with slots 0 and 3 used,
    // it lands in slot 4.
    const std::size_t next = ButtonCount(tab);
    if (next >= kPaletteSlotsPerTab)
        return false; // a full tab: the next slot belongs to the next tab
    slots_[FirstSlot(tab) + next] = entry;
    return true;
}

bool PaletteArrangement::Remove(std::size_t tab, std::size_t position) {
    const std::size_t slot = SlotOf(tab, position);
    if (slot == kFree)
        return false;
    // Every slot after the removed one shifts down by one, free ones included, up to this tab's
    // last slot only; [A, free, B] becomes [free, B, free] when A is removed.
    const std::size_t last = FirstSlot(tab) + kPaletteSlotsPerTab - 1;
    std::copy(slots_.begin() + static_cast<std::ptrdiff_t>(slot + 1),
              slots_.begin() + static_cast<std::ptrdiff_t>(last + 1),
              slots_.begin() + static_cast<std::ptrdiff_t>(slot));
    slots_[last] = kFree;
    return true;
}

// Both positions must name used slots, so a swap jumps any gap: entries in slots 0 and 3 trade
// places and slots 1 and 2 stay free.
bool PaletteArrangement::SwapWithNext(std::size_t tab, std::size_t position) {
    const std::size_t slot = SlotOf(tab, position);
    const std::size_t next = SlotOf(tab, position + 1);
    if (slot == kFree || next == kFree)
        return false;
    std::swap(slots_[slot], slots_[next]);
    return true;
}

// The test on position comes first so that position - 1 cannot wrap around below zero.
bool PaletteArrangement::MoveUp(std::size_t tab, std::size_t position) {
    return position > 0 && SwapWithNext(tab, position - 1);
}

// Fails on a tab's last entry, because SlotOf then finds no entry at position + 1.
bool PaletteArrangement::MoveDown(std::size_t tab, std::size_t position) {
    return SwapWithNext(tab, position);
}

// The defaults are kept when the file holds no arrangement. Otherwise each slot's caption is read,
// a missing key counting as empty. An empty or unknown caption gets null from FindDefaultEntry and
// leaves its slot free, and a found entry's place is its offset from the table's start.
PaletteArrangement PaletteArrangement::Read(const IniFile& ini) {
    PaletteArrangement arrangement;
    // A saved arrangement starts with a caption; an empty "Nom1" means none.
    if (ini.Get(kSection, KeyOf(0)).value_or("").empty())
        return arrangement;
    const PaletteSlots& table = DefaultPaletteTable();
    for (std::size_t slot = 0; slot < kArrangedSlots; ++slot) {
        const PaletteEntry* entry = FindDefaultEntry(ini.Get(kSection, KeyOf(slot)).value_or(""));
        arrangement.slots_[slot] =
            entry ? static_cast<std::size_t>(entry - table.data()) : kFree;
    }
    return arrangement;
}

// All 140 keys are written, with an empty value for a free slot, so every key left by an earlier
// arrangement is overwritten.
void PaletteArrangement::Write(IniFile& ini) const {
    for (std::size_t slot = 0; slot < kArrangedSlots; ++slot) {
        const PaletteEntry* entry = At(slot);
        ini.Set(kSection, KeyOf(slot), entry ? entry->caption : std::string());
    }
}

} // namespace qm
