#pragma once

#include <array>
#include <string_view>

namespace qm {

struct EventsModel;

// The twelve form controls of the form elements dialog (`TBoitesFrm`) and
// what each one's command, page, help and event dialog look like. One
// opening of the dialog edits one kind; several kinds share a page and
// differ only in the first choice of its type selector.

enum class FormControlKind {
    CheckBoxes = 0,
    RadioButtons,
    ListBox,
    DropDownList,
    TextBox,
    PasswordBox,
    TextArea,
    Button,
    ResetButton,
    SubmitButton,
    HiddenInput,
    FileAttachment
};
inline constexpr int kFormControlKindCount = 12;

// The dialog's pages; the tab shows the page's caption.
enum class FormPage {
    CheckBoxes = 0,
    RadioButtons,
    ListBox,
    DropDownList,
    TextArea,
    TextBox,
    PushButton,
    HiddenInput,
    FileAttachment
};

// "Type de boîte texte" and "Type de bouton".
enum class TextBoxType { Text = 0, Password };
enum class ButtonType { Button = 0, Reset, Submit };

struct FormControlKindInfo {
    FormControlKind kind;
    std::string_view menuEntry;      // the menu action's object name
    std::string_view menuCaption;    // the menu action's text
    std::string_view paletteCaption; // the element palette's caption
    FormPage page;
    // The first choice of the page's type selector (text box and push
    // button pages only).
    TextBoxType textType = TextBoxType::Text;
    ButtonType buttonType = ButtonType::Button;
};

// The kinds in menu order (the order of FormControlKind).
const std::array<FormControlKindInfo, kFormControlKindCount>& FormControlKinds();
const FormControlKindInfo& FormControlKindOf(FormControlKind kind);

// The tab caption of a page.
std::string_view FormPageCaption(FormPage page);

// The one-line description above a page's fields; the text box and push
// button pages describe their current type.
std::string_view FormPageDescription(FormPage page, TextBoxType textType, ButtonType buttonType);

// The help topic of "&Aide": the page's, or for the text box and push
// button pages that of the current type. The controls share one help page,
// on which each topic is the anchor of its part.
int FormPageHelpTopic(FormPage page, TextBoxType textType, ButtonType buttonType);
inline constexpr std::string_view kFormControlsHelpPage = "elements-formulaire";

// "&Script" is offered for every page but the hidden input, and not while
// the text box is a password box.
bool FormPageTakesScript(FormPage page, TextBoxType textType);

// Enables in the event dialog the events of the page's control, marks the
// ones only Internet Explorer handles, and disables and unmarks the others.
void OfferFormControlEvents(FormPage page, EventsModel& events);

} // namespace qm
