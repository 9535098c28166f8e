#pragma once

#include "generators/banner_generator.h"

#include <string>

namespace qm {

// What the banner page's sketch shows at each tick of its timer, the way the
// library scripts move the text: the text running from right to left through
// a window of `columns` characters ("Déroulement"), its letters sliding in
// one by one from the right ("Glissement des lettres"), or typed a letter at
// a time ("Machine à écrire"). The frames repeat; `tick` may be any count
// from 0.
std::string BannerPreviewFrame(const std::string& text, BannerBehaviour behaviour, int columns,
                               long long tick);

} // namespace qm
