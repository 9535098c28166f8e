/*
 * Builds the list dialog: three tab pages each with a bold title, a description and a row for
 * style samples (bullets on the first, numbers on the second, none on the third), then the start,
 * count and compact fields and a two-column item grid. The constructor fills every widget from the
 * model through `FillFields`, and `PageChanged` then adapts the title, the enabled fields, the
 * grid headers and the definition column to the page shown. On OK `AcceptFields` commits the grid,
 * normalizes the start and rebuilds `model_` from the widgets with `FieldsModel`; `Result()`
 * returns it. `Events` starts from the model's entries, is edited by the script dialog and is
 * copied into the result.
 */
#include "dialogs/lists/list_dialog.h"

#include "dialogs/lists/list_style_sample.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

namespace {

using Marker = ListStyleSample::Marker;

struct PageTexts {
    QString tab;
    QString title;
    QString description;
};

// Indexed by the `ListPage` value; the tabs are added in the same order and their index is read
// back as a `ListPage`, so the array, the enum and the tab order must agree.
const PageTexts& TextsOf(ListPage page) {
    static const PageTexts kPages[] = {
        {QStringLiteral("Avec puces"), QStringLiteral("Liste non ordonnée"),
         QStringLiteral("La liste non ordonnée est une liste d'items séparée par des puces.")},
        {QStringLiteral("Numéros"), QStringLiteral("Liste ordonnée"),
         QStringLiteral("La liste ordonnée est une liste d'items dans un ordre donné.")},
        {QStringLiteral("Hiérarchisation"), QStringLiteral("Définition de liste"),
         QStringLiteral("La définition de liste est une liste de termes et de définitions.")},
    };
    return kPages[static_cast<int>(page)];
}

// A row of samples in an exclusive group whose ids are their positions.
QButtonGroup* SampleRow(QWidget* row, std::initializer_list<std::pair<Marker, QString>> samples) {
    // The group and layout belong to the row widget, so they live as long as the page.
    auto* group = new QButtonGroup(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    int id = 0;
    // Ids count from 0 in the listed order, and `FillFields` and `FieldsModel` treat them as
    // `BulletStyle` or `NumberStyle` values: here Square gets id 2.
    for (const auto& [marker, name] : samples)
        group->addButton(new ListStyleSample(marker, name, row), id++);
    for (QAbstractButton* sample : group->buttons())
        layout->addWidget(sample);
    // The stretch keeps the samples packed to the left.
    layout->addStretch(1);
    return group;
}

QTableWidgetItem* CellItem(QTableWidget* grid, int row, int column) {
    // Rows added by `setRowCount` have no items, so one is created to give `setText` a target.
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    return item;
}

} // namespace

TListeFrm::TListeFrm(Services services, const ListModel& model, QString programFolder,
                     QWidget* parent)
    : ElementDialog(TextsOf(model.page).title, "listes", true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)), model_(model) {
    setObjectName(QStringLiteral("TListeFrm"));
    OfferListEvents(Events);
    Events.entries = model_.events;

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // `NewPage` hands back each page's sample row through these; the definitions page gets one
    // too, but no group is built in it.
    QWidget* bulletRow = nullptr;
    QWidget* numberRow = nullptr;
    QWidget* noRow = nullptr;
    PageControl1->addTab(NewPage(TextsOf(ListPage::Bullets).title,
                                 TextsOf(ListPage::Bullets).description, bulletRow),
                         TextsOf(ListPage::Bullets).tab);
    PageControl1->addTab(NewPage(TextsOf(ListPage::Numbers).title,
                                 TextsOf(ListPage::Numbers).description, numberRow),
                         TextsOf(ListPage::Numbers).tab);
    PageControl1->addTab(NewPage(TextsOf(ListPage::Definitions).title,
                                 TextsOf(ListPage::Definitions).description, noRow),
                         TextsOf(ListPage::Definitions).tab);
    // Bullet ids: Disc 0, Circle 1, Square 2, Menu 3.
    BulletGroup = SampleRow(bulletRow, {{Marker::Disc, QStringLiteral("Disque plein")},
                                        {Marker::Circle, QStringLiteral("Cercle vide")},
                                        {Marker::Square, QStringLiteral("Carré")},
                                        {Marker::Menu, QStringLiteral("Menu")}});
    NumberGroup = SampleRow(numberRow, {{Marker::Numbers, QStringLiteral("1, 2, 3")},
                                        {Marker::LowerLetters, QStringLiteral("a, b, c")},
                                        {Marker::UpperLetters, QStringLiteral("A, B, C")},
                                        {Marker::LowerRoman, QStringLiteral("i, ii, iii")},
                                        {Marker::UpperRoman, QStringLiteral("I, II, III")}});
    Body()->addWidget(PageControl1);

    auto* fields = new QGridLayout;
    auto* startLabel = new QLabel(QStringLiteral("À &partir de:"), this);
    // Long enough for any number a re-read START may hold.
    StartEdit = new SpinTextBox(kListStartMinimum, kListStartMaximum, 11, this);
    StartEdit->setObjectName(QStringLiteral("StartEdit"));
    startLabel->setBuddy(StartEdit);
    fields->addWidget(startLabel, 0, 0);
    fields->addWidget(StartEdit, 0, 1);
    auto* countLabel = new QLabel(QStringLiteral("&Élément(s):"), this);
    ItemsSpin = new QSpinBox(this);
    ItemsSpin->setObjectName(QStringLiteral("ItemsSpin"));
    // A re-read list longer than the box's usual limit keeps all its items.
    ItemsSpin->setRange(kListItemsMinimum,
                        std::max(kListItemsMaximum, static_cast<int>(model_.items.size())));
    countLabel->setBuddy(ItemsSpin);
    fields->addWidget(countLabel, 0, 2);
    fields->addWidget(ItemsSpin, 0, 3);
    fields->setColumnStretch(4, 1);
    CompactCheck = new QCheckBox(QStringLiteral("&Interprétation compacte"), this);
    CompactCheck->setObjectName(QStringLiteral("CompactCheck"));
    fields->addWidget(CompactCheck, 0, 5);
    Body()->addLayout(fields);

    auto* gridLabel = new QLabel(QStringLiteral("&Contenu de la liste:"), this);
    Body()->addWidget(gridLabel);
    ItemsGrid = new QTableWidget(0, 2, this);
    ItemsGrid->setObjectName(QStringLiteral("ItemsGrid"));
    ItemsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tall enough for six rows before it scrolls.
    ItemsGrid->setMinimumHeight(ItemsGrid->verticalHeader()->defaultSectionSize() * 6);
    gridLabel->setBuddy(ItemsGrid);
    Body()->addWidget(ItemsGrid, 1);

    // Filled before the signals are connected, so setting the tab and the count here runs no
    // handler; `FillFields` calls `PageChanged` itself.
    FillFields();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    connect(ItemsSpin, &QSpinBox::valueChanged, this,
            [this](int count) { ItemCountChanged(count); });
    // The start is normalized each time its editing ends, not only on OK.
    connect(StartEdit, &SpinTextBox::editingFinished, this,
            [this] { StartEdit->SetText(ToQ(NormalizeListStart(FromQ(StartEdit->Text())))); });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    resize(sizeHint().width() + 60, sizeHint().height());
    ItemsGrid->setFocus();
}

