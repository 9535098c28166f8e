// The element palette: its default table, the drop-down lists, the
// arrangement dialog's rules and the arrangement kept in qmark.ini.

#include "dialogs/forms/form_control_kinds.h"
#include "palette/custom_button_file.h"
#include "palette/palette_arrangement.h"
#include "palette/palette_arrangement_file.h"
#include "palette/palette_drop_down.h"
#include "palette/palette_table.h"
#include "settings/ini_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace qm {
namespace {

// Maps default-table indexes to their captions, so assertions compare readable caption lists
// instead of slot numbers. The indexes are always looked up in DefaultPaletteTable, never in an
// arrangement.
std::vector<std::string> Captions(const std::vector<std::size_t>& entries) {
    std::vector<std::string> captions;
    for (std::size_t entry : entries)
        captions.push_back(DefaultPaletteTable()[entry].caption);
    return captions;
}

// Lists the captions of the entries the arrangement places on one tab, in the order TabEntries
// returns them.
std::vector<std::string> TabCaptions(const PaletteArrangement& arrangement, std::size_t tab) {
    return Captions(arrangement.TabEntries(tab));
}

// Gives a caption's index in the default table by taking the pointer difference from the table's
// first element. For example, the third slot gives 2.
std::size_t EntryNamed(std::string_view caption) {
    return static_cast<std::size_t>(FindDefaultEntry(caption) - DefaultPaletteTable().data());
}

// --- The default table ------------------------------------------------------

TEST(PaletteTable, EachTabFillsItsFirstSlots) {
    // Gives the filled slots per tab, in tab order. Slot i of tab t sits at t *
    // kPaletteSlotsPerTab + i, and every slot from the count onward must be free.
    const std::size_t counts[kPaletteTabs] = {15, 13, 6, 14, 5, 5, 13, 1};
    const PaletteSlots& table = DefaultPaletteTable();
    for (std::size_t tab = 0; tab < kPaletteTabs; ++tab)
        for (std::size_t i = 0; i < kPaletteSlotsPerTab; ++i)
            EXPECT_EQ(table[tab * kPaletteSlotsPerTab + i].IsFree(), i >= counts[tab])
                << "tab " << tab << " slot " << i;
    EXPECT_EQ(table[0].key, "font");
    EXPECT_EQ(table[2].caption, "Gras");
    // 4 * 20 + 1 is the second slot of tab 4, using the same 20 slots per tab that the loop's
    // indexing relies on.
    EXPECT_EQ(table[4 * 20 + 1].key, "base");
    EXPECT_EQ(table[4 * 20 + 1].caption, "Base");
    EXPECT_EQ(table[6 * 20 + 12].caption, "Mot de passe (script)");
    // The last tab has a single filled slot, the first one, and its command is checked here.
    EXPECT_EQ(table[7 * 20].command, "Configure1");
    EXPECT_EQ(PaletteTabCaption(2), "Tableaux, Cadres et Listes");
    EXPECT_EQ(PaletteTabCaption(7), "Boutons personnalis\xe9s");
    EXPECT_EQ(ArrangementTabName(0), "commun");
    EXPECT_EQ(ArrangementTabName(6), "Javascripts");
}

TEST(PaletteTable, PicturesAreNumberedByKeyInTableOrder) {
    // A new key takes the next picture; a key seen before (the password
    // box) reuses its picture.
    std::map<std::string, int> pictureOfKey;
    const PaletteSlots& table = DefaultPaletteTable();
    // Only the arranged slots are walked. The custom tab's one filled slot lies outside them.
    for (std::size_t slot = 0; slot < kArrangedSlots; ++slot) {
        const PaletteEntry& entry = table[slot];
        if (entry.IsFree())
            continue;
        // emplace inserts only a key not seen before, numbering it with the map's current size.
        // For a repeated key it returns the existing pair, so found->second is the picture the key
        // got first. Keys a, b, a give 0, 1, 0.
        const auto [found, isNew] =
            pictureOfKey.emplace(entry.key, static_cast<int>(pictureOfKey.size()));
        EXPECT_EQ(entry.imageIndex, found->second) << entry.key;
        EXPECT_TRUE(entry.visible && entry.enabled) << entry.key;
    }
    // The distinct keys must use up exactly kDefaultPictureCount pictures.
    EXPECT_EQ(pictureOfKey.size(), static_cast<std::size_t>(kDefaultPictureCount));
    // These two slots share a key, so the later one reuses the earlier one's picture.
    EXPECT_EQ(table[6 * 20 + 12].imageIndex, table[3 * 20 + 6].imageIndex);
}

TEST(PaletteTable, CaptionsNameOneEntryAndEveryButtonRunsACommand) {
    std::set<std::string> captions;
    std::vector<std::string> dropDowns;
    const PaletteSlots& table = DefaultPaletteTable();
    for (std::size_t slot = 0; slot < kArrangedSlots; ++slot) {
        const PaletteEntry& entry = table[slot];
        if (entry.IsFree())
            continue;
        // insert returns false on a caption seen before, so any duplicate fails here.
        // FindDefaultEntry must also return this very slot for the caption.
        EXPECT_TRUE(captions.insert(entry.caption).second) << entry.caption;
        EXPECT_EQ(FindDefaultEntry(entry.caption), &entry);
        if (entry.dropDown)
            dropDowns.push_back(entry.caption);
        // Only the heading list has no command: its click opens the list.
        EXPECT_EQ(entry.command.empty(), entry.caption == "Style de titre") << entry.caption;
    }
    // 71 is the sum of the first seven tab counts above (15+13+6+14+5+5+13). This shows the
    // arranged slots end before the custom tab.
    EXPECT_EQ(captions.size(), 71u);
    // The drop-down entries appear in table order.
    EXPECT_EQ(dropDowns, (std::vector<std::string>{"Police", "Style de titre", "Pr\xe9" "format\xe9",
                                                   "Nouvelle ligne", "Paragraphe"}));
    EXPECT_EQ(FindDefaultEntry("gras"), nullptr); // exact captions only
    EXPECT_EQ(FindDefaultEntry(""), nullptr);
}

TEST(PaletteTable, FormEntriesRunTheFormMenuItems) {
    // Every form control kind needs a palette entry under its paletteCaption, and that entry must
    // run the kind's menu entry.
    for (const FormControlKindInfo& kind : FormControlKinds()) {
        const PaletteEntry* entry = FindDefaultEntry(kind.paletteCaption);
        ASSERT_NE(entry, nullptr) << kind.paletteCaption;
        EXPECT_EQ(entry->command, kind.menuEntry);
    }
}

TEST(PaletteTable, CustomTabShowsTheUsedButtons) {
    // Only the first two custom buttons are set. The rest of the set stays unused.
    CustomButtonSet buttons;
    buttons[0] = {"Signature", "", CustomButtonKind::TextBlock, "--", ""};
    buttons[1] = {"Gras rouge", "", CustomButtonKind::StartEndPair, "<B>", "</B>"};
    // In the cases shown, slot 0 is the configure button and the used buttons follow it. Slot s
    // gets command Custom(20+s), key BMP_CUSTOM(s+1) and picture s. For example, slot 2 gives
    // Custom22, BMP_CUSTOM3 and picture 2.
    const auto tab = CustomTabEntries(buttons);
    EXPECT_EQ(tab[0].caption, "Configurer les boutons personnalis\xe9s");
    EXPECT_EQ(tab[0].imageIndex, 0);
    EXPECT_EQ(tab[1].caption, "Signature");
    EXPECT_EQ(tab[1].command, "Custom21");
    EXPECT_EQ(tab[2].key, "BMP_CUSTOM3");
    EXPECT_EQ(tab[2].command, "Custom22");
    EXPECT_EQ(tab[2].imageIndex, 2);
    EXPECT_TRUE(tab[3].IsFree());
    // With no buttons, nothing follows the configure button.
    EXPECT_TRUE(CustomTabEntries({})[1].IsFree());
}

// --- The drop-down lists ----------------------------------------------------

TEST(PaletteDropDown, EachListOffersItsSubMenuInMenuOrder) {
    // hint is the drop-down entry's caption. first and last are the start texts of its first and
    // last items.
    struct Case {
        const char* hint;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"Police", 14, "<FONT SIZE=-7>", "<FONT SIZE=+7>"},
        {"Style de titre", 6, "<H1>", "<H6>"},
        {"Pr\xe9" "format\xe9", 3, "<PRE>", "<PRE WIDTH=132>"},
        {"Nouvelle ligne", 5, "<BR>", "<NOBR>"},
        {"Paragraphe", 5, "<P>", "<P STYLE=\"text-align:justify;\">"},
    };
    for (const Case& c : cases) {
        const auto items = DropDownItems(c.hint);
        ASSERT_EQ(items.size(), c.count) << c.hint;
        // No list may exceed the drop-down's kDropDownItems rows.
        EXPECT_LE(items.size(), kDropDownItems);
        EXPECT_EQ(items.front()->startText, c.first) << c.hint;
        EXPECT_EQ(items.back()->startText, c.last) << c.hint;
    }
    EXPECT_EQ(DropDownItems("Nouvelle ligne")[0]->menu.caption,
              "&Sans v\xe9rifier la marge (par d\xe9" "faut)");
    // A plain button's caption and an empty caption both give an empty list.
    EXPECT_TRUE(DropDownItems("Gras").empty());
    EXPECT_TRUE(DropDownItems("").empty());
}

