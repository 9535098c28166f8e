// The on-screen buffer must behave exactly like the in-memory one the editing
// rules are tested on: the same cases run against both, and the Scintilla
// widget itself must show what the buffer reports (text, classes), with
// every Windows-1252 character shown as itself.

#include "class_check.h"
#include "editor/colouring.h"
#include "editor/editor_document.h"
#include "editor/editor_view.h"
#include "editor/key_translation.h"
#include "editor/memory_buffer.h"
#include "editor/scintilla_buffer.h"
#include "fake_platform.h"
#include "base/cp1252.h"

#include <QtTest>

#include <functional>
#include <string>
#include <vector>

using namespace qm;

namespace {

// Everything the editing rules can read from a buffer.
struct Observed {
    std::string text;
    std::string classes;
    int selStart = 0;
    int selLength = 0;
    std::vector<int> finds;
    bool operator==(const Observed&) const = default;
};

// Builds the snapshot by asking the buffer for text, class digits and selection, then runs each of
// the six needles from position 0 and from 3, so finds always holds twelve results in needle-major
// order (needle one from 0, needle one from 3, needle two from 0, and so on), and a mismatch in
// any one search fails the comparison.
Observed Observe(const EditBuffer& buffer) {
    Observed seen{
        buffer.Text(), test::ClassDigits(buffer), buffer.SelStart(), buffer.SelLength(), {}};
    // The needles mix single bytes outside ASCII, the two-byte CR LF line end, one ASCII letter
    // and a three-character string, so both buffers' Find must agree for each kind, including a
    // needle that is not in the text.
    for (const char* needle : {"\xe9", "\r\n", "<", "\x80", "z", "-->"})
        for (int from : {0, 3})
            seen.finds.push_back(buffer.Find(needle, from));
    return seen;
}

// Formats a snapshot for the failure message; the text is converted to UTF-8 and HTML-escaped, so
// "<" in markup prints as "&lt;".
QString Show(const Observed& seen) {
    QStringList finds;
    for (int f : seen.finds)
        finds << QString::number(f);
    // The first arg call fills %1 and %2 together; each later arg call fills the lowest
    // placeholder still left, here %3, %4 and %5 in turn.
    return QStringLiteral("text=%1 classes=%2 sel=%3+%4 finds=%5")
        .arg(QString::fromStdString(Cp1252ToUtf8(seen.text)).toHtmlEscaped(),
             QString::fromStdString(seen.classes))
        .arg(seen.selStart)
        .arg(seen.selLength)
        .arg(finds.join(','));
}

// The widget holds the same text in UTF-8, every byte of a character carries
// the character's class as its style, and positions map both ways.
void CompareWidget(const ScintillaBuffer& buffer) {
    // The buffer must have a view attached; it is dereferenced without a check.
    const EditorView& view = *buffer.View();
    // A UTF-8 document is the widget's own bytes.
    const bool utf8 = buffer.IsUtf8();
    // For a Windows-1252 document the buffer's bytes are converted first, because the widget
    // always holds UTF-8 text.
    QCOMPARE(view.text(),
             QString::fromStdString(utf8 ? buffer.Text() : Cp1252ToUtf8(buffer.Text())));
    // The loop runs up to Length inclusive so that the end position also maps both ways; the break
    // skips the style check there, since no character lies at the end.
    for (int pos = 0; pos <= buffer.Length(); ++pos) {
        const int byte = buffer.BytePosition(pos);
        // CorePosition must exactly undo BytePosition, or positions reported by the widget would
        // land on the wrong character.
        QCOMPARE(buffer.CorePosition(byte), pos);
        if (pos == buffer.Length())
            break;
        // In a Windows-1252 document one character becomes one or more UTF-8 bytes in the widget,
        // for example 0xE9 (é) becomes two; in a UTF-8 document positions already count bytes, so
        // each position covers one byte.
        const int width =
            utf8 ? 1 : Utf8LengthOfCp1252(static_cast<unsigned char>(buffer.CharAt(pos)));
        // Each byte of the character must carry its class as the style; for é at byte b, the
        // styles at b and b+1 are both checked.
        for (int k = 0; k < width; ++k)
            QCOMPARE(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                        static_cast<unsigned long>(byte + k)),
                     static_cast<long>(buffer.ClassAt(pos)));
    }
    // The widget's selection is in bytes, so both of its ends are compared with the buffer's start
    // and end (start plus length) mapped through BytePosition.
    const long selStart = view.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long selEnd = view.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    QCOMPARE(selStart, static_cast<long>(buffer.BytePosition(buffer.SelStart())));
    QCOMPARE(selEnd,
             static_cast<long>(buffer.BytePosition(buffer.SelStart() + buffer.SelLength())));
}

