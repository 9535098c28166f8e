/*
 * Shows the project's files in a tool window and passes each user command on to ProjectCommands,
 * which holds the list and performs the actions. Refresh rebuilds the rows from commands_.Items()
 * in order, so a row's position is the item's index. SelectedIndexes turns the selection back into
 * those indexes for the master, remove and open commands. Rows dragged out go as local file
 * addresses, and files dropped in from elsewhere go to AddDroppedFiles. The window's geometry is
 * read from the shared ProjectManagerGeometry on each show and written back on each hide.
 */
#include "project/project_manager_window.h"

#include "platform/qt_text.h"
#include "settings/app_settings.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Item data role that holds a row's full path. Only rows of files found on disk carry it, so
// missing files are left out of drags.
constexpr int kFullPathRole = Qt::UserRole;

// The list of files, dragged as file addresses: dropped on the main window,
// its tabs or a document, the selected files open.
class ProjectFileTree : public QTreeWidget {
  public:
    using QTreeWidget::QTreeWidget;

  protected:
    // Only URI lists are offered, so a drag carries file addresses and nothing else.
    QStringList mimeTypes() const override { return {QStringLiteral("text/uri-list")}; }
    // Builds the drag data from the dragged rows' full paths and skips rows without one. When none
    // are left it returns null, and no drag starts.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        QList<QUrl> urls;
        for (const QTreeWidgetItem* item : items) {
            const QString path = item->data(0, kFullPathRole).toString();
            if (!path.isEmpty()) urls << QUrl::fromLocalFile(path);
        }
        if (urls.isEmpty()) return nullptr;
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    }
};

} // namespace

