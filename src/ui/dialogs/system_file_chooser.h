#pragma once

#include "platform/file_chooser.h"

class QWidget;

namespace qm::ui {

// A file chooser on the system's file dialog, with each mode's title and
// file types: serves until the program's own chooser window is used.
class SystemFileChooser : public FileChooser {
public:
    explicit SystemFileChooser(QWidget* parent) : parent_(parent) {}
    ChooserResult Choose(FileChooserMode mode, const std::string& preset) override;
    ChooserResult ChooseIn(FileChooserMode mode, const std::string& preset,
                           const std::string& startFolder) override;
    std::string lastDocumentFolder;
    std::string lastPictureFolder;

private:
    QWidget* parent_;
};

} // namespace qm::ui
