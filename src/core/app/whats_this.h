#pragma once

#include "base/whats_this_text.h"

#include <string>
#include <string_view>

namespace qm {

struct PaletteEntry;

// A tool button, status-bar panel ("Panel0" to "Panel3"), the tab row
// ("TabSet2") or the special-character grid ("SpecialCharGrid"), by object
// name; an empty title when the control has no text of its own.
WhatsThis MainWindowWhatsThis(std::string_view objectName);

// A button of the element palette, by the command it runs (the object name
// of its menu item, "Gras1"; "h1h6" for the heading styles, which have none);
// an empty text for any other name.
std::string_view PaletteWhatsThis(std::string_view command);

// The page of the main help for a palette button's help topic, as given to
// DialogHelp ("police", "elements-formulaire#30"); empty for topic 0 or an
// unknown topic.
std::string PaletteHelpPage(int helpTopic);

// The pop-up text of a palette button: its caption, what it does (a custom
// button gets the text that says what custom buttons are) and the link to
// the help page of its topic.
std::string PaletteButtonWhatsThis(const PaletteEntry& entry);

// The pop-up text: the title in bold, the text, and for a palette button
// with a help page a link to it ("aide:PAGE", which the window opens).
std::string WhatsThisHtml(std::string_view title, std::string_view text,
                          std::string_view helpPage = {});

} // namespace qm
