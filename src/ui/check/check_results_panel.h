#pragma once

#include "check/page_check.h"

#include <QDockWidget>

#include <vector>

class QLabel;
class QTreeWidget;

namespace qm::ui {

// The results of "Vérifier la page", docked under the documents: a line
// naming the page and counting the findings, then one row per finding
// (level, line, column, message). A double click on a row asks for the
// caret at that place.
class CheckResultsPanel : public QDockWidget {
    Q_OBJECT
  public:
    explicit CheckResultsPanel(QWidget* parent = nullptr);

    // While a page is being checked in the background.
    void ShowRunning(const QString& pageName);
    // The findings of a check of `pageName`, replacing the earlier ones.
    void ShowFindings(const QString& pageName, const std::vector<CheckFinding>& findings);

    QTreeWidget* Results() const { return results_; }
    QLabel* Summary() const { return summary_; }

  Q_SIGNALS:
    void FindingChosen(int line, int column);

  private:
    QLabel* summary_;
    QTreeWidget* results_;
};

} // namespace qm::ui
