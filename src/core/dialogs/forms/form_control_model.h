#pragma once

#include "dialogs/forms/form_control_kinds.h"
#include "dialogs/forms/form_text_limit.h"
#include "dialogs/forms/value_list.h"

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// The fields of the form elements dialog. One opening shows one page, so
// only that page's fields count; the others keep their initial values.

// "Coupure de ligne (extension de Netscape)".
enum class TextWrap { Off = 0, Virtual, Physical };

struct FormControlModel {
    FormPage page = FormPage::CheckBoxes;
    // "Nom identificateur": required everywhere but on the hidden input
    // page; written through MakeIdentifier.
    std::string name;

    // Check boxes and radio buttons: the list, and "Insertion d'une
    // nouvelle ligne après chaque valeur". The list box and the drop-down
    // list write `values` too.
    ValueList values{ValueList::Rule::CheckBoxes};
    bool lineBreak = true;

    // List box.
    int visibleLines = 3;
    bool multiple = false;

    // Drop-down list: the preview and the switch between the two views;
    // `dropDown.list` is what is written.
    DropDownValues dropDown;

    // Multi-line text box; the initial text's lines are separated by CR LF.
    int columns = 40;
    int rows = 2;
    TextWrap wrap = TextWrap::Off;
    std::string initialText;

    // Text box; the initial value holds at most `maxLength` characters.
    TextBoxType textType = TextBoxType::Text;
    int visibleLength = 40;
    int maxLength = 40;
    std::string initialValue;

    // Push button.
    ButtonType buttonType = ButtonType::Button;
    std::string buttonText;

    // Hidden input ("Valeur cachée associée:").
    std::string hiddenValue;

    // File attachment ("Fichier en attache:").
    std::string accept;

    // `EventAttributes` of the event dialog.
    std::string events;

    bool operator==(const FormControlModel&) const = default;
};

// A blank dialog for a kind: its page, and the type selector on the kind's
// preset.
FormControlModel NewFormControl(FormControlKind kind);

// The value list a page edits: the drop-down page's list, or `values`.
const ValueList& WrittenValues(const FormControlModel& model);

// The numeric fields, which correct themselves while the user types.
enum class NumberField { VisibleLines, Columns, Rows, VisibleLength, MaxLength };

struct NumberFieldRule {
    int digits;      // the field's length
    int replacement; // what a value below 1 (or a text that is no number) becomes
};
NumberFieldRule RuleOf(NumberField field);

// What a number field shows after the user typed `typed`: a value below 1
// or any text that is not a number becomes the field's replacement. An
// empty field stays empty while the user is typing.
std::string CorrectedNumberText(NumberField field, std::string_view typed);
// The value a field's text stands for; an empty text gives the replacement.
int NumberFieldValue(NumberField field, std::string_view text);

// The checks of "OK", in order; the first failure shows its message
// (information, "Quillmark") and returns false. A name counts as empty
// when nothing of it survives MakeIdentifier, as it would be written empty.
bool ValidateFormControl(const FormControlModel& model, Prompt& prompt);

extern const char* const kFormNameNeeded;  // "Veuillez spécifier un nom identificateur ..."
extern const char* const kFormValueNeeded; // "Veuillez insérer une valeur ..."

} // namespace qm
