/*
 * Builds the special character window: a read-only box with the entity of the chosen grid cell, an
 * insert button, and a button that returns to the bar. A single click on a cell fills the box; a
 * double click fills it and inserts at once. Inserts reach the owner only through InsertRequested,
 * and the window is deleted when closed.
 */
#include "textcommands/charset_window.h"

#include "platform/qt_text.h"
#include "text/entities.h"
#include "textcommands/special_char_grid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {

TcharsetFrm::TcharsetFrm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      grid_(new SpecialCharGrid(kSpecialCharacterColumns)) {
    setObjectName(QStringLiteral("TcharsetFrm"));
    setWindowTitle(QStringLiteral("Caractères spéciaux"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the height can change.
    setFixedWidth(150);
    setMinimumHeight(120);
    setMaximumHeight(341);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    InsBtn = new QPushButton(QStringLiteral("Insérer"), this);
    InsBtn->setObjectName(QStringLiteral("InsBtn"));
    InsBtn->setToolTip(QStringLiteral("Insérer le caractère"));
    CaptionButton1 = new QToolButton(this);
    CaptionButton1->setObjectName(QStringLiteral("CaptionButton1"));
    CaptionButton1->setArrowType(Qt::UpArrow);
    CaptionButton1->setToolTip(QStringLiteral("Afficher la barre des caractères spéciaux"));
    layout->addWidget(Edit1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(InsBtn, 1);
    buttons->addWidget(CaptionButton1);
    layout->addLayout(buttons);

    auto* scroller = new QScrollArea(this);
    scroller->setWidget(grid_);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(scroller, 1);
    // Starts at the maximum height.
    resize(150, 341);

    connect(grid_, &SpecialCharGrid::CellChosen, this,
            [this](int index) { Edit1->setText(ToQ(CellEntity(index))); });
    connect(grid_, &SpecialCharGrid::CellDoubleClicked, this, [this](int index) {
        // The box is filled first so that InsBtnClick sees the new entity.
        Edit1->setText(ToQ(CellEntity(index)));
        InsBtnClick();
    });
    connect(InsBtn, &QPushButton::clicked, this, [this] { InsBtnClick(); });
    connect(CaptionButton1, &QToolButton::clicked, this, [this] {
        // The signal goes out before close(), since with WA_DeleteOnClose closing deletes the
        // window.
        Q_EMIT BackToBarRequested();
        close();
    });
}

void TcharsetFrm::InsBtnClick() {
    // An empty box, before any cell is chosen, sends nothing.
    if (Edit1->text().isEmpty())
        return;
    Q_EMIT InsertRequested(FromQ(Edit1->text()));
}

} // namespace qm::ui
