/*
 * Animates a sample message for the banner dialog. SetMarquee stores the model and starts a timer
 * whose interval comes from it; each Tick asks NextMarqueeMotion for the next position from the
 * widget and text widths; paintEvent draws the text there in the model's colours.
 */
#include "dialogs/media/marquee_preview.h"

#include <QFontMetrics>
#include <QPainter>

namespace qm::ui {

namespace {

const QString& SampleText() {
    static const QString text = QStringLiteral("Ce message est une esquisse de votre résultat.");
    return text;
}

QColor ToColour(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

} // namespace

MarqueePreview::MarqueePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Esquisse"));
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void MarqueePreview::SetMarquee(const MarqueeModel& model) {
    // Only a new behaviour or direction resets the motion; other changes keep the text where it
    // is.
    const bool restart = model.behavior != model_.behavior || model.direction != model_.direction;
    model_ = model;
    if (restart)
        motion_ = {};
    timer_.start(MarqueeTickInterval(model_));
    update();
}

QSize MarqueePreview::sizeHint() const {
    // Half the message's width makes the preferred sketch narrower than the text, and two line
    // heights leave room around it.
    return {QFontMetrics(font()).horizontalAdvance(SampleText()) / 2,
            QFontMetrics(font()).height() * 2};
}

int MarqueePreview::TextWidth() const {
    return QFontMetrics(font()).horizontalAdvance(SampleText());
}

void MarqueePreview::Tick() {
    motion_ = NextMarqueeMotion(motion_, model_, width(), TextWidth());
    update();
}

void MarqueePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToColour(model_.background));
    painter.setPen(ToColour(model_.textColour));
    // Centres the text vertically: with height 40 and ascent 12 the baseline is 26, so the glyphs
    // sit between 14 and 26.
    const int baseline = (height() + QFontMetrics(font()).ascent()) / 2;
    painter.drawText(motion_.position, baseline, SampleText());
}

} // namespace qm::ui
