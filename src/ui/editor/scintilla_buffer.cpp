#include "editor/scintilla_buffer.h"

#include "editor/coloured_rtf.h"
#include "editor/editor_accessible.h"
#include "editor/editor_view.h"
#include "editor/whole_text_colouring.h"
#include "platform/progress.h"
#include "base/cp1252.h"
#include "base/byte_words.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qm {

namespace {

// UTF-8 length of every Windows-1252 byte, looked up once: position mapping
// runs over whole lines.
const std::array<std::uint8_t, 256>& Utf8Lengths() {
    static const std::array<std::uint8_t, 256> lengths = [] {
        std::array<std::uint8_t, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[static_cast<std::size_t>(b)] =
                static_cast<std::uint8_t>(Utf8LengthOfCp1252(static_cast<unsigned char>(b)));
        return table;
    }();
    return lengths;
}

// The UTF-8 bytes of every Windows-1252 byte.
struct Utf8Form {
    std::uint8_t length = 0;
    std::array<char, 3> bytes{};
};

const std::array<Utf8Form, 256>& Utf8Forms() {
    static const std::array<Utf8Form, 256> forms = [] {
        std::array<Utf8Form, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(b)));
            auto& form = table[static_cast<std::size_t>(b)];
            form.length = static_cast<std::uint8_t>(utf8.size());
            std::copy(utf8.begin(), utf8.end(), form.bytes.begin());
        }
        return table;
    }();
    return forms;
}

int Utf8LengthOf(char c) {
    return Utf8Lengths()[static_cast<unsigned char>(c)];
}

// UTF-8 length of a whole text.
std::size_t Utf8Size(std::string_view text) {
    const auto& lengths = Utf8Lengths();
    std::size_t bytes = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // Eight ASCII bytes at a time, the rest one by one.
        if (byte_words::kUsable && i + 8 <= text.size() &&
            (byte_words::Load(text.data() + i) & byte_words::kHighBits) == 0) {
            bytes += 8;
            i += 8;
            continue;
        }
        bytes += lengths[static_cast<unsigned char>(text[i++])];
    }
    return bytes;
}

// A whole-document load hands the widget about this many characters at a
// time, each piece ending after a line end so that no CR LF is split.
constexpr std::size_t kLoadPieceChars = 1 << 18;

std::size_t PieceEnd(std::string_view text, std::size_t from) {
    if (text.size() - from <= kLoadPieceChars)
        return text.size();
    const std::size_t lf = text.find('\n', from + kLoadPieceChars);
    return lf == std::string_view::npos ? text.size() : lf + 1;
}

// One piece of a whole-document load in the widget's form: the UTF-8 text
// and one style byte per UTF-8 byte. The style numbers are the classes, so
// the class array serves as the style bytes, and a piece that needs no
// conversion (a UTF-8 document, or plain ASCII) goes to the widget as it is:
// most of a large load copies nothing of its own.
class Utf8Piece {
  public:
    void Make(std::string_view piece, bool utf8, WholeTextClasses& source) {
        static_assert(sizeof(CharClass) == 1);
        classes_.resize(piece.size());
        source.Next(piece, classes_.data());
        if (utf8 || IsAscii(piece)) {
            text_ = piece;
            styles_ = {reinterpret_cast<const char*>(classes_.data()), classes_.size()};
            return;
        }
        Convert(piece);
    }
    std::string_view Text() const { return text_; }
    std::string_view Styles() const { return styles_; }

  private:
    void Convert(std::string_view cp1252) {
        converted_.resize(cp1252.size() * 3);
        convertedStyles_.resize(cp1252.size() * 3);
        char* out = converted_.data();
        char* style = convertedStyles_.data();
        for (std::size_t i = 0; i < cp1252.size(); ++i) {
            // Eight ASCII bytes at a time: the same bytes, their classes as styles.
            if (byte_words::kUsable && i + 8 <= cp1252.size() &&
                (byte_words::Load(cp1252.data() + i) & byte_words::kHighBits) == 0) {
                std::memcpy(out, cp1252.data() + i, 8);
                std::memcpy(style, classes_.data() + i, 8);
                out += 8;
                style += 8;
                i += 7;
                continue;
            }
            const auto byte = static_cast<unsigned char>(cp1252[i]);
            const char cls = static_cast<char>(classes_[i]);
            if (byte < 0x80) {
                *out++ = static_cast<char>(byte);
                *style++ = cls;
                continue;
            }
            const Utf8Form& form = Utf8Forms()[byte];
            for (int k = 0; k < form.length; ++k) {
                *out++ = form.bytes[k];
                *style++ = cls;
            }
        }
        const auto length = static_cast<std::size_t>(out - converted_.data());
        text_ = {converted_.data(), length};
        styles_ = {convertedStyles_.data(), length};
    }

