/*
 * Builds the "Projet" menu, its four tool buttons and the floating manager window, and acts as the
 * ProjectView of the ProjectCommands it owns. The constructor wires the core to the main window:
 * it registers the commands as the window's project state, installs an exit guard and follows the
 * window's command-state updates. Menu actions and tool buttons call into ProjectCommands, and the
 * core calls back through the ProjectView methods to refresh enabled states, the recent list and
 * the manager. The manager is created on first showing and held by a QPointer, which becomes null
 * once deleteLater has destroyed it.
 */
#include "project/project_menu.h"

#include "main/main_window.h"
#include "platform/qt_text.h"
#include "textcommands/menu_entry_action.h"
#include "project/project_manager_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

namespace qm::ui {

// Looks up the window's prompt at each call rather than keeping one, so a prompt swapped in later
// is the one used.
void ProjectMenu::PromptOfWindow::Message(const std::string& text, MessageIcon icon) {
    window.CurrentPrompt().Message(text, icon);
}

Answer ProjectMenu::PromptOfWindow::Ask(const std::string& text, Buttons buttons,
                                        MessageIcon icon) {
    return window.CurrentPrompt().Ask(text, buttons, icon);
}

ChooserResult ProjectMenu::ChooserOfWindow::Choose(FileChooserMode mode, const std::string& preset) {
    return window.Chooser().Choose(mode, preset);
}

// The initializer order follows the members' declaration order: prompt_ and chooser_ are built
// before commands_, which receives references to them along with this object as its view.
ProjectMenu::ProjectMenu(TMainForm& window)
    : QObject(&window), window_(window), prompt_(window), chooser_(window),
      commands_(window.Documents(), prompt_, chooser_, *this) {
    setObjectName(QStringLiteral("ProjectMenu"));
    window_.SetProjectState(&commands_);
    CreateActions();
    CreateToolButtons();
    // Closing the program closes the project first; a Cancel keeps it open.
    window_.SetExitGuard([this] {
        if (!commands_.CloseProject()) return false;
        // manager_ is null if the manager was never shown or has already been deleted.
        if (manager_) manager_->hide();
        return true;
    });
    // The core first notes the active document, then the enabled states are recomputed, so Add and
    // Remove follow the document that is active now.
    connect(&window_, &TMainForm::CommandStatesUpdated, this, [this] {
        commands_.NoteActiveDocument();
        StateChanged();
    });
    // Hidden, not destroyed: the project stays open and F12 shows it again.
    connect(&window_, &TMainForm::AuxiliaryWindowsClosing, this, [this] {
        if (manager_) manager_->hide();
    });
    // QActions start enabled, so without this first pass every project command would stay enabled
    // until the window's first state update.
    StateChanged();
}

// The menu is a child of the window and dies only in the window's base-class
// destructor, when the window itself is already gone: it must not call it.
ProjectMenu::~ProjectMenu() = default;

TGestionFrm* ProjectMenu::Manager() const { return manager_; }

void ProjectMenu::CreateActions() {
    Ajouterauprojet1 = NamedAction(this, "Ajouterauprojet1", "&Ajouter fichier au projet");
    Enleverduprojet1 = NamedAction(this, "Enleverduprojet1", "En&lever fichier du projet");
    NouveauProjet1 = NamedAction(this, "NouveauProjet1", "&Nouveau projet");
    OuvrirProjet1 = NamedAction(this, "OuvrirProjet1", "&Ouvrir projet", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_O));
    FermerProjet1 = NamedAction(this, "FermerProjet1", "&Fermer projet", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_W));
    SauvegarderProjet1 = NamedAction(this, "SauvegarderProjet1", "Sauv&egarder projet", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S));
    SauvegarderProjetcomme1 = NamedAction(this, "SauvegarderProjetcomme1", "Sauvega&rder projet sous");
    Ou1 = NamedAction(this, "Ou1", "O&uvrir tous les fichiers du projet");
    Gestionnairedeprojet1 = NamedAction(this, "Gestionnairedeprojet1", "&Voir gestionnaire de projet", QKeySequence(Qt::Key_F12));

    connect(Ajouterauprojet1, &QAction::triggered, this, [this] { commands_.AddActiveDocument(); });
    connect(Enleverduprojet1, &QAction::triggered, this, [this] { commands_.RemoveActiveDocument(); });
    connect(NouveauProjet1, &QAction::triggered, this, [this] { commands_.NewProject(); });
    connect(OuvrirProjet1, &QAction::triggered, this, [this] { commands_.OpenCommand(); });
    connect(FermerProjet1, &QAction::triggered, this, [this] { commands_.CloseProject(); });
    connect(SauvegarderProjet1, &QAction::triggered, this, [this] { commands_.Save(); });
    connect(SauvegarderProjetcomme1, &QAction::triggered, this, [this] { commands_.SaveAs(); });
    connect(Ou1, &QAction::triggered, this, [this] { commands_.OpenAll(); });
    connect(Gestionnairedeprojet1, &QAction::triggered, this, [this] { Gestionnairedeprojet1Click(); });

    Projet1 = window_.AddMenuBeforeHelp(ToQ("&Projet"), QStringLiteral("Projet1"));
    Projet1->addActions({Ajouterauprojet1, Enleverduprojet1});
    Projet1->addSeparator();
    Projet1->addActions({NouveauProjet1, OuvrirProjet1, FermerProjet1});
    Projet1->addSeparator();
    Projet1->addActions({SauvegarderProjet1, SauvegarderProjetcomme1});
    Projet1->addSeparator();
    Projet1->addAction(Ou1);
    Projet1->addSeparator();
    Derniersprojets1 = Projet1->addMenu(ToQ("Rappeler &derniers projets"));
    Derniersprojets1->setObjectName(QStringLiteral("Derniersprojets1"));
    // One item per slot of the recent list; `i` is captured by value so each item opens its own
    // slot, and the items are named P1, P2 and so on.
    for (int i = 0; i < RecentList::kProjectCapacity; ++i) {
        QAction* item = Derniersprojets1->addAction(QString());
        item->setObjectName(QStringLiteral("P%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, i] { P1Click(i); });
        recentItems.push_back(item);
    }
    Projet1->addSeparator();
    Projet1->addAction(Gestionnairedeprojet1);
    // The recent projects are loaded with the settings at first display.
    connect(Projet1, &QMenu::aboutToShow, this, [this] {
        // Runs before the items are relabelled, so RecentProjectsChanged reads the list as loaded
        // with the settings.
        window_.File1Click();
        RecentProjectsChanged();
    });
}

void ProjectMenu::CreateToolButtons() {
    // The icons come from the window's style, so they follow the platform theme.
    QStyle* s = window_.style();
    NouvPrjBtn = NamedAction(this, "NouvPrjBtn", "Nouveau projet");
    SpeedButton60 = NamedAction(this, "SpeedButton60", "Ouvrir projet");
    FermerProjetBtn = NamedAction(this, "FermerProjetBtn", "Fermer projet");
    SpeedButton61 = NamedAction(this, "SpeedButton61", "Sauvegarder projet");
    NouvPrjBtn->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton60->setIcon(s->standardIcon(QStyle::SP_DirOpenIcon));
    FermerProjetBtn->setIcon(s->standardIcon(QStyle::SP_DirClosedIcon));
    SpeedButton61->setIcon(s->standardIcon(QStyle::SP_DriveFDIcon));
    // The buttons trigger the menu actions instead of calling the core, so each command has a
    // single handler. NouvPrjBtn and SpeedButton60 are never disabled here; only FermerProjetBtn
    // and SpeedButton61 take part in StateChanged.
    connect(NouvPrjBtn, &QAction::triggered, NouveauProjet1, &QAction::trigger);
    connect(SpeedButton60, &QAction::triggered, OuvrirProjet1, &QAction::trigger);
    connect(FermerProjetBtn, &QAction::triggered, FermerProjet1, &QAction::trigger);
    connect(SpeedButton61, &QAction::triggered, SauvegarderProjet1, &QAction::trigger);
    QToolBar* bar = window_.ToolBar();
    bar->addSeparator();
    bar->addActions({NouvPrjBtn, SpeedButton60, SpeedButton61, FermerProjetBtn});
}

void ProjectMenu::StateChanged() {
    const bool open = commands_.ProjectOpen;
    // Add and Remove depend on CanAddOrRemoveActive alone, not on the checks below. Every other
    // entry needs an open project, and the save tool button also needs unsaved changes: with an
    // open, unmodified project SauvegarderProjet1 is enabled but SpeedButton61 is not.
    const bool withDocument = commands_.CanAddOrRemoveActive();
    Ajouterauprojet1->setEnabled(withDocument);
    Enleverduprojet1->setEnabled(withDocument);
    for (QAction* action : {SauvegarderProjet1, SauvegarderProjetcomme1, FermerProjet1, Ou1,
                            Gestionnairedeprojet1, FermerProjetBtn})
        action->setEnabled(open);
    SpeedButton61->setEnabled(open && commands_.ProjectModified);
}

void ProjectMenu::RecentProjectsChanged() {
    const RecentList& recent = window_.Documents().recentProjects;
    // Items beyond the list's length are hidden and keep their old text. For example, four slots
    // with two paths show P1 and P2 with their captions and hide P3 and P4.
    for (int i = 0; i < static_cast<int>(recentItems.size()); ++i) {
        QAction* item = recentItems[static_cast<std::size_t>(i)];
        const bool used = i < static_cast<int>(recent.Paths().size());
        item->setVisible(used);
        if (used) item->setText(PathToQ(recent.Caption(i)));
    }
    // An empty list disables the whole submenu rather than showing it with no entries.
    Derniersprojets1->setEnabled(!recent.Empty());
}

void ProjectMenu::P1Click(int item) {
    // A copy: opening moves the entry to the top of the list it comes from.
    const std::vector<std::string> paths = window_.Documents().recentProjects.Paths();
    // An index past the list's current end opens nothing.
    if (item < static_cast<int>(paths.size()))
        commands_.OpenProject(paths[static_cast<std::size_t>(item)]);
}

void ProjectMenu::ShowManager() {
    // The manager is built once and kept between showings. Its geometry is a reference into the
    // settings, so the place it writes on hiding is the place read at the next showing or run.
    if (!manager_) {
        ProjectManagerGeometry& geometry = window_.Settings().projectManager;
        // Unset places (a first run) put the window at the screen's lower
        // right, as the defaults of the settings say.
        if (geometry.left <= 0 && geometry.top <= 0) {
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            geometry.left = screen.width() - 434;
            geometry.top = screen.height() - 224;
        }
        manager_ = new TGestionFrm(&window_, commands_, geometry);
    }
    // The list is refreshed at each showing, because ListChanged does nothing while the manager
    // does not exist.
    manager_->Refresh();
    manager_->show();
}

void ProjectMenu::DestroyManager() {
    if (manager_) {
        manager_->hide(); // keeps its place in the settings
        // Deletion waits for the event loop, so a call made from inside the manager's own handlers
        // does not delete the object still running them; the QPointer then becomes null.
        manager_->deleteLater();
    }
}

void ProjectMenu::ListChanged() {
    // Without a manager there is nothing to refresh; the next ShowManager fills the list.
    if (manager_) manager_->Refresh();
}

void ProjectMenu::SelectItem(int index) {
    if (manager_) manager_->SelectItem(index);
}

void ProjectMenu::Gestionnairedeprojet1Click() {
    // F12 toggles the manager, but only while a project is open; the action is also disabled then.
    if (!commands_.ProjectOpen) return;
    if (manager_ && manager_->isVisible())
        manager_->hide();
    else
        ShowManager();
}

// The menu is allocated here and owned by the window as its QObject parent, so the caller must not
// delete it.
ProjectMenu& InstallProjectMenu(TMainForm& window) { return *new ProjectMenu(window); }

} // namespace qm::ui
