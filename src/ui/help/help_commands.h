#pragma once

#include <QObject>

class QAction;

namespace qm::ui {

class TMainForm;

// The help menu's own commands: "&Qu'est-ce que c'est ?" (`MnuWhatisit`,
// Maj+F1) and its tool button `CaptionBtnHelp`, which switch to the
// what's-this mode; the six pages about the program and its maker; and F1
// in the windows that have no "&Aide" button (file manager, project
// manager, special characters...), which opens their page.
class HelpCommands : public QObject {
    Q_OBJECT
  public:
    explicit HelpCommands(TMainForm& window);

    // Gives the main window's controls their texts and switches to the help
    // cursor: the next click on a control shows its text; Escape or a click
    // elsewhere leaves the mode.
    void WhatsThisClick();

    QAction* MnuWhatisit = nullptr;
    QAction* CaptionBtnHelp = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ApplyWhatsThisTexts();
    bool ShowWindowPage(QWidget* window);

    TMainForm& window_;
};

HelpCommands& InstallHelpCommands(TMainForm& window);

} // namespace qm::ui
