// The yardstick of bench/startup_bench: the least a Qt program showing a
// page in a QScintilla widget does. It reads the file given, puts it in a
// bare QScintilla widget titled with the file's name, shows it, and with
// QUILLMARK_EXIT_AT_FIRST_PAINT writes "painted" once the widget's text is
// on screen and ends at once, through the same hook as the program.

#include "first_paint_exit.h"

#include <QApplication>
#include <QFile>

#include <Qsci/qsciscintilla.h>

#include <cstdio>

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
    // The program's own hook, so that both end the same way.
    qm::ui::ExitAtFirstPaintWhenAsked(editor);
    editor.show();
    return app.exec();
}
