#pragma once

#include "class_check.h"
#include "editor/colouring.h"
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"
#include "fake_platform.h"

#include <gtest/gtest.h>

namespace qm::test {

// A document on a memory buffer with a fake clipboard and recorded events.
class DocumentFixture : public ::testing::Test {
  protected:
    DocumentFixture() : doc(buffer, shared) {
        shared.clipboard = &clipboard;
        shared.events = &events;
    }

    void Load(const std::string& text, int caret = 0) {
        LoadColouredDocument(buffer, text, shared.styles, nullptr);
        buffer.SetSelection(caret, 0);
        buffer.SetModified(false);
    }
    void Select(int start, int length) { buffer.SetSelection(start, length); }
    void Caret(int pos) {
        doc.HandleKey({KeyCode::Navigation}); // a caret move ends any typing run
        buffer.SetSelection(pos, 0);
    }
    void Type(const std::string& text) { doc.TypeText(text); }
    void Press(KeyCode key, bool shift = false, bool ctrl = false) {
        KeyEvent event{key, shift, ctrl, false, 0};
        doc.HandleKey(event);
        doc.HandleKeyUp(event);
    }
    std::string Text() const { return buffer.Text(); }
    // One undo puts back the text, the caret and the selection, and is the
    // only step.
    void ExpectOneUndo(const std::string& before, int selStart, int selLength) {
        doc.Undo();
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(buffer.SelStart(), selStart);
        EXPECT_EQ(buffer.SelLength(), selLength);
        EXPECT_FALSE(doc.UndoPossible());
    }
    std::string Classes() const { return ClassDigits(buffer); }
    void ExpectConverterClasses() const {
        EXPECT_EQ(ClassDigits(buffer), ConverterDigits(buffer.Text())) << buffer.Text();
    }

    MemoryBuffer buffer;
    EditorShared shared;
    FakeClipboard clipboard;
    RecordingEvents events;
    EditorDocument doc;
};

} // namespace qm::test
