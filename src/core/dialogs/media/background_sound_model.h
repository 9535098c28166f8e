#pragma once

#include <string>

namespace qm {

// The background sound page of the media dialog (`TEmbedFrm`): a BGSOUND
// tag, Internet Explorer's sound played behind the page. It takes no events
// and is never re-read.
struct BackgroundSoundModel {
    std::string source;     // "Source:", required
    std::string loop = "1"; // "Répétition:", -1 for without end; empty writes nothing
    bool operator==(const BackgroundSoundModel&) const = default;
};

// «<BGSOUND SRC="S"[ LOOP=N]>», with the source quoted by QuotedValue and
// the repetition under RepetitionText.
std::string BackgroundSoundTag(const BackgroundSoundModel& model);

} // namespace qm
