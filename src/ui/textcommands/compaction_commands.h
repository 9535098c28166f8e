#pragma once

#include <QObject>

class QAction;

namespace qm::ui {

class TMainForm;

// "Compacter balises" and "Supprimer balises" of the file menu: the
// whole-text commands that squeeze the markup or take the tags out.
class CompactionCommands : public QObject {
  public:
    explicit CompactionCommands(TMainForm& window);

    QAction* Compact1 = nullptr;
    QAction* MnuSupprimerBalise = nullptr;

  private:
    void Compact1Click();
    void MnuSupprimerBaliseClick();
    void UpdateStates();

    TMainForm& window_;
};

// Installs the commands on the main window (it owns them).
CompactionCommands& InstallCompactionCommands(TMainForm& window);

} // namespace qm::ui
