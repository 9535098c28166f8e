#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace qm::ui {

class SpinTextBox;

// The fields the applet and object dialogs share.

// A page's description, wrapped to the page's width.
QLabel* DescriptionLabel(const QString& text, QWidget* parent);
// A text field of at most `limit` characters.
QLineEdit* ObjectTextEdit(QWidget* parent, const char* name, int limit);
// A number field of four digits; a negative value or a non-number is
// emptied as the user types.
QLineEdit* ObjectNumberEdit(QWidget* parent, const char* name);
// The same with up and down arrows, 0 to 9999.
SpinTextBox* ObjectSpinBox(QWidget* parent, const char* name);
// "Alignement:" with its nine items in the image dialog's order.
QComboBox* ObjectAlignBox(QWidget* parent);
// A captioned row of a field grid; the caption's mnemonic goes to `field`.
void AddFieldRow(QGridLayout* grid, int row, int column, const QString& caption, QWidget* field);

} // namespace qm::ui
