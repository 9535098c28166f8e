#pragma once

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace qm {
struct ResolvedHelp;
}

namespace qm::ui {

// The help window: HTML pages from the program's aide/ folder, with links,
// back and forward, and above them the line that says why the page shown is
// not the one asked for.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    HelpViewer(QString programFolder, QWidget* parent = nullptr);
    // `help.page` is a full path and may carry an anchor
    // (".../aide/javascr/index.html#ALERT").
    void Show(const ResolvedHelp& help);
    QTextBrowser* Browser() const { return browser_; }
    QLabel* Notice() const { return notice_; }

private:
    QString programFolder_;
    QLabel* notice_;
    QTextBrowser* browser_;
};

} // namespace qm::ui
