#pragma once

namespace qm {

class Clipboard;
class Clock;
class ColourChooser;
class FileChooser;
class Launcher;
class Progress;
class Prompt;
class SettingsStore;
struct HelpTarget;

// Shows a help page: a dialog's page, a reference topic, the contents.
class HelpDesk {
public:
    virtual ~HelpDesk() = default;
    virtual void ShowHelp(const HelpTarget& target) = 0;
};

// What the program asks of the desktop, in one bundle: the main window
// holds the desktop's own and hands it to whatever it builds; tests put
// fakes in its place (tests/support/fake_platform.h). Every pointer is set
// while the bundle is in use.
struct PlatformBundle {
    Prompt* prompt = nullptr;
    Clipboard* clipboard = nullptr;
    FileChooser* chooser = nullptr;
    ColourChooser* colours = nullptr;
    Launcher* launcher = nullptr;
    Clock* clock = nullptr;
    Progress* progress = nullptr;
    HelpDesk* help = nullptr;
    SettingsStore* settings = nullptr;
};

} // namespace qm
