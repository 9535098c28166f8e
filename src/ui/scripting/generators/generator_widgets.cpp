/*
 * Holds the widget factories that the generator pages share: a wrapping description label, the
 * sample-text field with its label, a font family box and an HTML size box. It also has a helper
 * that rewrites a text field in script-escaped form. Each factory sets a fixed object name and
 * gives the widgets the caller's parent.
 */
#include "scripting/generators/generator_widgets.h"

#include "platform/qt_text.h"
#include "generators/generator_fields.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/generator_page.h"
#include "generators/script_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::ui {

QLabel* NewDescription(const QString& text, QWidget* parent) {
    auto* description = new QLabel(text, parent);
    description->setWordWrap(true);
    return description;
}

// The field starts with the core's sample text and is capped at kGeneratorTextLimit characters.
// The label's buddy makes its mnemonic move focus to the field.
QLineEdit* AddSampleTextField(QVBoxLayout* layout, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("&Entrez votre texte:"), parent);
    auto* field = new QLineEdit(ToQ(kGeneratorSampleText), parent);
    field->setObjectName(QStringLiteral("TextEdit"));
    field->setMaxLength(kGeneratorTextLimit);
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
    return field;
}

void ShowAsScriptText(QLineEdit* field) {
    // Escaping rewrites the field in place, so calling it twice escapes the already escaped text
    // again.
    field->setText(ToQ(EscapeScriptText(FromQ(field->text()))));
}

// Without a fontFamilies service the box stays empty, and the preferred font is chosen from an
// empty list.
QComboBox* NewFontBox(const GeneratorServices& services, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("FontBox"));
    const std::vector<std::string> families =
        services.fontFamilies ? services.fontFamilies() : std::vector<std::string>();
    for (const std::string& family : families)
        box->addItem(ToQ(family));
    box->setCurrentText(ToQ(PreferredFont(families)));
    return box;
}

// Sizes 1 to 7 are offered, and index 2, which is size 3, is selected. An editable box never adds
// typed values to the list and accepts only one character.
QComboBox* NewFontSizeBox(bool editable, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("SizeBox"));
    box->setEditable(editable);
    for (int size = 1; size <= 7; ++size)
        box->addItem(QString::number(size));
    if (editable) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(1);
    }
    box->setCurrentIndex(2);
    return box;
}

} // namespace qm::ui