    std::vector<CharClass> classes_;
    std::string converted_;
    std::string convertedStyles_;
    std::string_view text_;
    std::string_view styles_;
};

QByteArray Cp1252ToUtf8Bytes(std::string_view text) {
    const std::string utf8 = Cp1252ToUtf8(text);
    return QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

// Lifts the read-only guard for one write of ours.
class ScintillaBuffer::WriteScope {
  public:
    explicit WriteScope(const ScintillaBuffer& buffer) : buffer_(buffer) {
        buffer_.Send(QsciScintillaBase::SCI_SETREADONLY, 0);
    }
    ~WriteScope() { buffer_.Send(QsciScintillaBase::SCI_SETREADONLY, 1); }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

  private:
    const ScintillaBuffer& buffer_;
};

ScintillaBuffer::ScintillaBuffer(EditorView* view) : view_(view) {
    if (view)
        view->SetBuffer(this);
    Send(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    Send(QsciScintillaBase::SCI_SETEOLMODE, QsciScintillaBase::SC_EOL_CRLF);
    Send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    Send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    // No change notifications: the core knows every change it makes, and
    // QScintilla would count the characters from the start of the text for
    // each one (for its accessibility events), making every keystroke cost
    // time in the size of the whole document.
    Send(QsciScintillaBase::SCI_SETMODEVENTMASK, 0);
    // Core positions are character counts: the widget's character index per
    // line gives the core position of every line start.
    Send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
         QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
    // One plain selection only: no rectangles, no multiple carets.
    Send(QsciScintillaBase::SCI_SETMULTIPLESELECTION, 0);
    Send(QsciScintillaBase::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0);
    Send(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONMODIFIER, QsciScintillaBase::SCMOD_SUPER);
    {
        WriteScope scope(*this);
        Send(QsciScintillaBase::SCI_CLEARALL);
    }
    ApplyStyles(DisplayStyles{});
}

ScintillaBuffer::~ScintillaBuffer() {
    if (view_ && view_->Buffer() == this)
        view_->SetBuffer(nullptr);
}

long ScintillaBuffer::Send(unsigned int message, unsigned long wParam, long lParam) const {
    return view_ ? view_->SendScintilla(message, wParam, lParam) : 0;
}

long ScintillaBuffer::SendText(unsigned int message, unsigned long wParam, const char* text) const {
    return view_ ? view_->SendScintilla(message, wParam, text) : 0;
}

void ScintillaBuffer::SetFormat(const DocumentFormat& format) {
    EditBuffer::SetFormat(format);
    mirror_.SetFormat(format);
    checkpoint_ = {};
}

int ScintillaBuffer::Utf8Length(int pos, int length) const {
    if (IsUtf8())
        return length;
    const auto& lengths = Utf8Lengths();
    int bytes = 0;
    for (int p = pos, end = pos + length; p < end; ++p)
        bytes += lengths[static_cast<unsigned char>(mirror_.CharAt(p))];
    return bytes;
}

ScintillaBuffer::LineStart ScintillaBuffer::LineStartOf(long line) const {
    const auto index = static_cast<unsigned long>(line);
    const int byte = static_cast<int>(Send(QsciScintillaBase::SCI_POSITIONFROMLINE, index));
    if (IsUtf8())
        return {line, byte, byte};
    return {line,
            static_cast<int>(Send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, index,
                                  QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32)),
            byte};
}

long ScintillaBuffer::LineOf(int pos) const {
    if (IsUtf8())
        return Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    return Send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(pos),
                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
}

int ScintillaBuffer::BytePosition(int pos) const {
    pos = std::clamp(pos, 0, Length());
    if (IsUtf8())
        return pos;
    const LineStart start = LineStartOf(LineOf(pos));
    // Walk from the line start, or from the last mapped place when that is
    // on the same line and nearer.
    int from = start.pos;
    int byte = start.byte;
    if (checkpoint_.line == start.line && std::abs(pos - checkpoint_.pos) < pos - start.pos) {
        from = checkpoint_.pos;
        byte = checkpoint_.byte;
    }
    byte += from <= pos ? Utf8Length(from, pos - from) : -Utf8Length(pos, from - pos);
    checkpoint_ = {start.line, pos, byte};
    return byte;
}

int ScintillaBuffer::CharacterIndex(int pos) const {
    pos = std::clamp(pos, 0, Length());
    if (!IsUtf8())
        return pos;
    const long line = Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const auto lineStart = Send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const auto lineIndex = Send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
    return static_cast<int>(lineIndex + Send(QsciScintillaBase::SCI_COUNTCHARACTERS,
                                             static_cast<unsigned long>(lineStart), pos));
}

int ScintillaBuffer::PositionOfCharacter(int index) const {
    if (!IsUtf8())
        return std::clamp(index, 0, Length());
    if (index <= 0)
        return 0;
    const long line = Send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(index),
                           QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
    const auto lineIndex = Send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
    const auto lineStart = Send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long pos = Send(QsciScintillaBase::SCI_POSITIONRELATIVE, static_cast<unsigned long>(lineStart),
                          index - lineIndex);
    // Scintilla answers 0 for a place beyond the end.
    return pos == 0 && index - lineIndex > 0 ? Length() : std::min(static_cast<int>(pos), Length());
}

int ScintillaBuffer::CorePosition(int bytePos) const {
    bytePos = std::clamp(bytePos, 0, static_cast<int>(Send(QsciScintillaBase::SCI_GETLENGTH)));
    if (IsUtf8())
        return std::min(bytePos, Length());
    const LineStart start = LineStartOf(
        Send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePos)));
    int pos = start.pos;
    int byte = start.byte;
    if (checkpoint_.line == start.line &&
        std::abs(bytePos - checkpoint_.byte) < bytePos - start.byte) {
        pos = checkpoint_.pos;
        byte = checkpoint_.byte;
    }
    while (byte < bytePos && pos < Length())
        byte += Utf8LengthOf(mirror_.CharAt(pos++));
    while (byte > bytePos && pos > 0)
        byte -= Utf8LengthOf(mirror_.CharAt(--pos));
    checkpoint_ = {start.line, pos, byte};
    return pos;
}

