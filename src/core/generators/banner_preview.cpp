/*
 * Computes the text the banner sketch shows at one timer tick, for each behaviour. Each behaviour
 * has a cycle length and reduces the tick modulo it, so the frames repeat; BannerPreviewFrame
 * clamps its inputs and then picks the behaviour's function.
 */
#include "generators/banner_preview.h"

#include <algorithm>

namespace qm {

namespace {

// Frames the complete text stays shown before the motion starts again.
constexpr long long kPauseFrames = 10;

std::string Scrolling(const std::string& text, int columns, long long tick) {
    const std::string lane = std::string(static_cast<std::size_t>(columns), ' ') + text;
    // The lane is `columns` blanks followed by the text, and the window starts at tick modulo its
    // length; doubling the lane lets the window wrap. Example: columns 3, text "ab", lane "   ab",
    // tick 4 gives "b  ".
    const auto start = static_cast<std::size_t>(tick % static_cast<long long>(lane.size()));
    return (lane + lane).substr(start, static_cast<std::size_t>(columns));
}

std::string Sliding(const std::string& text, int columns, long long tick) {
    // The width is at least the text's length plus 1, so the starting column width-1 lies right of
    // every letter's final column i.
    const int width = std::max(columns, static_cast<int>(text.size()) + 1);
    // Letter i travels from the last column to column i; blanks need no trip.
    long long cycle = kPauseFrames;
    for (std::size_t i = 0; i < text.size(); ++i)
        cycle += text[i] == ' ' ? 1 : width - static_cast<long long>(i);
    // Example: text "ab" with 3 columns gives width 3 and cycle 10 + 3 + 2 = 15.
    long long frame = tick % cycle;
    std::string shown(static_cast<std::size_t>(width), ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const long long trip = text[i] == ' ' ? 1 : width - static_cast<long long>(i);
        if (frame < trip) {
            // The letters before i have already landed in their columns; letter i is shown at
            // width-1-frame, reaching column i on its last frame.
            shown.replace(0, i, text, 0, i);
            shown[static_cast<std::size_t>(width - 1 - frame)] = text[i];
            return shown;
        }
        frame -= trip;
    }
    // The frames left after every trip are the pause, with the whole text in place.
    shown.replace(0, text.size(), text);
    return shown;
}

std::string Typed(const std::string& text, long long tick) {
    // One frame for each count from 0 to the full length, then the pause. Example: "abc" gives
    // cycle 14, and ticks 3 to 13 show "abc".
    const long long cycle = static_cast<long long>(text.size()) + 1 + kPauseFrames;
    const long long shown = std::min(tick % cycle, static_cast<long long>(text.size()));
    return text.substr(0, static_cast<std::size_t>(shown));
}

} // namespace

std::string BannerPreviewFrame(const std::string& text, BannerBehaviour behaviour, int columns,
                               long long tick) {
    // At least one column keeps the scrolling lane non-empty so the modulo has no zero divisor,
    // and a tick of at least 0 keeps every remainder non-negative.
    columns = std::max(columns, 1);
    tick = std::max(tick, 0LL);
    switch (behaviour) {
    case BannerBehaviour::Scrolling:
        return Scrolling(text, columns, tick);
    case BannerBehaviour::SlidingLetters:
        return Sliding(text, columns, tick);
    case BannerBehaviour::Typewriter:
        break;
    }
    // Typewriter, and any value outside the enum, gives the typed frames.
    return Typed(text, tick);
}

} // namespace qm
