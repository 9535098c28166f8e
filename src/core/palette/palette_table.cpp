/*
 * Builds the palette's default contents from constant rows: one array of rows for each of the
 * seven arranged tabs, plus a single configure row for the custom tab. BuildDefaultTable copies
 * each tab's rows into that tab's first slots of a 160-slot table. DefaultPaletteTable builds that
 * table on its first call, and every later call shares it. FindDefaultEntry, which
 * PaletteArrangement uses to read saved captions, searches only the 140 arranged slots.
 * CustomTabEntries and the two caption lookups build on this table for the custom tab and for the
 * names shown for each tab.
 */
#include "palette/palette_table.h"

#include <string>

namespace qm {

namespace {

// One default entry. Captions are Windows-1252; a hexadecimal escape
// followed by a letter that could continue it is closed by splitting the
// literal ("\xe9" "e").
struct Row {
    const char* key;
    const char* caption;
    const char* command; // object name of the menu item; "" for none
    bool dropDown;
    // The arranged rows use pictures 0 to 69, with the password script repeating 40, which gives
    // the 70 pictures of kDefaultPictureCount.
    int imageIndex;
    int helpTopic;
};

// One rows array with its length, so tabs of different sizes fit in kTabs. Each array must hold at
// most twenty rows, or BuildDefaultTable would write into the next tab's slots.
struct Tab {
    std::size_t count;
    const Row* rows;
};

// clang-format off
constexpr Row kCommon[] = {
    {"font", "Police", "Police1", true, 0, 79},
    {"h1h6", "Style de titre", "", true, 1, 0},
    {"gras", "Gras", "Gras1", false, 2, 0},
    {"italique", "Italique", "Italique1", false, 3, 0},
    {"souligne", "Soulign\xe9", "Souligner1", false, 4, 0},
    {"gauche", "Aligner \xe0 gauche", "AlignLeft1", false, 5, 0},
    {"centrer", "Centr\xe9", "Centre1", false, 6, 0},
    {"droite", "Aligner \xe0 droite", "AlignRight1", false, 7, 0},
    {"justifier", "Justifier", "mnuJustifier", false, 8, 0},
    {"pre", "Pr\xe9" "format\xe9", "PRE11", true, 9, 0},
    {"blockquote", "Bloc de citations", "Citation1", false, 10, 0},
    {"br", "Nouvelle ligne", "BR11", true, 11, 0},
    {"P", "Paragraphe", "Pmenu11", true, 12, 0},
    {"comment", "Commentaire", "Commentaire1", false, 13, 0},
    {"couleur", "Couleur de la police", "Couleurenhexadcimal1", false, 14, 0},
};

// Thirteen rows, filling slots 20 to 32.
constexpr Row kSpecialised[] = {
    {"img", "Image", "Image1", false, 15, 0},
    {"map", "Image en coordonn\xe9" "es", "Imageencoordonnees1", false, 16, 0},
    {"body", "Corps du document <BODY>", "Dfinitionducorps1", false, 17, 87},
    {"elink", "Lien externe", "Lienexterne1", false, 18, 0},
    {"ilink", "Lien interne", "Lieninterne1", false, 19, 0},
    {"hr", "Ligne horizontale", "Lignehorizontale1", false, 20, 78},
    {"style", "Feuilles de style", "StyleSheet11", false, 21, 351},
    {"java", "Applet Java", "AppletdeJava1", false, 22, 25},
    {"embed", "Module enchass\xe9", "ModuleEnch1", false, 23, 26},
    {"char", "Caract\xe8res sp\xe9" "ciaux", "Caractresspciaux1", false, 24, 0},
    {"tags", "Commandes HTML en bref", "CommandesHTMLMenu", false, 25, 0},
    {"target", "Destination interne existante", "Destinationexistante1", false, 26, 0},
    {"verifier", "V\xe9rifier la page", "VerifierPage1", false, 27, 0},
};

// Six rows, filling slots 40 to 45.
constexpr Row kTablesFramesLists[] = {
    {"table", "Ins\xe9rer un tableau", "Table1", false, 28, 0},
    {"frame", "Ins\xe9rer des cadres", "Frame1", false, 29, 0},
    {"ul", "Liste non ordonn\xe9" "e", "Listenonordonnee1", false, 30, 0},
    {"ol", "Liste ordonn\xe9" "e", "Listeordonnee1", false, 31, 0},
    {"dl", "D\xe9" "finition de liste", "Definitiondeliste1", false, 32, 0},
    {"menu", "Liste de menus", "Listedemenus1", false, 33, 0},
};

// Fourteen rows, filling slots 60 to 73.
constexpr Row kForms[] = {
    {"form", "Feuille de formulaire", "Formulaire1", false, 34, 0},
    {"checkbox", "Case \xe0 cocher", "Botecoche1", false, 35, 30},
    {"radiobox", "Case radio", "Botedeslection1", false, 36, 32},
    {"listbox", "Bo\xeete liste", "Boteliste1", false, 37, 34},
    {"combobox", "Bo\xeete liste d\xe9roulante", "Botelistemenudroulant1", false, 38, 36},
    {"editbox", "Bo\xeete texte", "BoiteTexte", false, 39, 38},
    {"pswbox", "Bo\xeete mot de passe", "BoitePasse", false, 40, 40},
    {"textarea", "Bo\xeete texte multiligne", "Botedetextemultiligne1", false, 41, 50},
    {"button", "Bouton", "Bouton1", false, 42, 42},
    {"submit", "Bouton soumettre", "BoutonSoum", false, 43, 46},
    {"reset", "Bouton recommencer", "BoutonReco", false, 44, 44},
    {"hidden", "Entr\xe9" "e cach\xe9" "e", "Entrecache1", false, 45, 48},
    {"fileform", "Fichier attach\xe9", "FileForm1", false, 46, 384},
    {"imageform", "Image de formulaire", "ImageFormulaire1", false, 47, 0},
};

// Five rows, filling slots 80 to 84.
constexpr Row kHead[] = {
    {"title", "Propri\xe9t\xe9s de la t\xeate du document", "Titredudocument1", false, 48, 0},
    {"base", "Base", "Base1", false, 49, 13},
    {"meta", "M\xe9ta-information", "Meta1", false, 50, 14},
    {"link", "Lien de relation", "Lienderfrences1", false, 51, 16},
    {"isindex", "Index", "Index1", false, 52, 15},
};

// Five rows, filling slots 100 to 104.
constexpr Row kExtensions[] = {
    {"activex", "ActiveX (Explorer)", "Active1", false, 53, 372},
    {"marquee", "Banni\xe8re (Explorer)", "Banderole1", false, 54, 18},
    {"bgsound", "Son d'arri\xe8re-plan (Explorer)", "Sonetmusique1", false, 55, 19},
    {"table3d", "Tableau3D (Explorer)", "Table3d1", false, 56, 0},
    {"spacer", "Espacement (Netscape)", "Spacer1", false, 57, 301},
};

// Thirteen rows, filling slots 120 to 132.
constexpr Row kJavaScript[] = {
    {"script", "D\xe9" "finition d'un script", "Script1", false, 58, 91},
    {"scriptbref", "Commandes Javascript en bref", "ScriptBref", false, 59, 0},
    {"bannierescript", "Banni\xe8re (script)", "Bannire1", false, 60, 8},
    {"heurescript", "Heure/Date (script)", "HeureDate1", false, 61, 9},
    {"urlscript", "Liste d\xe9roulante des URL (script)", "ListeJScript", false, 62, 10},
    {"couleurScript", "Texte en d\xe9grad\xe9 (script)", "CouleurScr", false, 63, 176},
    {"selectscript", "S\xe9lection d'images (script)", "ImagesScr", false, 64, 178},
    {"alternativescript", "Images alternatives sur lien (script)", "LienScr", false, 65, 177},
    {"pubscript", "Publicit\xe9s rotatives (script)", "PubScr", false, 66, 202},
    {"bullescript", "Bulle explicative (script)", "BulleScr", false, 67, 200},
    {"nouvellescript", "Bo\xeete de nouvelles (script)", "MultiScr", false, 68, 201},
    {"flashscript", "Flash de l'\xe9" "cran (script)", "FlashScr", false, 69, 345},
    // The password script shares the password box's picture.
    {"pswbox", "Mot de passe (script)", "passwordScr", false, 40, 386},
};

// This row is left out of kTabs. BuildDefaultTable puts it in slot 140, and FindDefaultEntry's
// scan stops at 139, so no saved caption can name it.
constexpr Row kCustomConfigure = {"custombuttonscript",
                                  "Configurer les boutons personnalis\xe9s", "Configure1",
                                  false, 0, 349};
// clang-format on

template <std::size_t N> constexpr Tab TabOf(const Row (&rows)[N]) {
    // N comes from the array's type, so a row added to an array is counted with no other change.
    return {N, rows};
}

// An entry's index here is its tab number, the same number used by FirstSlot, PaletteTabCaption
// and ArrangementTabName.
constexpr Tab kTabs[kArrangedTabs] = {TabOf(kCommon),     TabOf(kSpecialised), TabOf(kTablesFramesLists),
                                      TabOf(kForms),      TabOf(kHead),        TabOf(kExtensions),
                                      TabOf(kJavaScript)};

// Eight captions, the custom tab included; kArrangementNames below has seven, for the arranged
// tabs only.
constexpr std::string_view kTabCaptions[kPaletteTabs] = {
    "Communs", "Sp\xe9" "cialis\xe9s", "Tableaux, Cadres et Listes", "Formulaires",
    "T\xeate",  "Extensions",          "JavaScript",                 "Boutons personnalis\xe9s"};

constexpr std::string_view kArrangementNames[kArrangedTabs] = {
    "commun", "sp\xe9" "cialis\xe9s", "Tableaux, cadres et listes", "Formulaire",
    "T\xeate", "Extensions",          "Javascripts"};

// visible and enabled keep PaletteEntry's default of true, since a row has no such fields.
PaletteEntry EntryOf(const Row& row) {
    PaletteEntry entry;
    entry.key = row.key;
    entry.caption = row.caption;
    entry.dropDown = row.dropDown;
    entry.command = row.command;
    entry.imageIndex = row.imageIndex;
    entry.helpTopic = row.helpTopic;
    return entry;
}

// Slots past a tab's rows keep default-built entries with empty captions, which IsFree counts as
// free; that is slots 46 to 59 for tab 2 and 141 to 159 for the custom tab.
PaletteSlots BuildDefaultTable() {
    PaletteSlots slots;
    for (std::size_t tab = 0; tab < kArrangedTabs; ++tab)
        for (std::size_t i = 0; i < kTabs[tab].count; ++i)
            slots[tab * kPaletteSlotsPerTab + i] = EntryOf(kTabs[tab].rows[i]);
    slots[kCustomTab * kPaletteSlotsPerTab] = EntryOf(kCustomConfigure);
    return slots;
}

} // namespace

// C++ runs this static's initialisation once, even if first calls come at the same time, and the
// returned reference stays valid until the program ends.
const PaletteSlots& DefaultPaletteTable() {
    static const PaletteSlots table = BuildDefaultTable();
    return table;
}

// An empty caption is refused before the scan, because every free slot has an empty caption and
// would otherwise match. The scan stops at the first match.
const PaletteEntry* FindDefaultEntry(std::string_view caption) {
    if (caption.empty())
        return nullptr;
    const PaletteSlots& table = DefaultPaletteTable();
    for (std::size_t slot = 0; slot < kArrangedSlots; ++slot)
        if (table[slot].caption == caption)
            return &table[slot];
    return nullptr;
}

// Slot 0 copies the configure entry, and used button i goes to slot i + 1, taking picture i + 1
// and command "Custom2" followed by i + 1, so the first button runs "Custom21". Slots left over
// stay free, and slot + 1 stays within the twenty slots only while UsedButtonCount is at most
// nineteen.
std::array<PaletteEntry, kPaletteSlotsPerTab> CustomTabEntries(const CustomButtonSet& buttons) {
    std::array<PaletteEntry, kPaletteSlotsPerTab> tab;
    tab[0] = DefaultPaletteTable()[kCustomTab * kPaletteSlotsPerTab];
    for (std::size_t slot = 0; slot < UsedButtonCount(buttons); ++slot) {
        PaletteEntry& entry = tab[slot + 1];
        entry.key = BitmapNameOf(buttons[slot].kind);
        entry.caption = buttons[slot].title;
        entry.command = "Custom2" + std::to_string(slot + 1);
        entry.imageIndex = static_cast<int>(slot) + 1;
        entry.helpTopic = tab[0].helpTopic;
    }
    return tab;
}

// A tab out of range gives an empty view instead of reading past the array.
std::string_view PaletteTabCaption(std::size_t tab) {
    return tab < kPaletteTabs ? kTabCaptions[tab] : std::string_view{};
}

std::string_view ArrangementTabName(std::size_t tab) {
    return tab < kArrangedTabs ? kArrangementNames[tab] : std::string_view{};
}

} // namespace qm
