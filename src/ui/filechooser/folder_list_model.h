#pragma once

#include "filechooser/listing_filter.h"

#include <QAbstractTableModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qm::ui {

// The items of one folder that the listing filter accepts: folders first,
// then files, each by name. The folder is read at once (not in the
// background) so that the list always shows what the filter decided.
// Dragging items carries their file addresses, which the main window opens.
class FolderListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, ColumnCount };

    explicit FolderListModel(QObject* parent = nullptr);

    // Reads `folder` again and keeps the items `filter` accepts.
    void Fill(const QString& folder, const ListingFilter& filter);
    const QString& Folder() const { return folder_; }

    // Renames an item when its name is edited (F2, a new folder): gets the
    // item's path and the new name, gives the new path or nothing when the
    // renaming was refused.
    std::function<std::optional<QString>(const QString& path, const QString& name)> renamer;

    QString PathAt(int row) const;
    bool IsFolderAt(int row) const;
    const QFileInfo& InfoAt(int row) const { return items_[static_cast<std::size_t>(row)]; }
    // The row showing `path`, -1 when it is not listed.
    int RowOf(const QString& path) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

  private:
    QString folder_;
    std::vector<QFileInfo> items_;
    QFileIconProvider icons_;
};

// The item as the listing filter sees it: its name in the documents'
// encoding (so that a typed accented text matches) and its local time.
ListedItem ListedItemOf(const QFileInfo& info);

} // namespace qm::ui
