// The document view passes input to the editing rules and nothing else:
// typed text arrives as Windows-1252 bytes, Scintilla's own editing commands
// never change the text, and margin clicks, the ruler and printing do what
// the document window needs.

#include "editor/colouring.h"
#include "editor/editor_document.h"
#include "editor/editor_view.h"
#include "editor/print_view.h"
#include "editor/ruler_widget.h"
#include "editor/scintilla_buffer.h"
#include "fake_platform.h"
#include "base/cp1252.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace qm;

namespace {

// Events of the document, with the selection changes the view reports.
struct Events : test::RecordingEvents {
    void SelectionChanged(bool hasSelection) override { selectionShown.push_back(hasSelection); }
    std::vector<bool> selectionShown;
};

// A shown view with its buffer and document, as a document window has them.
struct Window {
    explicit Window(const std::string& text) : buffer(&view), doc(buffer, shared) {
        shared.clipboard = &clipboard;
        shared.events = &events;
        view.SetDocument(&doc, &shared);
        LoadColouredDocument(buffer, text, shared.styles, nullptr);
        view.resize(400, 300);
        view.show();
        view.setFocus();
    }
    QPoint LineStartPoint(int line) const {
        const long byte = view.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                             static_cast<unsigned long>(line));
        const long y = view.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, byte);
        return {int(view.SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT)) + 1, int(y) + 3};
    }
    void ExpectWidgetShowsText() const {
        QCOMPARE(view.text(), QString::fromStdString(Cp1252ToUtf8(buffer.Text())));
    }

    EditorView view;
    ScintillaBuffer buffer;
    EditorShared shared;
    test::FakeClipboard clipboard;
    Events events;
    EditorDocument doc;
};

