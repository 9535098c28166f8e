/*
 * Draws the 16×16 custom-button icons with QPainter instead of loading pictures. A text block gets
 * a page with blue lines, another text block a page with red lines, and a start/end pair two green
 * angle brackets. Each call paints a fresh pixmap.
 */
#include "palette/custom_button_icons.h"

#include <QPainter>
#include <QPixmap>

namespace qm::ui {

namespace {

QPixmap PagePicture(const QColor& ink) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 11, 13);
    painter.setPen(QPen(ink, 1));
    // y takes the values 4, 6, 8 and 10, giving four lines of "text" inside the page frame.
    for (int y = 4; y <= 11; y += 2)
        painter.drawLine(4, y, 11, y);
    return picture;
}

QPixmap BracketsPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 110, 0), 2));
    // The two polylines open outwards, forming "<" on the left and ">" on the right.
    painter.drawPolyline(QPolygon({{6, 3}, {1, 8}, {6, 13}}));
    painter.drawPolyline(QPolygon({{10, 3}, {15, 8}, {10, 13}}));
    return picture;
}

} // namespace

QIcon CustomButtonIcon(CustomButtonKind kind) {
    switch (kind) {
    case CustomButtonKind::OtherTextBlock:
        return QIcon(PagePicture(QColor(200, 0, 0)));
    case CustomButtonKind::StartEndPair:
        return QIcon(BracketsPicture());
    case CustomButtonKind::TextBlock:
        // TextBlock falls through to the shared return, which also serves any value the switch
        // does not list.
        break;
    }
    return QIcon(PagePicture(QColor(0, 0, 180)));
}

} // namespace qm::ui
