// qmark: the Quillmark editor.

#include "main/main_window.h"
#include "main/single_instance.h"
#include "platform/french_translations.h"
#include "platform/icon_theme.h"
#include "platform/qt_text.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The folder that holds the program's read-only data (aide/, ref/, ...):
// installed beside the program, or the source tree when run from a build.
QString ProgramFolder() {
    const QString fromEnvironment = qEnvironmentVariable("QUILLMARK_DATA_DIR");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    const QDir binary(QCoreApplication::applicationDirPath());
    const QString installed = binary.filePath(QStringLiteral("../share/quillmark"));
    if (QFileInfo::exists(installed + QStringLiteral("/aide"))) return QDir(installed).absolutePath();
    return QStringLiteral(QM_SOURCE_DATA_DIR);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark v2"));
    QApplication::setOrganizationName(QStringLiteral("Orvanne"));
    qm::ui::InstallFrenchTranslations(app);
    qm::ui::InstallIconTheme();

    const QStringList files = qm::ui::FilesToOpen(QApplication::arguments().mid(1));

    qm::ui::SingleInstance instance(qm::ui::SingleInstance::DefaultServerName());
    if (instance.HandOver(files)) return 0; // the running copy opens them

    const auto configFolder = qm::ConfigFolder(qm::ui::PathFromQ(qEnvironmentVariable("XDG_CONFIG_HOME")),
                                               qm::ui::PathFromQ(qEnvironmentVariable("HOME")));
    qm::IniSettingsStore settings(qm::QuillmarkSettingsFile(configFolder),
                                  qm::TovarineSettingsFile(configFolder));
    qm::ui::TMainForm window(ProgramFolder(), settings);
    instance.Listen();
    QObject::connect(&instance, &qm::ui::SingleInstance::HandedOver, &window,
                     [&window](const QStringList& handed) {
                         window.showNormal();
                         window.raise();
                         window.activateWindow();
                         window.OpenGivenFiles(handed);
                     });
    window.show();
    window.OpenGivenFiles(files);
    window.ShowStartupWindows(!files.isEmpty());
    return app.exec();
}
