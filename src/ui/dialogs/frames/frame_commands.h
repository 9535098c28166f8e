#pragma once


#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm::ui {

class TMainForm;

// The frames command: "Insérer des &cadres..." in the "Tableaux" menu opens
// the frameset designer and writes what it designed as one undo step. The
// source history of the frame properties dialog lasts for the program's run.
class FrameCommands : public QObject {
    Q_OBJECT
  public:
    explicit FrameCommands(TMainForm& window);

    QMenu* Tableaux1 = nullptr;
    QAction* Frame1 = nullptr; // "Insérer des cadres..."

  private:
    void FrameClick();
    void UpdateStates();

    TMainForm& window_;
    std::vector<std::string> sourceHistory_;
};

FrameCommands& InstallFrameCommands(TMainForm& window);

} // namespace qm::ui
