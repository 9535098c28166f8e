#pragma once

#include "platform/file_chooser_mode.h"

#include <string>
#include <vector>

namespace qm {

// What the file chooser gives back: the chosen files (none when cancelled)
// and, for pictures, the size text its preview showed ("120x80"), empty
// when unknown.
struct ChooserResult {
    std::vector<std::string> files;
    std::string sizeText;
};

// The program's one file dialog, opened in one of its sixteen modes.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // `preset` is the name proposed in the save modes.
    virtual ChooserResult Choose(FileChooserMode mode, const std::string& preset) = 0;
    // The same, starting in `startFolder` instead of the mode's remembered
    // folder (when it exists); a chooser that cannot do that just chooses.
    virtual ChooserResult ChooseIn(FileChooserMode mode, const std::string& preset,
                                   const std::string& /*startFolder*/) {
        return Choose(mode, preset);
    }
};

} // namespace qm