// Both buffers report the same after a step, and the widget shows it.
bool Agree(const MemoryBuffer& memory, const ScintillaBuffer& screen, std::size_t step) {
    // The memory buffer gives the expected side, so the failure message prints the screen first
    // and the memory second.
    const Observed expected = Observe(memory);
    const Observed actual = Observe(screen);
    // QVERIFY2 and QCOMPARE return from the function they sit in when they fail, so they are
    // wrapped in a void lambda; a mismatch skips CompareWidget, and the caller learns the outcome
    // from currentTestFailed.
    [&] {
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("step %1\n  screen: %2\n  memory: %3")
                                .arg(step)
                                .arg(Show(actual), Show(expected))));
        CompareWidget(screen);
    }();
    // False tells the caller to stop replaying steps, so a single disagreement does not set off a
    // cascade of later failures.
    return !QTest::currentTestFailed();
}

// One row per case of a table, named after the case.
template <class Cases> void AddCaseRows(const Cases& cases) {
    // Each row carries only an int index into the static case table, which the test function then
    // uses to fetch the case.
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << static_cast<int>(i);
}

// --- Buffer operations -------------------------------------------------------

struct Op {
    // kind has no default and is set only through the helper functions below; the fields that a
    // kind does not use keep their defaults.
    enum Kind { Load, Replace, Classes, Select } kind;
    int pos = 0;
    int length = 0;
    std::string text;
    // Replace uses cls for the inserted text and Classes uses it for the range; Load and Select
    // ignore it.
    CharClass cls = CharClass::Text;
};

struct BufferCase {
    const char* name;
    std::vector<Op> ops;
    // Windows-1252 unless a case asks for UTF-8; the same format is given to both buffers before
    // any operation runs.
    TextEncoding encoding = TextEncoding::Windows1252;
};

// The whole text goes through LoadColouredDocument, so it is coloured on load and not given a
// class by the Op.
Op LoadOp(std::string text) {
    return {Op::Load, 0, 0, std::move(text), CharClass::Text};
}
Op ReplaceOp(int pos, int length, std::string text, CharClass cls = CharClass::Text) {
    return {Op::Replace, pos, length, std::move(text), cls};
}
Op ClassesOp(int pos, int length, CharClass cls) {
    return {Op::Classes, pos, length, {}, cls};
}
Op SelectOp(int pos, int length) {
    return {Op::Select, pos, length, {}, CharClass::Text};
}

// A page loaded in several pieces: plain ASCII ones, which go to the widget
// as they are, and one with a Windows-1252 letter, converted; a comment runs
// across a piece's end.
std::string PageOfSeveralPieces() {
    std::string page;
    for (int i = 0; page.size() < 700000; ++i) {
        page += "<p class=\"x\">ligne " + std::to_string(i) + "</p>\r\n";
        if (i == 5000) page += "<!-- d\xe9" "but\r\n";
        if (i == 12000) page += "fin -->\r\n";
    }
    return page;
}

