#pragma once

#include "platform/prompt.h"

class QWidget;

namespace qm::ui {

// Message boxes titled "Quillmark" over the open modal dialog, or over the
// main window when none is open.
class QtPrompt : public Prompt {
public:
    explicit QtPrompt(QWidget* parent) : parent_(parent) {}
    void Message(const std::string& text, MessageIcon icon) override;
    Answer Ask(const std::string& text, Buttons buttons, MessageIcon icon) override;

private:
    QWidget* Owner() const;
    QWidget* parent_;
};

} // namespace qm::ui
