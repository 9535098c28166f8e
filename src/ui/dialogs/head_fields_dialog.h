#pragma once

#include <QDialog>

class QLineEdit;

namespace qm::ui {

// "Propriétés de la tête du document": title, description, author and
// keywords of a new document.
class TEtiquetteFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEtiquetteFrm(QWidget* parent = nullptr);

    QLineEdit* Edit1; // title
    QLineEdit* Edit2; // description
    QLineEdit* Edit3; // author
    QLineEdit* Edit4; // keywords
};

} // namespace qm::ui
