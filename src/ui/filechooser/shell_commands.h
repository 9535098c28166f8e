#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace qm {
class Prompt;
}

namespace qm::ui {

// "Co&ller": copies the files and folders on the clipboard into `folder`.
// A name that is already there is not overwritten; each failure is
// reported. Returns how many items were copied.
int PasteFiles(const QList<QUrl>& urls, const QString& folder, Prompt& prompt);

// "&Propriétés" of a folder: its path, what it holds and the size of its
// files (not counting sub-folders' content).
QString FolderPropertiesText(const QString& folder);

} // namespace qm::ui
