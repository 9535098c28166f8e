/*
 * Classifies a raw event as a key press of Return/Enter or of Backspace/Delete. Each test checks
 * the event type before casting to QKeyEvent.
 */
#include "widgets/enter_key.h"

#include <QKeyEvent>

namespace qm::ui {

bool IsEnterPress(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsClearPress(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

} // namespace qm::ui
