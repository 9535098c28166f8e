#pragma once

#include "editor/char_class.h"
#include "base/document_encoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Progress;
class WholeTextClasses;

// The text the editing rules work on: the document's bytes in its encoding
// (Windows-1252, or UTF-8 where a character may take several), 0-based
// byte positions,
// line ends stored as CR LF (two positions), one class per character standing
// for its colour and style, a caret with a selection, the class typed
// characters get, and the modified flag. The in-memory implementation serves
// tests and batch tools; the desktop one sits on the on-screen editor.
class EditBuffer {
public:
    virtual ~EditBuffer() = default;

    virtual int Length() const = 0;
    // The byte at `pos`, or NUL outside the text.
    virtual char CharAt(int pos) const = 0;
    virtual std::string TextRange(int pos, int length) const = 0;
    std::string Text() const { return TextRange(0, Length()); }

    virtual CharClass ClassAt(int pos) const = 0;
    virtual void SetClasses(int pos, int length, CharClass cls) = 0;

    // Replaces [pos, pos + length) by `text`, every new character in class
    // `cls`; the caret ends just after the new text with nothing selected and
    // the text counts as modified.
    virtual void Replace(int pos, int length, std::string_view text, CharClass cls) = 0;

    // Replaces the whole content with `text` (a whole document load), asking
    // `classes` for the classes of its pieces in text order. Neither the
    // caret nor the modified flag is kept: the caret goes to 0 and the caller
    // restores what it wants. A buffer that takes long to fill reports its
    // progress (positions 0 .. text size) so that the window stays alive; the
    // load itself always completes.
    virtual void Load(std::string text, WholeTextClasses& classes, Progress* progress) = 0;

    // First occurrence of `needle` starting at or after `from`, or -1.
    virtual int Find(std::string_view needle, int from) const;

    virtual int SelStart() const = 0;
    virtual int SelLength() const = 0;
    // Sets the selection; both ends are clamped to the text and never split a
    // CR LF pair.
    virtual void SetSelection(int start, int length) = 0;
    int Caret() const { return SelStart(); }
    bool HasSelection() const { return SelLength() > 0; }
    std::string SelectedText() const { return TextRange(SelStart(), SelLength()); }

    // The class characters typed at the caret get (the insertion attributes).
    virtual CharClass InsertionClass() const = 0;
    virtual void SetInsertionClass(CharClass cls) = 0;

    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;

    // True at the first position of a display line: position 0, after a line
    // end, or (with word wrap) at the start of a wrapped continuation line.
    virtual bool IsDisplayLineStart(int pos) const = 0;

    // 0-based display line and column of a position, as the status bar
    // shows them; with word wrap a wrapped line counts as several.
    struct LineColumn {
        int line = 0;
        int column = 0;
    };
    virtual LineColumn DisplayPosition(int pos) const;

    virtual int FirstVisibleLine() const = 0;
    virtual void SetFirstVisibleLine(int line) = 0;

    // Screen updates may be held back during multi-step changes.
    virtual void SetRedraw(bool /*on*/) {}

    // How the document is stored in its file. Set before loading a text:
    // the encoding says what the bytes of the next load mean.
    const DocumentFormat& Format() const { return format_; }
    virtual void SetFormat(const DocumentFormat& format) { format_ = format; }
    bool IsUtf8() const { return format_.encoding == TextEncoding::Utf8; }

    // Character steps: one byte in a Windows-1252 document, a whole sequence
    // in a UTF-8 one (a CR LF pair still counts as two characters here).
    int NextCharacter(int pos) const;
    int PreviousCharacter(int pos) const;
    // The start of the character holding `pos`, so that no position falls
    // inside a UTF-8 sequence.
    int CharacterStart(int pos) const;
    // Characters in [from, to), for columns.
    int CharacterCount(int from, int to) const;

private:
    DocumentFormat format_;
};

} // namespace qm