// --- The arrangement dialog's rules ------------------------------------------

TEST(PaletteArrangementRules, RemovingMovesTheRestUpAndOffersTheEntry) {
    // A fresh arrangement holds the whole default table, so nothing is left to offer.
    PaletteArrangement arrangement;
    EXPECT_TRUE(arrangement.AvailableEntries().empty());
    ASSERT_TRUE(arrangement.Remove(0, 2)); // "Gras"
    const auto common = TabCaptions(arrangement, 0);
    ASSERT_EQ(common.size(), 14u);
    EXPECT_EQ(common[2], "Italique");
    // At takes a flat slot index, tab * 20 + position. Tab 0 had 15 entries, so after one removal
    // slot 14 is empty.
    EXPECT_EQ(arrangement.At(2)->caption, "Italique");
    EXPECT_EQ(arrangement.At(14), nullptr);
    EXPECT_EQ(arrangement.ButtonCount(0), 14u);
    EXPECT_EQ(Captions(arrangement.AvailableEntries()), std::vector<std::string>{"Gras"});

    // Added to another tab it goes after that tab's last entry.
    ASSERT_TRUE(arrangement.Add(4, EntryNamed("Gras")));
    EXPECT_EQ(TabCaptions(arrangement, 4).back(), "Gras");
    EXPECT_EQ(arrangement.At(4 * 20 + 5)->caption, "Gras");
    EXPECT_TRUE(arrangement.AvailableEntries().empty());
    // Add refuses an entry that is already placed on any tab.
    EXPECT_FALSE(arrangement.Add(0, EntryNamed("Gras"))) << "already on a tab";
}

