#include "platform/qt_launcher.h"

#include "platform/qt_text.h"

#include <QProcess>
#include <QStringList>

namespace qm::ui {

bool QtLauncher::Launch(const LaunchRequest& request) {
    if (request.program.empty())
        return false;
    QStringList arguments;
    for (const std::string& argument : request.arguments)
        arguments << PathToQ(argument);
    // Programs are not asked to start maximised: no portable way exists to
    // ask another program's first window for it.
    return QProcess::startDetached(PathToQ(request.program), arguments,
                                   PathToQ(request.workingFolder));
}

} // namespace qm::ui
