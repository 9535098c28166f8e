#pragma once

#include "palette/custom_button_config.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace qm {
class FileChooser;
class Prompt;
}

namespace qm::ui {

class ShortcutBox;

// The properties of one custom button: title, shortcut, icon, and either a
// block of text (with "&Importer" to load a file into it) or a start and an
// end text; changing the icon switches between the two. OK is refused with
// a warning while something is missing.
class TMacroPropFrm : public QDialog {
    Q_OBJECT
  public:
    TMacroPropFrm(const CustomButtonProperties& properties, Prompt& prompt, FileChooser& chooser,
                  QWidget* parent = nullptr);

    CustomButtonProperties Properties() const;

    QLineEdit* EditTitle = nullptr;
    ShortcutBox* CmbShortCut = nullptr;
    QComboBox* IconCombo = nullptr;
    QPlainTextEdit* RTFContenu = nullptr;
    QPushButton* BtnImport = nullptr;
    QLineEdit* Edit1 = nullptr; // start text
    QLineEdit* Edit2 = nullptr; // end text
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Annuler

  private:
    void IconComboChange();
    void BtnImportClick();
    void ShowContentMenu(const QPoint& at);

    Prompt& prompt_;
    FileChooser& chooser_;
    QStackedWidget* layouts_ = nullptr;
};

} // namespace qm::ui
