#pragma once

#include "project/project_commands.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QTreeWidget;

namespace qm {
struct ProjectManagerGeometry;
}

namespace qm::ui {

// The floating project manager: the project's files in a list with their
// folder, time and size, the master file marked by its icon, a status line
// and the commands of its tool buttons, context menu and keys. The list and
// every rule live in the core's ProjectCommands; this window shows them.
class TGestionFrm : public QWidget {
    Q_OBJECT
  public:
    // `geometry` is read when the window shows and written when it hides.
    TGestionFrm(QWidget* parent, ProjectCommands& commands, ProjectManagerGeometry& geometry);

    // Fills the list and the status line from the project.
    void Refresh();
    void SelectItem(int index);
    std::vector<int> SelectedIndexes() const;

    QTreeWidget* TreeView1 = nullptr;
    QLabel* NomProjetPnl = nullptr;
    QAction* SpeedButton1 = nullptr; // toggle master
    QAction* SpeedButton2 = nullptr; // add files
    QAction* SpeedButton3 = nullptr; // remove files
    QAction* SpeedButton4 = nullptr; // open files
    QAction* SpeedButton5 = nullptr; // open all
    QMenu* PopupMenu = nullptr;
    QAction* Maitre1 = nullptr;
    QAction* Ajouter1 = nullptr;
    QAction* Enlever1 = nullptr;
    QAction* Ouvrir1 = nullptr;
    QAction* Ouvrirtouslesfichiers1 = nullptr;
    QAction* Sauverprojet1 = nullptr;
    QAction* Sauvegarderprojetcomme1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QAction* MakeCommand(const char* name, const char* caption, void (TGestionFrm::*run)());
    void CreateViewButtons(QToolBar* bar);
    void PopupMenuPopup(const QPoint& at);
    void MaitreClick();
    void AjouterClick();
    void EnleverClick();
    void OuvrirClick();
    void OuvrirtousClick();

    ProjectCommands& commands_;
    ProjectManagerGeometry& geometry_;
};

} // namespace qm::ui
