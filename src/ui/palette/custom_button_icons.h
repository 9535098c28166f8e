#pragma once

#include "palette/custom_button.h"

#include <QIcon>

namespace qm::ui {

// The three pictures a custom button can show ("BMP_CUSTOM1" to
// "BMP_CUSTOM3"), drawn at run time: a page of text in two colours for the
// text blocks, a pair of angle brackets for the start/end pairs.
QIcon CustomButtonIcon(CustomButtonKind kind);

} // namespace qm::ui
