#include "help/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::ui {

HelpViewer::HelpViewer(QString programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), browser_(new QTextBrowser(this)) {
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
            [this] { ShowPage(QStringLiteral("aide/index.html")); });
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
    layout->addWidget(browser_);
}

void HelpViewer::ShowPage(const QString& page) {
    const int hash = page.indexOf(QLatin1Char('#'));
    const QString file = hash < 0 ? page : page.left(hash);
    const QString anchor = hash < 0 ? QString() : page.mid(hash + 1);
    QString path = QDir(programFolder_).filePath(file);
    const bool found = QFileInfo::exists(path);
    if (!found) path = QDir(programFolder_).filePath(QStringLiteral("aide/index.html"));
    QUrl url = QUrl::fromLocalFile(path);
    if (found && !anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}

} // namespace qm::ui