void ScintillaBuffer::StyleBytes(int bytePos, int byteLength, CharClass cls) {
    if (byteLength <= 0)
        return;
    Send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(bytePos), 0);
    Send(QsciScintillaBase::SCI_SETSTYLING, static_cast<unsigned long>(byteLength),
         static_cast<long>(cls));
}

CharClass ScintillaBuffer::ClassAt(int pos) const {
    if (!view_ || pos < 0 || pos >= Length())
        return CharClass::Text;
    const long style =
        Send(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(BytePosition(pos)));
    return style == static_cast<long>(CharClass::Tag) || style == static_cast<long>(CharClass::Comment)
               ? static_cast<CharClass>(style)
               : CharClass::Text;
}

void ScintillaBuffer::SetClasses(int pos, int length, CharClass cls) {
    const int start = std::clamp(pos, 0, Length());
    const int end = std::clamp(pos + std::max(length, 0), start, Length());
    if (end == start)
        return;
    StyleBytes(BytePosition(start), Utf8Length(start, end - start), cls);
}

void ScintillaBuffer::Replace(int pos, int length, std::string_view text, CharClass cls) {
    pos = std::clamp(pos, 0, Length());
    length = std::clamp(length, 0, Length() - pos);
    const int byteStart = BytePosition(pos);
    const int byteEnd = byteStart + Utf8Length(pos, length);
    const QByteArray utf8 = IsUtf8() ? QByteArray(text.data(), static_cast<qsizetype>(text.size()))
                                     : Cp1252ToUtf8Bytes(text);
    // Screen readers hear of the change; the removed text is kept only for them.
    const bool listening = EditorAccessible::Listening();
    const std::string removed = listening ? mirror_.TextRange(pos, length) : std::string();
    mirror_.Replace(pos, length, text, cls);
    checkpoint_ = {};
    {
        WriteScope scope(*this);
        Send(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(byteStart), byteEnd);
        SendText(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
                 utf8.constData());
    }
    StyleBytes(byteStart, static_cast<int>(utf8.size()), cls);
    const int end = pos + static_cast<int>(text.size());
    const int byteAfter = byteStart + static_cast<int>(utf8.size());
    Send(QsciScintillaBase::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(byteAfter));
    // The end of the new text, where the caret now is, is a known place.
    checkpoint_ = {LineOf(end), end, byteAfter};
    if (listening)
        EditorAccessible::TextReplaced(view_, pos, removed, text);
    if (view_)
        Q_EMIT view_->BufferTextChanged();
}

