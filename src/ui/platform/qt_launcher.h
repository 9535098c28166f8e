#pragma once

#include "platform/launcher.h"

namespace qm::ui {

// Starts programs detached through QProcess, with the argument list handed
// over as it is: no shell ever reads the path or the arguments.
class QtLauncher : public Launcher {
  public:
    bool Launch(const LaunchRequest& request) override;
};

} // namespace qm::ui