// A function-local static is built once and kept for the whole run, so the indices stored by the
// _data function stay valid in the test function.
const std::vector<BufferCase>& BufferCases() {
    using C = CharClass;
    // The last case uses positions that are negative or past the end; both buffers must report the
    // same afterwards, whatever each does with them.
    static const std::vector<BufferCase> cases = {
        {"markup and replace",
         {LoadOp("<b>x</b> <!-- c -->\r\nabc"), ReplaceOp(3, 1, "yz"), ClassesOp(0, 3, C::Comment),
          SelectOp(2, 5), ReplaceOp(9, 0, "<", C::Tag)}},
        {"Windows-1252 characters",
         {LoadOp("caf\xe9 \x99 \x93q\x94 \x80 \x97 <i>\xe0</i>"),
          ReplaceOp(4, 0, "\x85\x9c", C::Tag), ClassesOp(6, 4, C::Comment), SelectOp(3, 4),
          ReplaceOp(0, 5, "\x80\x80"), SelectOp(1, 0)}},
        {"line ends",
         {LoadOp("a\r\n\xe9\r\n\r\nz\xff"), SelectOp(2, 3), // starts inside CR LF: kept whole
          SelectOp(4, 1),                                   // ends inside CR LF
          ReplaceOp(1, 2, ""), ReplaceOp(0, 0, "\x80\r\n", C::Tag), ClassesOp(0, 100, C::Tag),
          SelectOp(0, 100)}},
        {"UTF-8 characters",
         {LoadOp("caf\xc3\xa9 \xce\xb1 \xe4\xb8\xad\r\n<i>\xf0\x9f\x98\x80</i>"),
          ReplaceOp(3, 2, "\xe2\x82\xac", C::Tag), ClassesOp(6, 4, C::Comment),
          SelectOp(4, 5), // both ends inside characters: moved to their starts
          ReplaceOp(0, 3, "\xce\xb2"), SelectOp(2, 0), SelectOp(0, 100)},
         TextEncoding::Utf8},
        {"large load, then the first keys",
         {LoadOp(PageOfSeveralPieces()), ReplaceOp(350001, 0, "x"), ReplaceOp(350002, 0, "\xe9", C::Tag),
          ReplaceOp(699000, 1, ""), ReplaceOp(3, 0, "y"), SelectOp(500000, 3)}},
        {"empty and out of range",
         {LoadOp(""), ReplaceOp(5, 3, "\xe9", C::Comment), SelectOp(-4, 2),
          ClassesOp(-2, 3, C::Tag), ReplaceOp(0, 10, ""), ReplaceOp(0, 0, "\r\n\r\n"),
          SelectOp(3, 0)}},
    };
    return cases;
}

// Both buffers are driven through the EditBuffer interface, so one sequence of operations reaches
// each of them unchanged.
void Apply(EditBuffer& buffer, const Op& op, const DisplayStyles& styles) {
    switch (op.kind) {
    case Op::Load:
        LoadColouredDocument(buffer, op.text, styles, nullptr);
        break;
    case Op::Replace:
        buffer.Replace(op.pos, op.length, op.text, op.cls);
        break;
    case Op::Classes:
        buffer.SetClasses(op.pos, op.length, op.cls);
        break;
    case Op::Select:
        buffer.SetSelection(op.pos, op.length);
        break;
    }
}

// --- Editing sessions ------------------------------------------------------------

struct Session {
    // Members are built in declaration order, so shared exists before doc receives it; the
    // clipboard pointer is set only in the body, after doc has been built.
    explicit Session(EditBuffer& buffer) : doc(buffer, shared) { shared.clipboard = &clipboard; }
    EditorShared shared;
    test::FakeClipboard clipboard;
    EditorDocument doc;
};

using Step = std::function<void(Session&)>;

// Each step captures its arguments by value, so the stored cases can be replayed once on each
// session.
Step Type(std::string text) {
    return [text](Session& s) { s.doc.TypeText(text); };
}
Step Press(KeyCode key, bool shift = false, bool ctrl = false) {
    // A press is sent as key down followed by key up, with no character and without Alt.
    return [=](Session& s) {
        const KeyEvent event{key, shift, ctrl, false, 0};
        s.doc.HandleKey(event);
        s.doc.HandleKeyUp(event);
    };
}
Step Caret(int pos) {
    // A Navigation key goes through HandleKey before the selection is set directly, so the
    // document sees a navigation event for each caret move; Select below sets the selection only.
    return [pos](Session& s) {
        s.doc.HandleKey({KeyCode::Navigation});
        s.doc.Memo1().SetSelection(pos, 0);
    };
}
Step Select(int start, int length) {
    return [=](Session& s) { s.doc.Memo1().SetSelection(start, length); };
}
Step Undo() {
    return [](Session& s) { s.doc.Undo(); };
}
Step Redo() {
    return [](Session& s) { s.doc.Redo(); };
}

