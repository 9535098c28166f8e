#pragma once

#include "palette/custom_button.h"

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// The fields of the button properties dialog. A text block's content is the
// box's text as typed (any line ends); a start/end pair uses the two texts.
struct CustomButtonProperties {
    std::string title;
    std::string shortcut;
    CustomButtonKind kind = CustomButtonKind::TextBlock;
    std::string content;
    std::string startText;
    std::string endText;
    bool operator==(const CustomButtonProperties&) const = default;
};

// The box text as a button keeps it: CR LF line ends, one final line break
// dropped.
std::string ContentFromBoxText(std::string_view boxText);

// The warning shown when the properties lack a title, a shortcut or a
// content.
std::string_view InvalidPropertiesWarning();

// Title and shortcut given, and a content for a text block or both texts
// for a start/end pair.
bool PropertiesComplete(const CustomButtonProperties& properties);

// The properties dialog's OK: true when complete, else the warning is shown
// and the dialog stays open.
bool AcceptProperties(const CustomButtonProperties& properties, Prompt& prompt);

// The configuration dialog's model: a copy of the ten buttons, changed by
// adding, editing and removing, handed back on OK (Cancel drops it).
class CustomButtonConfig {
  public:
    explicit CustomButtonConfig(CustomButtonSet buttons);

    const CustomButtonSet& Buttons() const { return buttons_; }
    std::size_t Count() const { return UsedButtonCount(buttons_); }
    bool CanAdd() const { return Count() < kCustomButtonSlots; }

    // What the properties dialog shows for a new button: no title, the
    // first icon, no texts, and "CTRL+" with the new slot's number ("CTRL+0"
    // for the tenth).
    CustomButtonProperties NewButtonProperties() const;
    // What it shows for an existing one.
    CustomButtonProperties PropertiesOf(std::size_t index) const;

    // Appends a button; false when all slots are used.
    bool Add(const CustomButtonProperties& properties);
    void Update(std::size_t index, const CustomButtonProperties& properties);
    // The buttons after it move up one slot.
    void Remove(std::size_t index);

  private:
    CustomButtonSet buttons_;
};

// The button that properties describe.
CustomButton ButtonFromProperties(const CustomButtonProperties& properties);

} // namespace qm
