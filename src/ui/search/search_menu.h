#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace qm::ui {

class TMainForm;
class TRechercheFrm;

// The search commands of the main window: "Rechercher" (Ctrl+F, also the
// tool button), "Remplacer" (Ctrl+H) and "Répéter encore" (F3, also in the
// text's pop-up menu). The search window is made on first use.
class SearchMenu : public QObject {
  public:
    explicit SearchMenu(TMainForm& window);

    // The search window, made when first asked for.
    TRechercheFrm& Dialog();
    TRechercheFrm* ExistingDialog() const;

    QAction* RechercherMenu = nullptr;
    QAction* remplacermenu = nullptr;
    QAction* RpterEncore1 = nullptr;

  private:
    void UpdateStates();
    void RpterEncore1Click();

    TMainForm& window_;
    QAction* popupRepeat_ = nullptr; // the pop-up menu's item, without the shortcut
    QPointer<TRechercheFrm> dialog_;
};

// Installs the commands on the main window (it owns them).
SearchMenu& InstallSearchMenu(TMainForm& window);

} // namespace qm::ui
