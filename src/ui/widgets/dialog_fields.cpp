/*
 * Builds small pieces shared by the element dialogs: a titled stack of radio buttons tied to a
 * button group, and an editable combo box with a history drop-down and a browse button.
 * ReferenceField holds a reference to the caller's history vector. Remember writes into that
 * vector and then refills the drop-down from it. A browse callback, when given, feeds its
 * non-empty result through SetText and Remember.
 */
#include "widgets/dialog_fields.h"

#include "platform/qt_text.h"
#include "text/combo_history.h"
#include "widgets/history_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::ui {

QGroupBox* RadioBox(const QString& title, const QStringList& captions, QButtonGroup*& group,
                    QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    int id = 0;
    for (const QString& caption : captions) {
        auto* radio = new QRadioButton(caption, box);
        // Ids count up from 0 in caption order, so the group's checked id is the caption's index;
        // captions {A, B, C} get ids 0, 1, 2.
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    group->button(0)->setChecked(true);
    return box;
}

void SetComboHistory(QComboBox* box, const std::vector<std::string>& history) {
    // clear() also empties an editable box's text, so the text is saved first and put back after
    // the refill. Unlike ShowHistory, signals are not blocked here.
    const QString text = box->currentText();
    box->clear();
    for (const std::string& entry : history)
        box->addItem(ToQ(entry));
    box->setCurrentText(text);
}

ReferenceField::ReferenceField(QWidget* parent, int limit, std::vector<std::string>& history,
                               std::function<std::string()> browse)
    : history_(history), browse_(std::move(browse)) {
    Box = new QComboBox(parent);
    Box->setEditable(true);
    Box->setInsertPolicy(QComboBox::NoInsert);
    Box->lineEdit()->setMaxLength(limit);
    Box->setMinimumContentsLength(24);
    SetComboHistory(Box, history_);
    // The history fills only the drop-down; the field starts empty instead of showing the first
    // entry.
    Box->setCurrentText(QString());
    BrowseBtn = NewBrowseButton(parent);
    BrowseBtn->setAutoDefault(false);
    // Without a browse callback, the button stays visible but disabled.
    BrowseBtn->setEnabled(static_cast<bool>(browse_));
    // Box is the connection's context object, so the slot is disconnected once the combo box is
    // destroyed.
    QObject::connect(BrowseBtn, &QPushButton::clicked, Box, [this] {
        const std::string reference = browse_();
        // An empty result leaves both the field and the history unchanged.
        if (reference.empty())
            return;
        SetText(reference);
        Remember();
    });
}

std::string ReferenceField::Text() const { return FromQ(Box->currentText()); }

void ReferenceField::SetText(const std::string& text) { Box->setCurrentText(ToQ(text)); }

void ReferenceField::Remember() {
    // history_ refers to the caller's vector, so the shared history is updated first and the
    // drop-down is then rebuilt from it.
    RememberComboText(history_, Text());
    SetComboHistory(Box, history_);
}

} // namespace qm::ui
