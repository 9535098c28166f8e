#pragma once

#include "text/menu_entry.h"

class QAction;
class QObject;

namespace qm::ui {

// A menu item for a core menu entry: its object name, caption and shortcut
// (`withShortcut` false for a second item of the same command, so that the
// shortcut stays unambiguous).
QAction* ActionFor(QObject* parent, const MenuEntry& entry, bool withShortcut = true);

} // namespace qm::ui
