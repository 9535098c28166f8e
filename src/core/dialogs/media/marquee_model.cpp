/*
 * Writes the texts that go around the selection for the scrolling text dialog. The start text is
 * an optional FONT tag for a non-black colour, followed by a MARQUEE tag whose attributes appear
 * only when they differ from the defaults. The end text closes MARQUEE and, when one was opened,
 * FONT. The size boxes follow the percent rule in MarqueeSizeText, both while the user types and
 * when "%" is ticked.
 */
#include "dialogs/media/marquee_model.h"

#include "dialogs/media/media_numbers.h"
#include "text/attribute_readers.h"

namespace qm {

// The limit is kPercentMax with "%" and kMediaNumberMax without it. PositiveNumberText empties
// anything outside 1 up to that limit.
std::string MarqueeSizeText(std::string_view text, bool percent) {
    return PositiveNumberText(text, percent ? kPercentMax : kMediaNumberMax);
}

std::string MarqueeSizeOnPercentTicked(std::string_view text) {
    const std::string kept = MarqueeSizeText(text, false);
    // kept has already passed the non-percent rule, so it is a number no higher than
    // kMediaNumberMax. For example, "250" becomes "100" and "40" stays "40".
    return !kept.empty() && std::stoi(kept) > kPercentMax ? std::to_string(kPercentMax) : kept;
}

MarqueeTexts WriteMarquee(const MarqueeModel& m) {
    MarqueeTexts texts;
    // The same test decides both the FONT start here and the "</FONT>" at the end, so the two
    // always match.
    const bool coloured = m.textColour != kMarqueeBlack;
    if (coloured)
        texts.start = "<FONT COLOR=\"" + ColorToHtml(m.textColour) + "\">";
    texts.start += "<MARQUEE";
    // tag refers to texts.start, which may already hold the FONT tag, so the attributes are
    // appended to the MARQUEE tag that follows it.
    std::string& tag = texts.start;
    if (m.background != kMarqueeSilver)
        tag += " BGCOLOR=\"" + ColorToHtml(m.background) + "\"";
    if (m.behavior == MarqueeBehavior::Slide)
        tag += " BEHAVIOR=SLIDE";
    else if (m.behavior == MarqueeBehavior::Alternate)
        tag += " BEHAVIOR=ALTERNATE";
    if (m.direction == MarqueeDirection::Right)
        tag += " DIRECTION=RIGHT";
    // Index 0 (Left) maps to an empty value and is skipped, so left alignment writes no ALIGN.
    constexpr std::array<std::string_view, 5> alignValues = {"", "right", "top", "bottom",
                                                             "center"};
    const auto align = static_cast<std::size_t>(m.align);
    if (align > 0 && align < alignValues.size())
        tag.append(" ALIGN=").append(alignValues[align]);

    // omitted is the field's default value, which is left out. percent appends "%" after the
    // number.
    const auto number = [&tag](std::string_view name, const std::string& value,
                               std::string_view omitted = {}, bool percent = false) {
        if (value.empty() || value == omitted)
            return;
        tag.append(" ").append(name).append("=").append(value);
        if (percent)
            tag += "%";
    };
    number("SCROLLAMOUNT", PositiveNumberText(m.amount, kMediaNumberMax), kDefaultScrollAmount);
    number("SCROLLDELAY", PositiveNumberText(m.delay, kMediaNumberMax), kDefaultScrollDelay);
    number("LOOP", RepetitionText(m.loop));
    // A width of "50" with "%" ticked writes WIDTH=50%, and "150" with "%" writes nothing because
    // it is above 100.
    number("WIDTH", MarqueeSizeText(m.width, m.widthPercent), {}, m.widthPercent);
    number("HEIGHT", MarqueeSizeText(m.height, m.heightPercent), {}, m.heightPercent);
    number("HSPACE", PositiveNumberText(m.hspace, kMediaNumberMax));
    number("VSPACE", PositiveNumberText(m.vspace, kMediaNumberMax));
    // The event attributes carry their own leading blanks and close the MARQUEE tag.
    tag += m.events + ">";
    texts.end = coloured ? "</MARQUEE></FONT>" : "</MARQUEE>";
    return texts;
}

} // namespace qm
