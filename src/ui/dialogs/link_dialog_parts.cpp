#include "dialogs/link_dialog_parts.h"

#include "dialogs/element_dialog.h"
#include "scripting/events_dialog.h"
#include "widgets/second_click_deselects.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace qm::ui {

QTabWidget* AddLinkPages(ElementDialog& dialog, LinkDialogMode mode) {
    auto* pages = new QTabWidget(&dialog);
    pages->setUsesScrollButtons(false);
    dialog.Body()->addWidget(pages);
    if (mode == LinkDialogMode::Return && dialog.ScriptBtn)
        dialog.ScriptBtn->setEnabled(false);
    return pages;
}

QLineEdit* AddIdentifierPage(QTabWidget* pages) {
    auto* script = new QWidget(pages);
    auto* form = new QFormLayout(script);
    auto* name = new QLineEdit(script);
    name->setObjectName(QStringLiteral("NameEdit"));
    name->setMaxLength(kLinkTargetLimit);
    form->addRow(QStringLiteral("Nom identificateur du lien:"), name);
    pages->addTab(script, QStringLiteral("JavaScript"));
    return name;
}

namespace {

// The longest part of a line a tip shows.
constexpr int kLongestTip = 2000;

// Shows a line view's whole line as the tip of its entry: the view sizes
// every entry like the first (large files stay quick to show), so longer
// lines end in "...".
class WholeLineTips : public QObject {
  public:
    explicit WholeLineTips(QListWidget* view) : QObject(view), view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QListWidgetItem* item = view_->itemAt(help->pos());
        if (!item || item->text().isEmpty()) {
            QToolTip::hideText();
            return true;
        }
        // Rich text, so that the tip wraps instead of running off the screen.
        const QString line = item->text().left(kLongestTip);
        QToolTip::showText(help->globalPos(),
                           QStringLiteral("<p style='white-space:pre-wrap'>") +
                               line.toHtmlEscaped() + QStringLiteral("</p>"),
                           view_->viewport());
        return true;
    }

  private:
    QListWidget* view_;
};

} // namespace

QListWidget* NewLineView(QWidget* parent, const QString& name) {
    auto* view = new QListWidget(parent);
    view->setObjectName(name);
    view->setUniformItemSizes(true); // large files stay quick to show
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->viewport()->installEventFilter(new WholeLineTips(view));
    DeselectOnSecondClick(view);
    return view;
}

void ShowLinkEvents(EventsModel& events, Prompt& prompt,
                    const std::function<EditorDocument*()>& document, const QString& programFolder,
                    QWidget* parent) {
    TEventsFrm dialog(events, TEventsFrm::Mode::Event, prompt, document, programFolder, parent);
    dialog.exec();
}

} // namespace qm::ui
