/*
 * Runs the file chooser dialog, whose mode decides its captions, file types, start folder, bank
 * button, how many files may be chosen and what OK and a double click do. The constructor builds
 * the widgets, then the context menu, then applies the mode. From then on the list folder, the
 * type box, the name box and the search text all flow into ApplyFilter, which refills the shared
 * FolderListModel through filter_. SelectionChanged then updates the status line, the name box,
 * the properties panel and the preview. OK packs the folder, name, type and selection into an
 * OkRequest and closes only when PressOk says so.
 */
#include "filechooser/file_man_frm.h"

#include "filechooser/chooser_paths.h"
#include "filechooser/chooser_preview.h"
#include "filechooser/chooser_preview_pane.h"
#include "filechooser/find_now.h"
#include "filechooser/folder_list_model.h"
#include "filechooser/shell_commands.h"
#include "filechooser/shell_operations.h"
#include "platform/clock.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

namespace {

// Builds an auto-raised tool button with one of the style's standard icons; a checkable one serves
// as an on/off switch for a panel.
QToolButton* ToolButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& hint,
                        bool checkable) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    return button;
}

// Builds a push button that never becomes the dialog's default button.
QPushButton* PushButton(QWidget* parent, const QString& text) {
    auto* button = new QPushButton(text, parent);
    // Enter belongs to the name box (Find now or OK as the mode says), so
    // no button may take it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// The start folder when the remembered one is gone: the other remembered
// one, else the process's current folder.
QString ExistingFolder(std::initializer_list<std::string> candidates) {
    for (const std::string& candidate : candidates)
        if (!candidate.empty() && QFileInfo(PathToQ(candidate)).isDir())
            return PathToQ(candidate);
    return QDir::currentPath();
}

// Both kinds carry a size that QImageReader can read from the file's header.
bool IsPictureKind(PreviewKind kind) {
    return kind == PreviewKind::Picture || kind == PreviewKind::GifPicture;
}

} // namespace

// The order matters: BuildListMenu inserts its buttons into the top row made by BuildWidgets, and
// ApplyMode calls SetViewStyle, which walks the menu that BuildListMenu made.
TFileManFrm::TFileManFrm(FileChooserMode mode, const ChooserFolders& folders, Prompt& prompt,
                         const Clock& clock, QWidget* parent)
    : QDialog(parent), mode_(mode), info_(ModeInfo(mode)), prompt_(prompt), clock_(clock),
      types_(FileTypesOf(mode)) {
    setObjectName(QStringLiteral("TFileManFrm"));
    setWindowTitle(ToQ(info_.title));
    BuildWidgets();
    BuildListMenu();
    ApplyMode(folders);
}

TFileManFrm::~TFileManFrm() = default;

// --- Building ---------------------------------------------------------------