// Types a text into the widget the way a keyboard does: one key per
// character, the character as the key's text.
void TypeInto(QWidget* widget, const QString& text) {
    for (const uint code : text.toUcs4()) {
        const char32_t c = code;
        const Qt::Key key = c < 0x80 ? Qt::Key(QChar(c).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

int CountPages(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

} // namespace

class EditorViewTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void typedKeysGoThroughTheEditingRules();
    void scintillaNeverEditsOnItsOwn();
    void leftMarginSelectsLines();
    void rulerMarkersKeepTheirGapAndStayOnTheRuler();
    void printsWholeBufferOrChosenPages();
    void printerProposesPdfBesideTheDocumentWithWideMargins();
    void screenReaderGetsCharacterOffsetsFromTheBuffer();
    void screenReaderCountsCharactersOfUtf8Documents();
};

void EditorViewTest::typedKeysGoThroughTheEditingRules() {
    Window w("");
    QVERIFY(QTest::qWaitForWindowExposed(&w.view));
    TypeInto(&w.view, QStringLiteral("<b>é€Ω"));
    QCOMPARE(w.buffer.Text(), std::string("<b>\xe9\x80&#937;"));
    QCOMPARE(w.view.text(), QStringLiteral("<b>é€&#937;"));
    // Text composed by an input method arrives the same way.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("‰"));
    QCoreApplication::sendEvent(&w.view, &composed);
    QCOMPARE(w.buffer.Text(), std::string("<b>\xe9\x80&#937;\x89"));
    QTest::keyClick(&w.view, Qt::Key_Backspace);
    QTest::keyClick(&w.view, Qt::Key_Return);
    QTest::keyClick(&w.view, Qt::Key_Tab);
    QCOMPARE(w.buffer.Text(), std::string("<b>\xe9\x80&#937;\r\n\t"));
    // Navigation is Scintilla's: the caret moves, the text stays.
    QTest::keyClick(&w.view, Qt::Key_Home);
    QTest::keyClick(&w.view, Qt::Key_Left); // over the whole line end
    QCOMPARE(w.buffer.Caret(), 11);
    QTest::keyClick(&w.view, Qt::Key_Backspace);
    QCOMPARE(w.buffer.Text(), std::string("<b>\xe9\x80&#937\r\n\t"));
    // A selection made with the keyboard reaches the document and the
    // cut and copy buttons.
    QTest::keyClick(&w.view, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(w.doc.HasSelection);
    QVERIFY(!w.events.selectionShown.empty() && w.events.selectionShown.back());
    QTest::keyClick(&w.view, Qt::Key_Right);
    QVERIFY(!w.doc.HasSelection);
    QVERIFY(!w.events.selectionShown.back());
    // Insert toggles overwrite, shown by the widget's caret.
    QTest::keyClick(&w.view, Qt::Key_Insert);
    QVERIFY(!w.shared.insertMode);
    QCOMPARE(w.view.SendScintilla(QsciScintillaBase::SCI_GETOVERTYPE), 1L);
    QTest::keyClick(&w.view, Qt::Key_Home);
    TypeInto(&w.view, QStringLiteral("<i"));
    QCOMPARE(w.buffer.Text().substr(0, 3), std::string("<i>"));
    w.ExpectWidgetShowsText();
}

void EditorViewTest::scintillaNeverEditsOnItsOwn() {
    Window w("one two\r\nthree");
    QVERIFY(QTest::qWaitForWindowExposed(&w.view));
    QApplication::clipboard()->setText(QStringLiteral("pasted behind the core"));
    w.buffer.SetSelection(0, 3);
    const std::string before = w.buffer.Text();
    // Scintilla's own bindings for paste, cut, undo, redo, line cut, line
    // duplicate, line transpose and case change.
    for (const QKeySequence& keys :
         {QKeySequence("Ctrl+V"), QKeySequence("Ctrl+X"), QKeySequence("Ctrl+Z"),
          QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+L"), QKeySequence("Ctrl+D"),
          QKeySequence("Ctrl+T"), QKeySequence("Ctrl+U"), QKeySequence("Ctrl+Shift+U")}) {
        QTest::keySequence(&w.view, keys);
        QVERIFY2(w.buffer.Text() == before, qPrintable(keys.toString()));
        w.ExpectWidgetShowsText();
    }
    // The selection clipboard is not pasted by a middle click.
    QTest::mouseClick(w.view.viewport(), Qt::MiddleButton, {}, w.LineStartPoint(1));
    QCOMPARE(w.buffer.Text(), before);
    QCOMPARE(w.doc.Ring().UndoCount(), 0);
    w.ExpectWidgetShowsText();
}

void EditorViewTest::leftMarginSelectsLines() {
    Window w("first\r\nsecond line\r\nthird");
    QVERIFY(QTest::qWaitForWindowExposed(&w.view));
    w.view.SetLineSelectionCursor(QCursor(Qt::PointingHandCursor));
    w.view.ApplyWrapAndMargins(true, 40, 250);
    QCOMPARE(w.view.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
             long(QsciScintillaBase::SC_WRAP_WORD));
    QCOMPARE(w.view.SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT), 40L);
    QCOMPARE(w.view.SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT),
             long(w.view.viewport()->width() - 250));
    QVERIFY(!w.view.SendScintilla(QsciScintillaBase::SCI_GETHSCROLLBAR));

    const int y = w.LineStartPoint(1).y();
    QTest::mousePress(w.view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, y));
    QTest::mouseRelease(w.view.viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, y));
    QCOMPARE(w.buffer.SelStart(), 7);
    QCOMPARE(w.buffer.SelLength(), 11);
    QCOMPARE(int(w.doc.MouseShift), 2);

    // The line cursor shows while x + 6 is at most the left margin.
    QTest::mouseMove(w.view.viewport(), QPoint(34, y));
    QCOMPARE(w.view.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(w.view.viewport(), QPoint(35, y));
    QCOMPARE(w.view.viewport()->cursor().shape(), Qt::IBeamCursor);

    // A Ctrl+press on the selection is recorded for a drag (a copy) from
    // the selection's start.
    QTest::mouseClick(w.view.viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(60, y));
    QCOMPARE(int(w.doc.MouseShift), 1);
    QCOMPARE(w.doc.DragOrigin, 7);

    w.view.ApplyWrapAndMargins(false, 40, 250);
    QCOMPARE(w.view.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE),
             long(QsciScintillaBase::SC_WRAP_NONE));
    QVERIFY(w.view.SendScintilla(QsciScintillaBase::SCI_GETHSCROLLBAR));
    QTest::mouseClick(w.view.viewport(), Qt::LeftButton, {}, QPoint(10, y));
    QCOMPARE(w.buffer.SelLength(), 0); // no margin any more: a plain click
}

void EditorViewTest::rulerMarkersKeepTheirGapAndStayOnTheRuler() {
    RulerWidget ruler;
    ruler.resize(400, 22);
    ruler.show();
    ruler.SetMargins({40, 300});
    QCOMPARE(ruler.FirstIndLeft(), 35);
    QCOMPARE(ruler.RightIndLeft(), 295);
    QSignalSpy spy(&ruler, &RulerWidget::MarginsChanged);

    // The left marker is dragged past the right one: it stops 38 pixels short.
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(37, 10));
    QTest::mouseMove(&ruler, QPoint(390, 10));
    QCOMPARE(ruler.FirstIndLeft(), 295 - 38);
    QCOMPARE(spy.count(), 0);
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(390, 10));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst(), (QVariantList{262, 300}));

    // The right marker dragged off the ruler is put back on release.
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseMove(&ruler, QPoint(900, 10));
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(900, 10));
    QCOMPARE(ruler.RightIndLeft(), 400 - RulerWidget::kMarkerWidth - 20);
    QCOMPARE(spy.takeFirst(), (QVariantList{262, 375}));

    // A press beside the markers drags nothing.
    QTest::mousePress(&ruler, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, QPoint(150, 10));
    QCOMPARE(spy.count(), 0);

    // A narrower ruler places the markers again and announces the margins.
    ruler.resize(200, 22);
    QCOMPARE(ruler.FirstIndLeft(), 170);
    QCOMPARE(spy.takeFirst(), (QVariantList{175, 175}));
}