struct SessionCase {
    const char* name;
    std::string text;
    std::vector<Step> steps;
    // When true, insertMode is turned off for both sessions before the text is loaded.
    bool overwrite = false;
};

const std::vector<SessionCase>& SessionCases() {
    static const std::vector<SessionCase> cases = {
        {"tag then text", "", {Type("<b>x"), Type("\xe9<")}},
        {"enter and backspace in a tag",
         "<a href=\"x\">\xe9</a>",
         {Caret(7), Press(KeyCode::Enter), Press(KeyCode::Backspace), Press(KeyCode::Backspace)}},
        {"comment typed and broken",
         "ab -->z",
         {Caret(2), Type("<!--"), Caret(9), Press(KeyCode::Delete), Undo()}},
        {"undo and redo",
         "x",
         {Caret(1), Type("<i>\x80"), Press(KeyCode::Enter), Type("\x93q\x94"),
          Press(KeyCode::Backspace), Undo(), Undo(), Undo(), Redo()}},
        {"overwrite", "abc\xe9\r\nz", {Caret(2), Type("\x99x\xe8"), Undo()}, true},
        {"selection replaced and word deleted",
         "one t\xe9o three",
         {Select(4, 3), Type("<"), Caret(0), Press(KeyCode::Delete, false, true),
          Press(KeyCode::Backspace, false, true)}},
        {"text dragged inside the buffer",
         "<b>\xe9t\xe9</b> x",
         {Select(3, 3), [](Session& s) { s.doc.MouseDownInText(false, false); },
          [](Session& s) { s.doc.DropText(11); }, Undo()}},
    };
    return cases;
}

// Turns key events into a compact string: printable ASCII as itself, other bytes as two-digit
// uppercase hex such as "<E9>", keys with Ctrl or Alt in brackets, and modifiers added after "+"
// in the order c, s, a, so Ctrl+Shift+J gives "[J+cs]".
QString Describe(const std::vector<KeyEvent>& events) {
    QString out;
    for (const KeyEvent& e : events) {
        QString mods = QString(e.ctrl ? "c" : "") + (e.shift ? "s" : "") + (e.alt ? "a" : "");
        if (!mods.isEmpty())
            mods.prepend('+');
        const auto byte = static_cast<unsigned char>(e.ch);
        switch (e.key) {
        case KeyCode::Character:
            if (e.ctrl || e.alt)
                out += QStringLiteral("[%1%2]").arg(QChar(byte)).arg(mods);
            else if (byte >= 0x20 && byte < 0x7F)
                out += QChar(byte);
            else
                out += QStringLiteral("<%1>").arg(byte, 2, 16, QChar('0')).toUpper();
            break;
        case KeyCode::Enter:
            out += "[Enter" + mods + "]";
            break;
        case KeyCode::Tab:
            out += "[Tab" + mods + "]";
            break;
        case KeyCode::Delete:
            out += "[Del" + mods + "]";
            break;
        case KeyCode::Navigation:
            out += "[Nav" + mods + "]";
            break;
        // Any key without its own case, Backspace and F3 among them, prints as "[Other]" with its
        // modifiers.
        default:
            out += "[Other" + mods + "]";
            break;
        }
    }
    return out;
}

} // namespace

class BufferAgreementTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void bufferOperations_data();
    void bufferOperations();
    void editingSessions_data();
    void editingSessions();
    void keyTranslation_data();
    void keyTranslation();
    void typedTextAndShortcuts();
    void wrappedDisplayLines();
};

void BufferAgreementTest::bufferOperations_data() {
    AddCaseRows(BufferCases());
}

// Replays each operation on both buffers in turn and compares the Modified flag and the snapshots
// after every step, stopping at the first disagreement.
void BufferAgreementTest::bufferOperations() {
    QFETCH(int, index);
    const BufferCase& c = BufferCases()[static_cast<std::size_t>(index)];
    const DisplayStyles styles;
    MemoryBuffer memory;
    EditorView view;
    ScintillaBuffer screen(&view);
    memory.SetFormat({c.encoding, false, LineEndStyle::CrLf});
    screen.SetFormat({c.encoding, false, LineEndStyle::CrLf});
    for (std::size_t step = 0; step < c.ops.size(); ++step) {
        Apply(memory, c.ops[step], styles);
        Apply(screen, c.ops[step], styles);
        QCOMPARE(screen.Modified(), memory.Modified());
        if (!Agree(memory, screen, step))
            return;
    }
}