void TFileManFrm::BuildWidgets() {
    // Top to bottom: the folder row, the splitter (tree, list views, side panel), the
    // name/type/search grid, and the status line. BuildListMenu finds the folder row as layout
    // item 0.
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* lookIn = new QLabel(QStringLiteral("Regarder &dans:"), this);
    FolderBox = new QComboBox(this);
    FolderBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lookIn->setBuddy(FolderBox);
    UpBtn =
        ToolButton(this, QStyle::SP_FileDialogToParent, QStringLiteral("Dossier parent"), false);
    FoldersBtn = ToolButton(this, QStyle::SP_DirIcon, QStringLiteral("Dossiers"), true);
    PreviewBtn =
        ToolButton(this, QStyle::SP_FileDialogContentsView, QStringLiteral("Aperçu"), true);
    PropertiesBtn =
        ToolButton(this, QStyle::SP_FileDialogInfoView, QStringLiteral("Propriétés"), true);
    BankBtn = ToolButton(this, QStyle::SP_DirHomeIcon, ToQ(BankButtonHint()), false);
    top->addWidget(lookIn);
    top->addWidget(FolderBox, 1);
    top->addWidget(UpBtn);
    top->addWidget(FoldersBtn);
    // The view-style buttons join here once their actions exist (BuildListMenu).
    top->addStretch(0);
    top->addWidget(PreviewBtn);
    top->addWidget(PropertiesBtn);
    top->addWidget(BankBtn);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    // The tree's model lists folders and drives only; setting an empty root path makes it watch
    // the whole file system.
    treeModel_ = new QFileSystemModel(this);
    treeModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    treeModel_->setRootPath(QString());
    FolderTree = new QTreeView(splitter);
    FolderTree->setModel(treeModel_);
    // Only the name column stays in the tree; size, type and date columns are hidden.
    for (int column = 1; column < treeModel_->columnCount(); ++column)
        FolderTree->hideColumn(column);
    FolderTree->setHeaderHidden(true);

    views_ = new QStackedWidget(splitter);
    model_ = new FolderListModel(this);
    // An in-place rename goes through RenameItem, which may prompt the user; nullopt leaves the
    // item's old name in place.
    model_->renamer = [this](const QString& path, const QString& name) -> std::optional<QString> {
        const std::optional<std::string> renamed = RenameItem(PathFromQ(path), PathFromQ(name), prompt_);
        if (!renamed)
            return std::nullopt;
        return PathToQ(*renamed);
    };
    FileList = new QListView(views_);
    FileList->setModel(model_);
    DetailsList = new QTreeView(views_);
    DetailsList->setModel(model_);
    // Both views share FileList's selection model, so a selection survives switching view styles.
    // SelectedPaths reads FileList's model for either view.
    DetailsList->setSelectionModel(FileList->selectionModel());
    DetailsList->setRootIsDecorated(false);
    DetailsList->setItemsExpandable(false);
    DetailsList->header()->setSectionResizeMode(FolderListModel::NameColumn, QHeaderView::Stretch);
    const auto selection = info_.selection == ChooserSelection::Several
                               ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection;
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(FileList),
                                    static_cast<QAbstractItemView*>(DetailsList)}) {
        view->setSelectionMode(selection);
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // Names are edited on F2 (and for a new folder) only: a double click
        // opens or chooses.
        view->setEditTriggers(QAbstractItemView::EditKeyPressed);
        // Through eventFilter, Shift+Delete and F2 are handled for both views.
        view->installEventFilter(this);
        views_->addWidget(view);
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { ItemActivated(index); });
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& pos) {
            listMenu_->exec(view->viewport()->mapToGlobal(pos));
        });
    }
    // In the tree, Shift+Delete works through eventFilter but F2 does not, and its context menu is
    // the same one the list uses.
    FolderTree->installEventFilter(this);
    FolderTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FolderTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        listMenu_->exec(FolderTree->viewport()->mapToGlobal(pos));
    });

    sidePanel_ = new QWidget(splitter);
    auto* side = new QVBoxLayout(sidePanel_);
    side->setContentsMargins(0, 0, 0, 0);
    Preview = new ChooserPreviewPane(sidePanel_);
    propertiesPanel_ = new QWidget(sidePanel_);
    auto* properties = new QVBoxLayout(propertiesPanel_);
    SizeLbl = new QLabel(propertiesPanel_);
    DateLbl = new QLabel(propertiesPanel_);
    DimensionLbl = new QLabel(propertiesPanel_);
    for (QLabel* label : {SizeLbl, DateLbl, DimensionLbl})
        properties->addWidget(label);
    properties->addStretch();
    side->addWidget(Preview, 1);
    side->addWidget(propertiesPanel_);
    // Stretch is shared 1:3:2 among the tree, the list views and the side panel as the window
    // grows.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    splitter->setStretchFactor(2, 2);
    // Room for the tree and the side panel even when they are shown later.
    splitter->setSizes({220, 560, 340});
    layout->addWidget(splitter, 1);

    auto* grid = new QGridLayout;
    NameBox = new QComboBox(this);
    NameBox->setEditable(true);
    NameBox->setInsertPolicy(QComboBox::NoInsert);
    TypeBox = new QComboBox(this);
    TextBox = new QLineEdit(this);
    DateBox = new QComboBox(this);
    for (int choice = 0; choice < kDateChoiceCount; ++choice)
        DateBox->addItem(ToQ(DateChoiceText(static_cast<DateChoice>(choice))));
    OkBtn = PushButton(this, QString());
    CancelBtn = PushButton(this, QStringLiteral("Annuler"));
    FindNowBtn = PushButton(this, QStringLiteral("Rec&hercher"));
    NewSearchBtn = PushButton(this, QStringLiteral("Nouvelle &rech."));
    NewSearchBtn->setObjectName(QStringLiteral("NewSearchBtn"));
    // Each label gets its buddy, so its & shortcut moves focus to that field.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("&Nom du fichier:"), NameBox), 0, 0);
    grid->addWidget(NameBox, 0, 1, 1, 3);
    grid->addWidget(OkBtn, 0, 4);
    grid->addWidget(label(QStringLiteral("&Type:"), TypeBox), 1, 0);
    grid->addWidget(TypeBox, 1, 1, 1, 3);
    grid->addWidget(CancelBtn, 1, 4);
    grid->addWidget(label(ToQ(SearchTextLabel()), TextBox), 2, 0);
    grid->addWidget(TextBox, 2, 1);
    grid->addWidget(label(ToQ(DateChoiceLabel()), DateBox), 2, 2);
    grid->addWidget(DateBox, 2, 3);
    grid->addWidget(FindNowBtn, 2, 4);
    grid->addWidget(NewSearchBtn, 3, 4);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    StatusLine = new QLabel(this);
    StatusLine->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(StatusLine);

    // cdUp fails at a root, so the Up button does nothing there.
    connect(UpBtn, &QToolButton::clicked, this, [this] {
        QDir dir(ListFolder());
        if (dir.cdUp())
            SetListFolder(dir.absolutePath());
    });
    // Each FolderBox item's data holds the absolute path; its text holds the native form shown to
    // the user.
    connect(FolderBox, &QComboBox::activated, this,
            [this](int index) { SetListFolder(FolderBox->itemData(index).toString()); });
    connect(FoldersBtn, &QToolButton::toggled, FolderTree, &QWidget::setVisible);
    // Shared by both side buttons. Hiding the preview clears it so no sound keeps playing.
    // SelectionChanged then refills whichever parts are now visible.
    auto sideVisibility = [this] {
        Preview->setVisible(PreviewBtn->isChecked());
        propertiesPanel_->setVisible(PropertiesBtn->isChecked());
        sidePanel_->setVisible(PreviewBtn->isChecked() || PropertiesBtn->isChecked());
        if (!PreviewBtn->isChecked())
            Preview->Clear();
        SelectionChanged();
    };
    connect(PreviewBtn, &QToolButton::toggled, this, sideVisibility);
    connect(PropertiesBtn, &QToolButton::toggled, this, sideVisibility);
    connect(BankBtn, &QToolButton::clicked, this, [this] { BankBtnClick(); });
    // The user picking a tree folder lists it. SetListFolder blocks this signal when it moves the
    // tree itself.
    connect(FolderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    SetListFolder(treeModel_->filePath(current));
            });
    connect(FileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionChanged(); });
    // Enter presses OK when the name box holds names filled from the selection or EnterInNameBox
    // judges the text an OK; otherwise it runs a search with the text.
    connect(NameBox->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (NameFromSelection() ||
            EnterInNameBox(mode_, FromQ(NameText())) == NameBoxEnter::Ok)
            OkBtnClick();
        else
            FindNowBtnClick();
    });
    connect(TextBox, &QLineEdit::returnPressed, this, [this] { FindNowBtnClick(); });
    connect(TypeBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { TypeBoxChange(index); });
    connect(DateBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { DateBoxChange(index); });
    connect(FindNowBtn, &QPushButton::clicked, this, [this] { FindNowBtnClick(); });
    connect(NewSearchBtn, &QPushButton::clicked, this, [this] { NewSearchBtnClick(); });
    connect(OkBtn, &QPushButton::clicked, this, [this] { OkBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A decoded picture gives its natural size, which may be shown even when the header read in
    // ShowProperties found none.
    connect(Preview, &ChooserPreviewPane::PictureDecoded, this, [this](int width, int height) {
        const PropertyLine line = DimensionLine(width, height);
        DimensionLbl->setText(ToQ(line.label + " " + line.value));
        DimensionLbl->show();
    });
}

// The view submenu must be the menu's first entry, because SetViewStyle reaches it as
// listMenu_->actions().front()->menu().
void TFileManFrm::BuildListMenu() {
    listMenu_ = new QMenu(this);
    QMenu* viewMenu = listMenu_->addMenu(QStringLiteral("&Voir"));
    auto* styles = new QActionGroup(this);
    struct Style {
        ViewStyle style;
        const char* text;
        QStyle::StandardPixmap icon;
    };
    const Style entries[] = {
        {ViewStyle::LargeIcons, "&Grandes icônes", QStyle::SP_FileDialogStart},
        {ViewStyle::SmallIcons, "P&etites icônes", QStyle::SP_FileDialogEnd},
        {ViewStyle::List, "&Liste", QStyle::SP_FileDialogListView},
        {ViewStyle::Details, "&Détails", QStyle::SP_FileDialogDetailedView},
    };
    // Item 0 of the dialog's layout is the folder row built first in BuildWidgets.
    auto* top = static_cast<QBoxLayout*>(layout()->itemAt(0)->layout());
    // The four style buttons go right after FoldersBtn, in menu order, ahead of the stretch.
    int insertAt = top->indexOf(FoldersBtn) + 1;
    for (const Style& entry : entries) {
        QAction* action =
            viewMenu->addAction(style()->standardIcon(entry.icon), QString::fromUtf8(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.style == ViewStyle::List);
        // The action's data holds the ViewStyle as an int; SetViewStyle compares it to tick the
        // matching entry.
        action->setData(static_cast<int>(entry.style));
        styles->addAction(action);
        const ViewStyle viewStyle = entry.style;
        connect(action, &QAction::triggered, this, [this, viewStyle] { SetViewStyle(viewStyle); });
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        // The tooltip is the menu text without its shortcut marker: "&Liste" becomes "Liste".
        button->setToolTip(QString::fromUtf8(entry.text).remove(QLatin1Char('&')));
        top->insertWidget(insertAt++, button);
    }
    QAction* paste =
        listMenu_->addAction(QStringLiteral("Co&ller"), this, [this] { PasteClick(); });
    QMenu* newMenu = listMenu_->addMenu(QStringLiteral("&Nouveau"));
    newMenu->addAction(QStringLiteral("&Dossier"), this, [this] { NewFolderClick(); });
    listMenu_->addSeparator();
    listMenu_->addAction(QStringLiteral("&Propriétés"), this, [this] { PropertiesClick(); });
    // Paste is checked each time the menu opens, enabled only when the clipboard holds URLs.
    connect(listMenu_, &QMenu::aboutToShow, this, [paste] {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        paste->setEnabled(data && data->hasUrls());
    });
}

// Mode settings are applied with signals blocked, so nothing lists or previews before
// SetListFolder at the end fills the list for the first time.
void TFileManFrm::ApplyMode(const ChooserFolders& folders) {
    OkBtn->setText(ToQ(info_.okCaption));
    CancelBtn->setVisible(info_.cancelButton);
    {
        // Without the blocker, setting the first type would run TypeBoxChange, remember the name
        // and list a folder not yet chosen.
        const QSignalBlocker blocker(TypeBox);
        for (const FileType& type : types_)
            TypeBox->addItem(ToQ(type.description).trimmed());
        TypeBox->setCurrentIndex(InitialFileTypeIndex(mode_));
    }
    {
        const QSignalBlocker blocker(DateBox);
        DateBox->setCurrentIndex(static_cast<int>(DateChoice::AnyTime));
    }
    // An empty bank folder hides the bank button, and BankBtnClick then does nothing.
    bankFolder_ = PathToQ(BankFolderOf(mode_, folders.iconBank, folders.soundBank));
    BankBtn->setVisible(!bankFolder_.isEmpty());
    if (info_.bank == ChooserBank::Sounds)
        BankBtn->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    FoldersBtn->setChecked(info_.folderTreeShown);
    FolderTree->setVisible(info_.folderTreeShown);
    {
        // Blocked so sideVisibility does not run SelectionChanged now; the panels are shown or
        // hidden directly below.
        const QSignalBlocker previewBlocker(PreviewBtn);
        const QSignalBlocker propertiesBlocker(PropertiesBtn);
        PreviewBtn->setChecked(info_.previewOn);
        PropertiesBtn->setChecked(info_.propertiesOn);
    }
    Preview->setVisible(info_.previewOn);
    propertiesPanel_->setVisible(info_.propertiesOn);
    sidePanel_->setVisible(info_.previewOn || info_.propertiesOn);
    SetViewStyle(ViewStyle::List);

    // The opening size comes from the primary screen's free area; without a screen Qt's default
    // size stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const auto size = OpeningWindowSize(area.width(), area.height());
        resize(size[0], size[1]);
    }
    const std::string& start = StartFolderOf(mode_, folders.lastDocument, folders.lastPicture);
    // The mode's start folder is tried first, then the two remembered folders.
    SetListFolder(ExistingFolder({start, folders.lastDocument, folders.lastPicture}));
    NameBox->setFocus();
}

// --- The list ------------------------------------------------------------------

QString TFileManFrm::ListFolder() const {
    return model_->Folder();
}

// Empty paths and paths that are not folders are ignored, so the list keeps its current folder.
void TFileManFrm::SetListFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return;
    // Paths are made absolute and cleaned so "/a/b/../c" and "/a/c" count as the same folder.
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    // A sound or picture of the folder left behind is no longer shown.
    if (path != model_->Folder())
        Preview->Clear();
    ApplyFilter(path);
    UpdateFolderBox();
    const QModelIndex treeIndex = treeModel_->index(path);
    // The tree follows the list, with its selection signals blocked so moving it does not call
    // SetListFolder again.
    if (treeIndex.isValid() && FolderTree->currentIndex() != treeIndex) {
        const QSignalBlocker blocker(FolderTree->selectionModel());
        FolderTree->setCurrentIndex(treeIndex);
        FolderTree->scrollTo(treeIndex);
    }
}

