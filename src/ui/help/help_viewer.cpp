/*
 * Runs the help window, a non-modal dialog with back, forward and contents buttons, a notice line
 * and a HelpBrowser. Show turns a ResolvedHelp into a local file URL, splitting off any "#anchor"
 * as the fragment. It then either loads that file or composes the keyword result list, which
 * HelpBrowser serves under its own "qmark-aide:" address. noticePage_ records which page the
 * notice belongs to, and the sourceChanged handler shows the notice only while that page is
 * displayed. ShowTopicOver reuses the viewer that is a direct child of the owner, or creates one.
 */
#include "help/help_viewer.h"

#include "app/help_topics.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::ui {

// The pages of the help are files, except the result list of a keyword
// search, which is composed when asked for: it is served under its own
// address so that "Précédent" comes back to it like to any other page.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    // The name becomes the URL's path, and loadResource uses that path as the key:
    // "recherche-x.html" gives "qmark-aide:recherche-x.html", whose path is "recherche-x.html".
    static QUrl ComposedUrl(const QString& name) {
        return QUrl(QStringLiteral("qmark-aide:") + name);
    }

    void ShowComposed(const QString& name, const QString& html) {
        // The HTML is stored before setSource, because setSource loads the page at once through
        // loadResource. A name used again replaces the earlier list.
        composed_.insert(name, html);
        setSource(ComposedUrl(name));
    }

    // A composed address is answered from the table only; a name that was never stored yields an
    // empty string. Every other scheme, such as the local help files, goes to the default loader.
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == QLatin1String("qmark-aide"))
            return composed_.value(name.path());
        return QTextBrowser::loadResource(type, name);
    }

  private:
    // Entries are never removed, so "Précédent" and "Suivant" can return to any result list shown
    // while the viewer lives.
    QHash<QString, QString> composed_;
};

QTextBrowser* HelpViewer::Browser() const {
    return browser_;
}

HelpViewer::HelpViewer(QString programFolder, QWidget* parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), notice_(new QLabel(this)),
      browser_(new HelpBrowser(this)) {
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
    // The buttons follow the browser's history. They start disabled because the history is empty
    // until the first page loads.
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
    // The notice speaks of the page it was shown with: it goes with the
    // reader to another page and comes back with "Précédent".
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
        // The anchor is ignored when comparing. With noticePage_ ".../index.html", moving to
        // ".../index.html#ALERT" keeps the notice shown, while another file hides it. An empty
        // notice text always hides it.
        notice_->setVisible(!notice_->text().isEmpty() &&
                            source.adjusted(QUrl::RemoveFragment) == noticePage_);
    });
}

void HelpViewer::Show(const ResolvedHelp& help) {
    const QString page = PathToQ(help.page);
    // fromLocalFile would take a '#' as part of the file name. So ".../index.html#ALERT" is split
    // into the file ".../index.html" and the fragment "ALERT".
    const int hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(hash < 0 ? page : page.left(hash));
    if (hash >= 0) url.setFragment(page.mid(hash + 1));
    // The notice text and noticePage_ are both set before the page loads. The sourceChanged
    // handler fired by that load then compares against the new page, not the previous one.
    notice_->setText(ToQ(help.notice));
    notice_->setVisible(!help.notice.empty());
    // There is one composed name per keyword. For example, keyword "alert" gives
    // "recherche-alert.html", and searching it again replaces that list.
    const QString composedName = QStringLiteral("recherche-%1.html").arg(ToQ(help.keyword));
    // With matches, the notice belongs to the result list, not to the file page.
    noticePage_ = help.matches.empty() ? url.adjusted(QUrl::RemoveFragment)
                                       : HelpBrowser::ComposedUrl(composedName);
    if (help.matches.empty()) {
        browser_->setSource(url);
    } else {
        // The list is built from the keyword, the matches and the page's URL string, and is read
        // back from UTF-8.
        browser_->ShowComposed(composedName,
                               QString::fromUtf8(KeywordResultsPage(help.keyword, help.matches,
                                                                    url.toString().toStdString())
                                                     .c_str()));
    }
    // Raising and activating also bring back a viewer that was already open but hidden or behind
    // another window.
    show();
    raise();
    activateWindow();
}

void ShowTopicOver(QWidget* owner, const QString& programFolder, std::string_view topic) {
    // Only a direct child of `owner` is reused, so a dialog gets its own viewer the first time and
    // keeps it afterwards.
    auto* viewer = owner->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer)
        viewer = new HelpViewer(programFolder, owner);
    viewer->Show(ResolveHelpPage(DialogHelp(topic), PathFromQ(programFolder)));
}

} // namespace qm::ui
