#include "palette/shortcut_box.h"

#include "palette/shortcut_text.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace qm::ui {

ShortcutBox::ShortcutBox(QWidget* parent) : QLineEdit(parent) {
    // Nothing may enter but what a key press makes: no pasting, no dropping.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

namespace {

// The letter or digit of a key press, 0 for any other key. With Shift held,
// a US keyboard reports "&" for the 7 key: on X11 and Wayland the digit row
// has the same key codes (10 to 19) whatever the layout, so the digit is
// taken from there.
char KeyCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return char(key);
    const QString platform = QGuiApplication::platformName();
    const quint32 code = event.nativeScanCode();
    if ((platform == QLatin1String("xcb") || platform == QLatin1String("wayland")) && code >= 10 &&
        code <= 19)
        return code == 19 ? '0' : char('1' + (code - 10));
    return 0;
}

} // namespace

void ShortcutBox::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers();
    setText(QString::fromStdString(ShortcutBoxText(held.testFlag(Qt::ControlModifier),
                                                   held.testFlag(Qt::ShiftModifier),
                                                   KeyCharacter(*event))));
    event->accept();
}

} // namespace qm::ui
