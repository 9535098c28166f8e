#pragma once

#include <QDialog>

class QTextBrowser;

namespace qm::ui {

// The help window: HTML pages from the program's aide/ folder, with links,
// back and forward. A page that does not exist falls back to the contents.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    HelpViewer(QString programFolder, QWidget* parent = nullptr);
    // `page` is relative to the program folder ("aide/index.html"), and may
    // carry an anchor ("aide/javascr/index.html#ALERT").
    void ShowPage(const QString& page);
    QTextBrowser* Browser() const { return browser_; }

private:
    QString programFolder_;
    QTextBrowser* browser_;
};

} // namespace qm::ui
