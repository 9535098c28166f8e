/*
 * Helpers the generator pages use to make buttons, number boxes and browse rows. Each one creates
 * widgets owned by parent and returns them, or their layout, for the caller to place.
 */
#include "scripting/generators/page_widgets.h"

#include "platform/qt_text.h"
#include "generators/picture_size_fields.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qm::ui {

QPushButton* PageButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // With autoDefault off, a focused page button never becomes the default button that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

SpinTextBox* ScriptNumberBox(const char* name, int minimum, std::string_view initial,
                             QWidget* parent) {
    auto* box = new SpinTextBox(minimum, kScriptNumberMax, kScriptNumberDigits, parent);
    box->setObjectName(QLatin1String(name));
    box->SetText(ToQ(std::string(initial)));
    // As wide as its four digits, not as the form around it.
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    return box;
}

QHBoxLayout* WithBrowseButton(QWidget* field, QPushButton*& browse, const char* name,
                              QWidget* parent) {
    // The browse pointer is set through the reference so the caller can connect its clicked signal
    // after this returns.
    browse = NewBrowseButton(parent);
    browse->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(browse);
    return row;
}

void AddRowWithBrowse(QFormLayout* form, const QString& caption, QWidget* field,
                      QPushButton*& browse, const char* name, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    // The buddy makes the caption's mnemonic focus the field rather than the browse button.
    label->setBuddy(field);
    form->addRow(label, WithBrowseButton(field, browse, name, parent));
}

} // namespace qm::ui
