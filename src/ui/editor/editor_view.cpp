#include "editor/editor_view.h"

#include "editor/editor_accessible.h"
#include "editor/editor_document.h"
#include "editor/key_translation.h"
#include "editor/scintilla_buffer.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

namespace qm {

namespace {

// Scintilla takes Ctrl (and Alt) at a mouse press as the start of a
// rectangular selection; the buffer knows only plain selections, and Ctrl at
// a press means "copy" to the drag rules, so the widget never sees them.
std::unique_ptr<QMouseEvent> WithoutCtrlAlt(const QMouseEvent& e) {
    auto plain = std::make_unique<QMouseEvent>(
        e.type(), e.position(), e.scenePosition(), e.globalPosition(), e.button(), e.buttons(),
        e.modifiers() & ~(Qt::ControlModifier | Qt::AltModifier), e.pointingDevice());
    plain->setTimestamp(e.timestamp());
    return plain;
}

} // namespace

EditorView::EditorView(QWidget* parent) : QsciScintilla(parent) {
    // Only the buffer writes to the widget (it lifts this guard for its own
    // changes); nothing typed, pasted or dropped edits the text directly.
    SendScintilla(SCI_SETREADONLY, 1UL);
    // No line-number, symbol or fold margins: the left margin is the ruler's.
    for (unsigned long margin = 0; margin < 5; ++margin)
        SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    viewport()->setMouseTracking(true);
    connect(this, &QsciScintilla::selectionChanged, this, &EditorView::OnSelectionChanged);
    ApplyWrapAndMargins(false, 0, 0);
    EditorAccessible::Install();
}

void EditorView::SetDocument(EditorDocument* document, EditorShared* shared) {
    document_ = document;
    shared_ = shared;
    SyncInsertMode();
}

void EditorView::SyncInsertMode() {
    if (shared_)
        SendScintilla(SCI_SETOVERTYPE, shared_->insertMode ? 0UL : 1UL);
}

void EditorView::ApplyWrapAndMargins(bool marginsOn, int leftPx, int rightPx) {
    marginsOn_ = marginsOn;
    leftPx_ = std::max(leftPx, 0);
    rightPx_ = std::max(rightPx, leftPx_);
    SendScintilla(SCI_SETWRAPMODE, Wraps() ? static_cast<unsigned long>(SC_WRAP_WORD)
                                           : static_cast<unsigned long>(SC_WRAP_NONE));
    SendScintilla(SCI_SETHSCROLLBAR, Wraps() ? 0UL : 1UL);
    SendScintilla(SCI_SETVSCROLLBAR, 1UL);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, static_cast<long>(marginsOn ? leftPx_ : 1));
    ApplyRightMargin();
}

void EditorView::KeepWrapOff() {
    wrapKeptOff_ = true;
    ApplyWrapAndMargins(marginsOn_, leftPx_, rightPx_);
}

void EditorView::ApplyRightMargin() {
    // Scintilla measures the right margin from the right edge; the ruler
    // measures it from the left.
    const int blank = marginsOn_ ? std::max(0, viewport()->width() - rightPx_) : 1;
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, static_cast<long>(blank));
}

int EditorView::PositionAtPoint(const QPoint& point) const {
    const long byte = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(point.x()),
                                    static_cast<long>(point.y()));
    return buffer_ ? buffer_->CorePosition(static_cast<int>(byte)) : 0;
}

void EditorView::OnSelectionChanged() {
    EditorAccessible::CaretMoved(this);
    if (!document_)
        return;
    const bool has = SendScintilla(SCI_GETSELECTIONEMPTY) == 0;
    document_->HasSelection = has;
    if (document_->HandlersActive && shared_ && shared_->events)
        shared_->events->SelectionChanged(has);
}

bool EditorView::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // Keys the editing rules handle are the editor's even when a menu
        // item has the same shortcut.
        auto* key = static_cast<QKeyEvent*>(e);
        const auto keys = TranslateKeyPress(key->key(), key->modifiers(), key->text(), Format());
        if (document_ && !keys.empty() && EditorOwnsKey(keys.front())) {
            key->accept();
            return true;
        }
    }
    return QsciScintilla::event(e);
}

bool EditorView::focusNextPrevChild(bool) {
    return false; // Tab is text
}

void EditorView::keyPressEvent(QKeyEvent* e) {
    const auto keys = TranslateKeyPress(e->key(), e->modifiers(), e->text(), Format());
    if (keys.empty()) { // a modifier alone
        e->ignore();
        return;
    }
    bool navigate = false;
    bool unhandled = false;
    for (const KeyEvent& key : keys) {
        const bool handled = document_ && document_->HandleKey(key) == KeyResult::Handled;
        if (handled)
            continue;
        if (key.key == KeyCode::Navigation)
            navigate = true;
        else
            unhandled = true;
    }
    if (navigate) {
        QsciScintilla::keyPressEvent(e); // Scintilla moves the caret
    } else if (unhandled) {
        e->ignore(); // menu shortcuts and keys the editor does not know
    } else {
        e->accept();
        SendScintilla(SCI_SCROLLCARET);
    }
    SyncInsertMode();
}

