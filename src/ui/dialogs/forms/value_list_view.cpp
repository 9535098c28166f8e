/*
 * Shows a ValueList in a list widget and turns mouse, key and button input into calls on that
 * list. ValueListWidget keeps no selection of its own; it turns clicks and keys into BoxClicked,
 * LabelClicked, SelectRequested and EditRequested signals. ValueListView runs each request on the
 * ValueList through Change, and Show rebuilds the items, the highlighted row and the button states
 * from the list. Label editing uses the widget's in-place editor, and itemChanged carries the new
 * text back into the list through LabelEdited.
 */
#include "dialogs/forms/value_list_view.h"

#include "platform/qt_text.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolButton>

namespace qm::ui {

ValueListWidget::ValueListWidget(QWidget* parent) : QListWidget(parent) {
    // The selection is the core list's; the widget only shows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ValueListWidget::CommitEdit() {
    if (!Editing())
        return;
    // commitData writes the editor's text into the item, which fires itemChanged and so reaches
    // LabelEdited. closeEditor then removes the editor.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Asks the style where this row's check indicator is drawn. mousePressEvent uses it to tell a
// click on the box from a click on the label.
QRect ValueListWidget::BoxRect(int row) const {
    const QModelIndex index = model()->index(row, 0);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void ValueListWidget::mousePressEvent(QMouseEvent* event) {
    // A click anywhere first finishes an open edit. Clicks with other buttons, or below the last
    // item, then do nothing more.
    CommitEdit();
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    // Only items that carry a check state have a box, so on unchecked-style lists every click
    // counts as a label click.
    const bool onBox = item(index.row())->data(Qt::CheckStateRole).isValid() &&
                       BoxRect(index.row()).contains(event->position().toPoint());
    if (onBox)
        Q_EMIT BoxClicked(index.row());
    else
        Q_EMIT LabelClicked(index.row());
}

// A double click is two clicks for the box and the selection alike; the
// second press arrives here instead of in mousePressEvent.
void ValueListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ValueListWidget::keyPressEvent(QKeyEvent* event) {
    // The row comes from the widget's selection, which Show copies from the ValueList; -1 means
    // nothing is selected.
    const int row = selectedItems().isEmpty() ? -1 : this->row(selectedItems().first());
    switch (event->key()) {
    case Qt::Key_Space:
        if (row >= 0 && item(row)->data(Qt::CheckStateRole).isValid())
            Q_EMIT BoxClicked(row);
        return;
    case Qt::Key_Up:
        // With nothing selected, Up and Down both pick row 0. Otherwise they stop at the ends; for
        // example, with 4 items Down on row 3 gives min(4, 3) = 3.
        if (count() > 0)
            Q_EMIT SelectRequested(row < 0 ? 0 : std::max(row - 1, 0));
        return;
    case Qt::Key_Down:
        if (count() > 0)
            Q_EMIT SelectRequested(row < 0 ? 0 : std::min(row + 1, count() - 1));
        return;
    case Qt::Key_F2:
        Q_EMIT EditRequested();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

ValueListView::ValueListView(ValueList& values, bool checkable, QWidget* parent)
    : QWidget(parent), values_(values), checkable_(checkable) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    List = new ValueListWidget(this);
    List->setObjectName(QStringLiteral("ValueList"));
    EditBtn = new QPushButton(QStringLiteral("E&diter"), this);
    EditBtn->setObjectName(QStringLiteral("EditBtn"));
    DeleteBtn = new QPushButton(QStringLiteral("&Effacer"), this);
    DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
    UpBtn = new QToolButton(this);
    UpBtn->setObjectName(QStringLiteral("UpBtn"));
    UpBtn->setArrowType(Qt::UpArrow);
    UpBtn->setToolTip(QStringLiteral("Monter la valeur choisie"));
    DownBtn = new QToolButton(this);
    DownBtn->setObjectName(QStringLiteral("DownBtn"));
    DownBtn->setArrowType(Qt::DownArrow);
    DownBtn->setToolTip(QStringLiteral("Descendre la valeur choisie"));

    // The list spans five grid rows in column 0, and row 4 stretches so the buttons stay at the
    // top beside it.
    layout->addWidget(List, 0, 0, 5, 1);
    layout->addWidget(EditBtn, 0, 1, 1, 2);
    layout->addWidget(DeleteBtn, 1, 1, 1, 2);
    layout->addWidget(UpBtn, 2, 1, Qt::AlignRight);
    layout->addWidget(DownBtn, 2, 2, Qt::AlignLeft);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);

    connect(List, &ValueListWidget::BoxClicked, this,
            [this](int row) { Change([&] { values_.ToggleChecked(row); }); });
    connect(List, &ValueListWidget::LabelClicked, this,
            [this](int row) { Change([&] { values_.ClickLabel(row); }); });
    connect(List, &ValueListWidget::SelectRequested, this,
            [this](int row) { Change([&] { values_.Select(row); }); });
    connect(DeleteBtn, &QPushButton::clicked, this,
            [this] { Change([&] { values_.DeleteSelected(); }); });
    connect(UpBtn, &QToolButton::clicked, this, [this] { Change([&] { values_.MoveUp(); }); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { Change([&] { values_.MoveDown(); }); });
    connect(List, &ValueListWidget::EditRequested, this, [this] { EditBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { EditBtnClick(); });
    connect(List, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { LabelEdited(item); });
    Show();
}

void ValueListView::Show() {
    {
        // Signals are blocked while rebuilding, so creating items and setting check states does
        // not fire itemChanged into LabelEdited.
        const QSignalBlocker quiet(List);
        List->clear();
        for (const ValueEntry& entry : values_.Entries()) {
            auto* item = new QListWidgetItem(ToQ(entry.label), List);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            if (checkable_)
                item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
        }
        const int selected = values_.Selected();
        if (selected >= 0) {
            const QModelIndex index = List->model()->index(selected, 0);
            // The current index is moved without changing the selection, then the selection is
            // replaced, so the highlighted row and the key navigation start point agree.
            List->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            List->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
            List->scrollToItem(List->item(selected));
        }
    }
    EditBtn->setEnabled(values_.CanEdit());
    DeleteBtn->setEnabled(values_.CanEdit());
    UpBtn->setEnabled(values_.CanMoveUp());
    DownBtn->setEnabled(values_.CanMoveDown());
}

void ValueListView::EditBtnClick() {
    if (!values_.CanEdit())
        return;
    // Focus is set first so the in-place editor opens in the focused list.
    List->setFocus();
    List->editItem(List->item(values_.Selected()));
}

void ValueListView::LabelEdited(QListWidgetItem* item) {
    // Edits to any row other than the ValueList's selected one are ignored.
    if (List->row(item) != values_.Selected())
        return;
    values_.EditSelected(FromQ(item->text()));
    // An emptied label keeps the old one: show it again. The item stays,
    // as its editor is still closing.
    const QString kept = ToQ(values_.Entries()[static_cast<std::size_t>(values_.Selected())].label);
    if (item->text() != kept) {
        const QSignalBlocker quiet(List);
        item->setText(kept);
    }
}

} // namespace qm::ui
