#pragma once

#include "platform/file_chooser.h"
#include "platform/prompt.h"
#include "project/project_commands.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;

namespace qm::ui {

class TGestionFrm;
class TMainForm;

// The "Projet" menu, its tool buttons and the project manager window. The
// open project is the core's ProjectCommands, which this family owns and
// hands to the main window as the project every other family sees.
class ProjectMenu : public QObject, public ProjectView {
  public:
    explicit ProjectMenu(TMainForm& window);
    ~ProjectMenu() override;

    ProjectCommands& Commands() { return commands_; }
    // The manager window while a project is open, else null.
    TGestionFrm* Manager() const;

    QMenu* Projet1 = nullptr;
    QAction* Ajouterauprojet1 = nullptr;
    QAction* Enleverduprojet1 = nullptr;
    QAction* NouveauProjet1 = nullptr;
    QAction* OuvrirProjet1 = nullptr;
    QAction* FermerProjet1 = nullptr;
    QAction* SauvegarderProjet1 = nullptr;
    QAction* SauvegarderProjetcomme1 = nullptr;
    QAction* Ou1 = nullptr;
    QMenu* Derniersprojets1 = nullptr;
    std::vector<QAction*> recentItems; // P1 .. P4
    QAction* Gestionnairedeprojet1 = nullptr;
    QAction* NouvPrjBtn = nullptr;
    QAction* SpeedButton60 = nullptr;
    QAction* FermerProjetBtn = nullptr;
    QAction* SpeedButton61 = nullptr; // save, enabled only while modified

    // --- ProjectView ---
    void ShowManager() override;
    void DestroyManager() override;
    void ListChanged() override;
    void StateChanged() override;
    void RecentProjectsChanged() override;
    void SelectItem(int index) override;

  private:
    void CreateActions();
    void CreateToolButtons();
    void Gestionnairedeprojet1Click();
    void P1Click(int item);

    // The window's prompt and chooser at the time of each call: tests
    // replace both after the families are installed.
    struct PromptOfWindow : Prompt {
        explicit PromptOfWindow(TMainForm& w) : window(w) {}
        void Message(const std::string& text, MessageIcon icon) override;
        Answer Ask(const std::string& text, Buttons buttons, MessageIcon icon) override;
        TMainForm& window;
    };
    struct ChooserOfWindow : FileChooser {
        explicit ChooserOfWindow(TMainForm& w) : window(w) {}
        ChooserResult Choose(FileChooserMode mode, const std::string& preset) override;
        TMainForm& window;
    };

    TMainForm& window_;
    PromptOfWindow prompt_;
    ChooserOfWindow chooser_;
    ProjectCommands commands_;
    QPointer<TGestionFrm> manager_;
};

// Installs the family on the main window (it owns the family).
ProjectMenu& InstallProjectMenu(TMainForm& window);

} // namespace qm::ui
