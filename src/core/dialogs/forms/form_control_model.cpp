/*
 * Builds a fresh form dialog model from a kind, corrects and reads the number fields, and runs the
 * checks of OK. NewFormControl takes its page and type presets from the kinds table; RuleOf gives
 * each number field's length and replacement, applied by CorrectedNumberText while typing and by
 * NumberFieldValue when reading; ValidateFormControl checks only the fields of the model's page.
 */
#include "dialogs/forms/form_control_model.h"

#include "platform/prompt.h"
#include "text/entities.h"

#include <charconv>

namespace qm {

const char* const kFormNameNeeded = "Veuillez sp\xe9"
                                    "cifier un nom identificateur et/ou identifier l'objet.";
const char* const kFormValueNeeded = "Veuillez ins\xe9rer une valeur dans la composante du "
                                     "formulaire.";

FormControlModel NewFormControl(FormControlKind kind) {
    const FormControlKindInfo& info = FormControlKindOf(kind);
    FormControlModel model;
    model.page = info.page;
    model.textType = info.textType;
    model.buttonType = info.buttonType;
    // Check boxes keep the member initializer's CheckBoxes rule; radio buttons get their own rule
    // and every other page a plain list.
    switch (info.page) {
    case FormPage::RadioButtons:
        model.values = ValueList(ValueList::Rule::RadioButtons);
        break;
    case FormPage::CheckBoxes:
        break;
    default:
        model.values = ValueList(ValueList::Rule::Plain);
        break;
    }
    return model;
}

const ValueList& WrittenValues(const FormControlModel& model) {
    return model.page == FormPage::DropDownList ? model.dropDown.list : model.values;
}

// Visible lines and visible length take 3 digits and fall back to 1, the maximum length 3 digits
// falling back to 10, columns and rows 4 digits falling back to 1.
NumberFieldRule RuleOf(NumberField field) {
    switch (field) {
    case NumberField::VisibleLines:
    case NumberField::VisibleLength:
        return {3, 1};
    case NumberField::MaxLength:
        return {3, 10};
    case NumberField::Columns:
    case NumberField::Rows:
        break;
    }
    return {4, 1};
}

namespace {

// The number a field's text holds, or -1 when it is not all digits.
int DigitsValue(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, a non-digit start or overflow make from_chars fail; a trailing non-digit leaves
    // end short. A leading minus parses to a negative value, still below 1 for callers.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return -1;
    return value;
}

} // namespace

std::string CorrectedNumberText(NumberField field, std::string_view typed) {
    if (typed.empty())
        return {};
    const NumberFieldRule rule = RuleOf(field);
    // Only the field's first characters count: MaxLength typed "0007" keeps "000", which is 0 and
    // shows "10"; Columns typed "123456" shows "1234".
    const std::string_view kept = typed.substr(0, static_cast<std::size_t>(rule.digits));
    return DigitsValue(kept) < 1 ? std::to_string(rule.replacement) : std::string(kept);
}

int NumberFieldValue(NumberField field, std::string_view text) {
    const NumberFieldRule rule = RuleOf(field);
    // Same cut as while typing, so the stored value matches the shown text; an empty text reads as
    // -1 and gives the replacement.
    const int value = DigitsValue(text.substr(0, static_cast<std::size_t>(rule.digits)));
    return value < 1 ? rule.replacement : value;
}

namespace {

bool Fail(Prompt& prompt, const char* message) {
    prompt.Message(message, MessageIcon::Information);
    return false;
}

bool NoName(const FormControlModel& model) {
    return MakeIdentifier(model.name).empty();
}

} // namespace

// Name comes before the value list, so a nameless empty list reports the missing name.
bool ValidateFormControl(const FormControlModel& model, Prompt& prompt) {
    switch (model.page) {
    case FormPage::CheckBoxes:
    case FormPage::RadioButtons:
    case FormPage::ListBox:
    case FormPage::DropDownList:
        if (NoName(model))
            return Fail(prompt, kFormNameNeeded);
        if (WrittenValues(model).Empty())
            return Fail(prompt, kFormValueNeeded);
        return true;
    case FormPage::TextArea:
    case FormPage::TextBox:
        return NoName(model) ? Fail(prompt, kFormNameNeeded) : true;
    case FormPage::PushButton:
        return model.buttonText.empty() ? Fail(prompt, kFormValueNeeded) : true;
    case FormPage::HiddenInput:
        return model.hiddenValue.empty() ? Fail(prompt, kFormValueNeeded) : true;
    case FormPage::FileAttachment:
        return NoName(model) ? Fail(prompt, kFormValueNeeded) : true;
    }
    return true;
}

} // namespace qm
