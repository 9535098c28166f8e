#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QString;
class QVBoxLayout;
class QWidget;

namespace qm::ui {

struct GeneratorServices;

// Fields several generator pages share.

// The page's description line, wrapped.
QLabel* NewDescription(const QString& text, QWidget* parent);

// "Entrez votre texte:" above its field, which starts on the sample text;
// both added to `layout`.
QLineEdit* AddSampleTextField(QVBoxLayout* layout, QWidget* parent);

// What OK does to such a field: it shows the text as the script receives
// it (EscapeScriptText).
void ShowAsScriptText(QLineEdit* field);

// The installed font families, sorted, starting on "Times New Roman" when
// it is installed.
QComboBox* NewFontBox(const GeneratorServices& services, QWidget* parent);

// The sizes "1" to "7", starting on "3"; an editable list takes one
// character.
QComboBox* NewFontSizeBox(bool editable, QWidget* parent);

} // namespace qm::ui