void ScintillaBuffer::Load(std::string content, WholeTextClasses& classes, Progress* progress) {
    checkpoint_ = {};
    // Wrapping while the text arrives would lay out every line before the
    // window shows any: the text goes in unwrapped, and once wrap is set
    // again Scintilla wraps the lines on screen first and the rest when idle.
    const long wrap = Send(QsciScintillaBase::SCI_GETWRAPMODE);
    Send(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
    // Nor is the text painted while it arrives: the progress bar's repaints
    // and the event loop's turns would lay out the half-loaded screen again
    // and again.
    const bool painting = view_ && view_->viewport()->updatesEnabled();
    if (painting)
        view_->viewport()->setUpdatesEnabled(false);
    {
        WriteScope scope(*this);
        Send(QsciScintillaBase::SCI_CLEARALL);
        const std::string_view text = content;
        const bool utf8 = IsUtf8();
        const std::size_t bytes = utf8 ? text.size() : Utf8Size(text);
        // Room for typing: allocated to the byte, the first key would make
        // Scintilla reallocate and copy the whole text and its styles.
        Send(QsciScintillaBase::SCI_ALLOCATE, static_cast<unsigned long>(bytes + TypingRoomFor(bytes)));
        // The text and its style bytes go in pieces, so that the piece
        // buffers stay small and the progress bar moves.
        Utf8Piece piece;
        std::size_t from = 0;
        long byteStart = 0;
        while (from < text.size()) {
            if (progress)
                progress->Step(static_cast<long long>(from));
            const std::size_t end = PieceEnd(text, from);
            piece.Make(text.substr(from, end - from), utf8, classes);
            SendText(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(piece.Text().size()),
                     piece.Text().data());
            Send(QsciScintillaBase::SCI_STARTSTYLING, static_cast<unsigned long>(byteStart), 0);
            SendText(QsciScintillaBase::SCI_SETSTYLINGEX, static_cast<unsigned long>(piece.Styles().size()),
                     piece.Styles().data());
            byteStart += static_cast<long>(piece.Text().size());
            from = end;
        }
    }
    // The mirror keeps no classes and asks for none.
    static const std::vector<CharClass> kNoClasses;
    StoredClasses none(kNoClasses);
    mirror_.Load(std::move(content), none, nullptr);
    Send(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
    Send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0);
    Send(QsciScintillaBase::SCI_SETWRAPMODE, static_cast<unsigned long>(wrap));
    if (painting)
        view_->viewport()->setUpdatesEnabled(true);
    if (view_)
        Q_EMIT view_->BufferTextChanged();
}

int ScintillaBuffer::SelStart() const {
    if (!view_)
        return mirror_.SelStart();
    return CorePosition(static_cast<int>(Send(QsciScintillaBase::SCI_GETSELECTIONSTART)));
}

int ScintillaBuffer::SelLength() const {
    if (!view_)
        return mirror_.SelLength();
    if (Send(QsciScintillaBase::SCI_GETSELECTIONEMPTY))
        return 0;
    const int end = CorePosition(static_cast<int>(Send(QsciScintillaBase::SCI_GETSELECTIONEND)));
    return std::max(0, end - SelStart());
}

void ScintillaBuffer::SetSelection(int start, int length) {
    // The mirror clamps the ends and keeps CR LF pairs whole.
    mirror_.SetSelection(start, length);
    const int from = mirror_.SelStart();
    const int byteStart = BytePosition(from);
    const int byteEnd = byteStart + Utf8Length(from, mirror_.SelLength());
    Send(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(byteStart), byteEnd);
}

bool ScintillaBuffer::IsDisplayLineStart(int pos) const {
    if (pos <= 0)
        return true;
    if (CharAt(pos - 1) == '\n')
        return true;
    if (!view_ || Send(QsciScintillaBase::SCI_GETWRAPMODE) == QsciScintillaBase::SC_WRAP_NONE)
        return false;
    if (pos >= Length() || CharAt(pos) == '\r')
        return false;
    // A wrapped continuation starts where the character before sits on an
    // earlier display row than the character itself.
    const int byte = BytePosition(pos);
    const int before = IsUtf8() ? PreviousCharacter(pos) : byte - Utf8LengthOf(CharAt(pos - 1));
    return Send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, byte) !=
           Send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, before);
}

long ScintillaBuffer::RowTop(int pos) const {
    return Send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, BytePosition(pos));
}

