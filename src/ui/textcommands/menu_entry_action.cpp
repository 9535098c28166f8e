/*
 * Builds the QAction items of the menus. Object names and shortcut texts are read as Latin-1 with
 * their explicit size, so the entry's fields need not end in a null.
 */
#include "textcommands/menu_entry_action.h"

#include "platform/qt_text.h"

#include <QAction>

namespace qm::ui {

QAction* ActionFor(QObject* parent, const MenuEntry& entry, bool withShortcut) {
    auto* action = new QAction(ToQ(entry.caption), parent);
    action->setObjectName(
        QString::fromLatin1(entry.menuItem.data(), static_cast<qsizetype>(entry.menuItem.size())));
    // An empty shortcut string leaves the action without a shortcut.
    if (withShortcut && !entry.shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromLatin1(
            entry.shortcut.data(), static_cast<qsizetype>(entry.shortcut.size()))));
    return action;
}

QAction* NamedAction(QObject* parent, const char* name, const char* caption,
                     const QKeySequence& shortcut) {
    auto* action = new QAction(ToQ(caption), parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace qm::ui
