/*
 * Connects the program's own chooser window to the main window. OwnFileChooser builds a
 * TFileManFrm for a mode from the remembered folders and runs it modally. It turns the OK result
 * into a ChooserResult, and Remember writes the chosen folders back. FileManagerFamily, parented
 * to the main window, owns that chooser and the single non-modal file manager window.
 * InstallFileManager creates the family, registers its chooser with the main window, and adds the
 * manager command to the tool bar and the File menu.
 */
#include "filechooser/own_file_chooser.h"

#include "filechooser/chooser_preview.h"
#include "main/main_window.h"
#include "platform/icon_theme.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QImageReader>
#include <QMenu>
#include <QToolBar>

#include <filesystem>

#include <memory>

namespace qm::ui {

namespace {

// Keeps the chooser and the open file manager for as long as the main
// window lives.
class FileManagerFamily : public QObject {
  public:
    explicit FileManagerFamily(TMainForm& window)
        : QObject(&window), window_(window), chooser(window) {}

    // The tool bar's file manager: one window, not modal; pressing the
    // button again brings it to the front. Closing only hides it: its
    // preview may be decoding a picture while events are let through, and
    // the window must outlive that. Shown again, it starts afresh in the
    // last document folder.
    void ExplorerbtnClick() {
        if (!manager) {
            manager = chooser.CreateWindow(FileChooserMode::FileManager);
            manager->setModal(false);
            // Only an OK updates the remembered folders; Cancel or closing the window leaves them
            // as they are.
            connect(manager, &QDialog::finished, this, [this](int result) {
                if (result == QDialog::Accepted)
                    chooser.Remember(manager->Result());
            });
            // Documents that the manager hands over on a double click are opened by the main
            // window.
            connect(manager, &TFileManFrm::OpenInEditorRequested, this,
                    [this](const QStringList& paths) { window_.OpenGivenFiles(paths); });
        } else if (!manager->isVisible()) {
            // StartFolder is asked again here, so a hidden manager follows any document folder
            // that a modal chooser remembered in the meantime. A visible manager keeps its place.
            manager->SetListFolder(PathToQ(chooser.StartFolder(FileChooserMode::FileManager)));
        }
        // Showing, raising and activating together bring an already open window to the front as
        // well as showing a new one.
        manager->show();
        manager->raise();
        manager->activateWindow();
    }

  private:
    TMainForm& window_;

  public:
    OwnFileChooser chooser;
    TFileManFrm* manager = nullptr; // a child of the main window
};

// Uses the same preview kind as the chooser's preview, so GIF files count as pictures too.
bool IsPictureFile(const std::string& path) {
    const PreviewKind kind = PreviewKindOf(path);
    return kind == PreviewKind::Picture || kind == PreviewKind::GifPicture;
}

} // namespace

std::string PictureSizeText(const std::string& path) {
    if (path.empty() || !IsPictureFile(path))
        return {};
    // QImageReader is asked only for the size. A file it cannot read or does not support gives an
    // invalid size and so an empty text. A 640 by 480 picture gives "640x480".
    const QSize size = QImageReader(PathToQ(path)).size();
    if (!size.isValid())
        return {};
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

ChooserFolders OwnFileChooser::Folders() const {
    ChooserFolders folders;
    // While the open documents have no last folder, the setting's last folder is used instead.
    folders.lastDocument = window_.Documents().lastFolder.empty() ? window_.Settings().lastFolder
                                                                  : window_.Documents().lastFolder;
    folders.lastPicture = lastPictureFolder_;
    folders.iconBank = window_.Settings().iconFolder;
    folders.soundBank = window_.Settings().soundFolder;
    return folders;
}

std::string OwnFileChooser::StartFolder(FileChooserMode mode) const {
    const ChooserFolders folders = Folders();
    return StartFolderOf(mode, folders.lastDocument, folders.lastPicture);
}

TFileManFrm* OwnFileChooser::CreateWindow(FileChooserMode mode) {
    // The window is parented to the main window but not shown. A modal caller deletes it itself,
    // and the non-modal manager is reused.
    return new TFileManFrm(mode, Folders(), window_.CurrentPrompt(), clock_, &window_);
}

void OwnFileChooser::Remember(const OkResult& result) {
    // Each folder in the result is optional, and only those that OK set overwrite what is
    // remembered. The document folder is written both to the documents and to the settings.
    if (result.lastDocumentFolder) {
        window_.Documents().lastFolder = *result.lastDocumentFolder;
        window_.Settings().lastFolder = *result.lastDocumentFolder;
    }
    if (result.lastPictureFolder)
        lastPictureFolder_ = *result.lastPictureFolder;
}

ChooserResult OwnFileChooser::Choose(FileChooserMode mode, const std::string& preset) {
    return ChooseIn(mode, preset, {});
}

ChooserResult OwnFileChooser::ChooseIn(FileChooserMode mode, const std::string& preset,
                                       const std::string& startFolder) {
    // unique_ptr deletes the window when the choice returns, even though the main window is its
    // parent.
    std::unique_ptr<TFileManFrm> window(CreateWindow(mode));
    std::error_code ec;
    // A start folder that does not exist or is not a directory is ignored without error, and the
    // window keeps the folder its mode remembers.
    if (!startFolder.empty() && std::filesystem::is_directory(startFolder, ec))
        window->SetListFolder(PathToQ(startFolder));
    // The preset fills the name box only in save modes; open modes ignore it.
    if (IsSaveMode(mode) && !preset.empty())
        window->SetNameText(PathToQ(preset));
    ChooserResult chosen;
    // Cancel gives an empty result and remembers nothing.
    if (window->exec() != QDialog::Accepted)
        return chosen;
    const OkResult& result = window->Result();
    Remember(result);
    // Opening several documents returns every chosen file. Other modes return the name box's text
    // as one file, or nothing when it is empty.
    if (mode == FileChooserMode::OpenDocuments)
        chosen.files = result.chosenFiles;
    else if (!result.nameText.empty())
        chosen.files.push_back(result.nameText);
    if (!chosen.files.empty())
        chosen.sizeText = PictureSizeText(chosen.files.front());
    return chosen;
}

void InstallFileManager(TMainForm& window) {
    // The family is a child of the window, so the window deletes it, and the chooser with it.
    auto* family = new FileManagerFamily(window);
    window.SetChooser(&family->chooser);

    auto* explorer = new QAction(CommandIcon("system-file-manager"),
                                 QStringLiteral("&Gestionnaire de fichiers..."), &window);
    explorer->setObjectName(QStringLiteral("Explorerbtn"));
    explorer->setToolTip(QStringLiteral("Gestionnaire de fichiers"));
    QObject::connect(explorer, &QAction::triggered, family,
                     [family] { family->ExplorerbtnClick(); });
    window.ToolBar()->addAction(explorer);
    // With no File1 menu, the command is on the tool bar only. Otherwise it goes just above
    // FileExitItem, followed by a separator.
    if (QMenu* file = window.MenuNamed(QStringLiteral("File1"))) {
        file->insertAction(window.FileExitItem, explorer);
        file->insertSeparator(window.FileExitItem);
    }
}

} // namespace qm::ui