EditBuffer::LineColumn ScintillaBuffer::FilePosition(int pos) const {
    pos = std::clamp(pos, 0, Length());
    if (!view_) {
        const std::string before = TextRange(0, pos);
        const auto lineStart = before.rfind('\n');
        const int start = lineStart == std::string::npos ? 0 : static_cast<int>(lineStart) + 1;
        return {static_cast<int>(std::count(before.begin(), before.end(), '\n')),
                CharacterCount(start, pos)};
    }
    const LineStart start = LineStartOf(LineOf(pos));
    return {static_cast<int>(start.line), CharacterCount(start.pos, pos)};
}

EditBuffer::LineColumn ScintillaBuffer::DisplayPosition(int pos) const {
    if (!view_)
        return EditBuffer::DisplayPosition(pos);
    pos = std::clamp(pos, 0, Length());
    const LineStart start = LineStartOf(LineOf(pos));
    LineColumn result;
    result.line = static_cast<int>(
        Send(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(start.line)));
    int rowStart = start.pos;
    if (Send(QsciScintillaBase::SCI_GETWRAPMODE) != QsciScintillaBase::SC_WRAP_NONE) {
        // The rows of a wrapped line lie one text height apart; the first
        // character of the position's row is found by halving.
        const long y = RowTop(pos);
        const long top = RowTop(start.pos);
        const long height =
            Send(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(start.line));
        if (height > 0 && y > top) {
            result.line += static_cast<int>((y - top) / height);
            int low = start.pos;
            int high = pos;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (RowTop(middle) < y)
                    low = middle + 1;
                else
                    high = middle;
            }
            rowStart = CharacterStart(low);
        }
    }
    result.column = CharacterCount(rowStart, pos);
    return result;
}

int ScintillaBuffer::FirstVisibleLine() const {
    return static_cast<int>(Send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
}

void ScintillaBuffer::SetFirstVisibleLine(int line) {
    Send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(std::max(line, 0)));
}

void ScintillaBuffer::SetRedraw(bool on) {
    if (!view_)
        return;
    view_->viewport()->setUpdatesEnabled(on);
    if (on)
        view_->viewport()->update();
}

void ScintillaBuffer::ApplyStyles(const DisplayStyles& styles) {
    // Scintilla colours have red in the low byte, as ColourValue does.
    const QByteArray font = Cp1252ToUtf8Bytes(styles.fontName);
    // QsciScintilla puts its own text and paper colours back on styles 0 and
    // default whenever the widget is enabled again (the main window disables
    // it while busy): they must be the document's colours too.
    if (view_) {
        view_->setColor(QColor(RedOf(styles.textColour), GreenOf(styles.textColour),
                               BlueOf(styles.textColour)));
        view_->setPaper(QColor(RedOf(styles.background), GreenOf(styles.background),
                               BlueOf(styles.background)));
    }
    Send(QsciScintillaBase::SCI_STYLESETFORE, QsciScintillaBase::STYLE_DEFAULT,
         static_cast<long>(styles.textColour));
    Send(QsciScintillaBase::SCI_STYLESETBACK, QsciScintillaBase::STYLE_DEFAULT,
         static_cast<long>(styles.background));
    SendText(QsciScintillaBase::SCI_STYLESETFONT, QsciScintillaBase::STYLE_DEFAULT,
             font.constData());
    Send(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, styles.fontSize);
    Send(QsciScintillaBase::SCI_STYLESETBOLD, QsciScintillaBase::STYLE_DEFAULT, 0);
    Send(QsciScintillaBase::SCI_STYLESETITALIC, QsciScintillaBase::STYLE_DEFAULT, 0);
    Send(QsciScintillaBase::SCI_STYLECLEARALL);
    for (CharClass cls : {CharClass::Text, CharClass::Tag, CharClass::Comment}) {
        const auto style = static_cast<unsigned long>(cls);
        const ClassStyle bits = styles.StyleOf(cls);
        Send(QsciScintillaBase::SCI_STYLESETFORE, style, static_cast<long>(styles.ColourOf(cls)));
        Send(QsciScintillaBase::SCI_STYLESETBOLD, style, bits.bold ? 1 : 0);
        Send(QsciScintillaBase::SCI_STYLESETITALIC, style, bits.italic ? 1 : 0);
    }
    Send(QsciScintillaBase::SCI_SETCARETFORE, static_cast<unsigned long>(styles.textColour));
}

} // namespace qm
