/*
 * Holds the fixed description of each form control kind (its menu entry, captions, dialog page and
 * preset type) in a table read by kind, and answers per-page questions about captions,
 * descriptions, help topics, script and events. FormControlKinds and FormControlKindOf hand out
 * the table itself, and a compile-time check keeps each entry at the index of its kind. The page
 * functions take the page plus, where pages are shared, the text box or button type, so one page
 * answers differently for a password box or a submit button. OfferFormControlEvents resets the
 * event model before offering a page's events.
 */
#include "dialogs/forms/form_control_kinds.h"

#include "scripting/script_events.h"

#include <span>

namespace qm {

namespace {

using K = FormControlKind;
using P = FormPage;

// Entries follow FormControlKind order. Kinds sharing the text box page differ only in textType,
// and those sharing the push button page only in buttonType, which NewFormControl copies as the
// page's initial selector choice; entries that set no type keep the struct defaults, Text and
// Button.
constexpr std::array<FormControlKindInfo, kFormControlKindCount> kKinds = {{
    {.kind = K::CheckBoxes,
     .menuEntry = "Botecoche1",
     .menuCaption = "Case \xe0 &cocher...",
     .paletteCaption = "Case \xe0 cocher",
     .page = P::CheckBoxes},
    {.kind = K::RadioButtons,
     .menuEntry = "Botedeslection1",
     .menuCaption = "Case &radio...",
     .paletteCaption = "Case radio",
     .page = P::RadioButtons},
    {.kind = K::ListBox,
     .menuEntry = "Boteliste1",
     .menuCaption = "&Bo\xeete liste...",
     .paletteCaption = "Bo\xeete liste",
     .page = P::ListBox},
    {.kind = K::DropDownList,
     .menuEntry = "Botelistemenudroulant1",
     .menuCaption = "Bo\xeete liste &d\xe9roulante...",
     .paletteCaption = "Bo\xeete liste d\xe9roulante",
     .page = P::DropDownList},
    {.kind = K::TextBox,
     .menuEntry = "BoiteTexte",
     .menuCaption = "Bo\xeete &texte...",
     .paletteCaption = "Bo\xeete texte",
     .page = P::TextBox,
     .textType = TextBoxType::Text},
    {.kind = K::PasswordBox,
     .menuEntry = "BoitePasse",
     .menuCaption = "Bo\xeete mot de &passe...",
     .paletteCaption = "Bo\xeete mot de passe",
     .page = P::TextBox,
     .textType = TextBoxType::Password},
    {.kind = K::TextArea,
     .menuEntry = "Botedetextemultiligne1",
     .menuCaption = "Bo\xeete texte &multiligne...",
     .paletteCaption = "Bo\xeete texte multiligne",
     .page = P::TextArea},
    {.kind = K::Button,
     .menuEntry = "Bouton1",
     .menuCaption = "B&outon...",
     .paletteCaption = "Bouton",
     .page = P::PushButton,
     .buttonType = ButtonType::Button},
    {.kind = K::ResetButton,
     .menuEntry = "BoutonReco",
     .menuCaption = "Bouton r&ecommencer...",
     .paletteCaption = "Bouton recommencer",
     .page = P::PushButton,
     .buttonType = ButtonType::Reset},
    {.kind = K::SubmitButton,
     .menuEntry = "BoutonSoum",
     .menuCaption = "Bouton &soumettre...",
     .paletteCaption = "Bouton soumettre",
     .page = P::PushButton,
     .buttonType = ButtonType::Submit},
    {.kind = K::HiddenInput,
     .menuEntry = "Entrecache1",
     .menuCaption = "Entr\xe9"
                    "e c&ach\xe9"
                    "e...",
     .paletteCaption = "Entr\xe9"
                       "e cach\xe9"
                       "e",
     .page = P::HiddenInput},
    {.kind = K::FileAttachment,
     .menuEntry = "FileForm1",
     .menuCaption = "Fic&hier attach\xe9...",
     .paletteCaption = "Fichier attach\xe9",
     .page = P::FileAttachment},
}};

// Checks at compile time that entry i holds kind i, so reordering the table or the enum without
// the other fails to build instead of making FormControlKindOf return the wrong entry.
constexpr bool KindsInOrder() {
    for (int i = 0; i < kFormControlKindCount; ++i)
        if (static_cast<int>(kKinds[static_cast<std::size_t>(i)].kind) != i)
            return false;
    return true;
}
static_assert(KindsInOrder(), "the kinds table is indexed by FormControlKind");

// The events of the event dialog, as the controls offer and mark them.
using Names = std::span<const std::string_view>;

// Events offered by clickable controls; kTypingEvents drops the click events and adds select and
// key events for controls that take typed text.
constexpr std::string_view kClickableEvents[] = {
    "onClick",     "onBlur",        "onDblClick",     "onFocus",  "onMouseDown",
    "onMouseUp",   "onAfterUpdate", "onBeforeUpdate", "onChange", "onHelp",
    "onMouseMove", "onMouseOut",    "onMouseOver"};
constexpr std::string_view kTypingEvents[] = {
    "onBlur",         "onFocus",  "onMouseDown", "onMouseUp",   "onAfterUpdate",
    "onBeforeUpdate", "onChange", "onHelp",      "onMouseMove", "onMouseOut",
    "onMouseOver",    "onSelect", "onKeyUp",     "onKeyPress",  "onKeyDown"};

// Paired with kClickableEvents for check boxes, radio buttons, push buttons and the file
// attachment.
constexpr std::string_view kButtonMarks[] = {"onAfterUpdate", "onBeforeUpdate", "onChange",
                                             "onHelp",        "onMouseMove",    "onMouseOut",
                                             "onMouseOver"};
// The list boxes and the text box share these marks.
constexpr std::string_view kPointerMarks[] = {
    "onAfterUpdate", "onBeforeUpdate", "onClick",     "onDblClick", "onHelp",  "onMouseDown",
    "onMouseMove",   "onMouseOut",     "onMouseOver", "onMouseUp",  "onResize"};
constexpr std::string_view kTextAreaMarks[] = {"onAfterUpdate", "onBeforeUpdate", "onHelp",
                                               "onMouseDown",   "onMouseMove",    "onMouseOut",
                                               "onMouseOver",   "onMouseUp",      "onResize"};

// The two lists handed to OfferEvents for one page; both spans are empty for a page with no
// events.
struct PageEvents {
    Names offered;
    Names marked;
};

// Check boxes, radio buttons, push buttons and the file attachment break out of the switch and
// share the final return, as does any value outside the enum.
PageEvents EventsOf(FormPage page) {
    switch (page) {
    case P::ListBox:
    case P::DropDownList:
        return {kClickableEvents, kPointerMarks};
    case P::TextArea:
        return {kTypingEvents, kTextAreaMarks};
    case P::TextBox:
        return {kTypingEvents, kPointerMarks};
    case P::HiddenInput:
        // The hidden input gets two empty spans, so nothing is offered or marked.
        return {};
    case P::CheckBoxes:
    case P::RadioButtons:
    case P::PushButton:
    case P::FileAttachment:
        break;
    }
    return {kClickableEvents, kButtonMarks};
}

} // namespace

const std::array<FormControlKindInfo, kFormControlKindCount>& FormControlKinds() {
    return kKinds;
}

// Indexes the table directly by the enum value, with no bounds check, so only the twelve
// enumerators are valid.
const FormControlKindInfo& FormControlKindOf(FormControlKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// Each page has one caption whatever its type, so the text box page reads the same for a password
// box; a value outside the enum gets an empty view.
std::string_view FormPageCaption(FormPage page) {
    switch (page) {
    case P::CheckBoxes:
        return "Case \xe0 cocher";
    case P::RadioButtons:
        return "case radio";
    case P::ListBox:
        return "Bo\xeete liste";
    case P::DropDownList:
        return "Bo\xeete liste d\xe9roulante";
    case P::TextArea:
        return "Bo\xeete texte multiligne";
    case P::TextBox:
        return "Bo\xeete texte";
    case P::PushButton:
        return "Bouton";
    case P::HiddenInput:
        return "Entr\xe9"
               "e cach\xe9"
               "e";
    case P::FileAttachment:
        return "Fichier attach\xe9";
    }
    return {};
}

// Only the text box and push button pages look at their type argument; the other pages ignore
// both.
std::string_view FormPageDescription(FormPage page, TextBoxType textType, ButtonType buttonType) {
    switch (page) {
    case P::CheckBoxes:
        return "La case \xe0 cocher permet d'effectuer un ou plusieurs choix parmi une ou "
               "plusieurs "
               "options.";
    case P::RadioButtons:
        return "La case radio est utilis\xe9"
               "e pour permettre \xe0 l'usager d'effectuer un choix parmi plusieurs options.";
    case P::ListBox:
        return "La bo\xeete liste est utilis\xe9"
               "e pour permettre \xe0 l'usager de faire une s\xe9lection parmi un nombre "
               "d'options visibles.";
    case P::DropDownList:
        return "La bo\xeete liste d\xe9roulante est utilis\xe9"
               "e pour faire une s\xe9lection parmi plusieurs options se d\xe9roulant \xe0 l'\xe9"
               "cran.";
    case P::TextArea:
        return "La bo\xeete texte multiligne permet \xe0 l'usager d'entrer plusieurs lignes de "
               "texte d'une hauteur et largeur determin\xe9"
               "es.";
    case P::TextBox:
        return textType == TextBoxType::Password ? "La bo\xeete mot de passe cache l'entr\xe9"
                                                   "e du texte sur la ligne."
                                                 : "La bo\xeete texte permet l'entr\xe9"
                                                   "e d'une seule ligne de texte.";
    case P::PushButton:
        // Reset and Submit have their own text; Button breaks out to the normal button's text,
        // which also serves any value outside the enum.
        switch (buttonType) {
        case ButtonType::Reset:
            return "Le bouton recommencer vide le contenu du formulaire.";
        case ButtonType::Submit:
            return "Le bouton soumettre envoie le contenu du formulaire.";
        case ButtonType::Button:
            break;
        }
        return "Le bouton normal est utilis\xe9 avec le JavaScript.";
    case P::HiddenInput:
        return "Une entr\xe9"
               "e cach\xe9"
               "e contient une valeur transmise avec le formulaire qui n'est pas visible pour "
               "l'usager.";
    case P::FileAttachment:
        return "Cet \xe9l\xe9ment du formulaire est utilis\xe9 pour permettre de soumettre un "
               "fichier via le formulaire.";
    }
    return {};
}

// Each page maps to a fixed topic, and on the shared pages the type picks it: a password box gives
// 40 rather than 38.
int FormPageHelpTopic(FormPage page, TextBoxType textType, ButtonType buttonType) {
    switch (page) {
    case P::CheckBoxes:
        return 30;
    case P::RadioButtons:
        return 32;
    case P::ListBox:
        return 34;
    case P::DropDownList:
        return 36;
    case P::TextBox:
        return textType == TextBoxType::Password ? 40 : 38;
    case P::PushButton:
        // Relies on ButtonType's values 0, 1 and 2: Button gives 42, Reset 44, Submit 46.
        return 42 + 2 * static_cast<int>(buttonType);
    case P::HiddenInput:
        return 48;
    case P::TextArea:
        return 50;
    case P::FileAttachment:
        return 384;
    }
    return 0;
}

// False only for the hidden input and for a text box currently set to Password; the type is
// ignored on other pages.
bool FormPageTakesScript(FormPage page, TextBoxType textType) {
    return page != P::HiddenInput && !(page == P::TextBox && textType == TextBoxType::Password);
}

// Clears every enabled flag and mark first so nothing from a previously shown page survives, then
// offers and marks the page's two lists.
void OfferFormControlEvents(FormPage page, EventsModel& events) {
    events.enabled.fill(false);
    events.marks.fill(EventMark::None);
    const PageEvents chosen = EventsOf(page);
    OfferEvents(events, chosen.offered, chosen.marked);
}

} // namespace qm
