#pragma once

#include "palette/palette_entry.h"
#include "palette/palette_table.h"

#include <array>
#include <cstddef>
#include <vector>

namespace qm {

class IniFile;

// Which default entry stands in each of the 140 slots of the seven arranged
// tabs. The arrangement dialog edits it in place; the ".ini" file keeps it
// as the caption of each slot's entry.
//
// Entries are named by their place in the default table, so a slot always
// holds a true copy of a default entry or nothing. On the dialog's side a
// tab is the list of its entries in slot order; positions in that list, not
// slot numbers, name the entry to move, so a free slot left between two
// entries (an unknown caption in the file) never becomes a target.
class PaletteArrangement {
  public:
    // The default table's arrangement.
    PaletteArrangement();

    // The entry of a slot (0 to 139), or null for a free slot.
    const PaletteEntry* At(std::size_t slot) const;

    // How many buttons a tab's strip shows: up to its last used slot.
    std::size_t ButtonCount(std::size_t tab) const;

    // The default-table places of a tab's entries, in slot order.
    std::vector<std::size_t> TabEntries(std::size_t tab) const;
    // The default entries whose caption is on no tab, in table order.
    std::vector<std::size_t> AvailableEntries() const;

    // The dialog's rules. Each returns false and changes nothing when it
    // cannot apply.
    // Puts an available entry after the tab's last entry (false when the
    // tab is full or the entry is already on a tab).
    bool Add(std::size_t tab, std::size_t entry);
    // Takes the entry at `position` off the tab; the entries after it move
    // up one slot and the tab's last slot becomes free.
    bool Remove(std::size_t tab, std::size_t position);
    // Swaps the entry at `position` with the one before or after it.
    bool MoveUp(std::size_t tab, std::size_t position);
    bool MoveDown(std::size_t tab, std::size_t position);
    // Back to the default table.
    void Reset() { *this = PaletteArrangement(); }

    // Section "Bouton", keys "Nom1" to "Nom140". A file holds an
    // arrangement once "Nom1" holds a caption; otherwise the defaults stand.
    // Each caption names the first default entry with exactly that caption;
    // an unknown one leaves its slot free.
    static PaletteArrangement Read(const IniFile& ini);
    void Write(IniFile& ini) const;

    bool operator==(const PaletteArrangement&) const = default;

  private:
    static constexpr std::size_t kFree = static_cast<std::size_t>(-1);
    std::size_t SlotOf(std::size_t tab, std::size_t position) const;
    bool SwapWithNext(std::size_t tab, std::size_t position);

    std::array<std::size_t, kArrangedSlots> slots_{}; // default-table place or kFree
};

} // namespace qm
