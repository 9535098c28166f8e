/*
 * Builds the dock that lists a page check's findings: a summary label above a four-column tree
 * with one flat row per finding. ShowRunning clears the rows and says a check is under way.
 * ShowFindings replaces every row, counts errors against everything else, and rewrites the
 * summary. Each row keeps its finding's line and column as data on its first cell, and activating
 * a row emits FindingChosen with those numbers so the owner can move the caret.
 */
#include "check/check_results_panel.h"

#include "platform/icon_theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// The values double as column indexes, in the same order as the header labels set in the
// constructor.
enum Column { LevelColumn, LineColumn, ColumnColumn, MessageColumn };

// Where a row leads, kept on its first cell.
constexpr int kLineRole = Qt::UserRole;
// Both roles are stored on LevelColumn, so the numbers survive even when the visible line and
// column cells are left empty.
constexpr int kColumnRole = Qt::UserRole + 1;

// Singular unless the count is above one, so zero also takes the singular: 0 gives "0 erreur", 1
// gives "1 erreur", 2 gives "2 erreurs".
QString CountText(int count, const char* singular, const char* plural) {
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(count > 1 ? plural : singular));
}

} // namespace

CheckResultsPanel::CheckResultsPanel(QWidget* parent)
    : QDockWidget(QStringLiteral("Vérification de la page"), parent),
      summary_(new QLabel(this)), results_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("CheckResults"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 2, 4, 4);
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    results_->setObjectName(QStringLiteral("CheckFindings"));
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setAlternatingRowColors(true);
    results_->setHeaderLabels({QStringLiteral("Niveau"), QStringLiteral("Ligne"),
                               QStringLiteral("Colonne"), QStringLiteral("Message")});
    results_->header()->setStretchLastSection(true);
    results_->header()->setSectionResizeMode(LevelColumn, QHeaderView::ResizeToContents);
    results_->header()->setSectionResizeMode(LineColumn, QHeaderView::ResizeToContents);
    results_->header()->setSectionResizeMode(ColumnColumn, QHeaderView::ResizeToContents);
    layout->addWidget(summary_);
    layout->addWidget(results_, 1);
    setWidget(content);
    // Reads the position back from the first cell's roles, not from the visible text, so a row
    // whose line or column cell is blank still sends its stored number.
    connect(results_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item)
            Q_EMIT FindingChosen(item->data(LevelColumn, kLineRole).toInt(),
                                 item->data(LevelColumn, kColumnRole).toInt());
    });
}

void CheckResultsPanel::ShowRunning(const QString& pageName) {
    results_->clear();
    summary_->setText(QStringLiteral("Vérification de %1 en cours...").arg(pageName));
}

void CheckResultsPanel::ShowFindings(const QString& pageName,
                                     const std::vector<CheckFinding>& findings) {
    results_->clear();
    int errors = 0;
    QList<QTreeWidgetItem*> rows;
    for (const CheckFinding& finding : findings) {
        // Every level other than Error counts as a warning, both for the row's icon and for the
        // summary's second total.
        const bool error = finding.level == CheckLevel::Error;
        errors += error ? 1 : 0;
        // A line or column of zero or below shows as an empty cell, but the raw number is still
        // stored in the roles below.
        auto* row = new QTreeWidgetItem(
            {QString::fromUtf8(CheckLevelWord(finding.level)),
             finding.line > 0 ? QString::number(finding.line) : QString(),
             finding.column > 0 ? QString::number(finding.column) : QString(),
             QString::fromStdString(finding.message)});
        row->setIcon(LevelColumn, CommandIcon(error ? "dialog-error" : "dialog-warning"));
        row->setData(LevelColumn, kLineRole, finding.line);
        row->setData(LevelColumn, kColumnRole, finding.column);
        row->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(ColumnColumn, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    // The rows are built first and added in one call once the loop is done.
    results_->addTopLevelItems(rows);
    // Everything that is not an error is a warning; for example 5 findings with 2 errors give
    // "page : 2 erreurs, 3 avertissements.".
    const int warnings = static_cast<int>(findings.size()) - errors;
    // With no findings at all the summary uses its own sentence instead of "0 erreur, 0
    // avertissement".
    summary_->setText(
        findings.empty()
            ? QStringLiteral("%1 : aucune erreur, aucun avertissement.").arg(pageName)
            : QStringLiteral("%1 : %2, %3.")
                  .arg(pageName, CountText(errors, "erreur", "erreurs"),
                       CountText(warnings, "avertissement", "avertissements")));
}

} // namespace qm::ui
