// The display components: the picture decoder (with the GIF decoder's
// progress and stop), the page viewer (base folder, frames, history,
// scroll position, Windows-1252 pages) and the sound player's refusals.

#include "display/frameset_reader.h"
#include "display/media_player.h"
#include "display/page_renderer.h"
#include "display/picture_decoder.h"
#include "display/style_comment_marks.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace qm::ui;

namespace {

// A GIF of `width` x `height` pixels with a 256-colour table, written with
// 9-bit LZW codes and a clear code every 100 pixels, so the code width never
// grows: large enough to be read in many chunks.
QByteArray MakeGif(int width, int height) {
    QByteArray gif("GIF89a");
    // Writes a 16-bit value low byte first, the order GIF uses for its width and height fields.
    auto put16 = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    put16(width);
    put16(height);
    // The screen descriptor's packed byte, then a background index and an aspect byte of zero. The
    // packed byte announces the 256-entry global colour table written next.
    gif.append(char(0xF7)).append(char(0)).append(char(0));
    for (int i = 0; i < 256; ++i)
        gif.append(char(i)).append(char(255 - i)).append(char(i / 2));
    // The image descriptor starts at 0x2C. It places one image of the full size at (0, 0),
    // followed by a packed byte of zero: no local table and no interlacing.
    gif.append(char(0x2C));
    put16(0);
    put16(0);
    put16(width);
    put16(height);
    gif.append(char(0));
    gif.append(char(8)); // minimum code size

    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    // Adds one 9-bit code, low bits first, and moves out each full byte. For example, the first
    // clear code 256 with nothing pending writes byte 0x00 and keeps 1 bit pending.
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < width * height; ++i) {
        // A clear code 256 is sent before every 100 pixels. After a clear the table grows from 258
        // by at most 99 entries, to 357, so it stays below 512 and the codes stay 9 bits wide.
        if (i % 100 == 0)
            put(256);
        // Pixel (x, y) takes palette index (7x + 13y) mod 256. For pixel (1, 0) that is 7, the
        // colour the GIF test expects there.
        put(((i % width) * 7 + (i / width) * 13) % 256);
    }
    // Code 257 ends the data. Any bits still pending go into one last, partly filled byte.
    put(257);
    if (bitCount > 0)
        codes.append(char(bits & 0xFF));
    // The LZW data is split into sub-blocks of at most 255 bytes, each preceded by its length.
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    // A zero-length sub-block ends the image, and 0x3B ends the file.
    gif.append(char(0)).append(char(0x3B));
    return gif;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class DisplayTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Runs before each test. The temporary folder belongs to the test object, so files are shared
    // between tests and may be overwritten, as big.gif is.
    void init() { QVERIFY(dir_.isValid()); }

    // Only the marks inside STYLE elements go; a comment of the page stays.
    void StyleCommentMarksBlanked() {
        // Each "<!--" inside STYLE becomes four spaces and each "-->" becomes three, so the length
        // and the offsets of the text stay the same. Comments outside STYLE are kept as they are.
        QCOMPARE(WithStyleCommentMarksBlanked(
                     "<!-- a --><style type=\"text/css\"><!--\r\nP {}\r\n--></STYLE><!-- b -->"),
                 std::string("<!-- a --><style type=\"text/css\">    \r\nP {}\r\n   </STYLE>"
                             "<!-- b -->"));
        // A STYLE that is never closed still has its opening mark blanked.
        QCOMPARE(WithStyleCommentMarksBlanked("<STYLE><!-- P {}"), std::string("<STYLE>     P {}"));
    }

    void GifReportsProgressUpTo100() {
        const QString path = dir_.filePath(QStringLiteral("big.gif"));
        WriteFile(path, MakeGif(200, 200));
        QList<int> reports;
        const DecodedPicture picture = DecodePicture(path, [&](int percent) {
            reports << percent;
            return true;
        });
        QVERIFY(picture.Ok());
        QCOMPARE(picture.NaturalSize(), QSize(200, 200));
        // Pixel (1, 0) uses index 7, which the table maps to (7, 248, 3).
        QCOMPARE(picture.image.pixelColor(1, 0), QColor(7, 248, 3));
        QVERIFY2(reports.size() >= 5, "a file of many chunks reports along the way");
        QCOMPARE(reports.first(), 0);
        QCOMPARE(reports.last(), 100);
        for (int i = 1; i < reports.size(); ++i)
            QVERIFY(reports[i] > reports[i - 1]);
    }