// The filtering_ flag stops a nested refill and makes SelectionChanged return early while the
// model is being filled; one SelectionChanged runs at the end.
void TFileManFrm::ApplyFilter(const QString& folder) {
    if (filtering_)
        return;
    filtering_ = true;
    StatusLine->setText(ToQ(ListingStatusText()));
    StatusLine->repaint(); // reading many files for a text takes a while
    // A current index of -1 (no type chosen) is clamped to the first type; an index past the end
    // becomes the last.
    const int type = std::clamp(TypeBox->currentIndex(), 0, static_cast<int>(types_.size()) - 1);
    // Names written in from the selection are not a pattern: otherwise clicking a.txt would narrow
    // the list to a.txt alone.
    const QString typed = NameFromSelection() ? QString() : NameText();
    filter_.SetPatterns(BuildPatternList(mode_, FromQ(typed),
                                         types_[static_cast<std::size_t>(type)].patterns));
    filter_.SetSearchText(FromQ(TextBox->text()));
    // Called with no folder, the model's current folder is listed again.
    model_->Fill(folder.isEmpty() ? model_->Folder() : folder, filter_);
    filtering_ = false;
    SelectionChanged();
}

// Paths come out in row order, whatever order the rows were selected in.
QStringList TFileManFrm::SelectedPaths() const {
    // The icon and list views select the name column alone, the detailed
    // view whole rows: each row counts once either way.
    std::vector<int> rows;
    // Example: a detailed view with four columns and row 3 selected gives four indexes on row 3,
    // which the sort and unique reduce to one path.
    for (const QModelIndex& index : FileList->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList paths;
    for (int row : rows)
        paths << model_->PathAt(row);
    return paths;
}

QStringList TFileManFrm::ListedPaths() const {
    QStringList paths;
    for (int row = 0; row < model_->rowCount(); ++row)
        paths << model_->PathAt(row);
    return paths;
}

// Ticks the menu entry for the style, then shows DetailsList for Details or sets up FileList for
// the other three.
void TFileManFrm::SetViewStyle(ViewStyle style) {
    for (QAction* action : listMenu_->actions().front()->menu()->actions())
        action->setChecked(action->data().toInt() == static_cast<int>(style));
    if (style == ViewStyle::Details) {
        views_->setCurrentWidget(DetailsList);
        return;
    }
    // Large icons: icon mode, 32-pixel icons on a 96×64 grid with wrapped names. Small icons:
    // left-to-right rows of 16-pixel icons. List: top-to-bottom columns that wrap.
    const bool large = style == ViewStyle::LargeIcons;
    FileList->setViewMode(large ? QListView::IconMode : QListView::ListMode);
    FileList->setFlow(style == ViewStyle::List ? QListView::TopToBottom : QListView::LeftToRight);
    FileList->setWrapping(true);
    FileList->setResizeMode(QListView::Adjust);
    FileList->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
    FileList->setGridSize(large ? QSize(96, 64) : QSize());
    FileList->setWordWrap(large);
    // The icon view would let items be moved about and dropped: the list
    // only hands its files out.
    FileList->setMovement(QListView::Static);
    FileList->setDragDropMode(QAbstractItemView::DragOnly);
    views_->setCurrentWidget(FileList);
}

QAbstractItemView* TFileManFrm::CurrentView() const {
    return static_cast<QAbstractItemView*>(views_->currentWidget());
}

// Skipped while ApplyFilter is filling the model, since rows and selection are then half-built.
void TFileManFrm::SelectionChanged() {
    if (filtering_)
        return;
    const QStringList selected = SelectedPaths();
    StatusLine->setText(ToQ(StatusLineText(model_->rowCount(), static_cast<int>(selected.size()))));
    const QString first = selected.isEmpty() ? QString() : selected.front();
    const bool isFile = !first.isEmpty() && QFileInfo(first).isFile();
    // A click on files writes their names in the name box, as in every file
    // dialog; the file manager's box stays the user's search.
    if (mode_ != FileChooserMode::FileManager) {
        QStringList names;
        for (const QString& path : selected)
            if (QFileInfo(path).isFile())
                names << QFileInfo(path).fileName();
        if (!names.isEmpty()) {
            // One file gives its bare name; several are quoted and joined, so a.txt and b.txt give
            // "a.txt" "b.txt". Folders in the selection are left out.
            filledName_ = names.size() == 1
                              ? names.front()
                              : QStringLiteral("\"%1\"").arg(names.join(QStringLiteral("\" \"")));
            SetNameText(filledName_);
        } else if (NameFromSelection()) {
            SetNameText(QString());
        }
    }
    // The properties panel takes the first selected item, folder or file, but the preview takes
    // files only.
    if (PropertiesBtn->isChecked())
        ShowProperties(first);
    if (PreviewBtn->isChecked())
        Preview->Show(isFile ? first : QString());
}

// An empty path clears all three lines. The date is the last modification in local time, worded by
// ModifiedLine against the clock.
void TFileManFrm::ShowProperties(const QString& path) {
    if (path.isEmpty()) {
        for (QLabel* label : {SizeLbl, DateLbl, DimensionLbl})
            label->clear();
        return;
    }
    const QFileInfo info(path);
    // A folder gets the size label with an empty value.
    const PropertyLine size =
        SizeLine(info.isFile() ? KilobyteText(static_cast<std::uintmax_t>(info.size())) : "");
    SizeLbl->setText(ToQ(size.label + " " + size.value));
    const QDate date = info.lastModified().toLocalTime().date();
    const PropertyLine modified =
        ModifiedLine(CalendarDate{date.year(), date.month(), date.day()}, clock_);
    DateLbl->setText(ToQ(modified.label + " " + modified.value));
    // The header of a picture gives its size without decoding it, so the
    // line is there even with the preview hidden.
    const QSize pixels = IsPictureKind(PreviewKindOf(PathFromQ(path))) && info.isFile()
                             ? QImageReader(path).size()
                             : QSize();
    // An invalid size (not a picture, a folder, or an unreadable header) hides the dimension line.
    DimensionLbl->setVisible(pixels.isValid());
    if (pixels.isValid()) {
        const PropertyLine line = DimensionLine(pixels.width(), pixels.height());
        DimensionLbl->setText(ToQ(line.label + " " + line.value));
    }
}

// A folder is entered whatever the mode; for a file DoubleClickOn picks the action from the mode
// and the path.
void TFileManFrm::ItemActivated(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QString path = model_->PathAt(index.row());
    if (model_->IsFolderAt(index.row())) {
        SetListFolder(path);
        return;
    }
    switch (DoubleClickOn(mode_, false, PathFromQ(path))) {
    case DoubleClickAction::PressOk:
        OkBtnClick();
        break;
    case DoubleClickAction::OpenInEditor:
        Q_EMIT OpenInEditorRequested({path});
        break;
    case DoubleClickAction::RunDefaultShellAction:
        // When no program opens the file, the user is told so and nothing else happens.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            prompt_.Message(NoProgramForFileMessage(PathFromQ(path)), MessageIcon::Information);
        break;
    case DoubleClickAction::EnterFolder:
        break;
    }
}

// Lists the list folder and each parent up to its root, nearest first: /a/b gives /a/b, /a and /.
void TFileManFrm::UpdateFolderBox() {
    // Signals are blocked while the box is cleared and refilled.
    const QSignalBlocker blocker(FolderBox);
    FolderBox->clear();
    QDir dir(ListFolder());
    do {
        FolderBox->addItem(style()->standardIcon(QStyle::SP_DirIcon),
                           QDir::toNativeSeparators(dir.absolutePath()), dir.absolutePath());
    } while (dir.cdUp());
    FolderBox->setCurrentIndex(0);
}

// --- The name box and the search ------------------------------------------------

void TFileManFrm::SetNameText(const QString& text) {
    NameBox->setEditText(text);
}

QString TFileManFrm::NameText() const {
    return NameBox->currentText();
}

// True only while the box still holds exactly the names written from the selection; any edit by
// the user makes it false.
bool TFileManFrm::NameFromSelection() const {
    return !filledName_.isEmpty() && NameText() == filledName_;
}

// A box item is added only when the history grew. The typed text is then written back, so the box
// keeps showing it.
void TFileManFrm::RememberNameText() {
    const std::string text = PathFromQ(NameText());
    const std::size_t before = history_.size();
    RememberInHistory(history_, text);
    if (history_.size() == before)
        return;
    const QString typed = NameText();
    NameBox->addItem(PathToQ(history_.back()));
    SetNameText(typed);
}

// FindNow works out a history entry, the text left in the box and maybe a new folder. The history
// entry goes in the box first, only so that RememberNameText stores it.
void TFileManFrm::FindNowBtnClick() {
    const LocalPathProbe probe;
    const FindNowResult found = FindNow(PathFromQ(NameText()), PathFromQ(ListFolder()), probe);
    SetNameText(PathToQ(found.historyEntry));
    RememberNameText();
    SetNameText(PathToQ(found.nameText));
    // A changed folder is listed by SetListFolder; otherwise the current folder is filtered again.
    if (found.folderChanged)
        SetListFolder(PathToQ(found.folder));
    else
        ApplyFilter();
}

// The date is reset with DateBox blocked, so DateBoxChange does not list once more before the
// final ApplyFilter.
void TFileManFrm::NewSearchBtnClick() {
    TextBox->clear();
    {
        const QSignalBlocker blocker(DateBox);
        DateBox->setCurrentIndex(static_cast<int>(DateChoice::AnyTime));
    }
    filter_.NewSearch();
    ApplyFilter();
}

// An index of -1 comes when the box is emptied and is ignored.
void TFileManFrm::TypeBoxChange(int index) {
    if (index < 0 || index >= static_cast<int>(types_.size()))
        return;
    // The name is remembered before ChangeFileType may rewrite it for the new type.
    RememberNameText();
    const FileTypeChange change =
        ChangeFileType(mode_, PathFromQ(NameText()),
                       types_[static_cast<std::size_t>(index)].patterns, filter_.Patterns());
    SetNameText(PathToQ(change.nameText));
    if (change.relist)
        ApplyFilter();
}

void TFileManFrm::DateBoxChange(int index) {
    if (index < 0 || index >= kDateChoiceCount)
        return;
    // The date filter is worked out from today's date given by the clock.
    filter_.SetDateChoice(static_cast<DateChoice>(index), clock_.Today());
    ApplyFilter();
}

void TFileManFrm::BankBtnClick() {
    if (bankFolder_.isEmpty())
        return;
    // The bank folder goes through Find now like a typed folder, so it is remembered and listed.
    SetNameText(bankFolder_);
    FindNowBtnClick();
}

// --- OK ---------------------------------------------------------------------------

void TFileManFrm::OkBtnClick() {
    // The request carries the mode, list folder, trimmed name text, type index and selected paths;
    // PressOk decides from them, prompting when needed.
    OkRequest request;
    request.mode = mode_;
    request.listFolder = PathFromQ(ListFolder());
    request.nameText = PathFromQ(NameText().trimmed());
    request.selectedTypeIndex = TypeBox->currentIndex();
    for (const QString& path : SelectedPaths())
        request.selectedPaths.push_back(PathFromQ(path));
    const LocalPathProbe probe;
    OkResult result = PressOk(request, probe, prompt_);
    // Any answer other than Close keeps the dialog open as it is.
    if (result.action != OkAction::Close)
        return;
    RememberNameText();
    result_ = std::move(result);
    // The process's current folder becomes the chosen folder before the dialog is accepted.
    QDir::setCurrent(PathToQ(result_.currentFolder));
    accept();
}

// accept and reject both end here, so the sound stops however the dialog closes.
void TFileManFrm::done(int result) {
    // No sound goes on playing once the window is gone.
    Preview->StopSound();
    QDialog::done(result);
}

// --- Shell operations -------------------------------------------------------------

QString TFileManFrm::TreeFolder() const {
    // With no folder current in the tree the path is empty, and the list folder is used.
    const QString path = treeModel_->filePath(FolderTree->currentIndex());
    return path.isEmpty() ? ListFolder() : path;
}

// The tree counts as the target only while shown and focused; otherwise commands act on the list.
bool TFileManFrm::TreeHasFocus() const {
    return FolderTree->isVisible() && FolderTree->hasFocus();
}

void TFileManFrm::NewFolderClick() {
    // The new folder goes into the tree's folder when the tree has focus, else into the listed
    // folder.
    const QString parent = TreeHasFocus() ? TreeFolder() : ListFolder();
    const std::optional<std::string> created = CreateNewFolder(PathFromQ(parent), prompt_);
    if (!created)
        return;
    ApplyFilter();
    // A row of -1 means the current filter does not list the new folder, so no edit starts.
    const int row = model_->RowOf(PathToQ(*created));
    if (row >= 0) {
        // The new folder waits for its name, as in every file manager.
        const QModelIndex index = model_->index(row, 0);
        CurrentView()->setCurrentIndex(index);
        CurrentView()->scrollTo(index);
        CurrentView()->setFocus();
        CurrentView()->edit(index);
    }
}

void TFileManFrm::RenameClick() {
    // In the detailed view the current index may be in any column; the edit is always opened on
    // the name column of its row.
    const QModelIndex current = CurrentView()->currentIndex();
    if (current.isValid())
        CurrentView()->edit(model_->index(current.row(), FolderListModel::NameColumn));
}

// The tree's folder when the tree has focus, else the selected items of the list.
void TFileManFrm::DeleteForGoodClick() {
    const QStringList chosen = TreeHasFocus() ? QStringList{TreeFolder()} : SelectedPaths();
    if (chosen.isEmpty())
        return;
    // The preview lets go of its file (a sound, a picture) before it goes.
    Preview->Clear();
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(PathFromQ(path));
    // With nothing deleted, SelectionChanged shows again the preview cleared above.
    if (DeleteForGood(paths, prompt_) == 0) {
        SelectionChanged();
        return;
    }
    // The list's own folder may have gone with the tree's selection.
    QDir folder(ListFolder());
    // Climbs to the nearest folder that still exists: a list in /a/b/c after /a/b is deleted moves
    // to /a.
    while (!folder.exists() && folder.cdUp()) {
    }
    if (folder.absolutePath() != ListFolder())
        SetListFolder(folder.absolutePath());
    else
        ApplyFilter();
}

void TFileManFrm::PasteClick() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasUrls())
        return;
    // The list is refilled only when at least one file was pasted.
    if (PasteFiles(data->urls(), ListFolder(), prompt_) > 0)
        ApplyFilter();
}

void TFileManFrm::PropertiesClick() {
    const QString folder = TreeHasFocus() ? TreeFolder() : ListFolder();
    prompt_.Message(FromQ(FolderPropertiesText(folder)), MessageIcon::Information);
}

// Shift+Delete deletes for good from the tree or a list; F2 renames in the lists only. Both keys
// are consumed, and every other event takes the usual route.
bool TFileManFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ShiftModifier)) {
            DeleteForGoodClick();
            return true;
        }
        if (key->key() == Qt::Key_F2 && watched != FolderTree) {
            RenameClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::ui
