#include "editor/colouring.h"

#include "editor/class_scanner.h"
#include "editor/coloured_rtf.h"
#include "editor/edit_buffer.h"
#include "editor/whole_text_colouring.h"
#include "platform/progress.h"

#include <algorithm>

namespace qm {

namespace {

// The class state after the character at `k`, of class `cls`, when that
// character is known to end a token. Comment characters that can belong to
// "<!--" or "-->" do not tell where their token ended, with one exception
// that keeps long runs of dashes cheap: a "-" with "-" before it and "--"
// after it can be neither part of a closer nor the third character of an
// opener. `trustBefore` says whether the character before `k` is the one the
// old classes were scanned with (it may have just been replaced).
std::optional<CharClass> StateAfter(const EditBuffer& buffer, int k, CharClass cls,
                                    bool trustBefore) {
    const char c = buffer.CharAt(k);
    switch (cls) {
    case CharClass::Text: return CharClass::Text;
    case CharClass::Tag: return c == '>' ? CharClass::Text : CharClass::Tag;
    case CharClass::Comment:
        if (c == '-' && trustBefore && buffer.CharAt(k - 1) == '-' &&
            buffer.CharAt(k + 1) == '-' && buffer.CharAt(k + 2) == '-')
            return CharClass::Comment;
        if (c == '<' || c == '!' || c == '-' || c == '>') return std::nullopt;
        return CharClass::Comment;
    }
    return std::nullopt;
}

// Writes classes in runs so that the on-screen buffer restyles in few calls.
class RunWriter {
public:
    explicit RunWriter(EditBuffer& buffer) : buffer_(buffer) {}
    ~RunWriter() { Flush(); }
    void Set(int pos, CharClass cls) {
        if (length_ > 0 && (pos != start_ + length_ || cls != cls_)) Flush();
        if (length_ == 0) {
            start_ = pos;
            cls_ = cls;
        }
        ++length_;
    }
    void Flush() {
        if (length_ > 0) buffer_.SetClasses(start_, length_, cls_);
        length_ = 0;
    }

private:
    EditBuffer& buffer_;
    int start_ = 0;
    int length_ = 0;
    CharClass cls_ = CharClass::Text;
};

} // namespace

void RecolourAfterEdit(EditBuffer& buffer, int editStart, int editEnd) {
    const int length = buffer.Length();
    // A token decision looks three characters ahead, so tokens that start
    // up to three characters before the edit may change too.
    int pos = std::clamp(editStart - 3, 0, length);
    CharClass state = CharClass::Text;
    while (pos > 0) {
        if (auto known = StateAfter(buffer, pos - 1, buffer.ClassAt(pos - 1), true)) {
            state = *known;
            break;
        }
        --pos;
    }

    RunWriter writer(buffer);
    // The old scan's state at `pos` when the old classes make it certain
    // (kUnknown otherwise).
    constexpr int kUnknown = -1;
    int oldStateHere = kUnknown;
    while (pos < length) {
        if (pos > editEnd && oldStateHere == static_cast<int>(state)) break;
        const ScanToken token =
            ScanToken4(buffer.CharAt(pos), buffer.CharAt(pos + 1), buffer.CharAt(pos + 2),
                       buffer.CharAt(pos + 3), state);
        const int last = pos + token.length - 1;
        const CharClass oldLastClass = buffer.ClassAt(last);
        for (int k = pos; k <= last; ++k)
            if (buffer.ClassAt(k) != token.cls) writer.Set(k, token.cls);
        const auto known = StateAfter(buffer, last, oldLastClass, last > editEnd);
        oldStateHere = last >= editEnd && known ? static_cast<int>(*known) : kUnknown;
        state = token.after;
        pos += token.length;
    }
}

void InsertColouredText(EditBuffer& buffer, std::string_view text) {
    if (text.empty() && buffer.SelLength() == 0) return;
    const int start = buffer.SelStart();
    buffer.Replace(start, buffer.SelLength(), text, buffer.InsertionClass());
    const int end = start + static_cast<int>(text.size());
    RecolourAfterEdit(buffer, start, end);
    buffer.SetSelection(end, 0);
}

void ColourRun(EditBuffer& buffer, CharClass cls) {
    int p = buffer.Caret();
    const int caret = p;
    if (cls == CharClass::Tag && p > 0 && buffer.TextRange(p - 1, 4) == "<!--") {
        --p;
        cls = CharClass::Comment;
    }
    auto findOrEnd = [&](std::string_view needle) {
        const int at = buffer.Find(needle, p);
        return at < 0 ? buffer.Length() : at;
    };
    if (p >= buffer.Length() || buffer.ClassAt(p) == cls) return;
    int end = p;
    switch (cls) {
    case CharClass::Text: {
        end = findOrEnd("<");
        const bool lineBreakOnly = end - p <= 2 && buffer.CharAt(p) == '\r';
        if (end - p > 2 || !lineBreakOnly) buffer.SetClasses(p, end - p, cls);
        break;
    }
    case CharClass::Tag: {
        const int close = buffer.Find(">", p);
        end = std::min(findOrEnd("<"), close < 0 ? buffer.Length() : close + 1);
        buffer.SetClasses(p, end - p, cls);
        break;
    }
    case CharClass::Comment: {
        const int close = buffer.Find("-->", p);
        end = close < 0 ? buffer.Length() : close + 3;
        buffer.SetClasses(p, end - p, cls);
        break;
    }
    }
    buffer.SetSelection(caret, 0);
}

void RecolourToCommentMark(EditBuffer& buffer) {
    const int p = buffer.SelStart();
    const int selLength = buffer.SelLength();
    int end = buffer.Length();
    if (selLength > 0) {
        end = p + selLength;
    } else {
        const int opener = buffer.Find("<!--", p);
        const int closer = buffer.Find("-->", p);
        if (opener >= 0) end = opener;
        if (closer >= 0) end = std::min(end, closer + 3);
    }
    RecolourAfterEdit(buffer, p, end);
    buffer.SetSelection(p, selLength);
}

CharClass RecolourAtCaret(EditBuffer& buffer) {
    const int caret = buffer.Caret();
    const int selLength = buffer.SelLength();
    RecolourAfterEdit(buffer, caret, caret);
    buffer.SetSelection(caret, selLength);
    if (caret == 0) return CharClass::Text;
    const CharClass cls = buffer.ClassAt(caret - 1);
    const char c = buffer.CharAt(caret - 1);
    if (cls == CharClass::Tag && c == '>') return CharClass::Text;
    if (cls == CharClass::Comment && buffer.TextRange(caret - 3, 3) == "-->") return CharClass::Text;
    return cls;
}

void PickTypingStyle(EditBuffer& buffer) {
    int p = buffer.Caret();
    // Empty lines carry no attributes of their own: look past them.
    while (p >= 2 && buffer.CharAt(p - 1) == '\n' && buffer.CharAt(p - 2) == '\r' &&
           (p < 4 || buffer.CharAt(p - 3) == '\n'))
        p -= 2;
    auto set = [&](CharClass cls) { buffer.SetInsertionClass(cls); };
    if (p <= 0) {
        set(CharClass::Text);
        return;
    }
    const char before = buffer.CharAt(p - 1);
    const CharClass beforeClass = buffer.ClassAt(p - 1);
    if (p >= 3 && buffer.TextRange(p - 3, 3) == "-->") return set(CharClass::Text);
    if (before == '>') {
        const bool inComment = p >= 2 && buffer.ClassAt(p - 2) == CharClass::Comment;
        return set(inComment ? CharClass::Comment : CharClass::Text);
    }
    if (buffer.CharAt(buffer.Caret()) != '<') return set(beforeClass);
    if (beforeClass == CharClass::Tag || beforeClass == CharClass::Comment) return set(beforeClass);
    set(CharClass::Text);
}

bool LoadColouredDocument(EditBuffer& buffer, std::string text, const DisplayStyles& styles,
                          Progress* progress, bool onlyCrLfLineEnds) {
    const auto length = static_cast<long long>(text.size());
    if (progress) {
        progress->Begin(SizeProgressCaption(length), length);
        if (!progress->Step(0)) {
            progress->End();
            return false;
        }
    }
    if (onlyCrLfLineEnds || HasOnlyCrLfLineEnds(text)) {
        // The usual case: the buffer asks for the classes piece by piece as
        // it fills, so no class array of the whole text is ever held.
        ScannedClasses classes(styles);
        buffer.Load(std::move(text), classes, progress);
    } else {
        auto coloured = ColourWholeText(std::move(text), styles, nullptr);
        StoredClasses classes(coloured->classes);
        buffer.Load(std::move(coloured->text), classes, progress);
    }
    if (progress) progress->End();
    return true;
}

bool RecolourDocument(EditBuffer& buffer, const DisplayStyles& styles, Progress* progress) {
    const bool modified = buffer.Modified();
    const int selStart = buffer.SelStart();
    const int selLength = buffer.SelLength();
    const int firstLine = buffer.FirstVisibleLine();
    buffer.SetRedraw(false);
    const bool loaded = LoadColouredDocument(buffer, buffer.Text(), styles, progress);
    if (loaded) {
        buffer.SetFirstVisibleLine(firstLine);
        buffer.SetSelection(selStart, selLength);
        buffer.SetModified(modified);
    }
    buffer.SetRedraw(true);
    return loaded;
}

} // namespace qm
