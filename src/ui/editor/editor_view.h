#pragma once

#include "editor/qsci_headers.h"
#include "base/document_encoding.h"

#include <QCursor>

class QMimeData;

namespace qm {

class EditorDocument;
class ScintillaBuffer;
struct EditorShared;

// The on-screen buffer of a document window (its `Memo1`). It only
// translates and displays: keys, typed text, mouse presses in the text or in
// the left margin and text dragged inside the buffer all go to the
// document's editing rules; Scintilla itself moves the caret for the
// navigation keys and never edits the text on its own.
class EditorView : public QsciScintilla {
    Q_OBJECT

  public:
    explicit EditorView(QWidget* parent = nullptr);

    // The buffer whose text this view shows (it registers itself).
    ScintillaBuffer* Buffer() const { return buffer_; }

    // The document whose rules handle this view's input, and the state all
    // documents share (insert mode, events); without a document the view
    // only shows its text. Set it back to null before the document goes.
    void SetDocument(EditorDocument* document, EditorShared* shared);

    // With margins: word wrap on, vertical scroll bar only, the text between
    // the left and right margins (pixels from the view's left edge). Without:
    // no wrap and both scroll bars. Kept across resizes.
    void ApplyWrapAndMargins(bool marginsOn, int leftPx, int rightPx);
    // Word wrap stays off for this document whatever the margins (a line of
    // hundreds of kilobytes makes wrapped typing slow); not a setting.
    void KeepWrapOff();
    bool WrapKeptOff() const { return wrapKeptOff_; }
    bool Wraps() const { return marginsOn_ && !wrapKeptOff_; }

    // The caret shape follows the shared insert/overwrite mode.
    void SyncInsertMode();

    // The cursor shown over the left margin, where a click selects a line.
    void SetLineSelectionCursor(const QCursor& cursor) { lineCursor_ = cursor; }

    // The core position nearest to a point of the viewport.
    int PositionAtPoint(const QPoint& point) const;

  Q_SIGNALS:
    // The main window's editing menu belongs here.
    void ContextMenuRequested(const QPoint& globalPos);
    // Files or other items (not text of this buffer) dropped on the text.
    void ItemsDropped(const QMimeData* data);
    // The buffer's text changed (Scintilla's own change notices are off).
    void BufferTextChanged();

  protected:
    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    friend class ScintillaBuffer;
    void SetBuffer(ScintillaBuffer* buffer) { buffer_ = buffer; }

    void OnSelectionChanged();
    void ApplyRightMargin();
    bool InLeftMargin(qreal x) const { return marginsOn_ && x < leftPx_; }
    bool IsOwnDrag(const QDropEvent* e) const;
    // Text dragged from this buffer, and files, may be dropped here.
    void AcceptDrag(QDragMoveEvent* e);

    ScintillaBuffer* buffer_ = nullptr;
    EditorDocument* document_ = nullptr;
    // The active document's format, for the bytes typed text becomes.
    DocumentFormat Format() const;
    EditorShared* shared_ = nullptr;
    bool marginsOn_ = false;
    bool wrapKeptOff_ = false;
    int leftPx_ = 0;
    int rightPx_ = 0;
    QCursor lineCursor_{Qt::ArrowCursor};
    bool lineCursorShown_ = false;
};

} // namespace qm
