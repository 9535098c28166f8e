#pragma once

#include <QObject>

#include <functional>

class QAction;

namespace qm {
class PreferencesModel;
}

namespace qm::ui {

class TMainForm;
class TPreferenceFrm;

// The preferences command of the main window (Prefer1): shows the dialog
// and, on OK, stores it into the settings and brings the window and every
// open document up to date.
class PreferencesCommand : public QObject {
    Q_OBJECT
  public:
    explicit PreferencesCommand(TMainForm& window);

    // Shows the dialog; true when the user pressed OK.
    bool Prefer1Click();
    // Stores an accepted dialog's choices and applies them to the window.
    void ApplyPreferences(const PreferencesModel& model);

    // How the dialog is run: modal by default; tests drive it instead.
    using DialogRunner = std::function<int(TPreferenceFrm&)>;
    void SetDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }

    QAction* Prefer1 = nullptr;

  Q_SIGNALS:
    // The settings changed through the dialog: bars, preview panel and
    // browser choice follow.
    void PreferencesApplied();

  private:
    TMainForm& window_;
    DialogRunner runner_;
};

// Adds "Préférences..." to the Options menu.
PreferencesCommand& InstallPreferences(TMainForm& window);

// The window's preferences command, if installed.
PreferencesCommand* PreferencesOf(TMainForm& window);

} // namespace qm::ui
