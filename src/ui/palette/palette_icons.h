#pragma once

#include <QIcon>

#include <string_view>

namespace qm::ui {

// The picture of a palette entry, by its key ("gras", "table", ... the
// custom buttons' "BMP_CUSTOM1" to "BMP_CUSTOM3" and the configure button's
// "custombuttonscript"). Drawn at run time from one table, 24 pixels
// square (and twice that for dense screens); an unknown key gives an empty
// icon.
QIcon PaletteIcon(std::string_view key);

} // namespace qm::ui
