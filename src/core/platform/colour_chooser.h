#pragma once

#include "base/colour_value.h"

#include <optional>

namespace qm {

// The system's colour dialog. `preset` is the colour shown when it opens
// (nothing: the dialog's own choice); the chosen colour, or nothing when the
// user cancels.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    virtual std::optional<ColourValue> ChooseColour(std::optional<ColourValue> preset) = 0;
};

} // namespace qm