    void GifStopsWhenAsked() {
        const QString path = dir_.filePath(QStringLiteral("big.gif"));
        WriteFile(path, MakeGif(200, 200));
        QList<int> reports;
        const DecodedPicture picture = DecodePicture(path, [&](int percent) {
            reports << percent;
            // The callback allows only the report of 0. Its false answer to the next report stops
            // decoding, so exactly two reports are made.
            return percent == 0; // the selection changed once reading began
        });
        QVERIFY(picture.stopped);
        QVERIFY(!picture.Ok());
        QCOMPARE(reports.size(), 2); // nothing is reported after the stop
    }

    void PicturesByExtension_data() {
        QTest::addColumn<QString>("name");
        // "-" in this column means no file is written at all, which is the missing-file case.
        QTest::addColumn<QByteArray>("format"); // empty: the bytes below are written
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decoded");
        QTest::newRow("png") << "a.png" << QByteArray("PNG") << QByteArray() << true;
        QTest::newRow("bmp") << "a.bmp" << QByteArray("BMP") << QByteArray() << true;
        QTest::newRow("jpg upper case") << "a.JPG" << QByteArray("JPEG") << QByteArray() << true;
        QTest::newRow("small gif") << "s.gif" << QByteArray() << MakeGif(30, 20) << true;
        QTest::newRow("damaged png")
            << "d.png" << QByteArray() << QByteArray("not a picture") << false;
        QTest::newRow("damaged gif")
            << "d.gif" << QByteArray() << QByteArray("GIF89a\x01") << false;
        // Valid PNG bytes under a .tif name are not decoded, while an upper-case .JPG is: the
        // file's extension chooses the decoder, whatever its case.
        QTest::newRow("other extension") << "a.tif" << QByteArray("PNG") << QByteArray() << false;
        QTest::newRow("missing file") << "none.png" << QByteArray("-") << QByteArray() << false;
    }
    void PicturesByExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decoded);
        const QString path = dir_.filePath(name);
        // Writes the raw bytes given in the row, for example a generated GIF or damaged content.
        // Otherwise Qt saves a 30×20 red picture in the row's format.
        if (format.isEmpty()) {
            WriteFile(path, bytes);
        } else if (format != "-") {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::red);
            QVERIFY(image.save(path, format.constData()));
        }
        const DecodedPicture picture = DecodePicture(path);
        QCOMPARE(picture.Ok(), decoded);
        QVERIFY(!picture.stopped);
        if (decoded)
            QCOMPARE(picture.NaturalSize(), QSize(30, 20));
    }

    void FramesetReader_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<bool>("isFrameset");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("plain page")
            << QByteArray("<HTML><BODY><FRAMEX></BODY>") << false << false << QStringList();
        QTest::newRow("columns") << QByteArray("<frameset cols=\"30%,*\">\r\n<frame src=\"a.htm\">"
                                               "<FRAME NAME=x\r\nSRC=b.htm></frameset>")
                                 << true << false << QStringList{"a.htm", "b.htm"};
        // ROWS gives stacked frames. A FRAME without SRC still takes a place in the list, as an
        // empty string.
        QTest::newRow("rows") << QByteArray("<FRAMESET ROWS=\"*,*\"><FRAME SRC=\"t.htm\"><FRAME>")
                              << true << true << QStringList{"t.htm", ""};
        // Frames of nested framesets come out flattened in document order. The stacking follows
        // the outermost frameset, which uses COLS here.
        QTest::newRow("nested") << QByteArray("<FRAMESET COLS=\"50,*\"><FRAME SRC=\"l.htm\">"
                                              "<FRAMESET ROWS=\"*,*\"><FRAME SRC=\"r1.htm\">"
                                              "<FRAME SRC=\"r2.htm\"></FRAMESET></FRAMESET>")
                                << true << false << QStringList{"l.htm", "r1.htm", "r2.htm"};
    }
    void FramesetReader() {
        QFETCH(QByteArray, html);
        QFETCH(bool, isFrameset);
        QFETCH(bool, stacked);
        QFETCH(QStringList, frames);
        const FramesetPage page = ReadFramesetPage(html.toStdString());
        QCOMPARE(page.isFrameset, isFrameset);
        QCOMPARE(page.stacked, stacked);
        QStringList found;
        for (const std::string& frame : page.frames)
            found << QString::fromStdString(frame);
        QCOMPARE(found, frames);
    }

    void FramesetPageShownAsFrames() {
        WriteFile(dir_.filePath(QStringLiteral("index.htm")),
                  "<HTML><FRAMESET COLS=\"30%,*\"><FRAME SRC=\"left.htm\">"
                  "<FRAME SRC=\"sub/right.htm\"></FRAMESET></HTML>");
        WriteFile(dir_.filePath(QStringLiteral("left.htm")), "<BODY>Gauche</BODY>");
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("sub")));
        // A frame's own references start from the frame's folder.
        WriteFile(dir_.filePath(QStringLiteral("sub/right.htm")),
                  "<BODY>Droite<IMG SRC=\"p.png\"></BODY>");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir_.filePath(QStringLiteral("sub/p.png"))));

        PageRenderer renderer;
        QVERIFY(renderer.LoadFile(dir_.filePath(QStringLiteral("index.htm"))));
        const QList<QTextBrowser*> frames = renderer.FrameViews();
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0]->toPlainText().trimmed(), QStringLiteral("Gauche"));
        QVERIFY(frames[1]->toPlainText().contains(QStringLiteral("Droite")));
        // The frame view is a grandparent child of the splitter. A COLS frameset gives a
        // horizontal splitter.
        auto* splitter = qobject_cast<QSplitter*>(frames[0]->parentWidget()->parentWidget());
        QVERIFY(splitter);
        QCOMPARE(splitter->orientation(), Qt::Horizontal);
        // The picture is asked for under its relative name. It is found in sub/, the folder of the
        // frame's own page, and not in the folder of index.htm.
        const QVariant image =
            frames[1]->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p.png")));
        QVERIFY2(image.isValid() && !image.isNull(), "relative picture found in the page's folder");

        // The same renderer then shows a plain page: the frames go.
        WriteFile(dir_.filePath(QStringLiteral("plain.htm")), "<P>\xe9t\xe9</P>");
        QVERIFY(renderer.LoadFile(dir_.filePath(QStringLiteral("plain.htm"))));
        QVERIFY(renderer.FrameViews().isEmpty());
        QCOMPARE(renderer.PageView()->toPlainText().trimmed(), QStringLiteral("été"));
    }

    void PageThatFramesItselfStops() {
        const QString path = dir_.filePath(QStringLiteral("self.htm"));
        WriteFile(
            path,
            "<FRAMESET COLS=\"*,*\"><FRAME SRC=\"self.htm\"><FRAME SRC=\"self.htm\"></FRAMESET>");
        PageRenderer renderer;
        QVERIFY(renderer.LoadFile(path));
        // Two frames a level: three levels are followed, the fourth stays empty.
        QCOMPARE(renderer.FrameViews().size(), 16);
    }

    // A frameset whose frames all load the page itself: five frames a level
    // would make 780 views over four levels; the preview stops at the bound
    // and says so where the rest would be.
    void FrameViewsAreBoundedInOnePreview() {
        const QString path = dir_.filePath(QStringLiteral("self5.htm"));
        QByteArray page = "<FRAMESET COLS=\"*,*,*,*,*\">";
        for (int i = 0; i < 5; ++i)
            page += "<FRAME SRC=\"self5.htm\">";
        WriteFile(path, page + "</FRAMESET>");
        PageRenderer renderer;
        QVERIFY(renderer.LoadFile(path));
        const QList<PageRenderer*> views = renderer.findChildren<PageRenderer*>();
        QCOMPARE(views.size(), PageRenderer::kMostFrameViews);
        const QList<QLabel*> notes = renderer.findChildren<QLabel*>(QStringLiteral("FramesNotShown"));
        QVERIFY(!notes.isEmpty());
        QVERIFY(notes.first()->text().contains(QStringLiteral("cadres non affich")));
        // A second load has its own allowance.
        QVERIFY(renderer.LoadFile(path));
        QCOMPARE(renderer.findChildren<PageRenderer*>().size(), PageRenderer::kMostFrameViews);
    }

    // Laying out a page of megabytes takes the text browser minutes in the
    // window's thread: such a page gives a note with its size instead, and
    // the frames of one page share the allowance.
    void PageTooLargeGivesANote() {
        const qint64 tooLarge = PageRenderer::kLargestPageBytes + 1;
        const QString big = dir_.filePath(QStringLiteral("big.htm"));
        // "<P>" plus tooLarge − 3 letters makes a file of exactly kLargestPageBytes + 1 bytes, one
        // byte over the limit.
        WriteFile(big, QByteArray("<P>") + QByteArray(int(tooLarge) - 3, 'x'));
        PageRenderer renderer;
        QVERIFY(renderer.LoadFile(big));
        QCOMPARE(renderer.PageView()->toPlainText(),
                 QStringLiteral("page trop grande pour l'aper\u00e7u interne: %1 octets")
                     .arg(tooLarge));
        QCOMPARE(renderer.CurrentFile(), QFileInfo(big).absoluteFilePath());

        // Each frame page is just over half the limit. The first fits, but both together come to
        // kLargestPageBytes + 2 bytes, so the second frame gets the size note.
        const qint64 half = PageRenderer::kLargestPageBytes / 2 + 1;
        WriteFile(dir_.filePath(QStringLiteral("half.htm")), QByteArray(int(half), 'y'));
        const QString frames = dir_.filePath(QStringLiteral("halves.htm"));
        WriteFile(frames, "<FRAMESET ROWS=\"*,*\"><FRAME SRC=\"half.htm\"><FRAME "
                          "SRC=\"half.htm\"></FRAMESET>");
        QVERIFY(renderer.LoadFile(frames));
        const QList<QTextBrowser*> views = renderer.FrameViews();
        QCOMPARE(views.size(), 2);
        QVERIFY(views[0]->toPlainText().startsWith(QStringLiteral("yyy")));
        QVERIFY(views[1]->toPlainText().contains(QStringLiteral("%1 octets").arg(half)));
    }

    void HistoryScrollAndClear() {
        PageRenderer renderer;
        renderer.resize(300, 120);
        renderer.show();
        QString longPage = QStringLiteral("<BODY>");
        for (int i = 0; i < 200; ++i)
            longPage += QStringLiteral("<P>ligne %1</P>").arg(i);
        for (int i = 0; i < 7; ++i) {
            const QString path = dir_.filePath(QStringLiteral("p%1.htm").arg(i));
            WriteFile(path, longPage.toLatin1());
            QVERIFY(renderer.LoadFile(path));
        }
        // Seven pages were loaded, but the first entry is p2: the two oldest loads, p0 and p1,
        // dropped out of the bounded history.
        QCOMPARE(renderer.History().size(), PageRenderer::kHistorySize);
        QVERIFY(renderer.History().first().endsWith(QStringLiteral("p2.htm")));
        QVERIFY(renderer.CurrentFile().endsWith(QStringLiteral("p6.htm")));
        QVERIFY(renderer.Back());
        QVERIFY(renderer.CurrentFile().endsWith(QStringLiteral("p5.htm")));

        // Waits until layout gives the 200-line page a scroll range before the position is set.
        QTRY_VERIFY(renderer.PageView()->verticalScrollBar()->maximum() > 50);
        renderer.SetScrollPosition(50);
        QCOMPARE(renderer.ScrollPosition(), 50);

        // A failed load returns false and keeps the current page as it was.
        QVERIFY(!renderer.LoadFile(dir_.filePath(QStringLiteral("missing.htm"))));
        QVERIFY(renderer.CurrentFile().endsWith(QStringLiteral("p5.htm")));
        renderer.Clear();
        QVERIFY(renderer.PageView()->toPlainText().isEmpty());
    }

    void PlayerRefusesWhatItCannotPlay() {
        const QString text = dir_.filePath(QStringLiteral("a.txt"));
        WriteFile(text, "x");
        const QString damaged = dir_.filePath(QStringLiteral("a.wav"));
        WriteFile(damaged, "not a sound");
        MediaPlayer player;
        for (const QString& path : {text, dir_.filePath(QStringLiteral("none.mid"))}) {
            QVERIFY(!player.OpenFile(path));
            QVERIFY(!player.ControlsEnabled());
            QVERIFY(!player.Reason().isEmpty());
        }
        // Whether the system plays it or not, the controls and the reason agree.
        player.OpenFile(damaged);
        // Gives the sound system time to accept or refuse the damaged file before the state is
        // read.
        QTest::qWait(200);
        QCOMPARE(player.ControlsEnabled(), player.Reason().isEmpty());
        // Play followed by CloseFile must leave the controls disabled, whatever the outcome of
        // opening the file was.
        player.Play();
        player.CloseFile();
        QVERIFY(!player.ControlsEnabled());
    }

  private:
    QTemporaryDir dir_;
};

QTEST_MAIN(DisplayTest)
#include "display_test.moc"
