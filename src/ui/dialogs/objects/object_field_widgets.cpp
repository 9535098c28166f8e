/*
 * Builds the small widgets that the applet and object dialogs share: a wrapped description label,
 * text fields with a length limit, number fields that empty themselves when the typed text is not
 * a number, the alignment combo, and a captioned grid row. Each factory gives its widget the
 * parent it is passed, so that parent owns it.
 */
#include "dialogs/objects/object_field_widgets.h"

#include "dialogs/objects/object_fields.h"
#include "platform/qt_text.h"
#include "widgets/spin_text_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qm::ui {

namespace {

// Empty text is kept so the user can clear the field; any other text survives only when
// NormalizeObjectNumber returns something non-empty.
bool KeepsNumber(const QString& text) {
    return text.isEmpty() || !NormalizeObjectNumber(FromQ(text)).empty();
}

} // namespace

QLabel* DescriptionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLineEdit* ObjectTextEdit(QWidget* parent, const char* name, int limit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(limit);
    return edit;
}

QLineEdit* ObjectNumberEdit(QWidget* parent, const char* name) {
    QLineEdit* edit = ObjectTextEdit(parent, name, kObjectNumberDigits);
    // Only textEdited is watched, so text set by code is never emptied; a rejected keystroke
    // clears the whole field rather than undoing one character.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (!KeepsNumber(text))
            edit->clear();
    });
    return edit;
}

SpinTextBox* ObjectSpinBox(QWidget* parent, const char* name) {
    auto* box = new SpinTextBox(0, kObjectNumberMax, kObjectNumberDigits, parent);
    box->setObjectName(QLatin1String(name));
    QObject::connect(box, &SpinTextBox::TextEdited, box, [box](const QString& text) {
        if (!KeepsNumber(text))
            box->SetText(QString());
    });
    return box;
}

QComboBox* ObjectAlignBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("AlignBox"));
    for (std::string_view caption : kImageAlignCaptions)
        box->addItem(ToQ(caption));
    // The starting item is the one whose index equals ObjectAlign::Left, so the enum's order must
    // match kImageAlignCaptions.
    box->setCurrentIndex(static_cast<int>(ObjectAlign::Left));
    return box;
}

void AddFieldRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field) {
    // The label takes the field's parent, so the field must already have one.
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
}

} // namespace qm::ui
