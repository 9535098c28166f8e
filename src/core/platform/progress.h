#pragma once

#include <string>

namespace qm {

// Long operations report progress here. The desktop shows a progress bar in
// the status bar and lets the event loop run on each step; a step returning
// false asks the operation to stop (the program is closing, or the user
// interrupted a batch).
class Progress {
public:
    virtual ~Progress() = default;
    // A total of 0 means an unknown length: the bar only shows that work goes on.
    virtual void Begin(const std::string& caption, long long total) = 0;
    virtual bool Step(long long position) = 0;
    virtual void End() = 0;
};

} // namespace qm
