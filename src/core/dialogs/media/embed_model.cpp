/*
 * Builds an EMBED tag from the embedded module page. Each number goes through its rule from
 * media_numbers and is left out when that rule leaves it empty. Flags add fixed attributes, and
 * the event attributes are written last.
 */
#include "dialogs/media/embed_model.h"

#include "dialogs/media/media_numbers.h"
#include "text/quoted_value.h"

namespace qm {

// Returned as text so it can be set straight into the height box.
std::string SmallConsoleHeight(bool smallConsole) {
    return smallConsole ? "16" : "60";
}

std::string EmbedTag(const EmbedModel& m) {
    std::string tag = "<EMBED SRC=" + QuotedValue(m.source);
    // Numbers are written bare, as " NAME=VALUE", and only when they are not empty.
    const auto number = [&tag](std::string_view name, const std::string& value) {
        if (!value.empty())
            tag.append(" ").append(name).append("=").append(value);
    };
    number("BORDER", NonNegativeNumberText(m.border));
    const std::string volume = VolumeText(m.volume);
    // A volume of "60" after VolumeText is the default and writes nothing.
    if (volume != kDefaultEmbedVolume)
        number("VOLUME", volume);
    number("WIDTH", NonNegativeNumberText(m.width));
    number("HEIGHT", NonNegativeNumberText(m.height));
    // Bottom is the default and writes no ALIGN.
    if (m.align == EmbedAlign::Middle)
        tag += " ALIGN=\"middle\"";
    else if (m.align == EmbedAlign::Top)
        tag += " ALIGN=\"top\"";
    if (m.loop)
        tag += " LOOP=true";
    if (m.autoStart)
        tag += " AUTOSTART=true";
    if (m.hidden)
        tag += " HIDDEN=true";
    if (m.smallConsole)
        tag += " CONTROLS=SMALLCONSOLE";
    // The events already carry their leading blanks, so they go straight before ">".
    return tag + m.events + ">";
}

} // namespace qm
