#pragma once

#include <string>

namespace qm {

// One button of the element palette. The caption is the button's hint and
// also its identity: the saved arrangement names entries by caption.
//
// A button runs the main-window command named by `command` (the object name
// of its menu item, looked up when the strip is built, so that a command
// added later needs no change here). A drop-down entry also carries the
// shared list of variants; one without a command (the heading styles) opens
// that list on a plain click.
struct PaletteEntry {
    std::string key;     // the name of the button's picture ("gras")
    std::string caption; // the hint ("Gras")
    bool dropDown = false;
    // Set in every default entry: the button is shown and may be enabled.
    bool visible = true;
    bool enabled = true;
    std::string command; // menu item run by a click ("Gras1"); empty: none
    int imageIndex = 0;  // place of the picture among the default pictures
    int helpTopic = 0;   // topic of the main help, 0 for its contents

    bool operator==(const PaletteEntry&) const = default;
    bool IsFree() const { return caption.empty(); }
};

} // namespace qm
