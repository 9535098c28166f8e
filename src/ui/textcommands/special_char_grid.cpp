/*
 * Draws the special characters as a fixed grid of 19-pixel cells and turns the left button into
 * cell choices. Pressing or dragging highlights the cell under the cursor and shows a magnifier
 * above it. Releasing hides the magnifier and emits Released, and a double-click emits the cell's
 * index. An index maps through SpecialCharacters to the text shown and the entity inserted. The
 * magnifier is a frameless tool-tip window that lets the mouse pass through, and MagnifierPosition
 * keeps it on the screen.
 */
#include "textcommands/special_char_grid.h"

#include "app/whats_this.h"
#include "platform/qt_text.h"
#include "text/entities.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace qm::ui {

// A floating panel with a shadow showing one character large.
class Magnifier : public QWidget {
  public:
    // A tool-tip window floats over the grid. Mouse events pass through it, and showing it without
    // activation leaves the focus where it was.
    explicit Magnifier(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("Magnifier"));
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The window holds the face plus the shadow's offset: 38 + 4 = 42 pixels square.
        resize(kFace + kShadow, kFace + kShadow);
    }
    void ShowAbove(const QString& text, const QRect& cellOnScreen) {
        text_ = text;
        // The screen holding the cell's centre bounds the position, else the primary screen.
        // Without either, an invalid rect lets MagnifierPosition skip the bounds.
        const QScreen* screen = QGuiApplication::screenAt(cellOnScreen.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        move(MagnifierPosition(cellOnScreen, size(),
                               screen ? screen->availableGeometry() : QRect()));
        show();
        update();
    }
    const QString& Text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The shadow is painted first, 4 pixels down and right, so the face covers all of it but a
        // 4-pixel band at the right and bottom.
        painter.fillRect(QRect(kShadow, kShadow, kFace, kFace), QColor(0, 0, 0, 110));
        const QRect face(0, 0, kFace, kFace);
        painter.fillRect(face, palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
        // Shrunk by one so the right and bottom lines fall inside the 38-pixel face.
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        QFont big = font();
        // 38 * 3 / 5 = 22 pixels in integer arithmetic.
        big.setPixelSize(kFace * 3 / 5);
        painter.setFont(big);
        painter.drawText(face, Qt::AlignCenter, text_);
    }

  private:
    static constexpr int kFace = 38;
    static constexpr int kShadow = 4;
    QString text_;
};

QPoint MagnifierPosition(const QRect& cell, const QSize& size, const QRect& screen) {
    constexpr int kGap = 4;
    // Centred over the cell, 4 pixels above it. A cell at (100, 500) of 19×19 has centre x 109, so
    // the 42×42 magnifier goes to (109 - 21, 500 - 4 - 42) = (88, 454).
    QPoint place(cell.center().x() - size.width() / 2, cell.top() - kGap - size.height());
    if (!screen.isValid())
        return place;
    // With no room above, it flips below the cell's bottom edge with the same gap.
    if (place.y() < screen.top())
        place.setY(cell.bottom() + 1 + kGap);
    // QRect's right() and bottom() are one less than the far edge, hence the + 1 in both clamps.
    place.setX(std::clamp(place.x(), screen.left(), screen.right() + 1 - size.width()));
    place.setY(std::clamp(place.y(), screen.top(), screen.bottom() + 1 - size.height()));
    return place;
}

QString CellText(int index) {
    return ToQ(SpecialCharacters()[static_cast<std::size_t>(index)].shown);
}

std::string CellEntity(int index) {
    return std::string(SpecialCharacters()[static_cast<std::size_t>(index)].entity);
}

// Rows round up: 96 characters at 20 columns give (96 + 19) / 20 = 5 rows.
SpecialCharGrid::SpecialCharGrid(int columns, QWidget* parent)
    : QWidget(parent), columns_(columns), rows_((kSpecialCharacterCount + columns - 1) / columns),
      magnifier_(new Magnifier(this)) {
    setObjectName(QStringLiteral("SpecialCharGrid"));
    const WhatsThis help = MainWindowWhatsThis("SpecialCharGrid");
    setWhatsThis(ToQ(WhatsThisHtml(help.title, help.text)));
    // The size is fixed to the hint, so the scroll area scrolls instead of squeezing the cells.
    setFixedSize(sizeHint());
}

SpecialCharGrid::~SpecialCharGrid() = default;

QSize SpecialCharGrid::sizeHint() const {
    // The extra pixel holds the last right and bottom lines, since each cell's outline reaches one
    // pixel past its width and height.
    return {columns_ * kCellWidth + 1, rows_ * kCellHeight + 1};
}

int SpecialCharGrid::CellAt(const QPoint& point) const {
    // Negative points are rejected first: integer division truncates toward zero, which would map
    // x = -5 to column 0.
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / kCellWidth;
    const int row = point.y() / kCellHeight;
    const int index = row * columns_ + column;
    // Right of the last column, or in the unfilled tail of the last row, is outside. With 96
    // characters and 20 columns, row 4, column 17 gives 97, so -1.
    return column < columns_ && index < kSpecialCharacterCount ? index : -1;
}

QRect SpecialCharGrid::CellRect(int index) const {
    return {(index % columns_) * kCellWidth, (index / columns_) * kCellHeight, kCellWidth,
            kCellHeight};
}

void SpecialCharGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    for (int i = 0; i < kSpecialCharacterCount; ++i) {
        const QRect cell = CellRect(i);
        if (i == current_)
            painter.fillRect(cell, colours.color(QPalette::Highlight));
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawRect(cell);
        // The current cell's text uses the highlighted-text colour, so it stays readable on the
        // highlight.
        painter.setPen(colours.color(i == current_ ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(cell, Qt::AlignCenter, CellText(i));
    }
}

// The -1 from CellAt is ignored. A repaint happens only when the current cell changes, but every
// call moves the magnifier and emits CellChosen.
void SpecialCharGrid::Choose(int index) {
    if (index < 0)
        return;
    if (index != current_) {
        current_ = index;
        update();
    }
    const QRect cell = CellRect(index);
    // Mapped to global coordinates because the magnifier is a top-level window.
    magnifier_->ShowAbove(CellText(index), QRect(mapToGlobal(cell.topLeft()), cell.size()));
    Q_EMIT CellChosen(index);
}

void SpecialCharGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Choose(CellAt(event->position().toPoint()));
}

void SpecialCharGrid::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int index = CellAt(event->position().toPoint());
    // A drag chooses again only on entering another cell, so moving within one cell emits nothing.
    if (index >= 0 && index != current_)
        Choose(index);
}

void SpecialCharGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    magnifier_->hide();
    Q_EMIT Released();
}

void SpecialCharGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int index = CellAt(event->position().toPoint());
    if (index < 0)
        return;
    // The double-click sets the current cell without showing the magnifier.
    current_ = index;
    update();
    Q_EMIT CellDoubleClicked(index);
}

} // namespace qm::ui
