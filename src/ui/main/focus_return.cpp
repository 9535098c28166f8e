#include "main/focus_return.h"

#include "app/document_manager.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "main/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace qm::ui {

void FocusActiveDocument(TMainForm& window) {
    DocumentWindow* doc = window.Documents().Active();
    auto* buffer = doc ? dynamic_cast<ScintillaBuffer*>(doc->buffer.get()) : nullptr;
    EditorView* view = buffer ? buffer->View() : nullptr;
    if (!view)
        return;
    window.activateWindow();
    view->setFocus();
}

namespace {

class FocusReturn : public QObject {
  public:
    explicit FocusReturn(TMainForm& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && IsOwnWindow(watched))
            // Once the hiding is over and the next window is active.
            QTimer::singleShot(0, this, [this] { ReturnFocus(); });
        return QObject::eventFilter(watched, event);
    }

  private:
    // A dialog or tool window (not a menu or a tip) opened over the main
    // window itself: a message over a floating window, the search dialog
    // say, leaves the focus to that window.
    bool IsOwnWindow(QObject* object) const {
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !widget->isWindow() || widget == &window_)
            return false;
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Window)
            return false;
        const QWidget* owner = widget->parentWidget();
        return owner && owner->window() == &window_;
    }

    void ReturnFocus() {
        if (QApplication::activeModalWidget())
            return; // a dialog is still open: it keeps the focus
        QWidget* active = QApplication::activeWindow();
        if (active && active != &window_)
            return; // the user is in another window of the program
        FocusActiveDocument(window_);
    }

    TMainForm& window_;
};

} // namespace

void InstallFocusReturn(TMainForm& window) {
    new FocusReturn(window);
}

} // namespace qm::ui