TEST(PaletteArrangementRules, UpAndDownSwapNeighbours) {
    struct Case {
        const char* name;
        bool up;
        std::size_t position;
        bool applies;
        // Tab 4 starts with its document-head entry before the base entry.
        std::vector<std::string> head; // first three of "Tête" afterwards
    } cases[] = {
        {"up", true, 1, true, {"Base", "Propri\xe9t\xe9s de la t\xeate du document", "M\xe9ta-information"}},
        {"down", false, 0, true, {"Base", "Propri\xe9t\xe9s de la t\xeate du document", "M\xe9ta-information"}},
        {"first cannot go up", true, 0, false, {"Propri\xe9t\xe9s de la t\xeate du document", "Base", "M\xe9ta-information"}},
        {"last cannot go down", false, 4, false, {"Propri\xe9t\xe9s de la t\xeate du document", "Base", "M\xe9ta-information"}},
        {"beyond the list", false, 9, false, {"Propri\xe9t\xe9s de la t\xeate du document", "Base", "M\xe9ta-information"}},
    };
    // Each case starts from a fresh default arrangement. MoveUp(4, 1) and MoveDown(4, 1 - 1) swap
    // the same two neighbours, which is why both expect the same head. Tab 4 holds 5 entries, so
    // position 4 is its last entry and 9 lies beyond the list. Refused moves leave the order
    // unchanged.
    for (const Case& c : cases) {
        PaletteArrangement arrangement;
        const bool applied = c.up ? arrangement.MoveUp(4, c.position)
                                  : arrangement.MoveDown(4, c.position);
        EXPECT_EQ(applied, c.applies) << c.name;
        auto head = TabCaptions(arrangement, 4);
        head.resize(3);
        EXPECT_EQ(head, c.head) << c.name;
    }
}

