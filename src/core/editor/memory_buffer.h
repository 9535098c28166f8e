#pragma once

#include "editor/edit_buffer.h"
#include "editor/gap_array.h"

namespace qm {

// The in-memory edit buffer: text and classes in two gap arrays that move
// together. Word wrap, when set, breaks display lines every `wrapColumns`
// characters of a document line.
class MemoryBuffer : public EditBuffer {
public:
    MemoryBuffer() = default;
    explicit MemoryBuffer(std::string_view text, CharClass cls = CharClass::Text);

    // A buffer that keeps the text only, for an owner that stores the
    // classes elsewhere: every character then reads as class text.
    struct TextOnly {};
    explicit MemoryBuffer(TextOnly) : keepsClasses_(false) {}

    int Length() const override { return static_cast<int>(text_.size()); }
    char CharAt(int pos) const override {
        return pos >= 0 && pos < Length() ? text_[static_cast<std::size_t>(pos)] : '\0';
    }
    std::string TextRange(int pos, int length) const override;
    CharClass ClassAt(int pos) const override;
    void SetClasses(int pos, int length, CharClass cls) override;
    void Replace(int pos, int length, std::string_view text, CharClass cls) override;
    void Load(std::string text, WholeTextClasses& classes, Progress* progress) override;
    int Find(std::string_view needle, int from) const override;

    int SelStart() const override { return selStart_; }
    int SelLength() const override { return selLength_; }
    void SetSelection(int start, int length) override;

    CharClass InsertionClass() const override { return insertionClass_; }
    void SetInsertionClass(CharClass cls) override { insertionClass_ = cls; }

    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }

    bool IsDisplayLineStart(int pos) const override;
    int FirstVisibleLine() const override { return firstVisibleLine_; }
    void SetFirstVisibleLine(int line) override { firstVisibleLine_ = line < 0 ? 0 : line; }

    // 0 turns word wrap off.
    void SetWrapColumns(int columns) { wrapColumns_ = columns; }

private:
    int ClampPosition(int pos) const;

    GapArray<char, std::string> text_;
    GapArray<CharClass> classes_;
    bool keepsClasses_ = true;
    int selStart_ = 0;
    int selLength_ = 0;
    CharClass insertionClass_ = CharClass::Text;
    bool modified_ = false;
    int firstVisibleLine_ = 0;
    int wrapColumns_ = 0;
};

} // namespace qm
