#pragma once

#include "check/page_check.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QThread;

namespace qm {
struct DocumentWindow;
}

namespace qm::ui {

class CheckResultsPanel;
class TMainForm;

// "&Vérifier la page" (F7) in the "&Outils" menu and on the palette: checks
// the active document's text as it is in memory (never changing it) and
// shows the findings in the results panel docked under the documents. A
// double click on a finding puts the caret there, in the document that was
// checked while it is open.
//
// A page the own viewer would find too large to lay out quickly is checked
// in a thread of its own, with the progress panel showing, so that the
// window goes on answering; the command waits for that check to end before
// it runs again.
class PageCheckCommand : public QObject {
    Q_OBJECT
  public:
    explicit PageCheckCommand(TMainForm& window);
    ~PageCheckCommand() override;

    void VerifierPage1Click();
    CheckResultsPanel* Panel() const { return panel_; }
    // A background check is under way.
    bool Running() const { return worker_ != nullptr; }
    // Pages larger than this (in bytes) are checked in the background.
    static qint64 LargestPageCheckedAtOnce();

    QAction* VerifierPage1 = nullptr;

  Q_SIGNALS:
    // The panel shows the findings of a check just ended.
    void CheckShown();

  private:
    void UpdateStates();
    void ShowResults(const QString& pageName, const std::vector<CheckFinding>& findings);
    void GoToFinding(int line, int column);

    TMainForm& window_;
    CheckResultsPanel* panel_;
    // The document the panel's findings are about.
    DocumentWindow* checked_ = nullptr;
    QThread* worker_ = nullptr;
};

PageCheckCommand& InstallPageCheckCommand(TMainForm& window);

} // namespace qm::ui
