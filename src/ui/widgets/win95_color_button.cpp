/*
 * Implements a colour button with two gestures. A single mouse click opens a drop-down palette
 * after the double-click interval; a double click stops that timer and calls the chooser instead.
 * The palette is a QMenu holding a grid of swatch buttons: the fixed colours in rows of five, a
 * cell for a colour outside them, and "&Autres...". Every pick only emits ColourPicked.
 * NewColourButton connects that signal back to SetColour, so the buttons it builds show each pick.
 */
#include "widgets/win95_color_button.h"

#include <QApplication>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <utility>

namespace qm::ui {

namespace {

QColor ToColor(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QIcon Swatch(ColourValue colour, QSize size) {
    QPixmap pixmap(size);
    const bool none = colour == ColorNone;
    // ColorNone is painted white and then crossed by one diagonal from the bottom-left to the
    // top-right corner.
    pixmap.fill(none ? QColor(Qt::white) : ToColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The one-pixel frame ends at width-1 and height-1 so that it lies inside the pixmap.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (none)
        painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return QIcon(pixmap);
}

} // namespace

const std::array<ColourValue, 20>& PaletteColours() {
    static const std::array<ColourValue, 20> colours = {
        MakeColour(0xFF, 0xFF, 0xFF), MakeColour(0xFF, 0x00, 0x00), MakeColour(0x00, 0xFF, 0x00),
        MakeColour(0x00, 0x00, 0xFF), MakeColour(0xC0, 0xDC, 0xC0), MakeColour(0x00, 0x00, 0x00),
        MakeColour(0x80, 0x00, 0x00), MakeColour(0x00, 0x80, 0x00), MakeColour(0x00, 0x00, 0x80),
        MakeColour(0xA6, 0xCA, 0xF0), MakeColour(0xC0, 0xC0, 0xC0), MakeColour(0xFF, 0xFF, 0x00),
        MakeColour(0x00, 0xFF, 0xFF), MakeColour(0xFF, 0x00, 0xFF), MakeColour(0xFF, 0xFB, 0xF0),
        MakeColour(0x80, 0x80, 0x80), MakeColour(0x80, 0x80, 0x00), MakeColour(0x00, 0x80, 0x80),
        MakeColour(0x80, 0x00, 0x80), MakeColour(0xA0, 0xA0, 0xA4),
    };
    return colours;
}

TWin95ColorButton::TWin95ColorButton(ColourValue colour, Chooser chooser, QWidget* parent)
    : QPushButton(parent), colour_(colour), chooser_(std::move(chooser)) {
    setIconSize(QSize(36, 14));
    SetColour(colour);
    paletteDelay_ = new QTimer(this);
    paletteDelay_->setSingleShot(true);
    connect(paletteDelay_, &QTimer::timeout, this, [this] { ShowPalette(); });
    connect(this, &QPushButton::clicked, this, [this] { Clicked(); });
}

void TWin95ColorButton::mousePressEvent(QMouseEvent* event) {
    mouseClick_ = true;
    QPushButton::mousePressEvent(event);
}

void TWin95ColorButton::Clicked() {
    // std::exchange reads and resets the flag in one step, so a later keyboard click is seen as
    // not from the mouse.
    const bool mouse = std::exchange(mouseClick_, false);
    // The release ending a double click is no new click.
    if (sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval())
        return;
    // The keyboard's Space has no second click to wait for.
    if (!mouse) {
        ShowPalette();
        return;
    }
    // Single-shot wait: if a double click arrives first, mouseDoubleClickEvent stops this timer
    // and the palette never shows.
    paletteDelay_->start(QApplication::doubleClickInterval());
}

void TWin95ColorButton::SetColour(ColourValue colour) {
    colour_ = colour;
    setIcon(Swatch(colour, iconSize()));
}

void TWin95ColorButton::OpenChooser() {
    if (!chooser_)
        return;
    // A button showing no colour offers white to the chooser. An empty optional from the chooser
    // emits nothing.
    if (const std::optional<ColourValue> chosen =
            chooser_(colour_ == ColorNone ? MakeColour(0xFF, 0xFF, 0xFF) : colour_))
        Q_EMIT ColourPicked(*chosen);
}

void TWin95ColorButton::mouseDoubleClickEvent(QMouseEvent* event) {
    (void)event;
    paletteDelay_->stop();
    // Starts the interval during which Clicked ignores the clicked() that the double click's
    // release still sends.
    sinceDoubleClick_.start();
    OpenChooser();
}

void TWin95ColorButton::ShowPalette() {
    QMenu menu(this);
    auto* grid = new QWidget(&menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    // A cell picks its colour; the current colour's cell stands marked.
    const auto addCell = [this, grid, &menu](ColourValue colour) {
        auto* cell = new QToolButton(grid);
        cell->setIcon(Swatch(colour, QSize(16, 16)));
        // With autoRaise off, the current colour's cell keeps its raised frame, which marks it.
        cell->setAutoRaise(colour != colour_);
        // The menu lives on the stack until exec returns, so capturing it by reference holds for
        // as long as its cells can be clicked.
        connect(cell, &QToolButton::clicked, &menu, [this, colour, &menu] {
            menu.close();
            Q_EMIT ColourPicked(colour);
        });
        return cell;
    };
    const auto& palette = PaletteColours();
    for (std::size_t index = 0; index < palette.size(); ++index)
        layout->addWidget(addCell(palette[index]), int(index) / 5, int(index) % 5);
    // A colour chosen through "&Autres..." stands beside it as the custom one.
    const bool custom =
        colour_ != ColorNone && std::find(palette.begin(), palette.end(), colour_) == palette.end();
    if (custom) {
        QToolButton* cell = addCell(colour_);
        cell->setObjectName(QStringLiteral("CouleurPersonnalisee"));
        cell->setToolTip(QString::fromStdString(ColorToHtml(colour_)));
        layout->addWidget(cell, 4, 0);
    }
    auto* other = new QPushButton(QStringLiteral("&Autres..."), grid);
    connect(other, &QPushButton::clicked, &menu, [this, &menu] {
        menu.close();
        OpenChooser();
    });
    // Row 4 holds "&Autres..." across all five columns, or across the last four when the custom
    // cell takes column 0.
    layout->addWidget(other, 4, custom ? 1 : 0, 1, custom ? 4 : 5);
    auto* action = new QWidgetAction(&menu);
    action->setDefaultWidget(grid);
    menu.addAction(action);
    // exec runs a modal loop until the menu closes. The menu and its child grid are destroyed when
    // the function returns.
    menu.exec(mapToGlobal(QPoint(0, height())));
}

TWin95ColorButton* NewColourButton(ColourValue colour, TWin95ColorButton::Chooser chooser,
                                   const char* name, QWidget* parent) {
    auto* button = new TWin95ColorButton(colour, std::move(chooser), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Not an auto-default button, so Return in the dialog does not go to this button.
    button->setAutoDefault(false);
    // The button is both sender and context here, so each pick is shown at once. The bare class
    // leaves that choice to its owner.
    QObject::connect(button, &TWin95ColorButton::ColourPicked, button,
                     [button](ColourValue chosen) { button->SetColour(chosen); });
    return button;
}

} // namespace qm::ui
