/*
 * Writes a BGSOUND tag from the background sound page. The source is always written, quoted by
 * QuotedValue, and LOOP is added only when RepetitionText leaves the repetition non-empty.
 */
#include "dialogs/media/background_sound_model.h"

#include "dialogs/media/media_numbers.h"
#include "text/quoted_value.h"

namespace qm {

std::string BackgroundSoundTag(const BackgroundSoundModel& m) {
    std::string tag = "<BGSOUND SRC=" + QuotedValue(m.source);
    const std::string loop = RepetitionText(m.loop);
    if (!loop.empty())
        tag += " LOOP=" + loop;
    return tag + ">";
}

} // namespace qm
