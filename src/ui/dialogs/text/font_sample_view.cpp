/*
 * Paints the font sample from a `FontSampleLook`. `SetLook` stores the look and starts or stops
 * the blink timer. Each timeout flips `blinkHidden_` and repaints, and `paintEvent` draws nothing
 * during the hidden half.
 */
#include "dialogs/text/font_sample_view.h"

#include "platform/qt_text.h"
#include "widgets/installed_fonts.h"

#include <QPainter>
#include <QTimer>

namespace qm::ui {

FontSampleView::FontSampleView(QWidget* parent) : PreviewArea(parent) {
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(kFontSampleBlinkMs);
    connect(blinkTimer_, &QTimer::timeout, this, [this] {
        blinkHidden_ = !blinkHidden_;
        update();
    });
}

void FontSampleView::SetLook(const FontSampleLook& look) {
    look_ = look;
    // Starts the timer only if it is idle, so repeated looks that blink keep the current phase.
    // Stopping resets the hidden flag so the text does not stay invisible.
    if (look_.blinks && !blinkTimer_->isActive()) {
        blinkTimer_->start();
    } else if (!look_.blinks) {
        blinkTimer_->stop();
        blinkHidden_ = false;
    }
    update();
}

QSize FontSampleView::sizeHint() const {
    // Room for the largest sample: 7 with BIG is 28 points.
    return {320, 70};
}

void FontSampleView::paintEvent(QPaintEvent*) {
    if (blinkHidden_)
        return;
    // The font is rebuilt on each paint from the face, point size and style flags of the look.
    QFont font(ToQ(look_.face));
    font.setPointSize(look_.points);
    font.setBold(look_.bold);
    font.setItalic(look_.italic);
    font.setUnderline(look_.underline);
    font.setStrikeOut(look_.strikeOut);
    // A face the system lacks falls back to one of the same kind.
    font.setStyleHint(look_.fixedPitch ? QFont::TypeWriter : QFont::Serif);
    font.setFixedPitch(look_.fixedPitch);
    QPainter painter(this);
    painter.setFont(font);
    painter.setPen(ToQColor(look_.colour));
    const Qt::Alignment across = look_.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    // The text is inset 8 pixels left and right and 4 pixels top and bottom, and centred
    // vertically.
    painter.drawText(rect().adjusted(8, 4, -8, -4), across | Qt::AlignVCenter,
                     ToQ(kFontSampleText));
}

} // namespace qm::ui
