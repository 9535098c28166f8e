#pragma once

#include "dialogs/element_dialog.h"
#include "palette/custom_button_config.h"

class QListWidget;
class QPushButton;

namespace qm {
class FileChooser;
class Prompt;
}

namespace qm::ui {

// "Configurer les boutons personnalisés": the list of the buttons in use,
// with adding (also the Insert key), removing (also Delete) and their
// properties (also a double-click). It works on a copy of the buttons,
// handed back by `Buttons()` after OK.
class TMacroFrm : public ElementDialog {
    Q_OBJECT
  public:
    TMacroFrm(const CustomButtonSet& buttons, Prompt& prompt, FileChooser& chooser,
              QString programFolder, QWidget* parent = nullptr);

    const CustomButtonSet& Buttons() const { return config_.Buttons(); }

    QListWidget* TreeView = nullptr;
    QPushButton* BtnAjouter = nullptr;
    QPushButton* BtnEnlever = nullptr;
    QPushButton* BtnProp = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Annuler
    QPushButton* BtnHelp = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BtnAjouterClick();
    void BtnEnleverClick();
    void BtnPropClick();
    void FillList(int selected);

    CustomButtonConfig config_;
    Prompt& prompt_;
    FileChooser& chooser_;
};

} // namespace qm::ui
