/*
 * Creates editable combo boxes that show a history in their drop-down without inserting or
 * completing entries, and a narrow "..." browse button. ShowHistory refills the drop-down with
 * signals blocked, so owners see no text change.
 */
#include "widgets/history_box.h"

#include "platform/qt_text.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace qm::ui {

QComboBox* NewHistoryBox(QWidget* parent, const char* name, int maxLength,
                         const std::vector<std::string>& history) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the list; the list changes only through
    // ShowHistory.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(maxLength);
    box->setMinimumContentsLength(28);
    // The history is offered in the drop-down only, never completed into the
    // typed text behind the user's back.
    box->setCompleter(nullptr);
    ShowHistory(box, history);
    box->setCurrentText(QString());
    return box;
}

QPushButton* NewBrowseButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    // The maximum width is the advance of " ... " in the button's font, plus 16 pixels of room for
    // the frame.
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral(" ... ")) + 16);
    return button;
}

void ShowHistory(QComboBox* box, const std::vector<std::string>& history) {
    // The blocker mutes all of the box's signals until the function returns, so clear() and the
    // refill emit no text or index change.
    const QSignalBlocker blocker(box);
    const QString text = box->currentText();
    box->clear();
    for (const std::string& entry : history)
        box->addItem(ToQ(entry));
    box->setCurrentText(text);
}

} // namespace qm::ui
