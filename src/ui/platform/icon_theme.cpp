#include "platform/icon_theme.h"

#include <QFileInfo>
#include <QResource>

namespace qm::ui {

namespace {

constexpr const char* kBreezeResource = "/usr/share/icons/breeze/breeze-icons.rcc";
// Where the set's index.theme and folders appear among the resources.
constexpr const char* kThemeRoot = "/icons/breeze";

} // namespace

bool InstallIconTheme() {
    static bool installed = false;
    if (installed)
        return true;
    const QString file = QString::fromLatin1(kBreezeResource);
    if (!QFileInfo::exists(file) ||
        !QResource::registerResource(file, QString::fromLatin1(kThemeRoot)))
        return false;
    QStringList paths = QIcon::themeSearchPaths();
    paths.prepend(QStringLiteral(":/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QStringLiteral("breeze"));
    installed = true;
    return true;
}

QIcon CommandIcon(const char* freedesktopName) {
    return QIcon::fromTheme(QString::fromLatin1(freedesktopName));
}

} // namespace qm::ui
