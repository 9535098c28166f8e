/*
 * A dialog that edits a PaletteArrangement in place. A combo picks one of kArrangedTabs tabs. The
 * left list shows that tab's entries and the right list the available ones, with buttons to add,
 * remove, move and reset. Each action changes the arrangement first, then FillLists rebuilds both
 * lists from it and chooses the selected rows, and UpdateButtons enables what the selection
 * allows. Because changes apply at once, Close only accepts and there is no undo. Help opens a
 * viewer built on first use.
 */
#include "palette/customize_dialog.h"

#include "app/help_topics.h"
#include "help/help_viewer.h"
#include "palette/palette_icons.h"
#include "platform/qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Each item keeps its index into DefaultPaletteTable, so actions read the entry from the item, not
// from its row.
constexpr int kEntryRole = Qt::UserRole;

QListWidget* EntryList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setIconSize(QSize(24, 24));
    list->setMinimumSize(230, 300);
    return list;
}

// The wanted row is clamped to the last one. For example, removing row 3 of 4 leaves 3 items and
// selects row 2. An empty list gives -1, which leaves nothing selected and so disables the
// matching buttons.
void Fill(QListWidget* list, const std::vector<std::size_t>& entries, int selected) {
    list->clear();
    for (std::size_t entry : entries) {
        // Every index in entries must be a valid position in DefaultPaletteTable.
        const PaletteEntry& shown = DefaultPaletteTable()[entry];
        auto* item = new QListWidgetItem(PaletteIcon(shown.key), ToQ(shown.caption), list);
        // Stored as qulonglong so a size_t index fits in the QVariant.
        item->setData(kEntryRole, static_cast<qulonglong>(entry));
    }
    if (selected >= list->count())
        selected = list->count() - 1;
    list->setCurrentRow(selected);
}

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

