#pragma once

#include "editor/display_styles.h"

#include <QColor>

#include <string>
#include <vector>

namespace qm::ui {

// The font families installed on the system, sorted without regard to case,
// each once and without the foundry Qt adds to tell twins apart, as program
// text: the dialogs hand this list to the core, which never asks
// the system itself.
std::vector<std::string> InstalledFamilies();

// A core colour value as Qt paints it.
inline QColor ToQColor(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace qm::ui
