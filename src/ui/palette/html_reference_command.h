#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace qm::ui {

class TMainForm;
class TTagFrm;

// "Commandes &HTML en bref" (F8) in the "&Spécialisés" menu: opens the HTML
// command reference window, or closes it when it is open.
class HtmlReferenceCommand : public QObject {
    Q_OBJECT
  public:
    explicit HtmlReferenceCommand(TMainForm& window);

    void TagsClick();
    // The reference window while it is open.
    TTagFrm* ReferenceWindow() const;

    QAction* CommandesHTMLMenu = nullptr;

  private:
    TMainForm& window_;
    QPointer<TTagFrm> referenceWindow_;
};

HtmlReferenceCommand& InstallHtmlReferenceCommand(TMainForm& window);

} // namespace qm::ui
