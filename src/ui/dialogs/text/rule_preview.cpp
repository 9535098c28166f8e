/*
 * Draws the rule bar to scale. `BarRect` normalizes the width and size as the boxes would. An
 * empty or percent width is taken as a share of the room, capped at 100%; a pixel width is
 * measured against an 800-pixel page, capped there. For example, a widget 312 wide has a room of
 * 300, so "400" pixels gives a length of 150, and centring puts its left edge at 6 + 75 = 81.
 */
#include "dialogs/text/rule_preview.h"

#include "text/attribute_readers.h"
#include "widgets/installed_fonts.h"

#include <QPainter>

#include <algorithm>

namespace qm::ui {

namespace {

constexpr int kMargin = 6;
constexpr int kPageWidth = 800;

} // namespace

void RulePreview::SetRule(const RuleModel& rule) {
    rule_ = rule;
    update();
}

QRect RulePreview::BarRect() const {
    // The room is at least 1, so a very narrow widget still gives a length of at least 1.
    const int room = std::max(1, width() - 2 * kMargin);
    // The fields as the boxes will keep them: digits only, or empty.
    const std::string width = NormalizeRuleWidth(rule_.width, rule_.percent);
    const int value = width.empty() ? 100 : std::stoi(width);
    const int length = width.empty() || rule_.percent
                           ? room * std::min(value, 100) / 100
                           : room * std::min(value, kPageWidth) / kPageWidth;
    const int thickness = std::max(1, std::stoi(NormalizeRuleSize(rule_.size)));
    int left = kMargin;
    if (rule_.align == RuleAlign::Center)
        left += (room - length) / 2;
    else if (rule_.align == RuleAlign::Right)
        left += room - length;
    return {left, (height() - thickness) / 2, std::max(1, length), thickness};
}

void RulePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect bar = BarRect();
    // Black means colour 0 or no colour. An unshaded or coloured rule is filled solid, with black
    // drawn as dark gray; only a shaded black rule gets the sunken outline.
    const bool black = rule_.colour == 0 || rule_.colour == ColorNone;
    if (!rule_.shaded || !black) {
        painter.fillRect(bar, black ? QColor(Qt::darkGray) : ToQColor(rule_.colour));
        return;
    }
    // Sunken: dark above and left, light below and right.
    painter.fillRect(bar, QColor(Qt::lightGray));
    painter.setPen(Qt::darkGray);
    painter.drawLine(bar.topLeft(), bar.topRight());
    painter.drawLine(bar.topLeft(), bar.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(bar.bottomLeft() + QPoint(1, 0), bar.bottomRight());
    painter.drawLine(bar.topRight() + QPoint(0, 1), bar.bottomRight());
}

} // namespace qm::ui
