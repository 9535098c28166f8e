/*
 * Turns a form dialog model into the HTML pieces the element dialog inserts, with one builder per
 * page chosen by FormControlPieces. Check boxes, radio buttons and the list box give one piece per
 * line plus a separate CR LF piece after each; the other pages give their whole element as one
 * piece. Names go through MakeIdentifier, free text through QuotedValue, and the model's events
 * string goes inside each start tag except the hidden input's.
 */
#include "dialogs/forms/form_control_writer.h"

#include "text/entities.h"
#include "text/quoted_value.h"

#include <array>

namespace qm {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string NameAttribute(const FormControlModel& model) {
    return " NAME=\"" + MakeIdentifier(model.name) + "\"";
}

// A number attribute, left out for 0.
std::string NumberAttribute(std::string_view name, int value) {
    // "COLS" and 40 give " COLS=40", its leading blank separating it from the previous attribute.
    return value != 0 ? " " + std::string(name) + "=" + std::to_string(value) : std::string();
}

ElementLines ChoicePieces(const FormControlModel& model) {
    // The part of the tag shared by every choice; only the value, CHECKED and label differ per
    // entry.
    const std::string start = std::string("<INPUT TYPE=\"") +
                              (model.page == FormPage::RadioButtons ? "radio" : "checkbox") + "\"" +
                              NameAttribute(model) + " VALUE=";
    ElementLines pieces;
    for (const ValueEntry& entry : model.values.Entries()) {
        std::string line = start + QuotedValue(entry.label);
        if (entry.checked)
            line += " CHECKED";
        // The label is written twice: quoted as the VALUE and, after "> ", as the visible text.
        line += model.events + "> " + entry.label;
        if (model.lineBreak)
            line += "<BR>";
        pieces.push_back(std::move(line));
        // The line end is its own piece, so each choice line and its CR LF are separate insertions
        // within the one undo step.
        pieces.emplace_back(kCrLf);
    }
    return pieces;
}

std::string OptionLine(const ValueEntry& entry) {
    return "  <OPTION VALUE=" + QuotedValue(entry.label) + "> " + entry.label;
}

ElementLines ListBoxPieces(const FormControlModel& model) {
    std::string start =
        "<SELECT" + NameAttribute(model) + " SIZE=" + std::to_string(model.visibleLines);
    if (model.multiple)
        start += " MULTIPLE";
    ElementLines pieces{start + model.events + ">", std::string(kCrLf)};
    for (const ValueEntry& entry : model.values.Entries()) {
        pieces.push_back(OptionLine(entry));
        pieces.emplace_back(kCrLf);
    }
    pieces.push_back("</SELECT>" + std::string(kCrLf));
    return pieces;
}

std::string DropDownText(const FormControlModel& model) {
    // Reads dropDown.list rather than values, writes no SIZE, and returns the whole element as one
    // piece.
    std::string text = "<SELECT" + NameAttribute(model) + model.events + ">" + std::string(kCrLf);
    for (const ValueEntry& entry : model.dropDown.list.Entries())
        text += OptionLine(entry) + std::string(kCrLf);
    return text + "</SELECT>" + std::string(kCrLf);
}

std::string TextAreaText(const FormControlModel& model) {
    std::string text = "<TEXTAREA" + NameAttribute(model) + NumberAttribute("COLS", model.columns) +
                       NumberAttribute("ROWS", model.rows);
    if (model.wrap == TextWrap::Virtual)
        text += " WRAP=virtual";
    else if (model.wrap == TextWrap::Physical)
        text += " WRAP=physical";
    text += model.events + ">" + std::string(kCrLf);
    // A browser drops the line break right after the start tag: the box
    // starts empty only when no empty line follows it.
    if (!model.initialText.empty())
        text += model.initialText + std::string(kCrLf) + std::string(kCrLf);
    return text + "</TEXTAREA>" + std::string(kCrLf);
}

std::string TextBoxText(const FormControlModel& model) {
    std::string text = std::string("<INPUT TYPE=\"") +
                       (model.textType == TextBoxType::Password ? "password" : "text") + "\"" +
                       NameAttribute(model) + NumberAttribute("SIZE", model.visibleLength) +
                       NumberAttribute("MAXLENGTH", model.maxLength);
    if (!model.initialValue.empty())
        text += " VALUE=" + QuotedValue(model.initialValue);
    return text + model.events + ">" + std::string(kCrLf);
}

std::string ButtonText(const FormControlModel& model) {
    // Indexed by ButtonType, so this order must stay Button, Reset, Submit; the push button writes
    // no NAME.
    static constexpr std::array<std::string_view, 3> kTypes = {"button", "reset", "submit"};
    return "<INPUT TYPE=\"" + std::string(kTypes[static_cast<std::size_t>(model.buttonType)]) +
           "\" VALUE=" + QuotedValue(model.buttonText) + model.events + ">" + std::string(kCrLf);
}

std::string HiddenText(const FormControlModel& model) {
    std::string text = "<INPUT TYPE=\"hidden\"";
    // NAME only when the name survives MakeIdentifier, as the hidden input needs none; no events
    // are added to this tag.
    if (!MakeIdentifier(model.name).empty())
        text += NameAttribute(model);
    if (!model.hiddenValue.empty())
        text += " VALUE=" + QuotedValue(model.hiddenValue);
    return text + ">" + std::string(kCrLf);
}

std::string FileText(const FormControlModel& model) {
    std::string text = "<INPUT TYPE=\"file\"" + NameAttribute(model);
    if (!model.accept.empty())
        text += " ACCEPT=" + QuotedValue(model.accept);
    return text + model.events + ">" + std::string(kCrLf);
}

} // namespace

// Check boxes or radio buttons with an empty list, and a page outside the enum, yield no pieces.
ElementLines FormControlPieces(const FormControlModel& model) {
    switch (model.page) {
    case FormPage::CheckBoxes:
    case FormPage::RadioButtons:
        return ChoicePieces(model);
    case FormPage::ListBox:
        return ListBoxPieces(model);
    case FormPage::DropDownList:
        return {DropDownText(model)};
    case FormPage::TextArea:
        return {TextAreaText(model)};
    case FormPage::TextBox:
        return {TextBoxText(model)};
    case FormPage::PushButton:
        return {ButtonText(model)};
    case FormPage::HiddenInput:
        return {HiddenText(model)};
    case FormPage::FileAttachment:
        return {FileText(model)};
    }
    return {};
}

} // namespace qm
