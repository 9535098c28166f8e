#include "main/save_button.h"

#include <QAction>

namespace qm::ui {

QAction* SaveButton(const QObject& window) {
    return window.findChild<QAction*>(QStringLiteral("SaveBtn"), Qt::FindDirectChildrenOnly);
}

} // namespace qm::ui
