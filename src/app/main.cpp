// qmark: the Quillmark editor.

#include "app/program_data.h"
#include "app/start_options.h"
#include "first_paint_exit.h"
#include "display/browser_engine_view.h"
#include "main/main_window.h"
#include "main/single_instance.h"
#include "platform/french_translations.h"
#include "platform/icon_theme.h"
#include "platform/qt_text.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The data folder, found from the program's own folder (see ProgramDataFolder).
// The path is read from /proc so that no window system is needed yet.
std::filesystem::path DataFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        program = std::filesystem::absolute(argv0, error);
    const char* overrideFolder = std::getenv("QUILLMARK_DATA_DIR");
    return qm::ProgramDataFolder(program.parent_path(), QM_DATA_FROM_PROGRAM,
                                 overrideFolder ? overrideFolder : "");
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer before Qt starts, so they need no display.
    const std::filesystem::path dataFolder = DataFolder(argv[0]);
    const std::vector<std::string> missingData = qm::MissingProgramData(dataFolder);
    switch (qm::ReadStartRequest(std::vector<std::string>(argv + 1, argv + argc))) {
    case qm::StartRequest::ShowHelp:
        std::fputs(qm::StartUsageText().c_str(), stdout);
        return 0;
    case qm::StartRequest::ShowVersion:
        std::fputs(qm::VersionText(QM_VERSION, dataFolder, missingData).c_str(), stdout);
        return 0;
    case qm::StartRequest::OpenEditor:
        break;
    }
    std::fputs(qm::MissingDataWarning(dataFolder, missingData).c_str(), stderr);

    qm::ui::UseFrenchSystemLocale();

    // Only the switches: the engine itself starts with the first preview that needs it.
    qm::ui::BrowserEngineView::PrepareBeforeApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark v2"));
    QApplication::setOrganizationName(QStringLiteral("Orvanne"));
    // The desktop entry's name lets the desktop match windows to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QM_DESKTOP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmark/quillmark.svg")));
    qm::ui::InstallFrenchTranslations(app);
    qm::ui::InstallIconTheme();

    const QStringList files = qm::ui::FilesToOpen(QApplication::arguments().mid(1));

    qm::ui::SingleInstance instance(qm::ui::SingleInstance::DefaultServerName());
    if (instance.HandOver(files))
        return 0; // the running copy opens them

    const auto configFolder =
        qm::ConfigFolder(qm::ui::PathFromQ(qEnvironmentVariable("XDG_CONFIG_HOME")),
                         qm::ui::PathFromQ(qEnvironmentVariable("HOME")));
    qm::IniSettingsStore settings(qm::QuillmarkSettingsFile(configFolder),
                                  qm::TovarineSettingsFile(configFolder));
    qm::ui::TMainForm window(qm::ui::PathToQ(dataFolder.string()), settings);
    instance.Listen();
    QObject::connect(&instance, &qm::ui::SingleInstance::HandedOver, &window,
                     [&window](const QStringList& handed) {
                         qm::ui::ComeForward(window);
                         window.OpenGivenFiles(handed);
                     });
    qm::ui::ExitAtFirstPaintWhenAsked(window);
    window.show();
    window.OpenGivenFiles(files);
    window.ShowStartupWindows(!files.isEmpty());
    return app.exec();
}
