#pragma once

#include "text/menu_entry.h"

#include <QKeySequence>

class QAction;
class QObject;

namespace qm::ui {

// A menu item for a core menu entry: its object name, caption and shortcut
// (`withShortcut` false for a second item of the same command, so that the
// shortcut stays unambiguous).
QAction* ActionFor(QObject* parent, const MenuEntry& entry, bool withShortcut = true);

// A menu item with its object name, caption (Windows-1252, "&" marks the
// accelerator) and shortcut.
QAction* NamedAction(QObject* parent, const char* name, const char* caption,
                     const QKeySequence& shortcut = {});

} // namespace qm::ui
