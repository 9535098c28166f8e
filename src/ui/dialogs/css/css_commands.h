#pragma once


#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm::ui {

class TMainForm;

// The style sheet editor's command: "Feuilles de &style..." (`StyleSheet11`)
// in the "&Spécialisés" menu. The editor starts from an empty sheet each
// time; its picture history lasts for the program's run.
class CssCommands : public QObject {
    Q_OBJECT
  public:
    explicit CssCommands(TMainForm& window);

    QMenu* Specialise1 = nullptr;
    QAction* StyleSheet11 = nullptr;

  private:
    void StyleClick();
    void UpdateStates();

    TMainForm& window_;
    std::vector<std::string> imageHistory_;
};

CssCommands& InstallCssCommands(TMainForm& window);

} // namespace qm::ui
