/*
 * Wraps the grid of special characters in a horizontal scroll area of fixed height. The grid's
 * double-clicks are forwarded as the entity text to insert, and its mouse release as Done.
 */
#include "textcommands/special_char_bar.h"

#include "text/entities.h"
#include "textcommands/special_char_grid.h"

#include <QScrollBar>

namespace qm::ui {

SpecialCharBar::SpecialCharBar(QWidget* parent)
    : QScrollArea(parent), grid_(new SpecialCharGrid(kSpecialCharacterCount)) {
    setObjectName(QStringLiteral("SpecialCharBar"));
    setWidget(grid_);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height is the grid's plus the horizontal scroll bar's, so a visible scroll bar never
    // covers the cells.
    setFixedHeight(grid_->height() + horizontalScrollBar()->sizeHint().height());
    connect(grid_, &SpecialCharGrid::CellDoubleClicked, this,
            [this](int index) { Q_EMIT InsertRequested(CellEntity(index)); });
    connect(grid_, &SpecialCharGrid::Released, this, &SpecialCharBar::Done);
}

} // namespace qm::ui
