// render_icon: draws the application icon's SVG as square PNG files, one a
// size, so the desktop's icon theme gets the sizes it looks for.
//   render_icon ICON.svg OUTPUT-FOLDER NAME SIZE...
// writes OUTPUT-FOLDER/SIZExSIZE/NAME.png for each SIZE.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: render_icon ICON.svg OUTPUT-FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    // The SVG reader is a plugin; no screen is needed to draw into an image.
    QCoreApplication app(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImageReader reader(svg, "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "render_icon: cannot draw %s at %d: %s\n", argv[1], size,
                         qPrintable(reader.errorString()));
            return 1;
        }
        const QString folder = QStringLiteral("%1x%1").arg(size);
        const QString file = output.filePath(folder + QLatin1Char('/') + name + ".png");
        if (!output.mkpath(folder) || !image.convertToFormat(QImage::Format_ARGB32).save(file)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
