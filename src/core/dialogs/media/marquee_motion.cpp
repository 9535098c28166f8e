/*
 * Turns the banner model's delay, amount, direction and behavior into the sketch's animation. The
 * view waits MarqueeTickInterval milliseconds between steps, and on each tick it passes the last
 * motion to NextMarqueeMotion, which returns the next left edge and heading. The first call, with
 * heading 0, only places the text at its start.
 */
#include "dialogs/media/marquee_motion.h"

#include "dialogs/media/media_numbers.h"

#include <algorithm>

namespace qm {

namespace {

// A text that is not a number from 1 to 9999 falls back to the default, so stoi only sees the
// accepted digits or the fallback.
int NumberOr(const std::string& text, std::string_view fallback) {
    const std::string kept = PositiveNumberText(text, kMediaNumberMax);
    return std::stoi(kept.empty() ? std::string(fallback) : kept);
}

} // namespace

int MarqueeTickInterval(const MarqueeModel& model) {
    return 5 * NumberOr(model.delay, kDefaultScrollDelay);
}

int MarqueeStepSize(const MarqueeModel& model) {
    return std::min(NumberOr(model.amount, kDefaultScrollAmount), 50);
}

MarqueeMotion NextMarqueeMotion(MarqueeMotion motion, const MarqueeModel& model, int areaWidth,
                                int textWidth) {
    const int wanted = model.direction == MarqueeDirection::Left ? -1 : 1;
    // Leftward text starts just past the right edge and stops at 0. Rightward text starts one text
    // width left of 0 and stops where its right edge meets the area's, or at 0 when the text is
    // wider.
    const int outsideStart = wanted < 0 ? areaWidth : -textWidth;
    const int farSide = wanted < 0 ? 0 : std::max(0, areaWidth - textWidth);
    const int step = MarqueeStepSize(model);
    if (motion.heading == 0)
        return {model.behavior == MarqueeBehavior::Alternate ? farSide : outsideStart, wanted};

    int next = motion.position + motion.heading * step;
    switch (model.behavior) {
    case MarqueeBehavior::Scroll:
        // Example with area 100, text 30 and step 6 going left: from 2 the next is -4, still shown
        // since -4+30 ≥ 0; once next+30 < 0 it restarts at 100.
        if (next + textWidth < 0 || next > areaWidth)
            next = outsideStart;
        return {next, motion.heading};
    case MarqueeBehavior::Slide:
        return {wanted < 0 ? std::max(next, farSide) : std::min(next, farSide), motion.heading};
    case MarqueeBehavior::Alternate: {
        const int right = std::max(0, areaWidth - textWidth);
        if (next <= 0)
            return {0, 1};
        if (next >= right)
            return {right, -1};
        return {next, motion.heading};
    }
    }
    return motion;
}

} // namespace qm