void EditorViewTest::printsWholeBufferOrChosenPages() {
    std::string text;
    for (int line = 0; line < 300; ++line)
        text += "<p>ligne \xe9t\xe9 " + std::to_string(line) + "\r\n";
    Window w(text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto print = [&](const QString& name, int from, int to) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        printer.setFromTo(from, to);
        const bool ok = PrintEditorView(w.view, printer, QStringLiteral("C:/pages/index.html"));
        QFile file(dir.filePath(name));
        return std::make_pair(ok, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    };
    const auto [allOk, all] = print("all.pdf", 0, 0);
    QVERIFY(allOk);
    QVERIFY2(CountPages(all) > 2, qPrintable(QString::number(CountPages(all))));
    // The job carries the document's caption as its title (UTF-16 in the PDF).
    QByteArray title("/Title (\xfe\xff");
    for (QChar c : QStringLiteral("C:/pages/index.html"))
        title.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    QVERIFY(all.contains(title + ')'));
    const auto [oneOk, one] = print("one.pdf", 2, 2);
    QVERIFY(oneOk);
    QCOMPARE(CountPages(one), 1);

    LoadColouredDocument(w.buffer, "", w.shared.styles, nullptr);
    QVERIFY(print("empty.pdf", 0, 0).first);
}

void EditorViewTest::printerProposesPdfBesideTheDocumentWithWideMargins() {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, QStringLiteral("/web/a.html"), QStringLiteral("/web/a.pdf"));
    QCOMPARE(printer.docName(), QStringLiteral("/web/a.html"));
    QCOMPARE(printer.outputFileName(), QStringLiteral("/web/a.pdf"));
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    QCOMPARE(margins, QMarginsF(15, 15, 15, 15));

    // Margins narrowed in the dialog are widened back; wider ones stay.
    printer.setPageMargins(QMarginsF(5, 20, 0, 15), QPageLayout::Millimeter);
    KeepMinimumMargins(printer);
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 20, 15, 15));

    // A file that cannot be written is a failure the caller reports.
    Window w("<p>x</p>");
    QTemporaryDir dir;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/a.pdf")));
    QVERIFY(!PrintEditorView(w.view, printer, QStringLiteral("/web/a.html")));
}

// The view's accessible object counts in characters (an accented letter is
// two bytes in the widget but one offset) and reads lines from the buffer.
void EditorViewTest::screenReaderGetsCharacterOffsetsFromTheBuffer() {
    Window w("\xe9t\xe9 <B>x</B>\r\nl\xe0\r\n");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&w.view);
    QVERIFY(accessible);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), w.buffer.Length());
    w.buffer.SetSelection(15, 0);
    QCOMPARE(text->cursorPosition(), 15);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(15, QAccessible::LineBoundary, &start, &end),
             QString::fromUtf8("l\u00e0\r\n"));
    QCOMPARE(start, 14);
    QCOMPARE(end, 18);
    QCOMPARE(text->text(0, 3), QString::fromUtf8("\u00e9t\u00e9"));
    text->setSelection(0, 4, 7);
    QCOMPARE(w.buffer.SelStart(), 4);
    QCOMPARE(w.buffer.SelLength(), 3);
    QCOMPARE(text->selectionCount(), 1);
}

// In a UTF-8 document a character takes one to four bytes of the buffer:
// the screen reader still counts characters and hears them as characters.
void EditorViewTest::screenReaderCountsCharactersOfUtf8Documents() {
    Window w("");
    w.buffer.SetFormat({TextEncoding::Utf8, false, LineEndStyle::Lf});
    // "é λ 中" CR LF "αβ" CR LF: 7 + 4 characters, 11 + 6 bytes.
    LoadColouredDocument(w.buffer, "\xc3\xa9 \xce\xbb \xe4\xb8\xad\r\n\xce\xb1\xce\xb2\r\n",
                         w.shared.styles, nullptr);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&w.view)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 11);
    w.buffer.SetSelection(13, 0); // before beta
    QCOMPARE(text->cursorPosition(), 8);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end),
             QString::fromUtf8("\u03b1\u03b2\r\n"));
    QCOMPARE(start, 7);
    QCOMPARE(end, 11);
    QCOMPARE(text->textAtOffset(4, QAccessible::CharBoundary, &start, &end),
             QString::fromUtf8("\u4e2d"));
    QCOMPARE(text->text(0, 5), QString::fromUtf8("\u00e9 \u03bb \u4e2d"));
    text->setSelection(0, 2, 5);
    QCOMPARE(w.buffer.SelStart(), 3);
    QCOMPARE(w.buffer.SelLength(), 6);
    int selStart = -1, selEnd = -1;
    text->selection(0, &selStart, &selEnd);
    QCOMPARE(selStart, 2);
    QCOMPARE(selEnd, 5);
    text->setCursorPosition(11);
    QCOMPARE(w.buffer.SelStart(), 17);
}

QTEST_MAIN(EditorViewTest)
#include "editor_view_test.moc"
