/*
 * Builds the dialog for one generator kind. The kind's table entry supplies the title, help topic
 * and tab caption, and the kind's page goes into a single tab. On OK, AcceptFields asks the page
 * to check its fields, stops its preview and stores its plan for Result. The finished connection
 * also stops the preview however the dialog closes.
 */
#include "scripting/generators/javascripts_dialog.h"

#include "platform/qt_text.h"
#include "scripting/generators/generator_pages.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

TJavaScriptsFrm::TJavaScriptsFrm(GeneratorKind kind, const GeneratorServices& services,
                                 QString programFolder, QWidget* parent)
    : ElementDialog(ToQ(GeneratorKindOf(kind).title), std::string(GeneratorKindOf(kind).helpTopic),
                    false, std::move(programFolder), parent),
      kind_(kind) {
    setObjectName(QStringLiteral("TJavaScriptsFrm"));
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // Every later use checks page_, so a kind without a page leaves the tab widget empty and OK is
    // always refused.
    page_ = NewGeneratorPage(kind, services, Pages);
    if (page_)
        Pages->addTab(page_, ToQ(GeneratorKindOf(kind).pageCaption));
    Body()->addWidget(Pages, 1);
    FocusFirstField();
    connect(this, &QDialog::finished, this, [this] {
        if (page_)
            page_->StopPreview();
    });
}

void TJavaScriptsFrm::FocusFirstField() {
    // The page's first field in tab order, so that typing goes into it rather
    // than to a button that a blank would press.
    if (!page_)
        return;
    // Walks the focus chain from the page until it wraps back to the page or runs out. The first
    // enabled, tab-focusable descendant takes focus.
    for (QWidget* widget = page_->nextInFocusChain(); widget && widget != page_;
         widget = widget->nextInFocusChain()) {
        if (page_->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isEnabled()) {
            widget->setFocus();
            return;
        }
    }
}

bool TJavaScriptsFrm::AcceptFields() {
    if (!page_ || !page_->CheckFields())
        return false;
    // The preview is stopped before the page builds its plan, and the fields are checked before
    // either happens.
    page_->StopPreview();
    plan_ = page_->Plan();
    return true;
}

} // namespace qm::ui
