/*
 * Draws the table designer's sketch and maps points back to cells. The core decides the layout and
 * colours; this widget only scales them into its own frame and paints them. `CellRect` puts the
 * core's rectangle inside `Inner`, and both hit testing and painting use `CellRect`, so clicks and
 * tooltips land on exactly the cells that are drawn. The design and colour grid are held by
 * reference, so they must outlive the widget, and a repaint shows whatever they hold at that
 * moment.
 */
#include "dialogs/table/sketch_widget.h"

#include "platform/qt_text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace qm::ui {

namespace {

QColor ToColor(ColourValue c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

} // namespace

TableSketch::TableSketch(const TableDesign& design, const SketchColourGrid& colours,
                         QWidget* parent)
    : QWidget(parent), design_(design), colours_(colours) {
    setObjectName(QStringLiteral("Esquisse"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRect TableSketch::Inner() const {
    const int frame = SketchFrameWidth(design_.props);
    return rect().adjusted(frame, frame, -frame, -frame);
}

// The core's rectangle is relative to the inner area, so it is shifted by that area's top-left
// corner.
QRect TableSketch::CellRect(int column, int row) const {
    const QRect inner = Inner();
    const SketchRect r = CellSketchRect(design_, column, row, inner.width(), inner.height());
    return {inner.left() + r.left, inner.top() + r.top, r.width, r.height};
}

// Rows are scanned outer and columns inner, and only owner slots are tested, so the first owner
// containing the point wins.
bool TableSketch::CellAt(QPoint point, int& column, int& row) const {
    for (int r = 0; r < design_.rowCount; ++r)
        for (int c = 0; c < design_.columnCount; ++c)
            if (design_.Slot(c, r).IsOwner() && CellRect(c, r).contains(point)) {
                column = c;
                row = r;
                return true;
            }
    return false;
}

bool TableSketch::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        int column = 0;
        int row = 0;
        // Passing the cell's rectangle makes Qt hide the tooltip once the pointer leaves that
        // cell. Returning true keeps the base class from handling the event again.
        if (CellAt(help->pos(), column, row))
            QToolTip::showText(help->globalPos(), ToQ(CellHint(design_, column, row)).trimmed(),
                               this, CellRect(column, row));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void TableSketch::mousePressEvent(QMouseEvent* event) {
    int column = 0;
    int row = 0;
    // The press is still passed to the base class after the signal.
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), column, row))
        Q_EMIT CellClicked(column, row);
    QWidget::mousePressEvent(event);
}

void TableSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    const int frame = SketchFrameWidth(design_.props);
    painter.setPen(QPen(Qt::black, frame));
    // The pen is centred on the outline, so the rectangle is inset by half its width to keep the
    // stroke inside the widget. For example, frame 3 gives insets 1 on the left and top and 2 on
    // the right and bottom.
    painter.drawRect(rect().adjusted(frame / 2, frame / 2, -(frame + 1) / 2, -(frame + 1) / 2));
    for (int r = 0; r < design_.rowCount; ++r)
        for (int c = 0; c < design_.columnCount; ++c) {
            const TTableCell& cell = design_.Slot(c, r);
            if (!cell.IsOwner())
                continue;
            const QRect box = CellRect(c, r);
            if (box.isEmpty())
                continue;
            // The colour grid is indexed column first, then row.
            const CellSketchColours& colours = colours_[c][r];
            painter.fillRect(box, ToColor(cell.Selected ? kSketchSelected : colours.fill));
            painter.setPen(ToColor(colours.outline));
            // A one-pixel outline of a QRect is drawn one pixel past its right and bottom edges,
            // so the box is shrunk by one there.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
}

} // namespace qm::ui