void BufferAgreementTest::editingSessions_data() {
    AddCaseRows(SessionCases());
}

// Runs each editing step on a session over each buffer; the shown view lets painting and idle work
// run during processEvents, and the undo counts of the two rings must stay equal.
void BufferAgreementTest::editingSessions() {
    QFETCH(int, index);
    const SessionCase& c = SessionCases()[static_cast<std::size_t>(index)];
    MemoryBuffer memory;
    EditorView view;
    ScintillaBuffer screen(&view);
    view.show(); // painting and idle work must leave the styles alone
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Session onMemory(memory);
    Session onScreen(screen);
    for (Session* s : {&onMemory, &onScreen}) {
        s->shared.insertMode = !c.overwrite;
        // Loading goes through Memo1 of each document, which is the buffer that session wraps.
        LoadColouredDocument(s->doc.Memo1(), c.text, s->shared.styles, nullptr);
    }
    for (std::size_t step = 0; step < c.steps.size(); ++step) {
        c.steps[step](onMemory);
        c.steps[step](onScreen);
        QCoreApplication::processEvents();
        QCOMPARE(onScreen.doc.Ring().UndoCount(), onMemory.doc.Ring().UndoCount());
        if (!Agree(memory, screen, step))
            return;
    }
    // Finally, the classes left on the screen must equal the ones ConverterDigits computes from
    // the text, so repeated edits cannot drift from a fresh colouring.
    QCOMPARE(test::ClassDigits(screen), test::ConverterDigits(screen.Text()));
}

// Modifiers are stored as an int column; AltGr is given as Ctrl plus Alt.
void BufferAgreementTest::keyTranslation_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int altGr = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << none << QString("é") << "<E9>";
    QTest::newRow("euro") << 0x20ac << none << QString("€") << "<80>";
    QTest::newRow("trade mark") << 0x2122 << none << QString("™") << "<99>";
    // Characters outside Windows-1252 come back as several Character events spelling a numeric
    // reference, which Describe prints as plain text.
    QTest::newRow("omega as a reference") << 0x3a9 << none << QString("Ω") << "&#937;";
    QTest::newRow("character beyond 16 bits")
        << 0 << none << QString::fromUcs4(U"\U0001F600") << "&#128512;";
    QTest::newRow("euro with AltGr") << int(Qt::Key_E) << altGr << QString("€") << "<80>";
    QTest::newRow("capital") << int(Qt::Key_A) << shift << QString("A") << "A";
    QTest::newRow("Ctrl+Shift+J") << int(Qt::Key_J) << (ctrl | shift) << QString("\n") << "[J+cs]";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << QString("\x16") << "[V+c]";
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << QString("\r") << "[Enter]";
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << QString() << "[Tab+s]";
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << QString() << "[Del+s]";
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << QString() << "[Nav+s]";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << QString("\x1b") << "[Other]";
    // A lone modifier key gives no event at all, so the description is empty.
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << QString() << "";
}

void BufferAgreementTest::keyTranslation() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Describe(TranslateKeyPress(key, Qt::KeyboardModifiers(modifiers), text)), expected);
}

