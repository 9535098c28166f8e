#pragma once

#include "dialogs/page/head_dialog.h"
#include "dialogs/page/head_elements.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm::ui {

class TMainForm;

// The page properties: the body dialog ("Définition du &corps..." in the
// "&Spécialisés" menu), the head dialog on its four pages and the title
// command (the "&Tête" menu), and the re-editing of BODY and TITLE from the
// context menu, which finds the page's own tags. Each change is one undo
// step.
class PageCommands : public QObject {
    Q_OBJECT
  public:
    explicit PageCommands(TMainForm& window);
    static PageCommands* Of(const TMainForm& window);

    QMenu* Specialise1 = nullptr;
    QAction* Dfinitionducorps1 = nullptr;
    QMenu* Entete1 = nullptr;
    QAction* Titredudocument1 = nullptr;
    QAction* Base1 = nullptr;
    QAction* Meta1 = nullptr;
    QAction* Lienderfrences1 = nullptr;
    QAction* Index1 = nullptr;

  private:
    void BodyClick();
    void HeadClick(HeadPage page);
    void TitleClick();
    std::string DocumentName() const;
    void UpdateStates();

    TMainForm& window_;
    std::vector<std::string> backgroundHistory_;
    HeadDialogMemory headMemory_;
};

PageCommands& InstallPageCommands(TMainForm& window);

} // namespace qm::ui
