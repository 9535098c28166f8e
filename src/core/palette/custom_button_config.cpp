/*
 * Converts between the properties dialog's fields and a stored button, and edits a copy of the ten
 * slots with the used ones kept packed at the front. ButtonFromProperties takes the start and end
 * texts for a wrapping kind and the normalised box text otherwise. PropertiesComplete checks the
 * converted button, not the raw fields. Add writes at Count(), and Remove shifts the later buttons
 * up and clears the last used slot, so no gap ever appears.
 */
#include "palette/custom_button_config.h"

#include "platform/prompt.h"
#include "base/line_ends.h"

namespace qm {

std::string ContentFromBoxText(std::string_view boxText) {
    std::string content = NormaliseLineEnds(boxText);
    // Only one trailing line break goes, so "a\r\n\r\n" becomes "a\r\n".
    if (content.ends_with("\r\n"))
        content.resize(content.size() - 2);
    return content;
}

std::string_view InvalidPropertiesWarning() {
    return "Veuillez sp\xe9"
           "cifier un titre, un raccourci et un contenu \xe0 ce bouton.";
}

CustomButton ButtonFromProperties(const CustomButtonProperties& properties) {
    CustomButton button;
    button.title = properties.title;
    button.shortcut = properties.shortcut;
    button.kind = properties.kind;
    if (button.Wraps()) {
        button.content = properties.startText;
        button.endText = properties.endText;
    } else {
        button.content = ContentFromBoxText(properties.content);
    }
    return button;
}

bool PropertiesComplete(const CustomButtonProperties& properties) {
    if (properties.title.empty() || properties.shortcut.empty())
        return false;
    // The check runs on the converted button, so a box holding only "\r\n" counts as empty and
    // fails.
    const CustomButton button = ButtonFromProperties(properties);
    if (button.Wraps())
        return !button.content.empty() && !button.endText.empty();
    return !button.content.empty();
}

bool AcceptProperties(const CustomButtonProperties& properties, Prompt& prompt) {
    if (PropertiesComplete(properties))
        return true;
    prompt.Message(std::string(InvalidPropertiesWarning()), MessageIcon::Warning);
    return false;
}

CustomButtonConfig::CustomButtonConfig(CustomButtonSet buttons) : buttons_(std::move(buttons)) {
    // Slots after the first free one are not buttons: clear them so that
    // adding never brings an old one back.
    for (std::size_t slot = Count(); slot < buttons_.size(); ++slot)
        buttons_[slot] = CustomButton{};
}

CustomButtonProperties CustomButtonConfig::NewButtonProperties() const {
    CustomButtonProperties properties;
    // With 0 used slots this gives "CTRL+1"; with 9 it gives "CTRL+0".
    properties.shortcut = "CTRL+" + std::to_string((Count() + 1) % 10);
    return properties;
}

CustomButtonProperties CustomButtonConfig::PropertiesOf(std::size_t index) const {
    // at() throws std::out_of_range for an index of 10 or more; an unused slot within range gives
    // empty properties.
    const CustomButton& button = buttons_.at(index);
    CustomButtonProperties properties;
    properties.title = button.title;
    properties.shortcut = button.shortcut;
    properties.kind = button.kind;
    if (button.Wraps()) {
        properties.startText = button.content;
        properties.endText = button.endText;
    } else {
        properties.content = button.content;
    }
    return properties;
}

bool CustomButtonConfig::Add(const CustomButtonProperties& properties) {
    if (!CanAdd())
        return false;
    // Count() is the first free slot, since the constructor cleared every slot after it.
    buttons_[Count()] = ButtonFromProperties(properties);
    return true;
}

void CustomButtonConfig::Update(std::size_t index, const CustomButtonProperties& properties) {
    // Unused slots are ignored, so an update can never fill a slot past a gap.
    if (index < Count())
        buttons_[index] = ButtonFromProperties(properties);
}

void CustomButtonConfig::Remove(std::size_t index) {
    const std::size_t count = Count();
    if (index >= count)
        return;
    // With 3 used slots, removing index 0 moves slot 1 to 0 and slot 2 to 1, then clears slot 2.
    for (std::size_t slot = index; slot + 1 < count; ++slot)
        buttons_[slot] = std::move(buttons_[slot + 1]);
    buttons_[count - 1] = CustomButton{};
}

} // namespace qm
