#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QFormLayout;
class QWidget;

namespace qm::ui {

class SpinTextBox;

// Number boxes of the media and banner dialogs, whose corrections are core
// rules (dialogs/media/media_numbers.h) applied to the box's text.
using NumberRule = std::function<std::string(std::string_view)>;

// A box with arrows from `minimum` to `maximum`, `length` characters, named
// `name`, showing `text`.
SpinTextBox* NewNumberBox(QWidget* parent, const char* name, int minimum, int maximum, int length,
                          const std::string& text);

// `rule` corrects the text each time the user types or steps the arrows.
void CorrectWhileTyping(SpinTextBox* box, NumberRule rule);
// `rule` corrects the text when the box is entered or left.
void CorrectOnEnterAndLeave(SpinTextBox* box, NumberRule rule);

// A form row "LABEL [box] NOTE" whose label is the box's buddy.
void AddNumberRow(QFormLayout* form, const QString& label, SpinTextBox* box,
                  const QString& note = {});

} // namespace qm::ui