void EditorView::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats presses only; its one release comes at the end.
    if (!document_ || e->isAutoRepeat()) {
        QsciScintilla::keyReleaseEvent(e);
        return;
    }
    const auto keys = TranslateKeyPress(e->key(), e->modifiers(), QString());
    document_->HandleKeyUp(keys.empty() ? KeyEvent{} : keys.front());
    SendScintilla(SCI_SCROLLCARET);
    e->accept();
}

DocumentFormat EditorView::Format() const {
    return document_ ? document_->Memo1().Format() : DocumentFormat{};
}

void EditorView::inputMethodEvent(QInputMethodEvent* e) {
    // Composed text enters through the editing rules like typed keys; the
    // text being composed is not shown in the buffer.
    if (document_) {
        for (const KeyEvent& key : TypedCharacters(e->commitString(), false, Format()))
            document_->HandleKey(key);
        SendScintilla(SCI_SCROLLCARET);
    }
    e->accept();
}

void EditorView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept(); // no pasting of the selection clipboard behind the editor's back
        return;
    }
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    const bool shift = e->modifiers().testFlag(Qt::ShiftModifier);
    if (document_ && e->button() == Qt::LeftButton && InLeftMargin(e->position().x())) {
        // A click in the left margin selects the clicked line.
        setFocus(Qt::MouseFocusReason);
        document_->MouseShift = static_cast<std::uint8_t>((ctrl ? 1 : 0) | (shift ? 2 : 0));
        document_->SelectLineAt(
            PositionAtPoint(QPoint(leftPx_, static_cast<int>(e->position().y()))));
        e->accept();
        return;
    }
    QsciScintilla::mousePressEvent(WithoutCtrlAlt(*e).get());
    if (document_ && e->button() == Qt::LeftButton)
        document_->MouseDownInText(ctrl, shift);
}

void EditorView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (document_ && e->button() == Qt::LeftButton && InLeftMargin(e->position().x())) {
        mousePressEvent(e);
        return;
    }
    QsciScintilla::mouseDoubleClickEvent(WithoutCtrlAlt(*e).get());
}

void EditorView::mouseMoveEvent(QMouseEvent* e) {
    QsciScintilla::mouseMoveEvent(WithoutCtrlAlt(*e).get());
    const bool overMargin = marginsOn_ && e->position().x() + 6 <= leftPx_;
    if (overMargin) {
        viewport()->setCursor(lineCursor_);
        lineCursorShown_ = true;
    } else if (lineCursorShown_) {
        viewport()->setCursor(Qt::IBeamCursor);
        lineCursorShown_ = false;
    }
}

void EditorView::mouseReleaseEvent(QMouseEvent* e) {
    QsciScintilla::mouseReleaseEvent(WithoutCtrlAlt(*e).get());
}

void EditorView::contextMenuEvent(QContextMenuEvent* e) {
    Q_EMIT ContextMenuRequested(e->globalPos());
    e->accept();
}

bool EditorView::IsOwnDrag(const QDropEvent* e) const {
    return e->source() == this || e->source() == viewport();
}

void EditorView::AcceptDrag(QDragMoveEvent* e) {
    if (IsOwnDrag(e)) {
        QsciScintilla::dragMoveEvent(e); // shows the drop caret
        e->acceptProposedAction();
    } else if (e->mimeData()->hasUrls()) {
        e->acceptProposedAction();
    } else {
        e->ignore();
    }
}

void EditorView::dragEnterEvent(QDragEnterEvent* e) {
    AcceptDrag(e);
}

void EditorView::dragMoveEvent(QDragMoveEvent* e) {
    AcceptDrag(e);
}

void EditorView::dropEvent(QDropEvent* e) {
    QDragLeaveEvent leave;
    QsciScintilla::dragLeaveEvent(&leave); // hides the drop caret
    if (IsOwnDrag(e)) {
        if (document_)
            document_->DropText(PositionAtPoint(e->position().toPoint()));
        // The move is done: the drag source must not remove anything itself.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        return;
    }
    if (e->mimeData()->hasUrls()) {
        Q_EMIT ItemsDropped(e->mimeData());
        e->acceptProposedAction();
        return;
    }
    e->ignore();
}

void EditorView::resizeEvent(QResizeEvent* e) {
    QsciScintilla::resizeEvent(e);
    if (marginsOn_)
        ApplyRightMargin();
}

} // namespace qm
