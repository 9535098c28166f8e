// The yardstick of bench/startup_bench: the least a Qt program showing a
// page in a QScintilla widget does. It reads the file given, puts it in a
// bare QScintilla widget titled with the file's name, shows it, writes
// "painted" once the widget's text is on screen and ends at once.

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include <cstdio>
#include <unistd.h>

namespace {

class ExitAtFirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: bare_editor_start FILE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QsciScintilla editor;
    editor.setWindowTitle(file.fileName());
    editor.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    editor.setText(QString::fromUtf8(file.readAll()));
    editor.resize(1000, 700);
    editor.viewport()->installEventFilter(new ExitAtFirstPaint(&app));
    editor.show();
    return app.exec();
}
