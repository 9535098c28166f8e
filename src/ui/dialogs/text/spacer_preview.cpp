/*
 * Draws the spacer preview: a dotted block scaled to fit the widget, with the word "Texte" placed
 * beside it according to the alignment. The scale never enlarges the block. For example, in a
 * 200×100 widget with a 30-pixel word, the room is 150×84, so a 300×42 spacer scales by 0.5 to
 * 150×21. Sizes of zero are counted as 1, which avoids dividing by zero and keeps a visible block.
 */
#include "dialogs/text/spacer_preview.h"

#include <QPainter>

#include <algorithm>

namespace qm::ui {

namespace {

constexpr int kMargin = 8;

// The alignment items, as kImageAlignCaptions orders them.
enum SpacerAlignItem { Bottom, Middle, Top, Left, Right, TextTop, AbsMiddle, AbsBottom, Baseline };

QString SampleWord() {
    return QStringLiteral("Texte");
}

} // namespace

void SpacerPreview::SetSpacer(const SpacerModel& spacer) {
    spacer_ = spacer;
    update();
}

QRect SpacerPreview::BlockRect() const {
    // The word is measured with the widget's font, so the block leaves exactly its width plus 4
    // pixels beside it.
    const QSize word = fontMetrics().size(0, SampleWord());
    // The block scaled to leave room for the word beside it.
    const int roomWidth = std::max(1, width() - 2 * kMargin - word.width() - 4);
    const int roomHeight = std::max(1, height() - 2 * kMargin);
    const double scale = std::min({1.0, double(roomWidth) / std::max(1, spacer_.width),
                                   double(roomHeight) / std::max(1, spacer_.height)});
    const QSize block(std::max(1, int(spacer_.width * scale)),
                      std::max(1, int(spacer_.height * scale)));
    const int top = (height() - block.height()) / 2;
    // A right-aligned spacer sits against the right margin and the word goes to the left margin;
    // every other alignment puts the block on the left.
    const int left = spacer_.align == Right ? width() - kMargin - block.width() : kMargin;
    return {QPoint(left, top), block};
}

QRect SpacerPreview::TextRect() const {
    const QRect block = BlockRect();
    const QSize word = fontMetrics().size(0, SampleWord());
    const int left = spacer_.align == Right ? kMargin : block.right() + 4;
    int top = block.bottom() + 1 - word.height(); // on the block's bottom line
    // Middle alignments centre the word on the block, and top, left and right put it on the
    // block's top edge.
    switch (spacer_.align) {
    case Middle:
    case AbsMiddle:
        top = block.center().y() - word.height() / 2;
        break;
    case Top:
    case TextTop:
    case Left:
    case Right:
        top = block.top();
        break;
    default:
        break;
    }
    return {QPoint(left, top), word};
}

void SpacerPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    // Shrunk by one pixel because a 1-pixel pen draws a rectangle one pixel wider and taller than
    // the rectangle given.
    painter.drawRect(BlockRect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignTop, SampleWord());
}

} // namespace qm::ui
