/*
 * Installs a dialog's what's-this help: the help button in the title bar, a Shift+F1 action for
 * the dialog's window, and texts for its fields found by object name.
 */
#include "help/dialog_whats_this.h"

#include "platform/qt_text.h"

#include <QAction>
#include <QDialog>
#include <QWhatsThis>

namespace qm::ui {

void InstallFieldWhatsThis(QDialog& dialog, std::span<const FieldWhatsThis> fields) {
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* enter = new QAction(&dialog);
    enter->setObjectName(QStringLiteral("WhatsThisAction"));
    enter->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // WindowShortcut limits the shortcut to when this dialog's window is active.
    enter->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(enter, &QAction::triggered, &dialog, [] { QWhatsThis::enterWhatsThisMode(); });
    dialog.addAction(enter);
    for (const FieldWhatsThis& field : fields) {
        // findChild searches the whole child tree, so fields inside group boxes or tabs are found
        // as well.
        QWidget* widget = dialog.findChild<QWidget*>(ToQ(field.name));
        // A missing name is the table's slip; the test of each dialog finds it.
        if (widget)
            widget->setWhatsThis(ToQ(WhatsThisHtml(field.text.title, field.text.text)));
    }
}

} // namespace qm::ui
