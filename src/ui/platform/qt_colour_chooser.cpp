/*
 * Opens Qt's colour dialog over parent_, starting on the preset or on black, and returns the
 * chosen colour as a ColourValue, or nothing when the dialog gives back an invalid colour.
 */
#include "platform/qt_colour_chooser.h"

#include <QColorDialog>

namespace qm::ui {

std::optional<ColourValue> QtColourChooser::ChooseColour(std::optional<ColourValue> preset) {
    const QColor initial =
        preset ? QColor(RedOf(*preset), GreenOf(*preset), BlueOf(*preset)) : QColor(Qt::black);
    const QColor chosen = QColorDialog::getColor(initial, parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return MakeColour(static_cast<std::uint8_t>(chosen.red()),
                      static_cast<std::uint8_t>(chosen.green()),
                      static_cast<std::uint8_t>(chosen.blue()));
}

} // namespace qm::ui
