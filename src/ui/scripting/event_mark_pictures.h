#pragma once

#include "scripting/script_events.h"

#include <QPixmap>
#include <QString>

namespace qm::ui {

// The small pictures beside events that only one browser handles: the
// program's resources BMP_EXPLORER (a blue "e" in its orbit) and BMP_NETSCAPE
// (a white "N" over a horizon on night blue). Drawn for this program, 16 x 16
// pixels; a null picture for EventMark::None.
QPixmap EventMarkPicture(EventMark mark);

// The hint that names the browser of a mark.
QString EventMarkHint(EventMark mark);

} // namespace qm::ui
