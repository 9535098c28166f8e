#include "textcommands/menu_entry_action.h"

#include "platform/qt_text.h"

#include <QAction>

namespace qm::ui {

QAction* ActionFor(QObject* parent, const MenuEntry& entry, bool withShortcut) {
    auto* action = new QAction(ToQ(entry.caption), parent);
    action->setObjectName(
        QString::fromLatin1(entry.menuItem.data(), static_cast<qsizetype>(entry.menuItem.size())));
    if (withShortcut && !entry.shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromLatin1(
            entry.shortcut.data(), static_cast<qsizetype>(entry.shortcut.size()))));
    return action;
}

} // namespace qm::ui
