#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// The command-line switches the embedded browser engine (Chromium) starts
// with, decided once before the program's first window. Chromium refuses
// to start its sandbox for the administrator, so only then is it turned
// off, and the log says so; without a screen of its own (offscreen
// platform) or when asked for, it draws in software.
struct EngineSwitches {
    std::string flags;   // the switches, the user's own first
    std::string logNote; // empty unless something the user should know
};
EngineSwitches ChooseEngineSwitches(std::string_view userFlags, bool runningAsAdministrator,
                                    bool softwareRendering);

// Live preview: the panel follows the typing once it has stopped for this
// long; a page larger than the limit is refreshed only when asked for, as
// even the engine takes long to take in such a page.
inline constexpr int kLivePreviewDelayMs = 600;
inline constexpr std::size_t kLargestLivePreviewBytes = 2 * 1024 * 1024;
bool RefreshesWhileTyping(std::size_t pageBytes);

} // namespace qm
