#include "first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace qm::ui {

namespace {

// Watches every paint of the program's widgets; the first one of a text
// view inside `window` (a QScintilla viewport) ends the program once the
// painting under way has reached the screen.
class FirstPaintExit : public QObject {
  public:
    FirstPaintExit(QWidget& window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || done_)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &window_ || window_.windowTitle().isEmpty() ||
            !widget->parent() || !widget->parent()->inherits("QsciScintillaBase"))
            return false;
        done_ = true;
        // After the paint pass: the window holds the page on screen then.
        QTimer::singleShot(0, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

  private:
    QWidget& window_;
    bool done_ = false;
};

} // namespace

void ExitAtFirstPaintWhenAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("QUILLMARK_EXIT_AT_FIRST_PAINT"))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintExit(window, app));
}

} // namespace qm::ui
