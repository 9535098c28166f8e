#include "dialogs/link_dialog_parts.h"

#include "dialogs/element_dialog.h"
#include "scripting/events_dialog.h"
#include "widgets/second_click_deselects.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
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

QListWidget* NewLineView(QWidget* parent, const QString& name) {
    auto* view = new QListWidget(parent);
    view->setObjectName(name);
    view->setUniformItemSizes(true); // large files stay quick to show
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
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
