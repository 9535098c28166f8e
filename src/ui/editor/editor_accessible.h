#pragma once

#include <QAccessibleWidget>

#include <string_view>

namespace qm {

class EditorView;

// What a screen reader sees of a document window's text.
//
// QScintilla's own accessible object turns every byte position into a
// character offset by counting the characters from the start of the text,
// and it does so after every change and caret move, whether or not a screen
// reader listens: each key then costs time in the size of the document. This
// one answers from the buffer, whose positions already are character
// offsets (found through Scintilla's line character index), so every answer
// costs time in the size of one line at most. Its events are sent only while
// an assistive technology is active.
class EditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit EditorAccessible(EditorView* view);

    // Makes every editor view use this accessible object. Call once an
    // editor view exists (QScintilla installs its own factory then, and the
    // factory installed last is asked first).
    static void Install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // True while an assistive technology listens: only then are events
    // worth computing.
    static bool Listening() { return QAccessible::isActive(); }
    static void CaretMoved(EditorView* view);
    static void TextReplaced(EditorView* view, int position, std::string_view removed,
                             std::string_view inserted);

  private:
    EditorView* View() const;
};

} // namespace qm
