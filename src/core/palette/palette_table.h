#pragma once

#include "palette/custom_button.h"
#include "palette/palette_entry.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qm {

// The palette has eight tabs of twenty slots. The first seven tabs (140
// slots) are the user's to arrange; the eighth holds the custom buttons.
inline constexpr std::size_t kPaletteTabs = 8;
inline constexpr std::size_t kPaletteSlotsPerTab = 20;
inline constexpr std::size_t kPaletteSlots = kPaletteTabs * kPaletteSlotsPerTab;
inline constexpr std::size_t kArrangedTabs = 7;
inline constexpr std::size_t kArrangedSlots = kArrangedTabs * kPaletteSlotsPerTab;
inline constexpr std::size_t kCustomTab = kArrangedTabs;
// Pictures of the default entries (two entries share the password box's).
inline constexpr int kDefaultPictureCount = 70;

using PaletteSlots = std::array<PaletteEntry, kPaletteSlots>;

// The default entries of every slot, each tab's entries in its first slots.
// The custom tab holds only its configure button here: the custom buttons
// are added by CustomTabEntries.
const PaletteSlots& DefaultPaletteTable();

// The first default entry (of the seven arranged tabs) with exactly this
// caption, or null.
const PaletteEntry* FindDefaultEntry(std::string_view caption);

// The custom tab: the configure button, then one entry per used custom
// button (its picture, its title as hint, and the "Onglets" menu item that
// runs it), then free slots.
std::array<PaletteEntry, kPaletteSlotsPerTab> CustomTabEntries(const CustomButtonSet& buttons);

// The caption of a palette tab ("Communs" ... "Boutons personnalisés").
std::string_view PaletteTabCaption(std::size_t tab);

// The name of an arranged tab in the arrangement dialog's chooser
// ("commun" ... "Javascripts").
std::string_view ArrangementTabName(std::size_t tab);

} // namespace qm