QWidget* TListeFrm::NewPage(const QString& title, const QString& description, QWidget*& samples) {
    auto* page = new QWidget(PageControl1);
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(title, page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* text = new QLabel(description, page);
    text->setWordWrap(true);
    layout->addWidget(text);
    samples = new QWidget(page);
    layout->addWidget(samples);
    layout->addStretch(1);
    return page;
}

void TListeFrm::FillFields() {
    // Both groups get their style even though only one page shows, so switching pages keeps each
    // style.
    PageControl1->setCurrentIndex(static_cast<int>(model_.page));
    BulletGroup->button(static_cast<int>(model_.bullet))->setChecked(true);
    NumberGroup->button(static_cast<int>(model_.number))->setChecked(true);
    StartEdit->SetText(ToQ(model_.start));
    CompactCheck->setChecked(model_.compact);
    const int rows = static_cast<int>(model_.items.size());
    ItemsGrid->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const ListItem& item = model_.items[static_cast<std::size_t>(row)];
        CellItem(ItemsGrid, row, 0)->setText(ToQ(item.text));
        CellItem(ItemsGrid, row, 1)->setText(ToQ(item.definition));
    }
    {
        // Blocked so that setting the count does not resize the grid through `ItemCountChanged`,
        // which the grid rows already match.
        const QSignalBlocker quiet(ItemsSpin);
        ItemsSpin->setValue(rows);
    }
    PageChanged();
}

