#include "help/help_viewer.h"

#include "app/help_topics.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::ui {

HelpViewer::HelpViewer(QString programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), notice_(new QLabel(this)),
      browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Aide de Quillmark"));
    setModal(false);
    resize(720, 560);
    browser_->setOpenExternalLinks(true);
    auto* back = new QPushButton(QStringLiteral("< &Précédent"), this);
    auto* forward = new QPushButton(QStringLiteral("&Suivant >"), this);
    auto* contents = new QPushButton(QStringLiteral("&Sommaire"), this);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { Show(ResolveHelpPage(HelpContents(), PathFromQ(programFolder_))); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    notice_->setObjectName(QStringLiteral("HelpNotice"));
    notice_->setWordWrap(true);
    notice_->setFrameShape(QFrame::StyledPanel);
    notice_->hide();
    layout->addWidget(notice_);
    layout->addWidget(browser_);
}

void HelpViewer::Show(const ResolvedHelp& help) {
    const QString page = PathToQ(help.page);
    const int hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(hash < 0 ? page : page.left(hash));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    notice_->setText(ToQ(help.notice));
    notice_->setVisible(!help.notice.empty());
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}

} // namespace qm::ui
