#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace qm::ui {

class TMainForm;
class TScriptFrm;

// The JavaScript menu's commands for writing scripts by hand: the event
// dialog in function mode (`Script1`) and the reference window
// (`ScriptBref`, F9).
class ScriptCommands : public QObject {
    Q_OBJECT
  public:
    explicit ScriptCommands(TMainForm& window);

    static ScriptCommands* Of(const TMainForm& window);

    void ScriptClick();
    void ScriptbrefClick();
    // The reference window while it is open.
    TScriptFrm* ReferenceWindow() const;

    QMenu* JavaScript1 = nullptr;
    QAction* Script1 = nullptr;
    QAction* ScriptBref = nullptr;

  private:
    void UpdateStates();

    TMainForm& window_;
    QPointer<TScriptFrm> referenceWindow_;
};

ScriptCommands& InstallScriptCommands(TMainForm& window);

} // namespace qm::ui
