#pragma once

#include "dialogs/media/marquee_model.h"

namespace qm {

// How the scrolling text dialog's sketch moves its sample text, in pixels of
// the sketch: the view only draws the text at `position` on each tick.
struct MarqueeMotion {
    int position = 0; // the left edge of the text
    int heading = 0;  // -1 to the left, +1 to the right; 0 before the first step
    bool operator==(const MarqueeMotion&) const = default;
};

// Milliseconds between two steps: 5 per unit of delay (an empty delay counts
// as the default 16).
int MarqueeTickInterval(const MarqueeModel& model);

// Pixels per step: the amount (empty counts as 6), at most 50.
int MarqueeStepSize(const MarqueeModel& model);

// The next position of a text `textWidth` wide in a sketch `areaWidth` wide.
// Scrolling enters from one side and leaves by the other, then starts
// again; sliding enters and stops against the far side; alternating goes
// to and fro between the two sides.
MarqueeMotion NextMarqueeMotion(MarqueeMotion motion, const MarqueeModel& model, int areaWidth,
                                int textWidth);

} // namespace qm
