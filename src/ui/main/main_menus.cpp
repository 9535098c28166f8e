// The main window's menus, shortcuts and tool bar.

#include "main/main_window.h"
#include "platform/icon_theme.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace qm::ui {

namespace {

// The action is parented to the window. CommandFamilies::CollectActions walks the window's
// children, so it records the action under this object name. An empty key sequence leaves the
// action without a shortcut.
QAction* MakeAction(QObject* parent, const char* name, const QString& text,
                    const QKeySequence& shortcut = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

} // namespace

void TMainForm::CreateActions() {
    // Wraps an editing command so it runs on the active editor only. When ActiveEditor returns
    // null, for example with no document open, the action does nothing.
    auto onEditor = [this](auto command) {
        return [this, command] {
            if (EditorDocument* editor = ActiveEditor()) command(*editor);
        };
    };
    FileNewItem = MakeAction(this, "FileNewItem", QStringLiteral("&Nouveau"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(FileNewItem, &QAction::triggered, this, [this] { manager_->NewDocument("SansNom.html"); });
    FileOpenItem = MakeAction(this, "FileOpenItem", QStringLiteral("&Ouvrir..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(FileOpenItem, &QAction::triggered, this, [this] { manager_->OpenCommand(); });
    ReouvrirFichier1 = MakeAction(this, "ReouvrirFichier1", QStringLiteral("&Rouvrir le fichier"));
    connect(ReouvrirFichier1, &QAction::triggered, this, [this] { manager_->Reopen(); });
    FileCloseItem = MakeAction(this, "FileCloseItem", QStringLiteral("&Fermer"), QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(FileCloseItem, &QAction::triggered, this, [this] { SpeedButton7Click(); });
    // The window system's own keys for documents: Ctrl+F4 closes one,
    // Ctrl+Tab and Ctrl+F6 go to the next.
    FileCloseItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    auto* nextDocument = MakeAction(this, "NextDocument", QStringLiteral("Document suivant"));
    nextDocument->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_F6)});
    // This action sits in no menu. It is added to the window itself so that its shortcuts fire
    // anywhere in the main window.
    nextDocument->setShortcutContext(Qt::WindowShortcut);
    addAction(nextDocument);
    connect(nextDocument, &QAction::triggered, this, [this] {
        // The index wraps around: with three documents and the third active, (2 + 1) % 3 = 0 goes
        // back to the first. With one document or none nothing happens, which also avoids a modulo
        // by zero.
        if (manager_->Count() > 1) manager_->Activate((manager_->ActiveIndex() + 1) % manager_->Count());
    });
    FermerTouslesFichiers1 = MakeAction(this, "FermerTouslesFichiers1", QStringLiteral("Fermer &tous les fichiers"));
    connect(FermerTouslesFichiers1, &QAction::triggered, this, [this] { FermerTouslesFichiers1Click(); });
    Importationdefichier1 = MakeAction(this, "Importationdefichier1", QStringLiteral("&Importation de fichier..."));
    connect(Importationdefichier1, &QAction::triggered, this, [this] { manager_->ImportFile(); });
    FileSaveItem = MakeAction(this, "FileSaveItem", QStringLiteral("&Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(FileSaveItem, &QAction::triggered, this, [this] { manager_->SaveCommand(); });
    // The tool bar's save button is its own action: it follows the modified
    // state, while the menu item and Ctrl+S save on purpose at any time.
    SaveBtn = MakeAction(this, "SaveBtn", QStringLiteral("&Enregistrer"));
    connect(SaveBtn, &QAction::triggered, this, [this] { manager_->SaveCommand(); });
    FileSaveAsItem = MakeAction(this, "FileSaveAsItem", QStringLiteral("Enregistrer &sous..."));
    connect(FileSaveAsItem, &QAction::triggered, this, [this] { manager_->SaveAs(); });
    SauverTout1 = MakeAction(this, "SauverTout1", QStringLiteral("Sauver t&out"));
    // The command states are refreshed after every document is saved.
    connect(SauverTout1, &QAction::triggered, this, [this] { manager_->SaveAll(); UpdateCommandStates(); });
    // Despite its name, this is the print command with Ctrl+Shift+P, shown on the tool bar as the
    // printer button.
    Proprits1 = MakeAction(this, "Proprits1", QStringLiteral("&Imprimer..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(Proprits1, &QAction::triggered, this, [this] { SpeedButton21Click(); });
    mnuStartFTP = MakeAction(this, "mnuStartFTP", QStringLiteral("Programme de &transfert"));
    connect(mnuStartFTP, &QAction::triggered, this, [this] { BtnFTPStartClick(); });
    FileExitItem = MakeAction(this, "FileExitItem", QStringLiteral("&Quitter"), QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(FileExitItem, &QAction::triggered, this, [this] { FileExitItemClick(); });

    Undo1 = MakeAction(this, "Undo1", QStringLiteral("&Annuler"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(Undo1, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.Undo(); }));
    Refaire1 = MakeAction(this, "Refaire1", QStringLiteral("&Refaire"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    connect(Refaire1, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.Redo(); }));
    Couper1 = MakeAction(this, "Couper1", QStringLiteral("Co&uper"), QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(Couper1, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.CutClick(); }));
    CopierMenu = MakeAction(this, "CopierMenu", QStringLiteral("&Copier"), QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(CopierMenu, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.CopyClick(); }));
    Coller1 = MakeAction(this, "Coller1", QStringLiteral("C&oller"), QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(Coller1, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.PasteClick(); }));
    Effacer1 = MakeAction(this, "Effacer1", QStringLiteral("&Effacer"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(Effacer1, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.EffacerClick(); }));
    Selectionnertout1 = MakeAction(this, "Selectionnertout1", QStringLiteral("&Sélectionner tout"), QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(Selectionnertout1, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.SelectAll(); }));
    MnuRecolore = MakeAction(this, "MnuRecolore", QStringLiteral("Re&colorer le document"));
    connect(MnuRecolore, &QAction::triggered, this, onEditor([](EditorDocument& e) { e.RecolourDocument(); }));
    EnregistrerUtf8 = MakeAction(this, "EnregistrerUtf8", QStringLiteral("Enregistrer en UTF-8"));
    // Both items save the active document through the manager, each with a fixed encoding.
    connect(EnregistrerUtf8, &QAction::triggered, this, [this] { manager_->SaveInEncoding(TextEncoding::Utf8); });
    EnregistrerWindows1252 = MakeAction(this, "EnregistrerWindows1252", QStringLiteral("Enregistrer en Windows-1252"));
    connect(EnregistrerWindows1252, &QAction::triggered, this, [this] { manager_->SaveInEncoding(TextEncoding::Windows1252); });

    Barredestatus1 = MakeAction(this, "Barredestatus1", QStringLiteral("Barre de &statut"));
    // Checkable: the toggled state is written into settings_ and then applied. Checking the item
    // from code emits toggled too, so loading the settings into these items also applies them.
    Barredestatus1->setCheckable(true);
    connect(Barredestatus1, &QAction::toggled, this, [this](bool on) { settings_.statusBar = on; ApplyBarVisibility(); });
    Barredicone1 = MakeAction(this, "Barredicone1", QStringLiteral("Barre d'&icônes"));
    Barredicone1->setCheckable(true);
    connect(Barredicone1, &QAction::toggled, this, [this](bool on) { settings_.toolBar = on; ApplyBarVisibility(); });

    Barredesmarges1 = MakeAction(this, "Barredesmarges1", QStringLiteral("Barre des &marges"));
    Barredesmarges1->setCheckable(true);
    connect(Barredesmarges1, &QAction::toggled, this, [this](bool on) {
        settings_.margins = on;
        ApplyBarVisibility();
        // The margin setting affects the editors as well as the bars, so wrap and margins are
        // applied again.
        ApplyWrapAndMargins();
    });

    Contenu1 = MakeAction(this, "Contenu1", QStringLiteral("&Contenu"));
    connect(Contenu1, &QAction::triggered, this, [this] { AideBtnClick(); });
    // F1 in the main window asks for help on the current command. Contenu1 opens the help
    // contents.
    Aidesurlacommande1 = MakeAction(this, "Aidesurlacommande1", QStringLiteral("&Aide sur la commande"), QKeySequence(Qt::Key_F1));
    connect(Aidesurlacommande1, &QAction::triggered, this, [this] { HelpOnCommand(); });
    Astucedujour1 = MakeAction(this, "Astucedujour1", QStringLiteral("Astuce du &jour"));
    connect(Astucedujour1, &QAction::triggered, this, [this] { Astucedujour1Click(); });
    HelpAboutItem = MakeAction(this, "HelpAboutItem", QStringLiteral("&A propos de Quillmark..."));
    connect(HelpAboutItem, &QAction::triggered, this, [this] { HelpAboutItemClick(); });
}

void TMainForm::CreateMenus() {
    QMenu* file = AddTopMenu(QStringLiteral("&Fichier"), QStringLiteral("File1"));
    file->addActions({FileNewItem, FileOpenItem, ReouvrirFichier1});
    DerniersFichiers1 = file->addMenu(QStringLiteral("&Derniers fichiers"));
    DerniersFichiers1->setObjectName(QStringLiteral("DerniersFichiers1"));
    // Eight hidden items named L1 to L8. Each one captures its own index, 0 to 7, and passes it to
    // L1Click. recentItems_ keeps them in that order.
    for (int i = 0; i < 8; ++i) {
        QAction* item = DerniersFichiers1->addAction(QString());
        item->setObjectName(QStringLiteral("L%1").arg(i + 1));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { L1Click(i); });
        recentItems_.push_back(item);
    }
    // The submenu starts disabled.
    DerniersFichiers1->setEnabled(false);
    file->addSeparator();
    file->addActions({FileCloseItem, FermerTouslesFichiers1});
    file->addSeparator();
    file->addActions({Importationdefichier1});
    file->addSeparator();
    file->addActions({FileSaveItem, FileSaveAsItem, SauverTout1});
    file->addSeparator();
    file->addActions({Proprits1});
    file->addSeparator();
    file->addAction(mnuStartFTP);
    file->addSeparator();
    file->addAction(FileExitItem);

    QMenu* edit = AddTopMenu(QStringLiteral("&Edition"), QStringLiteral("Edition1"));
    edit->addActions({Undo1, Refaire1});
    edit->addSeparator();
    edit->addActions({Couper1, CopierMenu, Coller1, Effacer1});
    edit->addSeparator();
    edit->addActions({Selectionnertout1, MnuRecolore});
    edit->addSeparator();
    edit->addActions({EnregistrerUtf8, EnregistrerWindows1252});

    QMenu* options = AddTopMenu(QStringLiteral("&Options"), QStringLiteral("Options1"));
    options->addActions({Barredestatus1, Barredicone1, Barredesmarges1});

    QMenu* help = AddTopMenu(QStringLiteral("&Aide"), QStringLiteral("Help1"));
    help->addActions({Contenu1, Aidesurlacommande1});
    help->addSeparator();
    help->addActions({Astucedujour1, HelpAboutItem});

    // The text's pop-up menu offers the editing commands.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({Undo1, Refaire1});
    PopupMenu1->addSeparator();
    PopupMenu1->addActions({Couper1, CopierMenu, Coller1, Effacer1});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Selectionnertout1);

    // Both the file menu and the help menu run File1Click just before they open.
    for (QMenu* menu : {file, help})
        connect(menu, &QMenu::aboutToShow, this, [this] { File1Click(); });
}

void TMainForm::CreateToolBar() {
    Panel4 = addToolBar(QStringLiteral("Outils"));
    Panel4->setObjectName(QStringLiteral("Panel4"));
    // A fixed tool bar with 22-pixel icons, holding actions that also appear in the menus.
    Panel4->setMovable(false);
    Panel4->setIconSize(QSize(22, 22));
    struct Button {
        QAction* action;
        const char* icon; // freedesktop name
        const char* hint;
    };
    // An entry with a null action stands for a separator. The table's order is the buttons' order
    // from left to right.
    const Button buttons[] = {
        {FileNewItem, "document-new", "Nouveau document"},
        {FileOpenItem, "document-open", "Ouvrir un document"},
        {SaveBtn, "document-save", "Enregistrer le document"},
        {FileCloseItem, "document-close", "Fermer le document"},
        {nullptr, nullptr, nullptr},
        {Proprits1, "document-print", "Imprimer"},
        {nullptr, nullptr, nullptr},
        {Couper1, "edit-cut", "Couper"},
        {CopierMenu, "edit-copy", "Copier"},
        {Coller1, "edit-paste", "Coller"},
        {Undo1, "edit-undo", "Annuler"},
        {Refaire1, "edit-redo", "Refaire"},
        {nullptr, nullptr, nullptr},
        {mnuStartFTP, "cloud-upload", "Programme de transfert"},
        {Contenu1, "help-contents", "Aide"},
    };
    for (const Button& button : buttons) {
        if (!button.action) {
            Panel4->addSeparator();
            continue;
        }
        // The icon is taken by its theme name through CommandIcon. Setting it on the action also
        // shows it beside the menu item.
        button.action->setIcon(CommandIcon(button.icon));
        button.action->setToolTip(QString::fromUtf8(button.hint));
        Panel4->addAction(button.action);
    }
    // Menu items without a button show their command's icon in the menus.
    const std::pair<QAction*, const char*> menuOnly[] = {
        {ReouvrirFichier1, "document-revert"},
        {Importationdefichier1, "document-import"},
        {FileSaveItem, "document-save"},
        {FileSaveAsItem, "document-save-as"},
        {SauverTout1, "document-save-all"},
        {FileExitItem, "application-exit"},
        {Effacer1, "edit-delete"},
        {Selectionnertout1, "edit-select-all"},
        {Aidesurlacommande1, "help-contextual"},
        {HelpAboutItem, "help-about"},
    };
    for (const auto& [action, icon] : menuOnly)
        action->setIcon(CommandIcon(icon));
}

} // namespace qm::ui