TFrmCustomize::TFrmCustomize(PaletteArrangement& arrangement, QString programFolder,
                             QWidget* parent)
    : QDialog(parent), arrangement_(arrangement), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TFrmCustomize"));
    setWindowTitle(QStringLiteral("Configuration des onglets"));

    ComboTabs = new QComboBox(this);
    ComboTabs->setObjectName(QStringLiteral("ComboTabs"));
    for (std::size_t tab = 0; tab < kArrangedTabs; ++tab)
        ComboTabs->addItem(ToQ(std::string(ArrangementTabName(tab))));
    TreeView1 = EntryList("TreeView1", this);
    TreeButtons = EntryList("TreeButtons", this);
    BtnAdd = NamedButton("BtnAdd", QStringLiteral("<< &Ajouter"), this);
    BtnRemove = NamedButton("BtnRemove", QStringLiteral("&Retirer >>"), this);
    HautBtn = NamedButton("HautBtn", QStringLiteral("&Monter"), this);
    BasBtn = NamedButton("BasBtn", QStringLiteral("&Descendre"), this);
    HautBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BasBtn->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    Button4 = NamedButton("Button4", QStringLiteral("Reset"), this);
    Button1 = NamedButton("Button1", QStringLiteral("Help"), this);
    BtnClose = NamedButton("BtnClose", QStringLiteral("Close"), this);
    BtnClose->setDefault(true);

    auto* tabLabel = new QLabel(QStringLiteral("&Onglets:"), this);
    tabLabel->setBuddy(ComboTabs);
    auto* onTabLabel = new QLabel(QStringLiteral("Boutons sur l'onglet:"), this);
    onTabLabel->setBuddy(TreeView1);
    auto* availableLabel = new QLabel(QStringLiteral("Boutons disponibles:"), this);
    availableLabel->setBuddy(TreeButtons);

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(tabLabel);
    chooser->addWidget(ComboTabs, 1);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(BtnAdd);
    middle->addWidget(BtnRemove);
    middle->addSpacing(16);
    middle->addWidget(HautBtn);
    middle->addWidget(BasBtn);
    middle->addStretch(1);

    auto* lists = new QGridLayout;
    lists->addWidget(onTabLabel, 0, 0);
    lists->addWidget(availableLabel, 0, 2);
    lists->addWidget(TreeView1, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(TreeButtons, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto* closing = new QHBoxLayout;
    closing->addWidget(Button4);
    closing->addStretch(1);
    closing->addWidget(Button1);
    closing->addWidget(BtnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooser);
    layout->addLayout(lists, 1);
    layout->addLayout(closing);

    // Switching tabs rebuilds both lists and selects the first rows.
    connect(ComboTabs, &QComboBox::currentIndexChanged, this, [this] { FillLists(0, 0); });
    connect(TreeView1, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(TreeButtons, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    // A double-click on an available entry adds it, and one on a tab entry removes it, through the
    // same checks as the buttons.
    connect(TreeButtons, &QListWidget::itemDoubleClicked, this, [this] { BtnAddClick(); });
    connect(TreeView1, &QListWidget::itemDoubleClicked, this, [this] { BtnRemoveClick(); });
    connect(BtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
    connect(BtnRemove, &QPushButton::clicked, this, [this] { BtnRemoveClick(); });
    connect(HautBtn, &QPushButton::clicked, this, [this] { Move(true); });
    connect(BasBtn, &QPushButton::clicked, this, [this] { Move(false); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Close only accepts, since every change is already in the arrangement.
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    FillLists(0, 0);
}

std::size_t TFrmCustomize::Tab() const {
    // currentIndex is -1 while the combo has no selection; that case falls back to tab 0.
    return static_cast<std::size_t>(std::max(0, ComboTabs->currentIndex()));
}

void TFrmCustomize::FillLists(int tabRow, int availableRow) {
    Fill(TreeView1, arrangement_.TabEntries(Tab()), tabRow);
    Fill(TreeButtons, arrangement_.AvailableEntries(), availableRow);
    UpdateButtons();
}

void TFrmCustomize::UpdateButtons() {
    const int row = TreeView1->currentRow();
    // A full tab has no slot left: its last slot is the next tab's edge.
    const bool tabFull = arrangement_.ButtonCount(Tab()) >= kPaletteSlotsPerTab;
    BtnAdd->setEnabled(TreeButtons->currentRow() >= 0 && !tabFull);
    BtnRemove->setEnabled(row >= 0);
    // Moving up needs a row above, so from row 1 on. Moving down needs a row after the selected
    // one.
    HautBtn->setEnabled(row > 0);
    BasBtn->setEnabled(row >= 0 && row + 1 < TreeView1->count());
}

void TFrmCustomize::BtnAddClick() {
    const QListWidgetItem* item = TreeButtons->currentItem();
    // isEnabled is checked too, so a double-click on a full tab is refused just like the disabled
    // button.
    if (!item || !BtnAdd->isEnabled())
        return;
    const auto entry = static_cast<std::size_t>(item->data(kEntryRole).toULongLong());
    const int availableRow = TreeButtons->currentRow();
    // On success the new entry, last in the tab, is selected, and the available list keeps its row
    // (clamped if it shrank).
    if (arrangement_.Add(Tab(), entry))
        FillLists(static_cast<int>(arrangement_.TabEntries(Tab()).size()) - 1, availableRow);
}

void TFrmCustomize::BtnRemoveClick() {
    const int row = TreeView1->currentRow();
    // If Remove refuses, the lists are left as they are.
    if (row < 0 || !arrangement_.Remove(Tab(), static_cast<std::size_t>(row)))
        return;
    // The same row stays selected, now holding the next entry or, after clamping, the new last
    // one.
    FillLists(row, TreeButtons->currentRow() < 0 ? 0 : TreeButtons->currentRow());
}

void TFrmCustomize::Move(bool up) {
    const int row = TreeView1->currentRow();
    if (row < 0)
        return;
    const auto position = static_cast<std::size_t>(row);
    // The selection follows the moved entry; for example, row 2 moved up becomes row 1. The
    // available row is passed as it is, and -1 leaves nothing selected there.
    if (up ? arrangement_.MoveUp(Tab(), position) : arrangement_.MoveDown(Tab(), position))
        FillLists(up ? row - 1 : row + 1, TreeButtons->currentRow());
}

void TFrmCustomize::Button4Click() {
    // Reset throws away all edits of every tab, then both lists start at their first row.
    arrangement_.Reset();
    FillLists(0, 0);
}

void TFrmCustomize::Button1Click() {
    // The viewer is created once as a child of the dialog and reused by later clicks.
    if (!help_)
        help_ = new HelpViewer(programFolder_, this);
    help_->Show(ResolveHelpPage(DialogHelp("configuration-onglets"), PathFromQ(programFolder_)));
}

} // namespace qm::ui
