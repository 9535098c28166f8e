/*
 * Builds the engine's switch string: the user's own flags first, then --no-sandbox for the
 * administrator and --disable-gpu for software rendering, each appended only when that switch is
 * not already there.
 */
#include "preview/engine_options.h"

namespace qm {

namespace {

bool HasSwitch(std::string_view flags, std::string_view name) {
    std::size_t from = 0;
    while ((from = flags.find(name, from)) != std::string_view::npos) {
        const std::size_t end = from + name.size();
        const bool startsWord = from == 0 || flags[from - 1] == ' ';
        // A match counts only as a whole switch: "--no-sandboxed" does not hold "--no-sandbox",
        // but "--disable-gpu=1" does hold "--disable-gpu".
        const bool endsWord = end == flags.size() || flags[end] == ' ' || flags[end] == '=';
        if (startsWord && endsWord)
            return true;
        from = end;
    }
    return false;
}

void Append(std::string& flags, std::string_view name) {
    if (HasSwitch(flags, name))
        return;
    if (!flags.empty())
        flags += ' ';
    flags += name;
}

} // namespace

EngineSwitches ChooseEngineSwitches(std::string_view userFlags, bool runningAsAdministrator,
                                    bool softwareRendering) {
    EngineSwitches chosen{std::string(userFlags), {}};
    if (runningAsAdministrator) {
        Append(chosen.flags, "--no-sandbox");
        chosen.logNote = "Quillmark: running as root, the browser engine's sandbox is turned off "
                         "(Chromium does not start it for root).";
    }
    if (softwareRendering)
        Append(chosen.flags, "--disable-gpu");
    return chosen;
}

bool RefreshesWhileTyping(std::size_t pageBytes) {
    // The limit is inclusive: a page of exactly 2,097,152 bytes still refreshes while typing.
    return pageBytes <= kLargestLivePreviewBytes;
}

} // namespace qm
