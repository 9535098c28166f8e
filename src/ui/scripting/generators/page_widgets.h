#pragma once

#include <QSize>
#include <QString>

#include <string_view>

class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace qm::ui {

class SpinTextBox;

// Small pieces the list, picture and password pages share (the other
// shared fields are in generator_widgets.h).

// The area of a page's picture sketch.
inline constexpr QSize kPicturePreviewArea(240, 180);

// A button of a page that never takes Enter from the dialog's "OK".
QPushButton* PageButton(const QString& caption, const char* name, QWidget* parent);

// A whole-number box: 4 digits, arrows from `minimum` to 9999, showing
// `initial`.
SpinTextBox* ScriptNumberBox(const char* name, int minimum, std::string_view initial,
                             QWidget* parent);

// `field` with a "..." browse button (named `name`) at its right.
QHBoxLayout* WithBrowseButton(QWidget* field, QPushButton*& browse, const char* name,
                              QWidget* parent);
// The same as a row of `form`, its caption's "&" leading to `field`.
void AddRowWithBrowse(QFormLayout* form, const QString& caption, QWidget* field,
                      QPushButton*& browse, const char* name, QWidget* parent);

} // namespace qm::ui
