/*
 * Gives screen readers the editor's text through Qt's accessible text interface. Offsets are
 * character indices. Each method turns them into buffer positions with PositionOfCharacter, reads
 * or sets through the buffer or Scintilla messages, and counts back with CharacterIndex. Text is
 * converted with the document's encoding. Install registers a factory once, so every EditorView
 * gets this interface. CaretMoved and TextReplaced send caret and change events while Listening.
 */
#include "editor/editor_accessible.h"

#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "platform/qt_text.h"

#include <algorithm>

namespace qm {

namespace {

QAccessibleInterface* EditorAccessibleFactory(const QString&, QObject* object) {
    // Other objects get nullptr, which leaves them to Qt's other factories.
    if (auto* view = qobject_cast<EditorView*>(object))
        return new EditorAccessible(view);
    return nullptr;
}

ScintillaBuffer* BufferOf(const EditorView* view) { return view ? view->Buffer() : nullptr; }

// The buffer's text as a screen reader gets it: characters of the document's
// encoding, references left as written.
QString ReadableText(const ScintillaBuffer& buffer, std::string_view text) {
    return ui::DocumentTextToQ(text, buffer.Format().encoding);
}

} // namespace

EditorAccessible::EditorAccessible(EditorView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

void EditorAccessible::Install() {
    // The static's initializer runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(EditorAccessibleFactory);
        return true;
    }();
    (void)installed;
}

// The widget is the EditorView given to the constructor, hence the static cast.
EditorView* EditorAccessible::View() const { return static_cast<EditorView*>(widget()); }

void* EditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    // A request for the text interface yields this object; other interfaces come from the widget
    // base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditorAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const ScintillaBuffer* buffer = BufferOf(View());
    if (selectionIndex != 0 || !buffer || !buffer->HasSelection())
        return;
    *startOffset = buffer->CharacterIndex(buffer->SelStart());
    *endOffset = buffer->CharacterIndex(buffer->SelStart() + buffer->SelLength());
}

int EditorAccessible::selectionCount() const {
    const ScintillaBuffer* buffer = BufferOf(View());
    return buffer && buffer->HasSelection() ? 1 : 0;
}

void EditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex) {
    // Collapsing the selection at the caret removes the selection without moving the caret.
    if (ScintillaBuffer* buffer = BufferOf(View()); buffer && selectionIndex == 0)
        buffer->SetSelection(buffer->Caret(), 0);
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    ScintillaBuffer* buffer = BufferOf(View());
    if (!buffer || selectionIndex != 0)
        return;
    // The offsets may come in either order; for example, 10 and 4 select characters 4 to 10.
    const int start = buffer->PositionOfCharacter(std::min(startOffset, endOffset));
    const int end = buffer->PositionOfCharacter(std::max(startOffset, endOffset));
    buffer->SetSelection(start, end - start);
}

int EditorAccessible::cursorPosition() const {
    const ScintillaBuffer* buffer = BufferOf(View());
    if (!buffer)
        return 0;
    // The view's current position goes through CorePosition to a buffer position before it is
    // counted in characters.
    return buffer->CharacterIndex(buffer->CorePosition(
        static_cast<int>(View()->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS))));
}

void EditorAccessible::setCursorPosition(int position) {
    if (ScintillaBuffer* buffer = BufferOf(View()))
        buffer->SetSelection(buffer->PositionOfCharacter(position), 0);
}

// Kinds other than Value, such as the name, come from the widget base.
QString EditorAccessible::text(QAccessible::Text t) const {
    // The whole text is given only when asked for explicitly.
    if (t == QAccessible::Value)
        return text(0, characterCount());
    return QAccessibleWidget::text(t);
}

