/*
 * Draws a FrameTree as nested rectangles and turns mouse input into changes to that tree. Each
 * resize gives the tree the widget's size, so the rectangles it reports are in widget coordinates.
 * Painting fills the whole area with the splitter colour and then paints only the leaves, so
 * whatever no leaf covers shows as a splitter. A left press on a splitter starts a drag that lasts
 * until release, kept in dragged_ and dragFrom_. Any other press makes the leaf under the pointer
 * current.
 */
#include "dialogs/frames/frame_sketch_widget.h"

#include "dialogs/frames/frame_sketch.h"
#include "platform/qt_text.h"

#include <QMouseEvent>
#include <QPainter>

namespace qm::ui {

namespace {

const QColor kFrameColour(Qt::white);
const QColor kCurrentColour(0xC8, 0xDC, 0xF5);
const QColor kSplitterColour(0x80, 0x80, 0x80);

} // namespace

FrameSketch::FrameSketch(FrameTree& tree, QWidget* parent) : QWidget(parent), tree_(tree) {
    setObjectName(QStringLiteral("FrameSketch"));
    // Mouse moves arrive without a button held, so the cursor can change while hovering over a
    // splitter.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // No context-menu event is raised here; the right button is served by MenuRequested in
    // mousePressEvent instead.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QRect FrameSketch::NodeRect(const FrameNode& node) const {
    const FrameRect r = tree_.Rect(node);
    return {r.left, r.top, r.width, r.height};
}

void FrameSketch::resizeEvent(QResizeEvent* event) {
    // The tree is resized before the base handler, so the rectangles match the new size before the
    // next paint.
    tree_.Resize(width(), height());
    QWidget::resizeEvent(event);
}

void FrameSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kSplitterColour);
    PaintNode(painter, tree_.Root());
}

void FrameSketch::PaintNode(QPainter& painter, const FrameNode& node) const {
    if (!node.IsLeaf()) {
        PaintNode(painter, *node.first);
        PaintNode(painter, *node.second);
        return;
    }
    const QRect area = NodeRect(node);
    if (area.isEmpty())
        return;
    const bool current = &node == &tree_.Current();
    painter.fillRect(area, current ? kCurrentColour : kFrameColour);
    painter.setPen(QPen(current ? Qt::darkBlue : Qt::black, current ? 2 : 1));
    // The outline is drawn one pixel in from the right and bottom edges so it stays inside the
    // leaf's rectangle.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    QString text = ToQ(ShareLabel(tree_, node));
    if (!node.properties.Name.empty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + ToQ(node.properties.Name);
    painter.setPen(Qt::black);
    painter.drawText(area.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void FrameSketch::UpdateCursor(const QPoint& at) {
    // While a drag is running, the dragged split keeps its cursor even after the pointer leaves
    // the splitter.
    const FrameNode* split = dragged_ ? dragged_ : SplitterAt(tree_, at.x(), at.y());
    if (!split)
        unsetCursor();
    else
        setCursor(split->split == SplitDirection::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void FrameSketch::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // A splitter hit takes priority over the leaf under it: the drag starts and the current
        // frame stays unchanged.
        if (const FrameNode* split = SplitterAt(tree_, at.x(), at.y())) {
            dragged_ = const_cast<FrameNode*>(split);
            dragFrom_ = at;
            return;
        }
    }
    if (const FrameNode* leaf = LeafAt(tree_, at.x(), at.y())) {
        tree_.SetCurrent(*leaf);
        update();
        Q_EMIT CurrentChanged();
    }
    if (event->button() == Qt::RightButton)
        Q_EMIT MenuRequested(event->globalPosition().toPoint());
}

void FrameSketch::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragged_) {
        const bool rows = dragged_->split == SplitDirection::Horizontal;
        const int wanted = rows ? at.y() - dragFrom_.y() : at.x() - dragFrom_.x();
        // The anchor advances only by what the tree actually moved. If the tree gives less than
        // was asked, the rest of the pull waits until the pointer comes back.
        const int moved = tree_.MoveSplitter(*dragged_, wanted);
        (rows ? dragFrom_.ry() : dragFrom_.rx()) += moved;
        if (moved != 0) {
            update();
            // CurrentChanged also fires after a drag, so listeners can refresh what depends on the
            // frame sizes.
            Q_EMIT CurrentChanged();
        }
    }
    UpdateCursor(at);
}

void FrameSketch::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any button ends the drag.
    dragged_ = nullptr;
    UpdateCursor(event->position().toPoint());
}

} // namespace qm::ui
