#pragma once

#include <QIcon>
#include <QString>

namespace qm::ui {

// The program's icons are the Breeze set (KDE, LGPL-3.0-or-later), read
// from the compiled resource file that Debian's breeze-icon-theme-rcc
// installs, and named as the freedesktop icon naming rules name commands
// ("document-open", "edit-cut", "document-print"): each tool button shows
// the picture a Linux user knows for its command, whatever the desktop.
// Called once at start-up; false when the set is not installed, in which
// case the desktop's own theme answers the same names.
bool InstallIconTheme();

// The icon of a command by its freedesktop name.
QIcon CommandIcon(const char* freedesktopName);

} // namespace qm::ui
