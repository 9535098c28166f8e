/*
 * Defines the editor's tag commands as a table and runs the commands that need input: a font
 * colour from a colour chooser, a quick image or link, a replay of the last command, and a move of
 * the caret into the document's head. Each table entry pairs a menu item with a start text and an
 * end text. In the table, every entry with an empty end text has kind UndoInsert, and every entry
 * with an end text has kind UndoWrap and wraps the selection. Lookups scan the table in order and
 * stop at the first match.
 */
#include "text/tag_commands.h"

#include "editor/editor_document.h"
#include "platform/colour_chooser.h"
#include "platform/prompt.h"
#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/document_search.h"

#include <array>
#include <optional>

namespace qm {

namespace {

// Submenu captions are compared by value. The same constant groups the commands in the table,
// lists the submenus in kSubMenus, and selects the default in PaletteDefaultCommand, so a caption
// change must keep all three in step. An empty submenu puts a command in no group.
constexpr std::string_view kFontSizes = "Taille de la police +/-";
constexpr std::string_view kHeadings = "Style de titre";
constexpr std::string_view kPreformatted = "Pr\xe9"
                                           "format\xe9";
constexpr std::string_view kNewLine = "Nouvelle ligne";
constexpr std::string_view kParagraph = "Paragraphe";

// These are short aliases so that each table row can carry its kind within the table's width.
constexpr UndoKind kWrap = UndoWrap;
constexpr UndoKind kInsert = UndoInsert;

// clang-format off
constexpr TagCommand kCommands[] = {
    {{"Tailledepolice72", "Taille de police -7"}, kFontSizes, "<FONT SIZE=-7>", "</FONT>", kWrap},
    {{"Tailledepolice63", "Taille de police -6"}, kFontSizes, "<FONT SIZE=-6>", "</FONT>", kWrap},
    {{"Tailledepolice53", "Taille de police -5"}, kFontSizes, "<FONT SIZE=-5>", "</FONT>", kWrap},
    {{"Tailledepolice43", "Taille de police -4"}, kFontSizes, "<FONT SIZE=-4>", "</FONT>", kWrap},
    {{"Tailledepolice33", "Taille de police -3"}, kFontSizes, "<FONT SIZE=-3>", "</FONT>", kWrap},
    {{"Tailledepolice23", "Taille de police -2"}, kFontSizes, "<FONT SIZE=-2>", "</FONT>", kWrap},
    {{"Tailledepolice13", "Taille de police -1"}, kFontSizes, "<FONT SIZE=-1>", "</FONT>", kWrap},
    {{"Tailledepolice14", "Taille de police +1"}, kFontSizes, "<FONT SIZE=+1>", "</FONT>", kWrap},
    {{"Tailledepolice24", "Taille de police +2"}, kFontSizes, "<FONT SIZE=+2>", "</FONT>", kWrap},
    {{"Tailledepolice34", "Taille de police +3"}, kFontSizes, "<FONT SIZE=+3>", "</FONT>", kWrap},
    {{"Tailledepolice44", "Taille de police +4"}, kFontSizes, "<FONT SIZE=+4>", "</FONT>", kWrap},
    {{"Tailledepolice54", "Taille de police +5"}, kFontSizes, "<FONT SIZE=+5>", "</FONT>", kWrap},
    {{"Tailledepolice64", "Taille de police +6"}, kFontSizes, "<FONT SIZE=+6>", "</FONT>", kWrap},
    {{"Tailledepolice73", "Taille de police +7"}, kFontSizes, "<FONT SIZE=+7>", "</FONT>", kWrap},
    {{"H11", "Style de titre 1", "Shift+Ctrl+1"}, kHeadings, "<H1>", "</H1>", kWrap},
    {{"H21", "Style de titre 2", "Shift+Ctrl+2"}, kHeadings, "<H2>", "</H2>", kWrap},
    {{"H31", "Style de titre 3", "Shift+Ctrl+3"}, kHeadings, "<H3>", "</H3>", kWrap},
    {{"H41", "Style de titre 4", "Shift+Ctrl+4"}, kHeadings, "<H4>", "</H4>", kWrap},
    {{"H51", "Style de titre 5", "Shift+Ctrl+5"}, kHeadings, "<H5>", "</H5>", kWrap},
    {{"H61", "Style de titre 6", "Shift+Ctrl+6"}, kHeadings, "<H6>", "</H6>", kWrap},
    {{"Gras1", "Gras", "Ctrl+G", true}, "", "<B>", "</B>", kWrap},
    {{"Italique1", "Italique", "Ctrl+I"}, "", "<I>", "</I>", kWrap},
    {{"Souligner1", "Soulign\xe9", "Ctrl+U"}, "", "<U>", "</U>", kWrap},
    {{"AlignLeft1", "Aligner \xe0 gauche", "Shift+Ctrl+G", true},
     "", "<DIV ALIGN=left>", "</DIV>", kWrap},
    {{"Centre1", "Centr\xe9", "Ctrl+E"}, "", "<CENTER>", "</CENTER>", kWrap},
    {{"AlignRight1", "Aligner \xe0 droite", "Shift+Ctrl+D", true},
     "", "<DIV ALIGN=right>", "</DIV>", kWrap},
    {{"mnuJustifier", "Justifier", "Ctrl+J"},
     "", "<DIV STYLE=\"text-align:justify;\">", "</DIV>", kWrap},
    {{"PRE11", "Sur &80 colonnes (par d\xe9" "faut)"}, kPreformatted, "<PRE>", "</PRE>", kWrap},
    {{"PRE21", "Sur &40 colonnes"}, kPreformatted, "<PRE WIDTH=40>", "</PRE>", kWrap},
    {{"PRE31", "Sur &132 colonnes"}, kPreformatted, "<PRE WIDTH=132>", "</PRE>", kWrap},
    {{"Citation1", "Bloc de citations"}, "", "<BLOCKQUOTE>", "</BLOCKQUOTE>", kWrap},
    {{"BR11", "&Sans v\xe9rifier la marge (par d\xe9" "faut)", "Ctrl+B", true},
     kNewLine, "<BR>", "", kInsert},
    {{"BR21", "Jusqu'\xe0 marge &droite libre"}, kNewLine, "<BR CLEAR=right>", "", kInsert},
    {{"BR31", "Jusqu'\xe0 marge &gauche libre"}, kNewLine, "<BR CLEAR=left>", "", kInsert},
    {{"BR41", "Jusqu'\xe0 &marge droite et gauche libres"},
     kNewLine, "<BR CLEAR=all>", "", kInsert},
    {{"NOBR51", "&Emp\xea" "cher un changement de ligne"}, kNewLine, "<NOBR>", "</NOBR>", kWrap},
    {{"Pmenu11", "Aligner \xe0 g&auche (par d\xe9" "faut)", "Ctrl+P"},
     kParagraph, "<P>", "", kInsert},
    {{"Pmenu21", "Aligner \xe0 &gauche (forc\xe9" "e)"},
     kParagraph, "<P ALIGN=left>", "</P>", kWrap},
    {{"Pmenu31", "&Centr\xe9"}, kParagraph, "<P ALIGN=center>", "</P>", kWrap},
    {{"Pmenu41", "Aligner \xe0 &droite"}, kParagraph, "<P ALIGN=right>", "</P>", kWrap},
    {{"PMenu51", "&Justifier"}, kParagraph, "<P STYLE=\"text-align:justify;\">", "</P>", kWrap},
    {{"Commentaire1", "Commentaire", "Ctrl+Alt+M"}, "", "<!-- ", " -->", kWrap},
};
// clang-format on

constexpr std::array<MenuEntry, 4> kOtherEntries = {{
    {"Couleurenhexadcimal1", "Couleur de la police"},
    {"Rpterdernirecommande1", "&R\xe9p\xe9ter derni\xe8re commande", "Ctrl+Y"},
    {"ImageRapide1", "&Image rapide", "Ctrl+R", true},
    {"Lienexternerapide1", "Lien &externe rapide", "Shift+Ctrl+R", true},
}};

// CommonSubMenus returns the submenus in this order.
constexpr std::array<std::string_view, 5> kSubMenus = {kFontSizes, kHeadings, kPreformatted,
                                                       kNewLine, kParagraph};

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// AllHex returns true for empty text, so its callers check the length first: 7 with the "#" and 6
// without.
bool AllHex(std::string_view text) {
    for (const char c : text)
        if (!IsHexDigit(c)) return false;
    return true;
}

// The chooser opens with no preset colour. Cancelling returns nullopt and leaves the document as
// it was; otherwise the chosen colour goes into a double-quoted FONT COLOR start tag with
// "</FONT>" as its end.
void FontColourInsertion(EditorDocument& doc, ColourChooser& chooser) {
    const std::optional<ColourValue> colour = chooser.ChooseColour(std::nullopt);
    if (!colour) return;
    doc.InsertMarkup("<FONT COLOR=\"" + ColorToHtml(*colour) + "\">", "</FONT>", UndoWrap, true,
                     true);
}

// Offers the selected value preset in the chooser and puts the chosen
// colour in its place, with or without the "#".
void ReplaceColourValue(EditorDocument& doc, ColourChooser& chooser, std::string_view value,
                        bool withHash) {
    // The preset comes from the selected value, with or without its "#", so the chooser opens on
    // the colour already written.
    const std::optional<ColourValue> colour = chooser.ChooseColour(HexToColor(value));
    if (!colour) return;
    const std::string html = ColorToHtml(*colour);
    // The caller has already selected just the value, so this replaces it with no end text.
    // Without the hash, the first character of ColorToHtml's text is dropped.
    doc.InsertMarkup(withHash ? html : html.substr(1), {}, UndoReplaceTag, true, true);
}

} // namespace

// The table is a static constexpr array, so spans and pointers into it stay valid for the whole
// program.
std::span<const TagCommand> CommonTagCommands() {
    return kCommands;
}

// The match is exact and case-sensitive on the menu item name. The first matching entry is
// returned, and an unknown name gives nullptr.
const TagCommand* FindTagCommand(std::string_view menuItem) {
    for (const TagCommand& command : kCommands)
        if (command.menu.menuItem == menuItem) return &command;
    return nullptr;
}

std::span<const std::string_view> CommonSubMenus() {
    return kSubMenus;
}

// Only these three submenus have a default. Font sizes, headings and any other caption give
// nullptr, and so would any of these if its item name were renamed in the table.
const TagCommand* PaletteDefaultCommand(std::string_view subMenu) {
    if (subMenu == kPreformatted) return FindTagCommand("PRE11");
    if (subMenu == kNewLine) return FindTagCommand("BR11");
    if (subMenu == kParagraph) return FindTagCommand("Pmenu11");
    return nullptr;
}

std::span<const MenuEntry> OtherTagMenuEntries() {
    return kOtherEntries;
}

// A table command is inserted as program markup with the command's own kind.
void RunTagCommand(EditorDocument& doc, const TagCommand& command) {
    doc.InsertProgramMarkup(command.startText, command.endText,
                     command.kind, true, true);
}

// A command can be repeated when the last-command list has at least one piece.
bool CanRepeatLastCommand(const LastCommandList& last) {
    return !last.Empty();
}

// An empty list returns before the copy, so nothing is inserted and the redraw state is left
// untouched.
void RepeatLastCommand(EditorDocument& doc, const LastCommandList& lastCommand) {
    if (lastCommand.Empty()) return;
    // The list belongs to the main window; the replay works on a copy so
    // that nothing it does can change what it is replaying.
    const LastCommandList last = lastCommand;
    EditBuffer& buffer = doc.Memo1();
    // The piece count comes from the start texts, and ends[i] is read with the same index, so ends
    // must hold at least as many entries as starts.
    const std::size_t pieces = last.starts.size();
    // Repeated in a document of the other encoding, the texts are converted
    // ("&#N;" for what Windows-1252 lacks).
    const TextEncoding encoding = buffer.Format().encoding;
    const auto converted = [&](const std::string& text) {
        return ConvertEncoding(text, last.encoding, encoding);
    };
    // The first piece opens the step and every other piece continues it, so
    // the replay is undone in one step that gives back text and selection.
    if (pieces > 1) buffer.SetRedraw(false);
    for (std::size_t i = 0; i < pieces; ++i) {
        // A piece wraps when it has an end text and inserts otherwise, the same rule the table
        // follows.
        const bool wrap = !last.ends[i].empty();
        doc.InsertMarkup(converted(last.starts[i]), converted(last.ends[i]),
                         wrap ? UndoWrap : UndoInsert, false,
                         i == 0);
    }
    if (pieces > 1) buffer.SetRedraw(true);
}

// The selection decides among three cases. With a "#", the hex value at the first "#" is replaced
// in place. With six hex digits and no "#", the whole selection is replaced without a hash.
// Anything else, or no selection at all, is wrapped in a FONT tag.
void FontColourCommand(EditorDocument& doc, ColourChooser& chooser) {
    EditBuffer& buffer = doc.Memo1();
    if (!buffer.HasSelection()) {
        FontColourInsertion(doc, chooser);
        return;
    }
    const std::string selected = buffer.SelectedText();
    const std::size_t hash = selected.find('#');
    if (hash != std::string::npos) {
        const int selStart = buffer.SelStart();
        const int selLength = buffer.SelLength();
        // The value is read from the document, not from the selection, so it may run past the
        // selection's end. For example, with selStart 100 and the selection `COLOR="#FF8800"`, the
        // hash is at 7, so valueStart is 107 and the seven characters "#FF8800" are read.
        const int valueStart = selStart + static_cast<int>(hash);
        const std::string value = buffer.TextRange(valueStart, 7);
        // The read gives fewer than 7 characters near the end of the text. A non-hex character
        // after the "#" also fails this check, and either way the selection is wrapped instead.
        if (value.size() == 7 && AllHex(std::string_view(value).substr(1))) {
            buffer.SetSelection(valueStart, 7);
            ReplaceColourValue(doc, chooser, value, true);
        } else {
            // The original range is selected again so that the FONT tag wraps the whole selection.
            buffer.SetSelection(selStart, selLength);
            FontColourInsertion(doc, chooser);
        }
        return;
    }
    // A value like "00ff00" passes this check; "#00ff00" was handled above.
    if (selected.size() == 6 && AllHex(selected)) {
        ReplaceColourValue(doc, chooser, selected, false);
        return;
    }
    FontColourInsertion(doc, chooser);
}

// Builds an IMG tag. Only the first lowercase "x" splits the size, and only spaces are trimmed.
// For example, "120 x 80" with "pic.gif" gives `<IMG SRC="pic.gif" BORDER=0 WIDTH=120 HEIGHT=80>`.
// "x80" gives only HEIGHT, and text with no "x" gives neither.
std::string QuickImageText(std::string_view reference, std::string_view sizeText) {
    auto trimmed = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    std::string_view width, height;
    if (const std::size_t x = sizeText.find('x'); x != std::string_view::npos) {
        width = trimmed(sizeText.substr(0, x));
        height = trimmed(sizeText.substr(x + 1));
    }
    std::string text = "<IMG SRC=\"" + std::string(reference) + "\" BORDER=0";
    if (!width.empty()) text += " WIDTH=" + std::string(width);
    if (!height.empty()) text += " HEIGHT=" + std::string(height);
    return text + ">";
}

void QuickImage(EditorDocument& doc, std::string_view reference, std::string_view sizeText) {
    // An empty reference inserts nothing; otherwise the tag is inserted at the caret.
    if (reference.empty()) return;
    doc.InsertProgramMarkup(QuickImageText(reference, sizeText), {}, UndoInsert, true,
                     true);
}

// An empty reference does nothing; otherwise the selection is wrapped in an A element.
void QuickLink(EditorDocument& doc, std::string_view reference) {
    if (reference.empty()) return;
    doc.InsertProgramMarkup("<A HREF=\"" + std::string(reference) + "\">", "</A>",
                     UndoWrap, true, true);
}

// The needle is upper-cased for FindNoCase, and the search starts at offset 0. A negative result
// means the text was not found.
bool DocumentContains(const EditBuffer& buffer, std::string_view text) {
    return FindNoCase(buffer, AnsiUpperCase(text), 0) >= 0;
}

// The caret lands before or after the first occurrence with an empty selection. For example,
// "</HEAD>" found at 250 puts the caret at 250 before it, or at 257 after it.
void MoveCaretToMarker(EditBuffer& buffer, std::string_view marker, bool before) {
    // The first line holding the marker holds its first occurrence.
    const int at = FindNoCase(buffer, AnsiUpperCase(marker), 0);
    if (at < 0) return;
    buffer.SetSelection(before ? at : at + static_cast<int>(marker.size()), 0);
}

bool OfferHeadPlacement(EditBuffer& buffer, Prompt& prompt) {
    // The open tag is matched by its prefix "<HEAD" so that it counts with attributes. The prompt
    // is shown only when both tags are present.
    if (!DocumentContains(buffer, "<HEAD") || !DocumentContains(buffer, "</HEAD>")) return false;
    const Answer answer = prompt.Ask(
        "Les commandes reli\xe9"
        "es \xe0 l'ent\xeate doivent \xeatre contenues \xe0 l'interieur de la balise <HEAD>. "
        "Voulez-vous ins\xe9rer votre \xe9l\xe9ment \xe0 l'interieur?",
        Buttons::YesNo, MessageIcon::Question);
    // The function returns true only after a Yes. The caret then sits just before the first
    // "</HEAD>", so the caller's element goes inside the head; after a No the caret stays where it
    // was.
    if (answer != Answer::Yes) return false;
    MoveCaretToMarker(buffer, "</HEAD>", true);
    return true;
}

} // namespace qm
