#pragma once

#include <QDialog>
#include <QUrl>

#include <string_view>

class QLabel;
class QTextBrowser;

namespace qm {
struct ResolvedHelp;
}

namespace qm::ui {

class HelpBrowser;

// The help window: HTML pages from the program's aide/ folder, with links,
// back and forward, and above them the line that says why the page shown is
// not the one asked for.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    HelpViewer(QString programFolder, QWidget* parent = nullptr);
    // `help.page` is a full path and may carry an anchor
    // (".../aide/javascr/index.html#ALERT"); with `help.matches`, the list of
    // those entries of that page is shown instead.
    void Show(const ResolvedHelp& help);
    QTextBrowser* Browser() const;
    QLabel* Notice() const { return notice_; }

private:
    QString programFolder_;
    QLabel* notice_;
    QUrl noticePage_; // the page the notice belongs to
    HelpBrowser* browser_;
};

// Shows the page of a dialog's help topic (as DialogHelp takes it) in a
// viewer that belongs to `owner`: a modal window blocks the main window's
// viewer, not one of its own.
void ShowTopicOver(QWidget* owner, const QString& programFolder, std::string_view topic);

} // namespace qm::ui