TEST(PaletteArrangementRules, AFullTabTakesNoMore) {
    PaletteArrangement arrangement;
    // Move the whole "Formulaires" tab (14) onto "Communs" (15): it fills
    // up at 20 and the rest stays available.
    for (std::size_t moved = 0; moved < 14; ++moved)
        ASSERT_TRUE(arrangement.Remove(3, 0));
    // Tab 0 already holds 15, so only 5 of the 14 fit before it reaches 20. Add returns false for
    // the other 9, which remain available.
    std::size_t added = 0;
    for (std::size_t entry : arrangement.AvailableEntries())
        added += arrangement.Add(0, entry) ? 1 : 0;
    EXPECT_EQ(added, 5u);
    EXPECT_EQ(arrangement.ButtonCount(0), 20u);
    EXPECT_EQ(arrangement.AvailableEntries().size(), 9u);
    EXPECT_EQ(arrangement.ButtonCount(1), 13u) << "the next tab is untouched";
    EXPECT_EQ(arrangement.ButtonCount(3), 0u);
    // Reset brings back the default arrangement, compared here as a whole.
    arrangement.Reset();
    EXPECT_EQ(arrangement, PaletteArrangement());
}

// --- The arrangement in the file ---------------------------------------------

TEST(PaletteArrangementFile, ResetWritesTheDefaultCaptions) {
    // The removal is undone by Reset, so the default captions are written.
    PaletteArrangement arrangement;
    arrangement.Remove(0, 0);
    arrangement.Reset();
    IniFile ini;
    arrangement.Write(ini);
    // Each slot is stored in section Bouton under Nom plus its flat index + 1. Nom82 is slot 81 (4
    // * 20 + 1) and Nom133 is slot 132 (6 * 20 + 12). Free slots are written as empty values, such
    // as Nom16 just past tab 0's 15 entries. Nom140 is the last slot of tab 6 (7 * 20 slots), and
    // no Nom141 is written, so the custom tab stays out of the file.
    EXPECT_EQ(ini.Get("Bouton", "Nom1"), "Police");
    EXPECT_EQ(ini.Get("Bouton", "Nom3"), "Gras");
    EXPECT_EQ(ini.Get("Bouton", "Nom15"), "Couleur de la police");
    EXPECT_EQ(ini.Get("Bouton", "Nom16"), "");
    EXPECT_EQ(ini.Get("Bouton", "Nom21"), "Image");
    EXPECT_EQ(ini.Get("Bouton", "Nom82"), "Base");
    EXPECT_EQ(ini.Get("Bouton", "Nom133"), "Mot de passe (script)");
    EXPECT_EQ(ini.Get("Bouton", "Nom140"), "");
    EXPECT_FALSE(ini.Get("Bouton", "Nom141"));
}

TEST(PaletteArrangementFile, SavedCaptionsAreReadBack) {
    // Each case sets only the listed Bouton keys on an empty file before reading.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> keys;
        std::vector<std::string> common; // "Communs" afterwards (first four)
        // The button count runs to the last filled slot, so free slots between entries still
        // count. Nom1 to Nom3 with an unknown middle caption gives 3 buttons but only 2 captions.
        std::size_t buttons;             // its strip's button count
    } cases[] = {
        {"no arrangement: defaults", {}, {"Police", "Style de titre", "Gras", "Italique"}, 15},
        {"empty first key: no arrangement, defaults",
         {{"Nom1", ""}, {"Nom2", "Gras"}},
         {"Police", "Style de titre", "Gras", "Italique"},
         15},
        {"unknown caption leaves its slot free",
         {{"Nom1", "Police"}, {"Nom2", "Balise inconnue"}, {"Nom3", "Gras"}},
         {"Police", "Gras"},
         3},
        {"a caption twice shows twice", {{"Nom1", "Gras"}, {"Nom2", "Gras"}}, {"Gras", "Gras"}, 2},
        {"other spelling is unknown", {{"Nom1", "gras"}, {"Nom2", "Italique"}}, {"Italique"}, 2},
    };
    for (const Case& c : cases) {
        IniFile ini;
        for (const auto& [key, value] : c.keys)
            ini.Set("Bouton", key, value);
        const PaletteArrangement read = PaletteArrangement::Read(ini);
        auto common = TabCaptions(read, 0);
        // Only the first four captions are compared.
        if (common.size() > 4)
            common.resize(4);
        EXPECT_EQ(common, c.common) << c.name;
        EXPECT_EQ(read.ButtonCount(0), c.buttons) << c.name;
    }
}

