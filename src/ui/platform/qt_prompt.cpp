/*
 * Shows the program's message boxes through QMessageBox. The interface's icons and button sets are
 * mapped to Qt's, the box is placed over the open modal dialog if there is one, and Ask turns the
 * pressed button back into an Answer.
 */
#include "platform/qt_prompt.h"

#include "platform/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace qm::ui {

namespace {

// Any icon value besides warning, error and question shows the information icon.
QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}

} // namespace

QWidget* QtPrompt::Owner() const {
    // A message asked while a dialog is open belongs over that dialog: over
    // the main window it could open behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return parent_;
}

void QtPrompt::Message(const std::string& text, MessageIcon icon) {
    QMessageBox box(IconOf(icon), QStringLiteral("Quillmark"), ToQ(text), QMessageBox::Ok, Owner());
    box.setTextFormat(Qt::PlainText); // messages quote tags and paths as they are
    box.exec();
}

Answer QtPrompt::Ask(const std::string& text, Buttons buttons, MessageIcon icon) {
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    // Buttons::Ok keeps the single OK button set above.
    switch (buttons) {
    case Buttons::YesNo: shown = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel:
        shown = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Buttons::OkCancel: shown = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::Ok: break;
    }
    QMessageBox box(IconOf(icon), QStringLiteral("Quillmark"), ToQ(text), shown, Owner());
    // As in Message, the text is shown as written and never read as markup.
    box.setTextFormat(Qt::PlainText);
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Yes, QStringLiteral("&Oui")},
        {QMessageBox::No, QStringLiteral("&Non")},
        {QMessageBox::Cancel, QStringLiteral("Annuler")},
    };
    // box.button gives null for a button that is not shown, so only the buttons in the set get a
    // French caption; OK keeps Qt's own.
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shownButton = box.button(button)) shownButton->setText(caption);
    // exec returns the standard button pressed; any result other than Yes, No and Ok maps to
    // Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

} // namespace qm::ui
