/*
 * Choose is ChooseIn with no start folder. ChooseIn takes the title and file types from the mode's
 * info and opens one of three system dialogs: save, open several, or open one. It returns the
 * chosen paths, which are empty when the user cancels. In picture mode it also records the first
 * picture's pixel size.
 */
#include "dialogs/system_file_chooser.h"

#include "dialogs/qt_document_dialogs.h"
#include "platform/qt_text.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>

namespace qm::ui {

ChooserResult SystemFileChooser::Choose(FileChooserMode mode, const std::string& preset) {
    return ChooseIn(mode, preset, {});
}

ChooserResult SystemFileChooser::ChooseIn(FileChooserMode mode, const std::string& preset,
                                          const std::string& startFolder) {
    const ChooserModeInfo& info = ModeInfo(mode);
    const QString title = ToQ(info.title);
    const QString filters = QtNameFilters(ToQ(info.fileTypes)).join(QStringLiteral(";;"));
    // An empty startFolder falls back to StartFolderOf, which receives the two remembered folders,
    // lastDocumentFolder and lastPictureFolder.
    const QString folder = PathToQ(startFolder.empty()
                                       ? StartFolderOf(mode, lastDocumentFolder, lastPictureFolder)
                                       : startFolder);
    ChooserResult result;
    if (info.saveMode) {
        // The save dialog starts on the preset name inside the folder: folder "/site" and preset
        // "page.htm" give "/site/page.htm"; with no folder, the preset alone is used.
        const QString start = folder.isEmpty() ? PathToQ(preset) : QDir(folder).filePath(PathToQ(preset));
        const QString name = QFileDialog::getSaveFileName(parent_, title, start, filters);
        if (!name.isEmpty()) result.files.push_back(PathFromQ(name));
    } else if (info.selection == ChooserSelection::Several) {
        for (const QString& name : QFileDialog::getOpenFileNames(parent_, title, folder, filters))
            result.files.push_back(PathFromQ(name));
    } else {
        const QString name = QFileDialog::getOpenFileName(parent_, title, folder, filters);
        if (!name.isEmpty()) result.files.push_back(PathFromQ(name));
    }
    // If the file cannot be read as an image, the size is invalid and sizeText stays empty; a 640
    // by 480 picture gives "640x480".
    if (mode == FileChooserMode::Picture && !result.files.empty()) {
        const QSize size = QImageReader(PathToQ(result.files.front())).size();
        if (size.isValid())
            result.sizeText = FromQ(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    }
    return result;
}

} // namespace qm::ui
