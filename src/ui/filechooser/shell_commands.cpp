/*
 * Provides two file manager commands. Pasting copies each local clipboard address into a folder
 * recursively and reports every failure through the prompt. The properties command builds a
 * folder's text from the entries found directly in that folder.
 */
#include "filechooser/shell_commands.h"

#include "filechooser/chooser_result.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace qm::ui {

namespace fs = std::filesystem;

int PasteFiles(const QList<QUrl>& urls, const QString& folder, Prompt& prompt) {
    int copied = 0;
    for (const QUrl& url : urls) {
        // Addresses that are not local are skipped with no message and are not counted.
        if (!url.isLocalFile())
            continue;
        const QFileInfo source(url.toLocalFile());
        const QString target = QDir(folder).filePath(source.fileName());
        std::error_code error;
        // A folder pasted into itself would copy itself without end.
        const bool intoItself =
            source.isDir() && (QDir(folder).absolutePath() + QLatin1Char('/'))
                                  .startsWith(source.absoluteFilePath() + QLatin1Char('/'));
        // A source that has vanished, a target that already exists, and a paste into itself all
        // become file_exists, so all three give the same message.
        if (!source.exists() || QFileInfo::exists(target) || intoItself) {
            error = std::make_error_code(std::errc::file_exists);
        } else {
            // This overload of filesystem::copy reports failure through `error` instead of
            // throwing, so one bad item does not stop the rest.
            fs::copy(PathFromQ(source.absoluteFilePath()), PathFromQ(target),
                     fs::copy_options::recursive, error);
        }
        if (error) {
            prompt.Message("Impossible de coller " + FromQ(QDir::toNativeSeparators(target)),
                           MessageIcon::Error);
        } else {
            ++copied;
        }
    }
    return copied;
}

QString FolderPropertiesText(const QString& folder) {
    const QDir dir(folder);
    // Only the folder's direct entries are counted, hidden and system ones included. A sub-folder
    // counts as one folder and adds no bytes. Two sub-folders and three files of 1000 bytes give
    // "2 dossier(s), 3 fichier(s)" and the size line for 3000 bytes.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    int folders = 0;
    int files = 0;
    qint64 bytes = 0;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            ++folders;
        } else {
            ++files;
            bytes += entry.size();
        }
    }
    const PropertyLine size = SizeLine(KilobyteText(static_cast<std::uintmax_t>(bytes)));
    return QStringLiteral("%1\n%2 dossier(s), %3 fichier(s)\n%4")
        .arg(QDir::toNativeSeparators(dir.absolutePath()))
        .arg(folders)
        .arg(files)
        .arg(ToQ(size.label + " " + size.value));
}

} // namespace qm::ui