// A CR LF pair and a lone LF each become exactly one Enter, and a tab becomes a Tab key.
void BufferAgreementTest::typedTextAndShortcuts() {
    // Committed input-method text: line ends become Enter, nothing is lost.
    QCOMPARE(Describe(TypedCharacters(QString("ä\r\nb\nΩ\t"))), "<E4>[Enter]b[Enter]&#937;[Tab]");

    struct Case {
        KeyEvent key;
        bool owned;
    };
    // KeyEvent fields go key, shift, ctrl, alt, character, so {KeyCode::Insert, true} is
    // Shift+Insert and {KeyCode::F3, true} is Shift+F3.
    const Case cases[] = {
        {{KeyCode::Character, false, false, false, 'a'}, true},
        {{KeyCode::Character, true, true, false, 'J'}, true}, // another Enter
        {{KeyCode::Character, false, true, false, 'V'}, false},
        {{KeyCode::Character, false, true, false, 'Z'}, false},
        {{KeyCode::Character, false, false, true, 'F'}, false},
        {{KeyCode::Delete}, true},
        {{KeyCode::Insert, true}, true},
        {{KeyCode::Tab}, true},
        {{KeyCode::F3}, false},
        {{KeyCode::F3, true}, true},
        {{KeyCode::F1}, true},
        {{KeyCode::Other}, false},
    };
    for (const Case& c : cases)
        QVERIFY2(EditorOwnsKey(c.key) == c.owned, qPrintable(Describe({c.key})));
}

void BufferAgreementTest::wrappedDisplayLines() {
    // In a monospace font a line without blanks wraps every N characters,
    // as the memory buffer's column-based wrap does.
    EditorView view;
    ScintillaBuffer screen(&view);
    DisplayStyles styles;
    styles.fontName = "DejaVu Sans Mono";
    screen.ApplyStyles(styles);
    view.resize(300, 120);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The text mixes a long ASCII line with characters that take several UTF-8 bytes in the
    // widget, which must still count as one column each.
    const std::string text = std::string(150, 'x') + "\r\n\xe9\xe9\r\n" + std::string(70, '\x80') +
                             "\r\n" + std::string(200, 'y');
    LoadColouredDocument(screen, text, styles, nullptr);

    // With wrapping off, a display line starts only after an LF; the check starts at 1 because
    // position 0 has no previous character.
    view.ApplyWrapAndMargins(false, 0, 0);
    for (int pos = 1; pos < screen.Length(); ++pos)
        QCOMPARE(screen.IsDisplayLineStart(pos), screen.CharAt(pos - 1) == '\n');

    view.ApplyWrapAndMargins(true, 20, 220);
    // Scintilla wraps when it lays the lines out for display.
    QTRY_VERIFY(view.SendScintilla(QsciScintillaBase::SCI_WRAPCOUNT, 0UL) > 1);
    // The first display line start inside the 150 x characters gives the wrap width, which must
    // fall strictly between 5 and 150 for the check to mean anything.
    int columns = 1;
    while (columns < 150 && !screen.IsDisplayLineStart(columns))
        ++columns;
    QVERIFY2(columns > 5 && columns < 150, qPrintable(QString::number(columns)));
    MemoryBuffer memory(text);
    // The memory buffer wraps at the measured width, and every position must then agree on display
    // line start, line and column.
    memory.SetWrapColumns(columns);
    // Rows scrolled out of view count the same.
    for (int firstRow : {0, 6}) {
        // Scrolling to row 6 must not change the positions, which are counted from the document
        // and not from the top of the view.
        screen.SetFirstVisibleLine(firstRow);
        QCOMPARE(screen.FirstVisibleLine(), firstRow);
        for (int pos = 0; pos <= screen.Length(); ++pos) {
            QCOMPARE(screen.IsDisplayLineStart(pos), memory.IsDisplayLineStart(pos));
            const auto onScreen = screen.DisplayPosition(pos);
            const auto inMemory = memory.DisplayPosition(pos);
            QCOMPARE(onScreen.line, inMemory.line);
            QCOMPARE(onScreen.column, inMemory.column);
        }
    }

    // Backspace at a wrapped continuation joins display lines: its own step.
    Session session(screen);
    // The caret goes to the start of the first continuation row, so Backspace there joins the two
    // display lines.
    screen.SetSelection(columns, 0);
    session.doc.HandleKey({KeyCode::Backspace});
    // The top undo record must be a line join, and undoing it must restore the loaded text
    // exactly.
    QCOMPARE(int(session.doc.Ring().UndoCurrent().kind), int(UndoLineJoin));
    session.doc.Undo();
    QCOMPARE(screen.Text(), text);
}

QTEST_MAIN(BufferAgreementTest)
#include "buffer_agreement_test.moc"