QString EditorAccessible::text(int startOffset, int endOffset) const {
    const ScintillaBuffer* buffer = BufferOf(View());
    // An empty or reversed range gives an empty string rather than a negative length.
    if (!buffer || endOffset <= startOffset)
        return QString();
    const int start = buffer->PositionOfCharacter(startOffset);
    const int end = buffer->PositionOfCharacter(endOffset);
    return ReadableText(*buffer, buffer->TextRange(start, end - start));
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    const ScintillaBuffer* buffer = BufferOf(View());
    if (!buffer || (boundaryType != QAccessible::LineBoundary &&
                    boundaryType != QAccessible::CharBoundary))
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset,
                                                      endOffset);
    const int length = characterCount();
    // A negative offset means the end of the text; others are clamped. For example, offset 50 in
    // 40 characters becomes 40, so a character request there gives an empty range.
    offset = std::clamp(offset < 0 ? length : offset, 0, length);
    int start = offset;
    int end = std::min(offset + 1, length);
    if (boundaryType == QAccessible::LineBoundary) {
        // A line with its line end, found from the line index.
        const auto line = static_cast<unsigned long>(View()->SendScintilla(
            QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset),
            QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32));
        start = static_cast<int>(View()->SendScintilla(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE,
                                                       line, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32));
        const long next = View()->SendScintilla(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE,
                                                line + 1, QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32);
        // When no next line start comes back, whether negative or before this line's start, the
        // line runs to the end of the text.
        end = next < 0 || next < start ? length : static_cast<int>(next);
    }
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

int EditorAccessible::characterCount() const {
    const ScintillaBuffer* buffer = BufferOf(View());
    // The count is the character index of the buffer's end; for example, "né" in a UTF-8 document
    // is three bytes and two characters.
    return buffer ? buffer->CharacterIndex(buffer->Length()) : 0;
}

QRect EditorAccessible::characterRect(int offset) const {
    const ScintillaBuffer* buffer = BufferOf(View());
    if (!buffer)
        return QRect();
    // The byte positions of this character and the next one give its left edge and its width.
    const auto byte = static_cast<long>(buffer->BytePosition(buffer->PositionOfCharacter(offset)));
    const auto after =
        static_cast<long>(buffer->BytePosition(buffer->PositionOfCharacter(offset + 1)));
    const int x = static_cast<int>(View()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, byte));
    const int y = static_cast<int>(View()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, byte));
    const int xAfter = static_cast<int>(View()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, after));
    const auto line = static_cast<unsigned long>(View()->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(byte)));
    const int height = static_cast<int>(View()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
    // The width is at least one pixel, so a character whose next one starts further left still
    // gets a rect. The rect is then moved from viewport to global coordinates.
    QRect rect(x, y, std::max(1, xAfter - x), height);
    rect.moveTo(View()->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const {
    const int pos = View()->PositionAtPoint(View()->viewport()->mapFromGlobal(point));
    const ScintillaBuffer* buffer = BufferOf(View());
    // A negative position from the view is passed on unchanged rather than counted.
    return buffer && pos >= 0 ? buffer->CharacterIndex(pos) : pos;
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    const ScintillaBuffer* buffer = BufferOf(View());
    if (!buffer)
        return;
    // SCI_SCROLLRANGE takes the end as its secondary and the start as its primary position, so the
    // start stays in view when the range does not fit.
    View()->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE,
                          static_cast<unsigned long>(buffer->BytePosition(buffer->PositionOfCharacter(endIndex))),
                          static_cast<long>(buffer->BytePosition(buffer->PositionOfCharacter(startIndex))));
}

QString EditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return QString();
}

void EditorAccessible::CaretMoved(EditorView* view) {
    // Nothing is sent unless Listening is true and the view has a buffer.
    if (!Listening() || !BufferOf(view))
        return;
    const ScintillaBuffer& buffer = *view->Buffer();
    const int caret = buffer.CharacterIndex(buffer.CorePosition(
        static_cast<int>(view->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS))));
    QAccessibleTextCursorEvent event(view, caret);
    QAccessible::updateAccessibility(&event);
}

void EditorAccessible::TextReplaced(EditorView* view, int position, std::string_view removed,
                                    std::string_view inserted) {
    // The removed and inserted bytes are converted with the document's encoding, as text() gives
    // them.
    const ScintillaBuffer* buffer = BufferOf(view);
    if (!Listening() || !buffer)
        return;
    // The text before the change is the same before and after it.
    QAccessibleTextUpdateEvent event(view, buffer->CharacterIndex(position),
                                     ReadableText(*buffer, removed), ReadableText(*buffer, inserted));
    QAccessible::updateAccessibility(&event);
}

} // namespace qm