TEST(PaletteArrangementFile, RandomArrangementsSurviveTheFile) {
    // The fixed seed replays the same 200 sequences on every run.
    std::mt19937 random(2707);
    for (int round = 0; round < 200; ++round) {
        PaletteArrangement arrangement;
        for (int step = 0; step < 30; ++step) {
            const std::size_t tab = random() % kArrangedTabs;
            // Positions run up to 20, one past a tab's last slot, so refused calls are mixed in.
            // Their results are ignored.
            const std::size_t position = random() % 21;
            switch (random() % 4) {
            case 0:
                arrangement.Remove(tab, position);
                break;
            case 1:
                arrangement.MoveUp(tab, position);
                break;
            case 2:
                arrangement.MoveDown(tab, position);
                break;
            default:
                if (const auto available = arrangement.AvailableEntries(); !available.empty())
                    arrangement.Add(tab, available[random() % available.size()]);
            }
        }
        IniFile ini;
        arrangement.Write(ini);
        // The round trip through Serialize and Parse must rebuild an equal arrangement, whatever
        // the steps left behind.
        ASSERT_EQ(PaletteArrangement::Read(IniFile::Parse(ini.Serialize())), arrangement)
            << "round " << round;
    }
}

TEST(PaletteArrangementFile, RemovedButtonStaysRemovedAfterARestart) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.Path("qmark.ini");
    CustomButtonSet buttons;
    buttons[0] = {"Signature", "CTRL+1", CustomButtonKind::TextBlock, "--", ""};
    // The custom buttons are saved first, so the arrangement must share a file that already holds
    // other settings. An empty string means success.
    ASSERT_EQ(SaveCustomButtons(file, buttons), "");

    PaletteArrangement arrangement = LoadPaletteArrangement(file);
    // The file holds no Bouton keys yet, so loading gives the defaults.
    EXPECT_EQ(arrangement, PaletteArrangement());
    arrangement.Remove(0, 2);
    ASSERT_EQ(SavePaletteArrangement(file, arrangement), "");

    std::string error;
    const PaletteArrangement restarted = LoadPaletteArrangement(file, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(restarted, arrangement);
    EXPECT_EQ(Captions(restarted.AvailableEntries()), std::vector<std::string>{"Gras"});
    // The removal shifted only tab 0. Tab 4's second slot still holds the base entry.
    EXPECT_EQ(restarted.At(4 * 20 + 1)->key, "base");
    // The custom buttons share the file and are still there.
    EXPECT_EQ(LoadCustomButtons(file)[0], buttons[0]);
}

TEST(PaletteArrangementFile, AnUnreadableFileKeepsTheDefaultsAndIsNotWritten) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.Path("qmark.ini");
    // A folder at the file's path makes both reading and writing fail. The messages are checked by
    // fragments of their text.
    std::filesystem::create_directory(file); // exists, cannot be read as a file
    std::string error;
    EXPECT_EQ(LoadPaletteArrangement(file, &error), PaletteArrangement());
    EXPECT_NE(error.find("ne peut pas \xeatre lu"), std::string::npos) << error;
    PaletteArrangement arrangement;
    arrangement.Remove(0, 0);
    const std::string failure = SavePaletteArrangement(file, arrangement);
    EXPECT_NE(failure.find("pour ne rien perdre"), std::string::npos) << failure;
    // A refused save leaves the folder in place.
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

} // namespace
} // namespace qm
