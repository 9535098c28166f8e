/*
 * Draws a checkable sample of a list style: a white framed box with three sample lines, each with
 * a marker and a grey bar for the item's text, and the style's name under them. Bullet and menu
 * markers are drawn shapes; number styles are text labels from `LineLabel`. The name is kept as
 * the tool tip and accessible name and painted from the tool tip, a checked sample gets a thicker
 * highlight frame, and a focused one a focus rectangle.
 */
#include "dialogs/lists/list_style_sample.h"

#include <QPainter>

#include <QStyleOptionFocusRect>
#include <algorithm>

namespace qm::ui {

namespace {

// `LineLabel` indexes its three-entry roman table by line, so more lines would need more entries.
constexpr int kLines = 3;

} // namespace

ListStyleSample::ListStyleSample(Marker marker, const QString& name, QWidget* parent)
    : QAbstractButton(parent), marker_(marker) {
    setCheckable(true);
    setToolTip(name);
    setAccessibleName(name);
    // Strong focus lets the sample be reached by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
}

QSize ListStyleSample::sizeHint() const {
    const QFontMetrics metrics(font());
    // The width fits the widest marker, "iii. ", plus 64 for the text bar, or the name plus 16,
    // whichever is larger.
    const int width = std::max(metrics.horizontalAdvance(QStringLiteral("iii. ")) + 64,
                               metrics.horizontalAdvance(toolTip()) + 16);
    // One row per line plus one for the name: with a font 16 px high, (3 + 1) × 20 + 12 = 92.
    return {width, (kLines + 1) * (metrics.height() + 4) + 12};
}

QString ListStyleSample::LineLabel(int line) const {
    static const char* const kRoman[] = {"i", "ii", "iii"};
    switch (marker_) {
    case Marker::Numbers:
        return QString::number(line + 1) + QLatin1Char('.');
    case Marker::LowerLetters:
        return QChar(u'a' + line) + QStringLiteral(".");
    case Marker::UpperLetters:
        return QChar(u'A' + line) + QStringLiteral(".");
    case Marker::LowerRoman:
        return QLatin1String(kRoman[line]) + QLatin1Char('.');
    case Marker::UpperRoman:
        return QString::fromLatin1(kRoman[line]).toUpper() + QLatin1Char('.');
    default:
        return {};
    }
}

void ListStyleSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    painter.fillRect(frame, Qt::white);
    painter.setPen(
        QPen(isChecked() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid),
             isChecked() ? 3 : 1));
    painter.drawRect(frame);

    const QFontMetrics metrics(font());
    // The lines above, the sample's name below them.
    const int lineHeight = (frame.height() - 8) / (kLines + 1);
    // Every marker is placed against the right edge of a column as wide as "iii. ", so the bars
    // line up.
    const int markerWidth = metrics.horizontalAdvance(QStringLiteral("iii. "));
    for (int line = 0; line < kLines; ++line) {
        const QRect row(frame.left() + 8, frame.top() + 4 + line * lineHeight, frame.width() - 16,
                        lineHeight);
        const int middle = row.center().y();
        // The bullet is half the font height, but never under 6 px.
        const int dot = std::max(6, metrics.height() / 2);
        const QRect bullet(row.left() + markerWidth - dot - 2, middle - dot / 2, dot, dot);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        switch (marker_) {
        case Marker::Disc:
            painter.setBrush(Qt::black);
            painter.drawEllipse(bullet);
            break;
        case Marker::Circle:
            painter.drawEllipse(bullet);
            break;
        case Marker::Square:
            painter.fillRect(bullet, Qt::black);
            break;
        case Marker::Menu: {
            // A menu: short entries side by side with a pointer.
            const QPoint tip(bullet.right(), middle);
            painter.setBrush(Qt::black);
            // A solid triangle from the bullet's left edge to a point at its right middle.
            painter.drawPolygon(QPolygon({bullet.topLeft(), bullet.bottomLeft(), tip}));
            break;
        }
        default:
            // Number styles are written as text, right-aligned against the bar.
            painter.drawText(QRect(row.left(), row.top(), markerWidth, row.height()),
                             Qt::AlignRight | Qt::AlignVCenter, LineLabel(line));
            break;
        }
        // The item's text as a grey bar, shorter on every other line.
        const int textLeft = row.left() + markerWidth + 4;
        const int textWidth = (row.right() - textLeft) * (line % 2 ? 3 : 4) / 4;
        // At least 4 px wide, so a narrow sample still shows a bar.
        painter.fillRect(QRect(textLeft, middle - 2, std::max(textWidth, 4), 4), Qt::gray);
    }
    painter.setPen(Qt::black);
    // The name goes in the fourth row, under the three lines.
    painter.drawText(
        QRect(frame.left(), frame.top() + 4 + kLines * lineHeight, frame.width(), lineHeight),
        Qt::AlignCenter, toolTip());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus rectangle sits just inside the frame.
        option.rect = rect().adjusted(4, 4, -5, -5);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

} // namespace qm::ui
