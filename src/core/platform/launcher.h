#pragma once

#include <string>
#include <vector>

namespace qm {

// A program to start: its path and its arguments one by one, never joined
// into a command line, so that no text in them is ever read by a shell.
struct LaunchRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
    bool maximised = false; // a wish for the first window; systems may ignore it
};

// Starts outside programs (browsers, the file-transfer program) without
// waiting for them.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // False when the program could not be started.
    virtual bool Launch(const LaunchRequest& request) = 0;
};

} // namespace qm
