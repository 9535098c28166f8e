/*
 * Lists the entries of one folder as a four-column table for the chooser's list and details views.
 * Fill reads the folder at once inside a model reset. It turns each entry into a ListedItem so the
 * listing filter can judge it, and keeps the accepted QFileInfo values in items_, which every
 * other method reads by row. Editing a name goes through the renamer callback, whose returned path
 * replaces the row. Dragging rows yields their local file URLs.
 */
#include "filechooser/folder_list_model.h"

#include "filechooser/chooser_result.h"
#include "platform/qt_clock.h"
#include "platform/qt_text.h"

#include <QDateTime>
#include <QDir>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace qm::ui {

// The modification time is turned into local time and split into calendar date and clock parts, so
// the filter judges dates in local time rather than UTC.
ListedItem ListedItemOf(const QFileInfo& info) {
    ListedItem item;
    item.name = FromQ(info.fileName());
    item.path = PathFromQ(info.absoluteFilePath());
    item.isFolder = info.isDir();
    const QDateTime time = info.lastModified().toLocalTime();
    const QDate date = time.date();
    const QTime clock = time.time();
    item.lastWrite = LocalTimestampOf(CalendarDate{date.year(), date.month(), date.day()},
                                      clock.hour(), clock.minute(), clock.second(), clock.msec());
    return item;
}

FolderListModel::FolderListModel(QObject* parent) : QAbstractTableModel(parent) {}

// A full model reset, so attached views drop their current item and selection. The flags list
// folders first, then names without regard to case. Hidden entries are not requested, so they
// never reach the filter; System keeps special files and broken links.
void FolderListModel::Fill(const QString& folder, const ListingFilter& filter) {
    beginResetModel();
    folder_ = folder;
    items_.clear();
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                                   QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : entries) {
        if (filter.Accepts(ListedItemOf(info)))
            items_.push_back(info);
    }
    endResetModel();
}

// There is no bounds check: row must lie in 0..rowCount()-1, which an index from this model
// guarantees.
QString FolderListModel::PathAt(int row) const {
    return items_[static_cast<std::size_t>(row)].absoluteFilePath();
}

bool FolderListModel::IsFolderAt(int row) const {
    return items_[static_cast<std::size_t>(row)].isDir();
}

// Both sides are compared as absolute paths, so a path relative to the current directory still
// finds its row. The search is linear over the listed items.
int FolderListModel::RowOf(const QString& path) const {
    const QString wanted = QFileInfo(path).absoluteFilePath();
    const auto found = std::find_if(items_.begin(), items_.end(), [&](const QFileInfo& info) {
        return info.absoluteFilePath() == wanted;
    });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

// A flat table: only the invisible root has rows, so a tree view shows no expanders.
int FolderListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int FolderListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Invalid or out-of-range indexes give an empty value. The icon appears only in the name column,
// and the tooltip with the native path appears in every column. The edit role gives the bare file
// name, so a rename starts from the current name.
QVariant FolderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QFileInfo& info = InfoAt(index.row());
    if (role == Qt::DecorationRole && index.column() == NameColumn)
        return icons_.icon(info);
    if (role == Qt::ToolTipRole)
        return QDir::toNativeSeparators(info.absoluteFilePath());
    if (role == Qt::EditRole && index.column() == NameColumn)
        return info.fileName();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return info.fileName();
    case SizeColumn:
        // Folders show no size; files go through the same kilobyte text as the properties panel.
        return info.isDir() ? QString()
                            : ToQ(KilobyteText(static_cast<std::uintmax_t>(info.size())));
    case TypeColumn:
        return icons_.type(info);
    // For a file last written at 14:05, this gives the short local date followed by " 14:05".
    case ModifiedColumn: {
        // The properties panel's date form, with the time.
        const QDateTime time = info.lastModified().toLocalTime();
        const QDate date = time.date();
        return ToQ(QtClock().ShortDate(CalendarDate{date.year(), date.month(), date.day()})) +
               time.toString(QStringLiteral(" HH:mm"));
    }
    default:
        return {};
    }
}

QVariant FolderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return QStringLiteral("Nom");
    case SizeColumn:
        return QStringLiteral("Taille");
    case TypeColumn:
        return QStringLiteral("Type");
    case ModifiedColumn:
        return QStringLiteral("Modifié le");
    default:
        return {};
    }
}

Qt::ItemFlags FolderListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every column is draggable. Only the name column becomes editable, and only while a renamer
    // is set, so without one F2 cannot start an edit.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    return index.column() == NameColumn && renamer ? flags | Qt::ItemIsEditable : flags;
}

bool FolderListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Edits are refused unless they come from the name column with a renamer set.
    if (!index.isValid() || role != Qt::EditRole || index.column() != NameColumn || !renamer)
        return false;
    // The renamer does the work on disk. When it succeeds, only this row's QFileInfo is replaced.
    // The list is not refilled, so the item keeps its place even if its new name would sort
    // elsewhere or fail the filter.
    const std::optional<QString> renamed = renamer(PathAt(index.row()), value.toString());
    if (!renamed)
        return false;
    items_[static_cast<std::size_t>(index.row())] = QFileInfo(*renamed);
    // The whole row is signalled because the name, type and icon can all change with the new name.
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

QStringList FolderListModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FolderListModel::mimeData(const QModelIndexList& indexes) const {
    // One address per item, in list order, whatever column was grabbed.
    std::vector<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid())
            rows.push_back(index.row());
    // A row grabbed across several columns gives one index per column. Sorting and then unique
    // keep each row once: indexes on rows 3, 1 and 3 give rows 1 and 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QList<QUrl> urls;
    for (int row : rows)
        urls << QUrl::fromLocalFile(PathAt(row));
    // The new QMimeData is handed to Qt's drag handling, which takes ownership of it.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::DropActions FolderListModel::supportedDragActions() const {
    // Drags offer only copying, so a drop never moves a file out of the listed folder.
    return Qt::CopyAction;
}

} // namespace qm::ui
