#pragma once

#include "dialogs/element_insertion.h"

#include <string>
#include <string_view>

namespace qm {

class EditorDocument;
class Prompt;

// The head dialog (`THeaderFrm`): the BASE, META, ISINDEX and LINK elements
// of a page's head, written as new lines (the dialog never re-reads them).

// The page the dialog opens on, as the menu item chose it.
enum class HeadPage { Base = 0, Meta = 1, Link = 2, Index = 3 };

// The "Eléments prédéfinis" of the META page.
enum class MetaPreset { None = 0, Refresh = 1, ExtCache = 2, ReplyTo = 3, Expires = 4 };

struct HeadModel {
    // "Base"
    std::string baseUrl; // "URL:"
    std::string target;  // "Cible ou nom du cadre:"
    // "Meta"
    MetaPreset preset = MetaPreset::None;
    std::string metaName;     // "Méta-Informations:" (`Edit2`)
    std::string content;      // "Contenu:" (`Edit11`)
    std::string extra;        // "Nom:" or "Instructions:" (`Edit1`)
    std::string delay = "20"; // "Délai:"
    // "Lien de relation"
    std::string link;        // "Lien:"
    std::string relation;    // "Relation:"
    std::string reverse;     // "Relation inverse:"
    bool styleSheet = false; // "Lien vers feuille de style (CSS)"
    // "Index de recherche"
    std::string action; // "Action:"
    std::string prompt; // "Texte alternatif:"
    bool operator==(const HeadModel&) const = default;
};

// What choosing a preset does to the META page: the texts it puts in the
// name and content boxes and which boxes it shows.
struct MetaPresetFields {
    std::string metaName;
    std::string content;
    bool extraShown = true;
    bool extraIsInstructions = false; // "Instructions:" instead of "Nom:"
    bool delayShown = false;          // the delay and its browse button
};
MetaPresetFields MetaPresetChoice(MetaPreset preset);
// Applies the choice to the model.
void ChooseMetaPreset(HeadModel& model, MetaPreset preset);

// The target a predefined target button writes: "", "_blank", "_self",
// "_parent" or "_top" for buttons 0 to 4.
std::string_view PredefinedTarget(int index);

// The delay box: 0..9999 digits; a value below 1 (or none) becomes "1".
std::string NormalizeMetaDelay(std::string_view text);

// True when nothing would be written: no base URL, META name, link nor
// index action.
bool HeadIsEmpty(const HeadModel& model);

// The lines, each ended by CR LF, in the order BASE, META, ISINDEX, LINK;
// only the elements whose main box is filled. The target goes through
// `MakeIdentifier`.
ElementLines HeadElementLines(const HeadModel& model);

// Question 75 for a link to a file that is not there; false (the dialog
// stays open) on No.
bool ConfirmHead(Prompt& prompt, std::string_view documentName, const HeadModel& model);

// Writes the filled elements as one undo step: inside the head (before
// "</HEAD>") when the page has one and the user agrees, at the caret
// otherwise. Nothing for an empty model.
void WriteHeadElements(EditorDocument& document, Prompt& prompt, const HeadModel& model);

} // namespace qm
