#pragma once


#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm::ui {

class TMainForm;

// The media and banner commands: "Module &enchassé..." in the "&Spécialisés"
// menu, "&Bannière (Explorer)..." and "&Son d'arrière-plan (Explorer)..." in
// the "E&xtensions" menu. The embedded module and background sound go in at
// the caret; the banner wraps the selection. None of them re-edits an
// existing element. The source histories last for the program's run.
class MediaCommands : public QObject {
    Q_OBJECT
  public:
    explicit MediaCommands(TMainForm& window);

    QMenu* Specialise1 = nullptr;
    QMenu* Extensions1 = nullptr;
    QAction* ModuleEnch1 = nullptr;
    QAction* Sonetmusique1 = nullptr; // the background sound
    QAction* Banderole1 = nullptr;    // the banner

  private:
    void EmbedClick(bool backgroundSound);
    void MarqueeClick();
    void UpdateStates();

    TMainForm& window_;
    std::vector<std::string> moduleHistory_;
    std::vector<std::string> soundHistory_;
};

MediaCommands& InstallMediaCommands(TMainForm& window);

} // namespace qm::ui