TGestionFrm::TGestionFrm(QWidget* parent, ProjectCommands& commands,
                         ProjectManagerGeometry& geometry)
    : QWidget(parent, Qt::Tool), commands_(commands), geometry_(geometry) {
    setObjectName(QStringLiteral("TGestionFrm"));
    setWindowTitle(ToQ("Gestionnaire de projet"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    SpeedButton1 = MakeCommand("SpeedButton1", "Fichier ma\xeetre", &TGestionFrm::MaitreClick);
    SpeedButton2 = MakeCommand("SpeedButton2", "Ajouter fichier(s) au projet", &TGestionFrm::AjouterClick);
    SpeedButton3 = MakeCommand("SpeedButton3", "Enlever fichier(s) du projet", &TGestionFrm::EnleverClick);
    SpeedButton4 = MakeCommand("SpeedButton4", "Ouvrir fichier(s)", &TGestionFrm::OuvrirClick);
    SpeedButton5 = MakeCommand("SpeedButton5", "Ouvrir tous les fichiers du projet",
                               &TGestionFrm::OuvrirtousClick);
    QStyle* s = style();
    SpeedButton1->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
    SpeedButton2->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton3->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    SpeedButton4->setIcon(s->standardIcon(QStyle::SP_DialogOpenButton));
    SpeedButton5->setIcon(s->standardIcon(QStyle::SP_DirOpenIcon));
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->addActions({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5});
    bar->addSeparator();
    CreateViewButtons(bar);
    layout->addWidget(bar);

    TreeView1 = new ProjectFileTree(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    // The four columns are name, folder, modification time and size; columns 1 to 3 show only in
    // the details view.
    TreeView1->setColumnCount(4);
    TreeView1->setHeaderLabels({ToQ("Nom"), ToQ("Chemin d'acc\xe8s"), ToQ("Modifi\xe9 le"),
                                ToQ("Taille")});
    TreeView1->setRootIsDecorated(false);
    TreeView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    TreeView1->header()->setSectionsClickable(true);
    TreeView1->setDragEnabled(true);
    TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
    layout->addWidget(TreeView1, 1);
    // The clicked column's index is cast to ProjectColumn, so that enum must follow the header's
    // order.
    connect(TreeView1->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { commands_.SortBy(static_cast<ProjectColumn>(column)); });
    // A double-click opens every selected file, not only the clicked row.
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { OuvrirClick(); });
    connect(TreeView1, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenuPopup(at); });

    NomProjetPnl = new QLabel(this);
    NomProjetPnl->setObjectName(QStringLiteral("NomProjetPnl"));
    NomProjetPnl->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(NomProjetPnl);

    PopupMenu = new QMenu(this);
    Maitre1 = PopupMenu->addAction(ToQ("&Marquer fichier comme ma\xeetre"), this, &TGestionFrm::MaitreClick);
    Ajouter1 = PopupMenu->addAction(ToQ("&Ajouter fichier(s) au projet"), this, &TGestionFrm::AjouterClick);
    Enlever1 = PopupMenu->addAction(ToQ("&Enlever fichier(s) du projet"), this, &TGestionFrm::EnleverClick);
    PopupMenu->addSeparator();
    Ouvrir1 = PopupMenu->addAction(ToQ("&Ouvrir fichier(s)"), this, &TGestionFrm::OuvrirClick);
    Ouvrirtouslesfichiers1 = PopupMenu->addAction(ToQ("Ouvrir &tous les fichiers du projet"), this,
                                                  &TGestionFrm::OuvrirtousClick);
    PopupMenu->addSeparator();
    Sauverprojet1 = PopupMenu->addAction(ToQ("&Sauvegarder projet"), this, [this] { commands_.Save(); });
    Sauvegarderprojetcomme1 =
        PopupMenu->addAction(ToQ("Sauvegarder projet &sous"), this, [this] { commands_.SaveAs(); });
    // The list is filled once here; later changes show only when Refresh is called again.
    Refresh();
}

// Makes an action owned by the window, whose tooltip repeats its caption and whose trigger calls
// the given member. The popup items call the same members.
QAction* TGestionFrm::MakeCommand(const char* name, const char* caption,
                                  void (TGestionFrm::*run)()) {
    auto* action = new QAction(ToQ(caption), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(ToQ(caption));
    connect(action, &QAction::triggered, this, run);
    return action;
}

// Each view button captures its settings by value: an icon size, and whether the detail columns
// and the header show. The large, small and list views differ only in icon size.
void TGestionFrm::CreateViewButtons(QToolBar* bar) {
    struct View {
        const char* name;
        const char* hint;
        QStyle::StandardPixmap icon;
        int iconSize;
        bool details;
    };
    const View views[] = {
        {"LargeBtn", "Grandes ic\xf4nes", QStyle::SP_FileDialogInfoView, 32, false},
        {"SmallBtn", "Petites ic\xf4nes", QStyle::SP_FileDialogListView, 16, false},
        {"ListBtn", "Liste", QStyle::SP_FileDialogContentsView, 16, false},
        {"DetailsBtn", "D\xe9tails", QStyle::SP_FileDialogDetailedView, 16, true},
    };
    for (const View& view : views) {
        QAction* action = bar->addAction(style()->standardIcon(view.icon), ToQ(view.hint));
        action->setObjectName(QString::fromLatin1(view.name));
        connect(action, &QAction::triggered, this, [this, view] {
            TreeView1->setIconSize(QSize(view.iconSize, view.iconSize));
            for (int column = 1; column < 4; ++column)
                TreeView1->setColumnHidden(column, !view.details);
            TreeView1->setHeaderHidden(!view.details);
        });
    }
}

// Clears all rows and builds them again from the commands' items, so row i is item i. Missing
// files show the absent text for the time, a warning icon, greyed text and no full path, so they
// cannot be dragged. Other files get the master icon or the plain one. Column widths are fitted to
// the contents afterwards, and the status line goes below the list.
void TGestionFrm::Refresh() {
    const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon masterIcon = style()->standardIcon(QStyle::SP_DialogYesButton);
    const QIcon missingIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    TreeView1->clear();
    for (const ProjectItem& item : commands_.Items()) {
        const QString time = item.missing ? ToQ("absent") : PathToQ(item.time);
        auto* row = new QTreeWidgetItem(TreeView1, {PathToQ(item.name), PathToQ(item.folder),
                                                    time, PathToQ(item.size)});
        // Missing is checked before master, so a master file that is not on disk shows the warning
        // icon.
        row->setIcon(0, item.missing ? missingIcon : item.master ? masterIcon : fileIcon);
        row->setTextAlignment(3, Qt::AlignRight);
        if (item.missing) {
            row->setToolTip(0, ToQ("Fichier introuvable sur ce disque"));
            for (int column = 0; column < 4; ++column)
                row->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
        } else {
            row->setData(0, kFullPathRole, PathToQ(item.FullPath()));
        }
    }
    for (int column = 0; column < 4; ++column) TreeView1->resizeColumnToContents(column);
    NomProjetPnl->setText(PathToQ(commands_.StatusLine()));
}

// Selects just the row at index. An out-of-range index leaves nothing selected, since topLevelItem
// then gives null.
void TGestionFrm::SelectItem(int index) {
    TreeView1->clearSelection();
    if (QTreeWidgetItem* item = TreeView1->topLevelItem(index)) {
        item->setSelected(true);
        TreeView1->setCurrentItem(item);
    }
}

// Indexes come in ascending row order, whatever order the rows were selected in.
std::vector<int> TGestionFrm::SelectedIndexes() const {
    std::vector<int> indexes;
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        if (TreeView1->topLevelItem(i)->isSelected()) indexes.push_back(i);
    return indexes;
}

// Marking a master needs exactly one selected row. Removing and opening need at least one, and
// opening all needs a non-empty list.
void TGestionFrm::PopupMenuPopup(const QPoint& at) {
    const std::size_t selected = SelectedIndexes().size();
    Maitre1->setEnabled(selected == 1);
    Enlever1->setEnabled(selected >= 1);
    Ouvrir1->setEnabled(selected >= 1);
    Ouvrirtouslesfichiers1->setEnabled(TreeView1->topLevelItemCount() > 0);
    // The point comes in viewport coordinates, so it is mapped through the viewport to place the
    // menu.
    PopupMenu->popup(TreeView1->viewport()->mapToGlobal(at));
}

void TGestionFrm::MaitreClick() { commands_.ToggleMaster(SelectedIndexes()); }
void TGestionFrm::AjouterClick() { commands_.AddFiles(); }
void TGestionFrm::EnleverClick() { commands_.RemoveItems(SelectedIndexes()); }
void TGestionFrm::OuvrirClick() { commands_.OpenItems(SelectedIndexes()); }
void TGestionFrm::OuvrirtousClick() { commands_.OpenAll(); }

// Each showing takes the stored geometry, which is held by reference and shared with the owner.
void TGestionFrm::showEvent(QShowEvent* event) {
    setGeometry(geometry_.left, geometry_.top, geometry_.width, geometry_.height);
    QWidget::showEvent(event);
}

// Each hide writes the geometry back, so the next show reopens in the same place and size.
void TGestionFrm::hideEvent(QHideEvent* event) {
    const QRect shown = geometry();
    geometry_.left = shown.x();
    geometry_.top = shown.y();
    geometry_.width = shown.width();
    geometry_.height = shown.height();
    QWidget::hideEvent(event);
}

// Insert adds files and Delete removes the selected rows; other keys go to the base class.
void TGestionFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Insert)
        AjouterClick();
    else if (event->key() == Qt::Key_Delete)
        EnleverClick();
    else
        QWidget::keyPressEvent(event);
}

// Only drags with URLs from outside the list are accepted.
void TGestionFrm::dragEnterEvent(QDragEnterEvent* event) {
    // Its own items dragged out and back are not added again.
    const bool ownItems = event->source() == TreeView1;
    if (event->mimeData()->hasUrls() && !ownItems) event->acceptProposedAction();
}

// URLs that are not local files are skipped, so AddDroppedFiles can receive an empty list.
void TGestionFrm::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(PathFromQ(url.toLocalFile()));
    commands_.AddDroppedFiles(paths);
    event->acceptProposedAction();
}

} // namespace qm::ui
