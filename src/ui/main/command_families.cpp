#include "main/command_families.h"

#include "main/main_window.h"

namespace qm::ui {

void InstallCommandFamilies(TMainForm& window) {
    // Each family adds itself here with one call, in menu order.
    (void)window;
}

} // namespace qm::ui