void TListeFrm::PageChanged() {
    // The tab index is the page, by the order `TextsOf` relies on.
    const auto page = static_cast<ListPage>(PageControl1->currentIndex());
    setWindowTitle(TextsOf(page).title);
    StartEdit->setEnabled(StartEnabled(page));
    CompactCheck->setEnabled(CompactEnabled(page));
    const bool definitions = page == ListPage::Definitions;
    ItemsGrid->setHorizontalHeaderLabels(
        {definitions ? QStringLiteral("Terme") : QStringLiteral("Élément"),
         QStringLiteral("Définition")});
    // The definitions stay in their hidden column while another page shows.
    ItemsGrid->setColumnHidden(1, !definitions);
}

void TListeFrm::ItemCountChanged(int count) {
    // The grid never drops below the minimum row count; shrinking removes the rows past `count`,
    // and their text is lost.
    ItemsGrid->setRowCount(std::max(count, kListItemsMinimum));
}

// Rebuilds a model from the widgets alone, without changing `model_`.
ListModel TListeFrm::FieldsModel() const {
    ListModel m;
    m.page = static_cast<ListPage>(PageControl1->currentIndex());
    m.bullet = static_cast<BulletStyle>(BulletGroup->checkedId());
    m.number = static_cast<NumberStyle>(NumberGroup->checkedId());
    m.start = NormalizeListStart(FromQ(StartEdit->Text()));
    m.compact = CompactCheck->isChecked();
    SetItemCount(m, ItemsGrid->rowCount());
    const bool definitions = m.page == ListPage::Definitions;
    // The loop indexes `m.items` by grid row, so it relies on `SetItemCount` having sized it to
    // the row count.
    for (int row = 0; row < ItemsGrid->rowCount(); ++row) {
        ListItem& item = m.items[static_cast<std::size_t>(row)];
        const QTableWidgetItem* text = ItemsGrid->item(row, 0);
        const QTableWidgetItem* definition = ItemsGrid->item(row, 1);
        // A cell never typed in has no item and gives an empty text.
        item.text = text ? FromQ(text->text()) : std::string();
        // On the other pages the hidden definition column is not read.
        if (definitions && definition)
            item.definition = FromQ(definition->text());
    }
    m.events = Events.entries;
    // Attributes the dialog does not show come from the model it started with.
    m.otherAttributes = model_.otherAttributes;
    return m;
}

void TListeFrm::ScriptBtnClick() {
    // The event dialog edits `Events` in place; its entries reach the result only when OK runs
    // `FieldsModel`.
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

bool TListeFrm::AcceptFields() {
    // Leaving the current cell commits a cell still being typed in.
    ItemsGrid->setCurrentIndex(QModelIndex());
    // The field shows the normalized start too, matching what `FieldsModel` stores.
    StartEdit->SetText(ToQ(NormalizeListStart(FromQ(StartEdit->Text()))));
    model_ = FieldsModel();
    // Always accepts: no field here can refuse OK.
    return true;
}

} // namespace qm::ui
