#pragma once

#include "editor/display_styles.h"
#include "editor/edit_buffer.h"
#include "editor/memory_buffer.h"

#include <QPointer>

namespace qm {

class EditorView;

// The edit buffer of a document window, shown in a Scintilla widget.
//
// The core works on the document's bytes, CR LF as two positions; Scintilla
// holds the same text in UTF-8. A UTF-8 document is the widget's own bytes,
// so its positions are the widget's and need no mapping; a Windows-1252
// document has one position per character instead. A mirror of the
// text in a MemoryBuffer answers every read of the text, and every write
// goes to both. The classes live only in the widget, as its style bytes: a
// second copy of one byte per character would cost as much memory as the
// text, and classes are read only near the caret. Positions are mapped through the line: both sides have the
// same line numbers, Scintilla's character index gives the core position of
// each line start, and within the line the UTF-8 length of the prefix gives
// the byte offset. A write therefore costs time in the size of the change
// and of the line it touches, never of the whole document.
//
// The widget is kept read-only and only these writes lift the guard for
// their own change, so nothing Scintilla does by itself (keys, paste, drop)
// can change the text behind the core's back. Scintilla's undo collection is
// off: the document's own undo ring is the only history.
class ScintillaBuffer : public EditBuffer {
  public:
    // Shows its text in `view`, which maps mouse positions through it. The
    // buffer does not own the view; should the view go first, the buffer
    // keeps working on its own copy of the text.
    explicit ScintillaBuffer(EditorView* view);
    ~ScintillaBuffer() override;
    ScintillaBuffer(const ScintillaBuffer&) = delete;
    ScintillaBuffer& operator=(const ScintillaBuffer&) = delete;

    EditorView* View() const { return view_.data(); }

    int Length() const override { return mirror_.Length(); }
    char CharAt(int pos) const override { return mirror_.CharAt(pos); }
    std::string TextRange(int pos, int length) const override {
        return mirror_.TextRange(pos, length);
    }
    CharClass ClassAt(int pos) const override;
    void SetClasses(int pos, int length, CharClass cls) override;
    void Replace(int pos, int length, std::string_view text, CharClass cls) override;
    void Load(std::string text, WholeTextClasses& classes, Progress* progress) override;
    int Find(std::string_view needle, int from) const override {
        return mirror_.Find(needle, from);
    }

    int SelStart() const override;
    int SelLength() const override;
    void SetSelection(int start, int length) override;

    CharClass InsertionClass() const override { return mirror_.InsertionClass(); }
    void SetInsertionClass(CharClass cls) override { mirror_.SetInsertionClass(cls); }

    bool Modified() const override { return mirror_.Modified(); }
    void SetModified(bool modified) override { mirror_.SetModified(modified); }

    bool IsDisplayLineStart(int pos) const override;
    LineColumn DisplayPosition(int pos) const override;
    // The file's own line and column of a position (0-based, a line ends at
    // CR LF), whatever the wrapping.
    LineColumn FilePosition(int pos) const;
    int FirstVisibleLine() const override;
    void SetFirstVisibleLine(int line) override;
    void SetRedraw(bool on) override;
    void SetFormat(const DocumentFormat& format) override;

    // Font, colours, bold and italic of the three classes (styles 0, 1 and
    // 2 of the widget) and the background colour.
    void ApplyStyles(const DisplayStyles& styles);

    // Conversions between core positions and the widget's byte positions.
    int BytePosition(int pos) const;
    int CorePosition(int bytePos) const;

    // Conversions between core positions and character indexes (what screen
    // readers count): the same numbers in a Windows-1252 document; in a
    // UTF-8 one found through the widget's line character index, so each
    // costs time in the size of one line.
    int CharacterIndex(int pos) const;
    int PositionOfCharacter(int index) const;

  private:
    class WriteScope;

    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    long SendText(unsigned int message, unsigned long wParam, const char* text) const;
    // UTF-8 length of the core characters [pos, pos + length).
    int Utf8Length(int pos, int length) const;
    void StyleBytes(int bytePos, int byteLength, CharClass cls);

    // A line's first position in core characters and in widget bytes.
    struct LineStart {
        long line = -1;
        int pos = 0;
        int byte = 0;
    };
    LineStart LineStartOf(long line) const;
    // The widget's line holding a core position.
    long LineOf(int pos) const;
    // Vertical place of the display row a position is shown on.
    long RowTop(int pos) const;

    QPointer<EditorView> view_;
    // The last position mapped, so that mapping near it on a long line does
    // not walk the line again; forgotten at every change of the text.
    mutable LineStart checkpoint_;
    MemoryBuffer mirror_{MemoryBuffer::TextOnly{}};
};

} // namespace qm
