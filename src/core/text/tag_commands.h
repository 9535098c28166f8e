#pragma once

#include "editor/undo_ring.h"
#include "text/menu_entry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm {

class ColourChooser;
class EditBuffer;
class EditorDocument;
class Prompt;
struct LastCommandList;

// One simple formatting command of the "Communs" menu: its menu entry, the
// "Communs" sub-menu it sits in (empty for the menu itself), the texts it
// inserts and its undo kind (UndoWrap, or UndoInsert when it has no end
// text and replaces the selection).
struct TagCommand {
    MenuEntry menu;
    std::string_view subMenu;
    std::string_view startText;
    std::string_view endText;
    UndoKind kind;
};

// Every simple command, in menu order.
std::span<const TagCommand> CommonTagCommands();

// The command of a menu item, or null.
const TagCommand* FindTagCommand(std::string_view menuItem);

// The captions of the five "Communs" sub-menus, which are also the
// drop-down lists of their palette buttons.
std::span<const std::string_view> CommonSubMenus();

// What a sub-menu's palette button inserts when pressed without opening its
// list ("Préformaté", "Nouvelle ligne" and "Paragraphe"); null for the
// others.
const TagCommand* PaletteDefaultCommand(std::string_view subMenu);

// The other commands of the family: font colour, repeat last command,
// quick image and quick external link.
std::span<const MenuEntry> OtherTagMenuEntries();

// Runs a simple command on the document: its texts inserted through
// InsertMarkup, remembered as the last command, one new undo step.
void RunTagCommand(EditorDocument& doc, const TagCommand& command);

// "Répéter dernière commande" is offered only while there is something to
// repeat.
bool CanRepeatLastCommand(const LastCommandList& last);

// Inserts every piece of the last command again as one undo step, each
// piece wrapping the selection when it has an end text. The list itself is
// not changed.
void RepeatLastCommand(EditorDocument& doc, const LastCommandList& last);

// The font-colour command: with a colour value selected ("#" and six
// hexadecimal digits at the selection's first "#", or exactly six
// hexadecimal digits) the chooser opens preset to it and the chosen colour
// replaces the value; otherwise the chosen colour wraps the selection (or
// goes at the caret) in a FONT COLOR element. Cancelling changes nothing.
void FontColourCommand(EditorDocument& doc, ColourChooser& chooser);

// The quick image's text for a reference and the picked image's size text
// ("WIDTHxHEIGHT"; WIDTH or HEIGHT left out when empty, both when there is
// no "x").
std::string QuickImageText(std::string_view reference, std::string_view sizeText);

// Quick image and quick external link, given the reference already made
// from the picked file. Both do nothing for an empty reference (the path
// conversion has already told the user why).
void QuickImage(EditorDocument& doc, std::string_view reference, std::string_view sizeText);
void QuickLink(EditorDocument& doc, std::string_view reference);

// True when the document holds `text`, compared without regard to case.
bool DocumentContains(const EditBuffer& buffer, std::string_view text);

// Puts the caret at the start of the first occurrence of `marker` (given
// in upper case, compared without regard to case), or right after it; the
// caret stays when there is none.
void MoveCaretToMarker(EditBuffer& buffer, std::string_view marker, bool before);

// The rule for elements that belong in the head: when the document has both
// "<HEAD" and "</HEAD>", asks whether to put the element inside the head,
// and on Yes moves the caret just before "</HEAD>". True when it moved.
bool OfferHeadPlacement(EditBuffer& buffer, Prompt& prompt);

} // namespace qm
