/*
 * Supplies a button showing a colour swatch. A click opens a 20-colour palette menu, and a double
 * click or the palette's last button opens the full colour chooser. Every pick is reported through
 * ColourPicked, while only SetColour changes what the swatch shows.
 */
#include "preferences/colour_button.h"

#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

namespace qm::ui {

namespace {

QColor ToColor(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// A filled square with a one-pixel black border; width - 1 and height - 1 keep the right and
// bottom edges inside the pixmap.
QIcon Swatch(ColourValue colour, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(ToColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return QIcon(pixmap);
}

} // namespace

// The order is fixed: ShowPalette lays the colours out five to a row, so index 7 lands in row 1,
// column 2.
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

PreferenceColourButton::PreferenceColourButton(ColourValue colour, Chooser chooser, QWidget* parent)
    : QPushButton(parent), colour_(colour), chooser_(std::move(chooser)) {
    setIconSize(QSize(36, 14));
    SetColour(colour);
    // A click shows the palette under the button; the chooser is reached through the palette or by
    // a double click.
    connect(this, &QPushButton::clicked, this, [this] { ShowPalette(); });
}

void PreferenceColourButton::SetColour(ColourValue colour) {
    colour_ = colour;
    setIcon(Swatch(colour, iconSize()));
}

void PreferenceColourButton::OpenChooser() {
    if (!chooser_)
        return;
    // Without a chooser nothing opens, and a cancelled choice emits nothing; the swatch stays as
    // it is until SetColour.
    if (const std::optional<ColourValue> chosen = chooser_(colour_))
        Q_EMIT ColourPicked(*chosen);
}

void PreferenceColourButton::mouseDoubleClickEvent(QMouseEvent* event) {
    (void)event;
    OpenChooser();
}

void PreferenceColourButton::ShowPalette() {
    QMenu menu(this);
    auto* grid = new QWidget(&menu);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    int index = 0;
    for (ColourValue colour : PaletteColours()) {
        auto* cell = new QToolButton(grid);
        cell->setIcon(Swatch(colour, QSize(16, 16)));
        // Only the cell of the current colour is drawn raised.
        cell->setAutoRaise(colour != colour_);
        connect(cell, &QToolButton::clicked, &menu, [this, colour, &menu] {
            menu.close();
            Q_EMIT ColourPicked(colour);
        });
        layout->addWidget(cell, index / 5, index % 5);
        ++index;
    }
    auto* other = new QPushButton(QStringLiteral("&Autres..."), grid);
    connect(other, &QPushButton::clicked, &menu, [this, &menu] {
        menu.close();
        OpenChooser();
    });
    // The Autres button spans row 4, under the four rows of colours.
    layout->addWidget(other, 4, 0, 1, 5);
    auto* action = new QWidgetAction(&menu);
    action->setDefaultWidget(grid);
    menu.addAction(action);
    menu.exec(mapToGlobal(QPoint(0, height())));
}

} // namespace qm::ui
