#include "palette/shortcut_box.h"

#include "palette/shortcut_text.h"

#include <QKeyEvent>

namespace qm::ui {

ShortcutBox::ShortcutBox(QWidget* parent) : QLineEdit(parent) {
    // Nothing may enter but what a key press makes: no pasting, no dropping.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void ShortcutBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool letterOrDigit =
        (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    const Qt::KeyboardModifiers held = event->modifiers();
    setText(QString::fromStdString(ShortcutBoxText(held.testFlag(Qt::ControlModifier),
                                                   held.testFlag(Qt::ShiftModifier),
                                                   letterOrDigit ? char(key) : char(0))));
    event->accept();
}

} // namespace qm::ui
