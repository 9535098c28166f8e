#pragma once

#include "palette/palette_arrangement.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace qm::ui {

class HelpViewer;

// "Configuration des onglets": which buttons the first seven palette tabs
// show, in which order. The dialog edits the arrangement it is given in
// place; every rule (where an added button goes, what removing moves) is
// the arrangement's. The caller saves the arrangement and rebuilds the
// strip once the dialog is closed, however it was closed.
class TFrmCustomize : public QDialog {
    Q_OBJECT
  public:
    TFrmCustomize(PaletteArrangement& arrangement, QString programFolder,
                  QWidget* parent = nullptr);

    QComboBox* ComboTabs = nullptr;
    QListWidget* TreeView1 = nullptr;   // the chosen tab's buttons
    QListWidget* TreeButtons = nullptr; // the buttons on no tab
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnRemove = nullptr;
    QPushButton* HautBtn = nullptr;
    QPushButton* BasBtn = nullptr;
    QPushButton* Button4 = nullptr; // Reset
    QPushButton* Button1 = nullptr; // Help
    QPushButton* BtnClose = nullptr;

    // The help window once "Help" was pressed (tests read its page).
    HelpViewer* Help() const { return help_; }

  private:
    std::size_t Tab() const;
    void FillLists(int tabRow, int availableRow);
    void UpdateButtons();
    void BtnAddClick();
    void BtnRemoveClick();
    void Move(bool up);
    void Button4Click();
    void Button1Click();

    PaletteArrangement& arrangement_;
    QString programFolder_;
    HelpViewer* help_ = nullptr;
};

} // namespace qm::ui
